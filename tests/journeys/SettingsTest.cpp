/*
 * Drives the settings popup from the home screen and from a level in play, through its links,
 * switches, language list, retry, exit and tutorial. One fixture arrives at home with the popup
 * already open; the other starts in play and opens it with `Pause`. Results are read from the
 * saved preferences, the platform's links and the static `Stage` state. Level n has the stages
 * 2n-2 and 2n-1 in `Stage::level`, so level 10 is 18 and 19, and level 21 starts at 40.
 */
#include "drive/PlanPlayer.h"
#include "engine/render/Image.h"
#include "play/guide/GuideManager.h"
#include "screens/transition/CutsceneHost.h"
#include "support/HomeTest.h"
#include "support/OfferTest.h"

namespace quillon {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class SettingsAtHomeTest : public HomeTest {
 protected:
  void SetUp() override {
    Visit(10);
    Press("OnSettingBtnClick");
    AwaitPopup("Setting");
  }
};

TEST_F(SettingsAtHomeTest, OffersTheLinksAndKeepsTheSwitchesOverARestart) {
  // Home and retry belong to a game in play, and the last two to the developer controls, which are
  // off here.
  for (const char* absent : {"OnHomeClick", "OnPlayClick", "OnTestValueChange", "OnLanguage"}) {
    EXPECT_THAT(game.Buttons(), Not(Contains(absent)));
  }
  Press("OnPrivacyPolicyClick");
  Press("OnContactUs");
  EXPECT_THAT(game.platform().Links(), ElementsAre(HasSubstr("/policy.html"), StartsWith("mailto:")));

  Press("OnSoundClick");
  Press("OnVibrationClick");
  Press("OnVibrationClick");
  // One tap leaves the sound off, and two bring vibration back to on, so the restart has to keep
  // two different values.
  game.Restart();
  EXPECT_FALSE(GameData::Sound());
  EXPECT_TRUE(GameData::Vibration());
}

TEST_F(SettingsAtHomeTest, ALanguageCountsOnlyOnceItIsConfirmed) {
  Press("OnLanguageClick");
  AwaitPopup("Language");
  // Selected but left with the back key, so the title must still be the English one.
  Press("OnItemClick:2");
  game.Back();
  AwaitPopup("Setting");
  EXPECT_TRUE(Shows("Settings"));

  Press("OnLanguageClick");
  AwaitPopup("Language");
  Press("OnItemClick:5");
  Press("OnOKClcik");
  AwaitPopup("Setting");
  EXPECT_TRUE(Shows("Einstellungen"));
  EXPECT_EQ(game.prefs().GetInt("Language"), 5);
}

TEST_F(SettingsAtHomeTest, TheBackKeyClosesThemAndThenAsksBeforeQuitting) {
  game.Back();
  game.Wait(3);
  game.Back();
  AwaitPopup("Exit");
  EXPECT_FALSE(game.platform().QuitRequested());
  Press("OnExitClick");
  EXPECT_TRUE(game.platform().QuitRequested());
}

class SettingsInPlayTest : public OfferTest {
 protected:
  void Pause() {
    Press("OnPauseClick");
    AwaitPopup("Setting");
  }
  /// The share of the screen's height that the transition's cover spans while its iris is shut.
  float Coverage() {
    const auto* overlay = game.engine().scene().GetInChildren<CutscensPopup>();
    // A missing cover or an iris not yet shut gives 0, which fails the frame check instead of
    // measuring a cover that hides nothing.
    if (!overlay || overlay->bgCG_Icon->node().LocalScale().x != 0) return 0;
    return overlay->bgCG->WorldBounds().Size().y / game.engine().camera().ViewRect().Size().y;
  }
};

TEST_F(SettingsInPlayTest, TheEarlyLevelsCanBeRetriedButNotLeftAndNoFrameOfTheChangeShows) {
  Play(3);
  Move(0, 5);
  Pause();
  EXPECT_THAT(game.Buttons(), Not(Contains("OnHomeClick")));
  PressTwice("OnPlayClick");

  game.Wait(0.8);
  // Each frame is measured before the loop's increment ticks on to the next, so a single uncovered
  // one stops the test.
  for (int frame = 0; frame < 18; ++frame, game.Tick()) ASSERT_GT(Coverage(), 0.999f) << "frame " << frame;
  AwaitTurn();
  EXPECT_THAT(Screws(), ElementsAre(0, 1, 2, 3));
  // The double press on retry must not report the level as failed twice.
  EXPECT_EQ(FailuresReported(), 1);
}

TEST_F(SettingsInPlayTest, TheyStopTheClockAndWarnBeforeCoinsAreLeftBehind) {
  Play(10);
  EarnCoins();
  Pause();
  // Read once the popup is open and compared exactly after three more seconds, so even one tick of
  // countdown would show.
  const float clock = Stage::countDown;
  Press("OnHomeClick");
  game.Wait(3);
  EXPECT_TRUE(Shows("You will lose"));
  EXPECT_EQ(Stage::countDown, clock);

  PressTwice("OnHomeClick");
  AwaitScene("Home");
  game.Wait(5);
  // The 500 that a new player starts with: the coins earned in the stage are gone, as the warning
  // said.
  EXPECT_EQ(GameData::Coin(), 500);
  EXPECT_EQ(FailuresReported(), 1);
  // Unlike a continue offer's, this interstitial keeps its distance from the start of the game.
  EXPECT_EQ(game.ads().InterstitialsShown(), 0);
}

TEST_F(SettingsInPlayTest, TheTutorialWarnsBeforeALevelIsLeftAndItsRetryLeadsBackToTheLevel) {
  game.prefs().SetInt("ConseVic_Count", 1);
  Play(21);
  Pause();
  Press("OnTutorialClick");
  game.Wait(1);
  // The first press only warns; the scene changes once the warning is confirmed.
  EXPECT_EQ(game.Scene(), "Game");
  EXPECT_TRUE(Shows("You will lose"));
  Press("OnWarningClick");
  AwaitScene("Guide");
  AwaitTurn();

  Pause();
  Press("OnPlayClick");
  AwaitScene("Game");
  EXPECT_EQ(Stage::level, 40);
}

// Taken in a level's second stage, the tutorial leads back to the level's first, as home and retry do.
TEST_F(SettingsInPlayTest, TheTutorialLeadsBackToTheFirstStageOfTheLevelThatItLeft) {
  Play(10);
  // 0 to 5, 1 to 6, 2 to 7 and 3 to 8 clear the first stage.
  for (const int screw : {0, 1, 2, 3}) Move(screw, screw + 5);
  Await([&] { return Stage::level == 19; }, "the second stage");
  AwaitTurn();
  Pause();
  Press("OnTutorialClick");
  game.Wait(1);
  EXPECT_TRUE(Shows("You will lose"));
  Press("OnWarningClick");
  AwaitScene("Guide");
  for (int lesson = 0; lesson < 2; ++lesson) {
    // The lessons are stages 0 and 1. Waiting for taps to be accepted as well keeps the solver
    // from playing on a board that is still being set up.
    Await([&] { return Stage::level == lesson && !controller().RefusesTaps(); }, "the lesson");
    Solve(game);
  }
  AwaitPopup("GuideClear");
  Await([&] { return Shows("Level 10"); }, "the way on to level 10");
  Press("OnLevelClick");
  AwaitScene("Game");
  // Left in stage 19, the level resumes at 18, both on the board and in the save.
  EXPECT_EQ(Stage::level, 18);
  EXPECT_EQ(GameData::Level(), 18);
}

// The tutorial keeps no coins, so leaving it loses none.
TEST_F(SettingsInPlayTest, TheTutorialLeavesAtOnceWhateverItsBoardsHavePaid) {
  Play(21);
  Pause();
  Press("OnTutorialClick");
  AwaitScene("Guide");
  AwaitTurn();
  Solve(game);
  Await([&] { return !GuideManager::step1 && !controller().RefusesTaps(); }, "the second lesson");
  // Without coins on the counter, leaving with no warning would prove nothing.
  ASSERT_GT(Stage::Coin_In_Game, 0);
  Pause();
  Press("OnHomeClick");
  AwaitScene("Home");
}

TEST_F(SettingsInPlayTest, TheTestModeSwitchShowsTheDeveloperControlsAtOnce) {
  Write("settings.json", R"({"developerControls": true})");
  Play(10);
  // The settings file is read when the device starts.
  game.Restart();
  AwaitScene("Home");
  ShareClass::GoGame();
  AwaitTurn();
  // The settings file only makes the switch available; the controls themselves wait for it to be
  // turned on.
  EXPECT_FALSE(Shows("+1000"));
  Pause();
  Press("OnTestValueChange");
  EXPECT_TRUE(Shows("+1000"));
  Press("OnLanguage");
  EXPECT_TRUE(Shows("设置"));
  Press("OnTestValueChange");
  EXPECT_FALSE(Shows("+1000"));
}

}  // namespace
}  // namespace quillon
