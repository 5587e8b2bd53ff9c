/*
 * Checks that the names which code and content use lead to something real: language keys, letters,
 * sound clips, templates and pictures. The names come from tables in the code, such as
 * TextKey::All(), and from components that BuiltContent found on its inactive shelf. They are then
 * looked up in the service or file store that must supply them. Some tests move shared state as
 * they go, such as the current language or the skin in use, so a lookup counts only for the value
 * set just before it.
 */
#include <regex>
#include <set>

#include "content/BuiltContent.h"
#include "core/GameData.h"
#include "core/Prefab.h"
#include "core/ShareClass.h"
#include "core/language/LanguageService.h"
#include "core/language/LanguageText.h"
#include "core/popup/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/Unicode.h"
#include "play/control/PlaySceneCtrl.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Key.h"
#include "play/pieces/Layers.h"
#include "play/stage/BoardShape.h"
#include "progression/skins/SkinKind.h"
#include "progression/skins/SkinShowcase.h"
#include "progression/skins/ThemePopup.h"
#include "screens/home/LevelItemController.h"
#include "screens/menus/HeadIconPopup.h"
#include "screens/widgets/AFXButton.h"

namespace quillon {
namespace {

/// A language key as a label or the code uses it.
struct KeyUse {
  std::string key;
  // For a label this is the size of its para1, for a key of the code the count in its TextKey
  // entry.
  int arguments = 0;
  // A template's path, or "the code"; it serves only the failure messages.
  std::string where;
};

class NamesTest : public BuiltContent {
 protected:
  // The distinct numbers in braces: "{1} of {0}, {1}" gives {0, 1}. The set is ordered, so its
  // last element is the highest number.
  static std::set<int> PlaceholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{(\d+)\})");
    std::set<int> found;
    // The default-built `end` marks the end of the matches. The iterators point into `text`, which
    // must outlive them.
    for (std::sregex_iterator match(text.begin(), text.end(), kPlaceholder), end; match != end; ++match) {
      found.insert(std::stoi((*match)[1]));
    }
    return found;
  }
};

TEST_F(NamesTest, EveryKeyOfTheLabelsAndTheCodeIsInEveryLanguageWithItsArguments) {
  std::vector<KeyUse> uses;
  for (const auto& [path, label] : All<LanguageText>()) {
    if (!label->Key.empty()) uses.push_back({label->Key, static_cast<int>(label->para1.size()), path});
  }
  for (const TextKey key : TextKey::All()) uses.push_back({std::string(key.Name()), key.Entry().arguments, "the code"});
  // The code's keys alone would make the two sizes equal, so a larger list proves that at least
  // one label was collected.
  ASSERT_GT(uses.size(), TextKey::All().size()) << "no label was found";

  LanguageService& service = LanguageService::Instance();
  for (int id = 0; id < std::ssize(service.LanguageNames()); ++id) {
    service.SetCurrentLanguage(id);
    SCOPED_TRACE(service.LanguageNames()[id]);
    for (const KeyUse& use : uses) {
      // The table itself is searched, so a missing key is seen as missing and not as some text put
      // in its place.
      const auto text = service.LanguageKeyValue().find(use.key);
      if (text == service.LanguageKeyValue().end()) {
        ADD_FAILURE() << "\"" << use.key << "\" of " << use.where << " is missing";
        continue;
      }
      const std::set<int> placeholders = PlaceholdersOf(text->second);
      // Placeholders count from zero: with two arguments "{1}" passes and "{2}" fails. A text may
      // leave arguments unused. The empty case comes first because an empty set has no last
      // element to read.
      EXPECT_TRUE(placeholders.empty() || *placeholders.rbegin() < use.arguments)
          << "\"" << use.key << "\" of " << use.where << " is given " << use.arguments << " arguments for "
          << text->second;
    }
  }
}

TEST_F(NamesTest, EveryLetterOfEveryLanguageIsInTheFont) {
  LanguageService& service = LanguageService::Instance();
  for (int id = 0; id < std::ssize(service.LanguageNames()); ++id) {
    service.SetCurrentLanguage(id);
    for (const auto& [key, text] : service.LanguageKeyValue()) {
      for (const char32_t letter : DecodeUtf8(text)) {
        // A line break passes without a glyph. Other characters are looked up one code point at a
        // time, and a failure prints theirs in hexadecimal.
        EXPECT_TRUE(letter == U'\n' || Font::Default().Has(letter))
            << service.LanguageNames()[id] << " \"" << key << "\" has U+" << std::hex << static_cast<int>(letter);
      }
    }
  }
}

TEST_F(NamesTest, EveryClipThatTheButtonsAndTheCodePlayIsMade) {
  std::set<std::string> clips;
  for (const Clip clip : Clip::All()) clips.insert(SoundManager::ClipPath(clip));
  // The buttons' clicks go through the sound service, which chooses the clip for each kind.
  game.platform().Audio().ClearPlayed();
  for (const auto& [path, button] : All<AFXButton>()) SoundManager::Instance()->PlayUISoundEffect(button->UIAFXType);
  const auto& clicks = game.platform().Audio().Played();
  // Without this, a run in which no button made a sound would pass on the code's clips alone.
  ASSERT_FALSE(clicks.empty());
  // Played clips are named as ClipPath names them, without an extension, so the set merges
  // duplicates from both sources.
  clips.insert(clicks.begin(), clicks.end());

  // Only the build makes clips, from their recipes.
  for (const std::string& clip : clips) EXPECT_TRUE(game.platform().Files().Exists(clip + ".ogg")) << clip;
}

TEST_F(NamesTest, EveryTemplateThatTheCodeBuildsIsRegistered) {
  const Templates& templates = game.engine().templates();
  for (const Prefab prefab : Prefab::All()) EXPECT_TRUE(templates.Contains(prefab)) << prefab.Name();
  for (const auto& [name, shape] : BoardShape::All()) {
    EXPECT_TRUE(templates.Contains(BoardShape::TemplatePath(name))) << name;
  }
  // These kinds are never opened, and have no template.
  const std::set kUnopened{PopupType::Test, PopupType::DailyReward, PopupType::End};
  // The loop relies on ResetAsk having the highest value: a type placed after it would go
  // unchecked. Values without a name are skipped.
  for (int value = 0; value <= static_cast<int>(PopupType::ResetAsk); ++value) {
    const auto type = static_cast<PopupType>(value);
    if (NameOf(type).empty() || kUnopened.contains(type)) continue;
    EXPECT_TRUE(templates.Contains(PopupManager::TemplatePath(type))) << NameOf(type);
  }
}

/// Pictures that the code picks by the skin, the avatar, the gift or the board throw when they are missing.
TEST_F(NamesTest, EveryPictureThatTheCodePicksIsMade) {
  for (const auto& [path, key] : All<Key>()) {
    for (const std::string& sprite : key->sprites) EXPECT_TRUE(Sprite::Exists(sprite)) << sprite;
  }
  for (const auto& [name, shape] : BoardShape::All()) EXPECT_NO_THROW(Sprite::Load(BoardShape::PicturePath(name)));
  for (int layer = 0; layer < Config::Block::kLayerCount; ++layer) EXPECT_NO_THROW(BoardShape::Tint(layer)->Pixels());

  // With no ThemePopup built, at() throws and the test fails here instead of passing without a
  // look at the skins.
  const auto [path, catalogue] = All<ThemePopup>().at(0);
  // The order must follow the skin kinds, since `counts` is indexed by kind here and by
  // kBackground and kScrew further down.
  const int counts[] = {std::ssize(ShareClass::SkinBGUnlockType), std::ssize(ShareClass::SkinBroadUnlockType),
                        std::ssize(ShareClass::SkinScrewUnlockType)};
  for (int kind = 0; kind < skins::kKindCount; ++kind) {
    // As many previews as unlock rules, so that a skin added to one list and not to the other is
    // noticed.
    EXPECT_EQ(std::ssize(skins::Previews(kind)), counts[kind]);
    for (int index = 0; index < counts[kind]; ++index) {
      EXPECT_NO_THROW(catalogue->showcase->Wear(kind, index)) << kind << " " << index;
    }
  }
  for (const auto& [scene, play] : All<PlaySceneCtrl>()) {
    // The picture depends on the scene's variant as well as the skin, so each play scene goes
    // through all backgrounds.
    for (int index = 0; index < counts[skins::kBackground]; ++index) {
      EXPECT_TRUE(Sprite::Exists(ShareClass::BackgroundPicture(index, play->BackgroundVariant())))
          << scene << " " << index;
    }
  }
  // A hole dresses its screw in the skin in use when it comes to life.
  for (int skin = 0; skin < counts[skins::kScrew]; ++skin) {
    // The index is set first because the hole reads it on coming to life. It is built on the
    // panel, as nothing comes to life on the shelf.
    GameData::SetScrewIndex(skin);
    EXPECT_NO_THROW(Instantiate(Prefab("Prefabs/Element/Hole"), *panel)) << skin;
  }
  for (int avatar = 0; avatar < 16; ++avatar) {
    GameData::SetHeadIconIndex(avatar);
    EXPECT_NO_THROW(HeadIconPopup::AvatarInUse()) << avatar;
  }
  for (int kind = 0; kind <= static_cast<int>(RewardType_In::Skin_Gift); ++kind) {
    EXPECT_NO_THROW(LevelItemController::getGiftImage({{static_cast<RewardType_In>(kind), 1}})) << kind;
  }
}

}  // namespace
}  // namespace quillon
