/*
 * Opens the profile popup from the home screen, edits the player's name and avatar there, and
 * compares what is shown with what is saved. Typed names pass through the input field, which cuts
 * them as they come in, and are saved when editing ends. Other tests write to the field or to the
 * saved data directly, to reach the checks behind the typing.
 */
#include "core/EventManager.h"
#include "core/ads/AdManager.h"
#include "core/app/SceneManager.h"
#include "core/popup/PopupManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "screens/home/Home.h"
#include "screens/menus/HeadIconPopup.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

class ProfileTest : public HomeTest {
 protected:
  void SetUp() override {
    Visit(10);
    OpenProfile();
  }

  void OpenProfile() {
    Press("OnHeadIconClick");
    AwaitPopup("HeadIcon");
  }
  static HeadIconPopup& Profile() { return dynamic_cast<HeadIconPopup&>(*PopupManager::Instance()->CurrentPopup()); }
  // Sends as many backspaces as the longest name has units, so the field is empty before the new
  // keys arrive. It sends no Enter, which leaves the field open for the caller to inspect.
  void Retype(const std::string& keys) {
    Press("OnChangeNameClick");
    game.Type(std::string(HeadIconPopup::kLongestName, '\b') + keys);
  }
};

TEST_F(ProfileTest, ANameIsCutBetweenCharactersAndShownAsTyped) {
  // The order matters: "Mia" is saved first, and the refused names after it must leave it in
  // place. The limit is 12 UTF-16 units, and a character that does not fit whole is dropped: ten
  // letters and an emoji of 2 make 12 and stay, eleven and the same emoji make 13 and lose it. A
  // name also needs two visible characters, so one emoji is refused though it takes 2 units.
  const struct {
    std::string typed, saved;
  } cases[] = {
      {"Mia", "Mia"},
      {"X", "Mia"},
      {"", "Mia"},
      {"猫", "Mia"},
      {"😀", "Mia"},
      {"e\u0301", "Mia"},
      {"    ", "Mia"},
      {"\u200B\u3164\u200D\u3000", "Mia"},
      {"A ", "Mia"},
      {"😀😀", "😀😀"},
      {"FifteenLetters!", "FifteenLette"},
      {"一二三四五六七八九十甲乙丙", "一二三四五六七八九十甲乙"},
      {"TenLetters😀!", "TenLetters😀"},
      {"ElevenChars😀", "ElevenChars"},
      {"TenLetterse\u0301", "TenLetterse\u0301"},
      {"ElevenLette\u0301x", "ElevenLette\u0301"},
      {"ElevenLettee\u0301", "ElevenLette"},
      {"Ten👨‍👩‍👧!", "Ten👨‍👩‍👧!"},
      {"Fifth👨‍👩‍👧", "Fifth"},
      {"TenLetters🇫🇷", "TenLetters"},
      {"\u0301ab", "ab"},  // a mark typed first has nothing to stand on
      {"a</color>b", "a</color>b"},
  };
  for (const auto& [typed, saved] : cases) {
    SCOPED_TRACE(typed);
    Retype(typed);
    const std::string inField = Profile().changeNameInput->Value();
    game.Type("\n");
    EXPECT_EQ(GameData::myID(), saved);
    EXPECT_TRUE(Shows(saved));
    // A refused name stays in the field as typed, while an accepted one is already cut there
    // before Enter is sent.
    const bool refused = saved == "Mia" && typed != "Mia";
    EXPECT_EQ(inField, refused ? typed : saved) << "the field takes what the name keeps";
  }
  EXPECT_FALSE(Profile().myId->richText);

  // Enter has closed the field, so keys sent without the pencil must change nothing.
  game.Type("locked\n");
  EXPECT_EQ(GameData::myID(), "a</color>b");
}

TEST_F(ProfileTest, TheMirrorFieldSavesANameAsTheEditorDoes) {
  Retype("Mia\n");
  for (const auto& [typed, saved] :
       {std::pair("X", "Mia"), std::pair("e\u0301", "Mia"), std::pair("FifteenLetters!", "FifteenLette")}) {
    // SetValue skips the keystrokes, so here ChangeName has to refuse or cut the name itself.
    Profile().inputField->SetValue(typed);
    Profile().ChangeName();
    EXPECT_EQ(GameData::myID(), saved) << typed;
    EXPECT_EQ(Profile().myId->text, saved) << typed;
  }
}

TEST_F(ProfileTest, ADamagedSavedNameIsShownCutToTheLimitOnOneLine) {
  const auto Accents = [](int count) {
    std::string accents;
    for (int i = 0; i < count; ++i) accents += "\u0301";
    return accents;
  };
  std::string repeated;
  while (repeated.size() < 100'000) repeated += "Abé中";
  const struct {
    std::string saved, shown;
  } cases[] = {
      {repeated, "Abé中Abé中Abé中"},
      {"Mia\n" + repeated, "Mia"},
      {"Ti\r\nm", "Ti"},
      // A first character longer than the cut shows as much of it as can be read.
      {"👨🏻‍👩🏻‍👧🏻‍👦🏻Bob", "👨🏻‍👩🏻‍👧"},
      {"e" + Accents(13), "e" + Accents(11)},
  };
  for (const auto& [saved, shown] : cases) {
    game.prefs().SetString("myID", saved);
    Visit(10);
    OpenProfile();
    EXPECT_EQ(Profile().myId->text, shown);
    EXPECT_EQ(GameData::myID(), saved) << "the save itself is left as it is";
  }
}

TEST_F(ProfileTest, ThePencilOpensTheNameSelectedSoThatTypingReplacesIt) {
  const std::string old = GameData::myID();
  ASSERT_FALSE(old.empty());
  // Retype is not used here, since its backspaces would clear the name and hide whether it was
  // selected.
  Press("OnChangeNameClick");
  EXPECT_TRUE(Profile().changeNameInput->IsSelected());
  game.Type("Quill\n");
  EXPECT_EQ(GameData::myID(), "Quill");

  Press("OnChangeNameClick");
  game.Type("\b");
  EXPECT_EQ(Profile().changeNameInput->Value(), "") << "one backspace takes the whole name";
  game.Type("Li\n");
  EXPECT_EQ(GameData::myID(), "Li");
}

TEST_F(ProfileTest, BackspaceTakesAWholeCharacterAndTheBackKeyKeepsTheName) {
  Retype("Zoe\u0308");
  game.Type("\b");
  EXPECT_EQ(Profile().changeNameInput->Value(), "Zo");
  // The family is five code points joined into one character, and a single backspace must take
  // them all.
  game.Type("👨‍👩‍👧\b");
  EXPECT_EQ(Profile().changeNameInput->Value(), "Zo");

  game.Type("ë");
  game.Back();
  game.Wait(1);
  EXPECT_EQ(GameData::myID(), "Zoë");
}

TEST_F(ProfileTest, TheNameAndAnAvatarFromTheLastRowOutlastARestart) {
  Retype("Mia");
  game.Drag({540, 1400}, {540, 1000});
  game.Wait(1);
  Press("OnHeadIconItemClick:14");
  Press("OnESCBtnClick");
  game.Wait(1);
  const Home& home = dynamic_cast<Home&>(*SceneManager::sc);
  // The index counts from 0 but the picture names from 1, so item 14 shows avatar (15).
  EXPECT_EQ(home.headIcon->sprite.texture, Sprite::Load("Sprites2/HeadIcon/avatar (15)").texture);

  Visit(10);
  OpenProfile();
  EXPECT_TRUE(Shows("Mia"));
  EXPECT_EQ(GameData::HeadIconIndex(), 14);
  EXPECT_TRUE(Profile().myScroller->node().WorldRect().Contains(Profile().headRoot->ChildAt(14).WorldRect().min));
}

TEST_F(ProfileTest, OnlyTheAvatarVideoUnlocksAnAvatar) {
  game.ads().SetMode(AdMode::kSkip);
  Profile().OnHeadIconUnlockClick(6);
  game.Wait(1);
  // A finished video of another kind must not be taken for the avatar's, which was skipped.
  AdManager::rewardType = RewardType::Undo;
  EventManager::TriggerEvent("RewardFinish");
  EXPECT_EQ(GameData::HeadIconIndex(), 0);

  game.ads().SetMode(AdMode::kWatch);
  game.Wait(5);
  Profile().OnHeadIconUnlockClick(6);
  Await([] { return GameData::HeadIconIndex() == 6; }, "the avatar");
  EXPECT_THAT(GameData::skin().headIcon, ::testing::ElementsAre(0, 6));
}

}  // namespace
}  // namespace quillon
