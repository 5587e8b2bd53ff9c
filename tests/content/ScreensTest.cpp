#include "content/TextFit.h"
#include "core/language/LanguageService.h"
#include "core/popup/PopupManager.h"
#include "engine/render/CollectGraphics.h"
#include "engine/render/Text.h"
#include "engine/render/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "play/boosters/PropBtn.h"
#include "play/boosters/PropToast.h"
#include "play/control/GameManagerBase.h"
#include "progression/coins/CoinType1.h"
#include "support/PlayTest.h"

namespace quillon {
namespace {

class ScreensTest;

/// How far a title's letters keep from the pictures beside it, and the smallest title.
constexpr float kClearance = 6, kTitleSize = 56;

/// What a label's letters cover, outline and all, in the world.
Rect InkOf(const Text& label) {
  const float size = label.FittedFontSize();
  const float reach = label.outline ? label.outlineWidth * size : 0;
  const auto gaps = static_cast<float>(label.Layout().Lines().size() - 1);
  const Vec2 ink =
      Vec2(label.Layout().Width() * size, size + gaps * Font::kLineHeight * label.lineSpacing * size) + 2 * reach;
  const Rect box = label.node().LocalRect();
  const Vec2 min = box.min + (box.Size() - ink) * label.alignment;
  const Vec2 a = label.node().ToWorld({min, 0}), b = label.node().ToWorld({min + ink, 0});
  return {glm::min(a, b), glm::max(a, b)};
}

/// Large outlined words head a ribbon, plank or card; a number, or smaller lettering, may sit on a picture.
bool IsTitle(const Text& label) {
  const bool words = std::ranges::any_of(label.text, [](char c) { return std::isalpha(c) || (c & 0x80); });
  return label.outline && label.fontSize >= kTitleSize && words;
}

/// The pictures beside a label whose edges its letters graze: they come within `margin` canvas units of one, such as
/// the studs of the plank that a title stands on, without lying well inside it, as a count on its icon does.
std::vector<std::string> CrowdedBy(const Text& label, float margin) {
  const Node& node = label.node();
  std::vector<std::string> crowding;
  if (!node.Parent()) return crowding;
  const Rect ink = InkOf(label);
  const float reach = margin * glm::length(Vec2(node.ToWorld({1, 0, 0}) - node.ToWorld({0, 0, 0})));
  for (const auto& sibling : node.Parent()->Children()) {
    const auto* picture = sibling->Get<Graphic>();
    if (sibling.get() == &node || !picture || dynamic_cast<const Text*>(picture) || !sibling->IsActiveInHierarchy() ||
        picture->color.a < 0.01f) {
      continue;
    }
    // Apart when positive; when negative, how deep the two overlap where they overlap least.
    const Rect around = sibling->WorldRect();
    const Vec2 gap = glm::max(around.min - ink.max, ink.min - around.max);
    if (std::abs(std::max(gap.x, gap.y)) < reach) crowding.push_back(sibling->name);
  }
  return crowding;
}

/// Whether a label's letters come within `margin` canvas units of a rectangle of the world, or overlap it.
bool Grazes(const Text& label, const Rect& around, float margin) {
  const Node& node = label.node();
  const Rect ink = InkOf(label);
  const Vec2 gap = glm::max(around.min - ink.max, ink.min - around.max);
  return std::max(gap.x, gap.y) < margin * glm::length(Vec2(node.ToWorld({1, 0, 0}) - node.ToWorld({0, 0, 0})));
}

/// A screen or popup, and the way to it from a fresh start.
struct Sight {
  std::string name;
  std::function<void(ScreensTest&)> reach;
};

void PrintTo(const Sight& sight, std::ostream* out) { *out << sight.name; }

/// Each screen and popup, with what the code writes on it, in every language.
class ScreensTest : public PlayTest, public ::testing::WithParamInterface<Sight> {
 public:
  using PlayTest::AwaitPopup;
  using PlayTest::Has;
  using PlayTest::Play;
  using PlayTest::Press;

  void AtHome(int level = 12) { Visit(level); }
  /// At home, as a player who has just won the level before and is given its gift.
  void GiftedAt(int level, const std::string& popup) {
    SaveAtLevel(level);
    game.prefs().SetInt("Level_Reward", level - 1);
    Relaunch();
    AwaitPopup(popup);
  }
  void Open(const std::string& button, const std::string& popup) {
    Press(button);
    AwaitPopup(popup);
  }
  void Show(PopupType type) {
    PopupManager::Instance()->Show(type);
    AwaitPopup(std::string(NameOf(type)));
  }
  /// In that level of the game's own stages, at the first move.
  void InPlay(int level = 12) {
    SaveAtLevel(level);
    Launch();
    if (game.Scene() == "Home") {
      Settle();
      Press("OnPlayClick");
    }
    AwaitScene("Game");
    Await([&] { return TopPopup() == "BoosterDetail" || Has(game.Buttons(), "OnPauseClick"); }, "the first move");
    game.Wait(0.5);
  }
  /// With none of that booster left.
  void WithNone(const char* stock) { game.prefs().SetInt(stock, 0); }
  /// With more of each booster than anyone collects.
  void WithMany() {
    for (const char* stock : {"UndoCount", "ScrewdriverCount", "Bomb_BlockCount", "ResetCount"}) {
      game.prefs().SetInt(stock, 999);
    }
  }
  PropBtn& Booster(PropType type) {
    for (PropBtn* button : game.engine().scene().GetAllInChildren<PropBtn>()) {
      if (button->type == type) return *button;
    }
    throw std::runtime_error("no such booster button");
  }
  void Wait(double seconds) { game.Wait(seconds); }
  void Go(const std::string& scene) {
    game.engine().LoadScene(scene);
    AwaitScene(scene);
    game.Wait(2);
  }
  Driver& Game() { return game; }

  /// Every text on the screen fits, and so does every text of the top popup once its hidden parts are shown too.
  void ExpectEveryTextFits(const std::string& where) {
    std::map<std::tuple<const Node*, std::string, float>, std::vector<const Text*>> rows;
    const std::vector<PlacedGraphic> graphics = CollectGraphics(game.engine());
    // What each coin counter covers, its button for more included, and how far to the front it is drawn: one may
    // stand in a top corner in front of the title of the screen behind, but not on it.
    struct Cover {
      Rect rect;
      std::size_t front = 0;
    };
    std::map<const CoinType1*, Cover> counters;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
      const auto* counter = graphics[i].graphic->node().GetInParents<CoinType1>();
      if (!counter || graphics[i].alpha * graphics[i].graphic->color.a < 0.01f) continue;
      const Rect rect = graphics[i].graphic->node().WorldRect();
      const auto [at, fresh] = counters.try_emplace(counter, Cover{rect, i});
      at->second = {{glm::min(at->second.rect.min, rect.min), glm::max(at->second.rect.max, rect.max)}, i};
    }
    for (std::size_t i = 0; i < graphics.size(); ++i) {
      const PlacedGraphic& placed = graphics[i];
      const auto* label = dynamic_cast<const Text*>(placed.graphic);
      if (!label || label->text.empty() || placed.alpha * label->color.a < 0.01f) continue;
      EXPECT_EQ(FitFault(*label), "") << where;
      if (IsTitle(*label)) {
        EXPECT_THAT(CrowdedBy(*label, kClearance), ::testing::IsEmpty()) << where << ": \"" << label->text << "\"";
        for (const auto& [counter, cover] : counters) {
          if (cover.front < i || label->node().IsWithin(counter->node())) continue;
          EXPECT_FALSE(Grazes(*label, cover.rect, kClearance))
              << where << ": a coin counter on \"" << label->text << "\"";
        }
      }
      // A row of choices, as a player sees one: the same part of buttons, or of list cells, that stand side by side.
      const Node* holder = label->node().Parent();
      const Node* owner = holder ? holder->Parent() : nullptr;
      if (owner && (holder->Get<Button>() || owner->Get<LayoutGroup>())) {
        rows[{owner, label->node().name, label->fontSize}].push_back(label);
      }
    }
    for (const auto& [row, labels] : rows) {
      for (const Text* label : labels) {
        EXPECT_FLOAT_EQ(label->FittedFontSize() / label->fontSize, labels[0]->FittedFontSize() / labels[0]->fontSize)
            << where << ": \"" << label->text << "\" beside \"" << labels[0]->text << "\"";
      }
    }
    const Ref<Popup> popup = PopupManager::Instance()->CurrentPopup();
    if (!popup) return;
    const std::vector<Text*> labels = popup->node().GetAllInChildren<Text>();
    for (Text* label : labels) {
      for (Node* node = &label->node(); node != &popup->node(); node = node->Parent()) node->SetActive(true);
    }
    game.Tick();
    for (const Text* label : labels) {
      if (label->text.empty()) continue;
      EXPECT_EQ(FitFault(*label), "") << where << ", hidden at first";
      if (IsTitle(*label)) {
        EXPECT_THAT(CrowdedBy(*label, kClearance), ::testing::IsEmpty())
            << where << ", hidden at first: \"" << label->text << "\"";
      }
    }
  }
};

TEST_P(ScreensTest, ShowEveryTextInItsBoxInEveryLanguage) {
  for (int language = 0; language < 6; ++language) {
    game.prefs().SetInt("Language", language);
    GetParam().reach(*this);
    ExpectEveryTextFits(GetParam().name + " in " + LanguageService::Instance().LanguageNames()[language]);
  }
}

std::vector<Sight> Sights() {
  using S = ScreensTest;
  std::vector<Sight> sights = {
      {"Splash",
       [](S& s) {
         s.Game().prefs().SetInt("Level", 22);
         Engine::IsRunning() ? s.Game().Restart() : s.Game().Launch();
         s.Wait(0.5);
       }},
      {"Home", [](S& s) { s.AtHome(); }},
      {"Shop", [](S& s) { s.AtHome(), s.Open("OnStoreClick", "Store"); }},
      {"SmallStore", [](S& s) { s.AtHome(), s.Open("onAddClick", "MiniStore"); }},
      {"SkinCatalogue", [](S& s) { s.AtHome(), s.Open("OnThemeClick", "Theme"); }},
      {"LevelLockedSkin",
       [](S& s) {
         s.AtHome(), s.Open("OnThemeClick", "Theme");
         s.Press("OnScrewBtnClick");
         s.Press("OnScrewItemClick:1");
         s.Wait(0.5);
       }},
      {"Signin", [](S& s) { s.AtHome(), s.Open("OnSigninClick", "Signin"); }},
      {"SigninHeldBack",
       [](S& s) {
         s.Game().prefs().SetInt("Signin_Day", 14);
         s.AtHome(6), s.Open("OnSigninClick", "Signin");
       }},
      {"SettingsAtHome", [](S& s) { s.AtHome(), s.Open("OnSettingBtnClick", "Setting"); }},
      {"Languages",
       [](S& s) { s.AtHome(), s.Open("OnSettingBtnClick", "Setting"), s.Open("OnLanguageClick", "Language"); }},
      {"Profile", [](S& s) { s.AtHome(), s.Open("OnHeadIconClick", "HeadIcon"); }},
      {"WidestName",
       [](S& s) {
         s.Game().prefs().SetString("myID", "WWWWWWWWWWWW");
         s.AtHome(), s.Open("OnHeadIconClick", "HeadIcon");
       }},
      {"LongestChineseName",
       [](S& s) {
         s.Game().prefs().SetString("myID", "欧阳慕容司马上官诸葛端木");
         s.AtHome(), s.Open("OnHeadIconClick", "HeadIcon");
       }},
      {"RichestPlayer",
       [](S& s) {
         s.Game().prefs().SetInt("Coin", 9'999'999);
         s.AtHome();
       }},
      {"RichestPlayerInTheShop",
       [](S& s) {
         s.Game().prefs().SetInt("Coin", 9'999'999);
         s.AtHome(), s.Open("OnStoreClick", "Store");
       }},
      {"FullToolbox",
       [](S& s) {
         s.WithMany();
         s.AtHome(), s.Open("OnStoreClick", "Store");
       }},
      {"FullToolboxInPlay",
       [](S& s) {
         s.WithMany();
         s.InPlay(20);
       }},
      {"FreeCoinsCountdown",
       [](S& s) {
         s.AtHome(), s.Open("onAddClick", "MiniStore");
         // The wait goes on across the restarts for the other languages.
         if (S::Has(s.Game().Buttons(), "OnPurchaseClick:-1")) s.Press("OnPurchaseClick:-1");
         s.Wait(1);
       }},
      {"LastLevel", [](S& s) { s.AtHome(1699); }},
      {"LastLevelsInTheList", [](S& s) { s.AtHome(1699), s.Open("OnLevelClick", "Level"); }},
      {"LevelList", [](S& s) { s.AtHome(), s.Open("OnLevelClick", "Level"); }},
      {"Streak", [](S& s) { s.AtHome(21), s.Open("OnConvicDetailClick", "ConvicDetail"); }},
      {"Rating", [](S& s) { s.AtHome(), s.Show(PopupType::Rate); }},
      {"Exit",
       [](S& s) {
         s.AtHome();
         s.Game().Back();
         s.Wait(1);
       }},
      {"Achievements", [](S& s) { s.AtHome(), s.Show(PopupType::Achievement); }},
      {"Wheel", [](S& s) { s.AtHome(), s.Show(PopupType::Wheel); }},
      {"BoosterGift", [](S& s) { s.GiftedAt(20, "RewardBooster"); }},
      {"SkinGift", [](S& s) { s.GiftedAt(13, "RewardSkin"); }},
      {"NoLevelLeft",
       [](S& s) {
         s.AtHome(1701);
         s.Press("OnPlayClick");
         s.Wait(0.5);
       }},
      {"NoVideo",
       [](S& s) {
         s.Game().SetAdMode(AdMode::kNone);
         s.AtHome(), s.Open("onAddClick", "MiniStore");
         s.Press("OnPurchaseClick:-1");
         s.Wait(0.5);
       }},
      {"Play", [](S& s) { s.InPlay(); }},
      {"LastLevelInPlay", [](S& s) { s.Play(1700); }},
      {"LockedBoosters", [](S& s) { s.InPlay(3); }},
      {"SettingsInPlay", [](S& s) { s.InPlay(), s.Open("OnPauseClick", "Setting"); }},
      {"LeaveWarning",
       [](S& s) {
         s.InPlay(), s.Open("OnPauseClick", "Setting");
         s.Press("OnHomeClick");
         s.Wait(1);
       }},
      {"StartOver", [](S& s) { s.InPlay(), s.Open("OnBtnClick:Reset", "ResetAsk"); }},
      {"NothingToUndo",
       [](S& s) {
         s.InPlay();
         s.Press("OnBtnClick:Undo");
         s.Wait(0.5);
       }},
      {"NoFreeHole",
       [](S& s) {
         s.Play(10, kStuckStage);
         s.Wait(2);
       }},
      {"ContinueWithTime",
       [](S& s) {
         s.Play(10);
         s.Wait(GameManagerBase::countDown);
         s.AwaitPopup("Continue");
       }},
      {"ContinueWithAScrew",
       [](S& s) {
         s.Play(10, kStuckStage);
         s.AwaitPopup("Continue_Screw");
       }},
      {"UnlockHole", [](S& s) { s.InPlay(), s.Show(PopupType::UnlockHole); }},
      {"Defeated", [](S& s) { s.InPlay(), s.Show(PopupType::NormalDefeated); }},
      {"Clear", [](S& s) { s.InPlay(), s.Show(PopupType::NormalClear); }},
      {"Win",
       [](S& s) {
         s.InPlay();
         PopupManager::Instance()->ShowWithOutMask(PopupType::GameOver);
         s.Wait(1.5);
       }},
      {"NextStage",
       [](S& s) {
         s.InPlay(12);
         PopupManager::Instance()->ShowWithOutMask(PopupType::NewGameShow);
         s.Wait(1.5);
       }},
      {"HardStage",
       [](S& s) {
         s.InPlay(13);
         PopupManager::Instance()->ShowWithOutMask(PopupType::NewGameShow);
         s.Wait(1.5);
       }},
      {"Tutorial", [](S& s) { s.AtHome(), s.Go("Guide"); }},
      {"TutorialEnd", [](S& s) { s.AtHome(), s.Go("Guide"), s.Show(PopupType::GuideClear); }},
      {"TutorialEndAfterTheLastLevel", [](S& s) { s.AtHome(1701), s.Go("Guide"), s.Show(PopupType::GuideClear); }},
      {"DailyStage", [](S& s) { s.AtHome(), s.Go("Daily"); }},
      {"DailyWin", [](S& s) { s.AtHome(), s.Go("Daily"), s.Show(PopupType::DailyClear); }},
  };
  // Each booster: its offer when none is left, and where it teaches itself.
  const struct {
    const char* name;
    const char* stock;
    int unlockLevel;
  } boosters[] = {{"Undo", "UndoCount", 2},
                  {"Screwdriver", "ScrewdriverCount", 5},
                  {"Bomb_Block", "Bomb_BlockCount", 8},
                  {"Reset", "ResetCount", 0}};
  for (const auto& [name, stock, unlockLevel] : boosters) {
    sights.push_back({std::string(name) + "Offer", [name, stock](S& s) {
                        s.WithNone(stock);
                        s.InPlay(), s.Open(std::string("OnBtnClick:") + name, "PropAdd");
                      }});
    if (unlockLevel > 0) {
      sights.push_back({std::string(name) + "Unlocked", [unlockLevel](S& s) {
                          s.InPlay(unlockLevel);
                          s.Wait(1);
                        }});
    }
  }
  // The calendar names the month.
  for (int month = 1; month <= 12; ++month) {
    sights.push_back({fmt::format("CalendarInMonth{}", month), [month](S& s) {
                        s.Game().platform().SetNow({2027, month, 12, 12});
                        s.AtHome(), s.Go("Calendar");
                      }});
  }
  for (const PropType booster : {PropType::Screwdriver, PropType::Bomb_Block}) {
    sights.push_back({booster == PropType::Bomb_Block ? "BombTip" : "ScrewdriverTip", [booster](S& s) {
                        s.InPlay(20);
                        PropToast::Open(booster, s.Booster(booster));
                        s.Wait(1);
                      }});
  }
  return sights;
}

INSTANTIATE_TEST_SUITE_P(All, ScreensTest, ::testing::ValuesIn(Sights()),
                         [](const ::testing::TestParamInfo<Sight>& info) { return info.param.name; });

}  // namespace
}  // namespace quillon
