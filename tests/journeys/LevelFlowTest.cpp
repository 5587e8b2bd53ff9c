/*
 * Plays levels, the tutorial and the developers' stage jump through buttons and taps, then checks
 * the screen, the save and the clocks. The tests first bring the game to a level, act, and read
 * the results from the static state in `Stage` and `GameData`. Durations are measured on the
 * engine's clock. Level L consists of stages 2L-2 and 2L-1, so level 21 is stages 40 and 41, and
 * several expected numbers below are such stage numbers.
 */
#include "drive/PlanPlayer.h"
#include "support/PlayTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;

class LevelFlow : public PlayTest {
 protected:
  /// The seconds until the condition holds.
  double Time(const std::function<bool()>& condition) {
    const double start = game.engine().Time();
    // Reaching the limit of 200 fails the test but still returns the time spent, so the caller's
    // own check fails as well.
    EXPECT_TRUE(game.WaitUntil(condition, 200));
    return game.engine().Time() - start;
  }
  /// From the pause of level 3, into a tutorial whose two lessons are both `kOpenStage`.
  void EnterTutorial() {
    Write("Level.json", "[" + kOpenStage + "," + kOpenStage + "]");
    Play(3);
    Press("OnPauseClick");
    AwaitPopup("Setting");
    Press("OnTutorialClick");
    AwaitScene("Guide");
  }
};

TEST_F(LevelFlow, AFreshInstallFollowsTheHandAndWinsThreeLevels) {
  Launch();
  AwaitTurn();
  EXPECT_THAT(game.Buttons(), ElementsAre("OnPauseClick"));
  // One node serves both steps. Its position is read afresh for each tap, so the test goes
  // wherever the hand points at that moment.
  const Node& hand = *game.engine().scene().Find("Hand");
  for (const char* advice : {"Tap a screw to pick it up", "Now tap a free hole"}) {
    EXPECT_TRUE(Shows(advice));
    game.TapWorld(hand.Position());
    game.Wait(0.6);
  }
  EXPECT_FALSE(hand.IsActiveInHierarchy());
  EXPECT_TRUE(hole(0).hasScrew);
  Move(2, 3);

  // The test keeps its own total: a won level must pay one coin for each hole in the blocks of its
  // two stages. For level 2 those are stages 2 and 3.
  int coins = GameData::Coin();
  for (int level = 1; level <= 3; ++level) {
    if (level > 1) Solve(game);  // the home screen passes a beginner straight on
    AwaitPopup("GameOver");
    AwaitPopup("NewGameShow");
    EXPECT_FALSE(controller().baseGP->victoryParticel.at(0)->IsActive()) << "it could not play again";
    Solve(game);
    AwaitPopup("GameOver");
    for (const int stage : {2 * level - 2, 2 * level - 1}) {
      for (const auto& block : LevelData::Load(stage).blocks) coins += static_cast<int>(block.holes.size());
    }
    AwaitScene("Home");
    game.Wait(8);
    EXPECT_EQ(GameData::Level_Show(), level + 1);
    EXPECT_EQ(GameData::Coin(), coins);
  }
}

TEST_F(LevelFlow, QuittingInTheTickOfTheWinLosesNeitherCoinsNorStreak) {
  game.prefs().SetInt("ConseVic_Count", 1);
  Play(20);
  // Four moves win a stage, screws 0 to 3 going to holes 5 to 8. Nothing is waited for between the
  // second win and the restart, since a pause here would give the game time to save later than it
  // must.
  for (int stage = 0; stage < 2; ++stage) PlanPlayer(game).Win({{0, 5}, {1, 6}, {2, 7}, {3, 8}});
  game.Restart();
  AwaitScene("Home");
  game.Wait(8);
  EXPECT_EQ(GameData::Level_Show(), 21);
  EXPECT_EQ(GameData::Coin(), 500 + 8);
  EXPECT_EQ(GameData::ConseVic_Count(), 2);
}

TEST_F(LevelFlow, TheIrisCoversTheWholeScreenAsALevelIsLeft) {
  Play(4);
  Press("OnPauseClick");
  AwaitPopup("Setting");
  Press("OnHomeClick");
  // The moment matters: the cover is measured during the change of scene, before the home screen
  // is awaited. Only its height is compared with the camera's view.
  game.Wait(0.95);
  const Rect view = game.engine().camera().ViewRect();
  const Rect cover = game.engine().scene().Find("CutscensPopup")->ChildAt(0).WorldRect();
  EXPECT_NEAR(cover.Size().y, view.Size().y, 0.01);
}

TEST_F(LevelFlow, BeforeTheClockUnlocksAStageCannotBeLost) {
  Play(4, kStuckStage);
  // This is longer than the three minutes of the main clock, so a clock that ran unseen on this
  // level would have ended the stage by now.
  game.Wait(200);
  EXPECT_TRUE(Shows("No free hole left!"));
  EXPECT_FALSE(controller().gameover);
}

TEST_F(LevelFlow, TheMainClockStandsStillBehindAPopupAndRunsOutAfterThreeMinutes) {
  Play(6);
  game.Back();
  AwaitPopup("Setting");
  const float left = Stage::countDown;
  game.Wait(10);
  // The comparison is exact on purpose, because even one tick of the clock behind the popup has to
  // show.
  EXPECT_EQ(Stage::countDown, left);
  game.Back();
  EXPECT_NEAR(Time([&] { return TopPopup() == "Continue"; }), left, 0.6);
  // Together with the time measured above, this pins the clock to three minutes: less than two
  // seconds may pass before the popup opens, and the rest must run out in full.
  EXPECT_GT(left, 178);
  EXPECT_TRUE(Shows("00:00"));
}

TEST_F(LevelFlow, WithoutAFreeHoleTheShortClockTakesOverUntilOneIsFreed) {
  Play(6, kStuckStage);
  Await([&] { return Shows("5"); }, "the short clock");
  const float left = Stage::countDown;
  // Taking out screw 1 frees its hole, which must stop the short clock and let the main one go on.
  Use("Screwdriver");
  Tap(1);
  game.Wait(15);
  EXPECT_FALSE(controller().gameover);
  // The main clock may lose between 13.9 and 15.1 of the 15 seconds, so it has to resume almost at
  // once after the screw is gone.
  EXPECT_NEAR(Stage::countDown, left - 14.5, 0.6);

  ShareClass::GoGame();
  game.Tick(2);
  Await([&] { return !controller().RefusesTaps(); }, "the end of the intro");
  EXPECT_NEAR(Time([&] { return TopPopup() == "Continue_Screw"; }), 3 + 10.5, 0.6);
}

TEST_F(LevelFlow, AStreakGivesSecondsAndBombsOnBothStagesAndGrowsWithTheWin) {
  game.prefs().SetInt("ConseVic_Count", 2);
  Play(21);
  for (int stage = 0; stage < 2; ++stage) {
    // The streak adds 20 seconds to the roughly 180 that level 6 starts with. The second pass
    // proves that the next stage gets them too.
    EXPECT_NEAR(Stage::countDown, 200, 2);
    EXPECT_EQ(Stage::completeCount, 1);
    // While the level is in play the saved streak reads 0. The win then brings it back one higher,
    // here from 2 to 3.
    EXPECT_EQ(GameData::ConseVic_Count(), 0);
    // The bomb has already cleared one of the two boards. If that was board 0, screws 2 and 3 hold
    // the other one, otherwise screws 0 and 1 do.
    const int first = board(0).byBomb ? 2 : 0;
    Move(first, 5);
    Move(first + 1, 6);
    AwaitPopup("GameOver");
    if (stage == 0) AwaitTurn();
  }
  Await([&] { return GameData::LastLevel() == -1; }, "the end of the level");
  EXPECT_EQ(GameData::ConseVic_Count(), 3);
  // Two coins a stage: the board that the bomb cleared pays nothing.
  EXPECT_EQ(GameData::Coin_In_Game(), 4);
  EXPECT_EQ(GameData::Level_Show(), 22);
}

TEST_F(LevelFlow, ABrokenStageGivesOneErrorCostsNothingAndLeavesAWayHome) {
  game.prefs().SetInt("ConseVic_Count", 2);
  // The stage names a screw in hole 7 but has no holes, so it cannot be built.
  Enter(21, R"({"holes": [], "blocks": [], "screwIndexs": [7]})");
  game.Wait(5);
  expectedErrors = 1;
  EXPECT_THAT(game.engine().LastError(), ::testing::HasSubstr("Level_40"));
  EXPECT_EQ(GameData::Level(), 40);
  // The streak is still 2, whereas a stage that starts properly sets it to 0 during play.
  EXPECT_EQ(GameData::ConseVic_Count(), 2);
  Press("OnPauseClick");
  AwaitPopup("Setting");
  Press("OnHomeClick");
  AwaitScene("Home");
}

TEST_F(LevelFlow, TheTutorialLeadsThroughBothLessonsAndSavesNothing) {
  EnterTutorial();
  AwaitTurn();
  Tap(0);
  EXPECT_TRUE(Shows("A lifted screw goes into any free hole that you tap"));
  // A second tap on the same hole puts the lifted screw back, so the moves below start from the
  // full layout.
  Tap(0);
  for (const int screw : {0, 1, 2, 3}) Move(screw, screw + 5);
  Await([&] { return Stage::level == 1; }, "the second lesson");
  AwaitTurn();
  EXPECT_THAT(Screws(), ElementsAre(0, 1, 2, 3));
  for (const int screw : {0, 1, 2, 3}) Move(screw, screw + 5);
  AwaitPopup("GuideClear");
  // Level 3 begins at stage 4, and winning both lessons must leave the saved stage there, although
  // `Stage::level` counts the lessons meanwhile.
  EXPECT_EQ(GameData::Level(), 4);
  EXPECT_EQ(GameData::Coin_In_Game(), 0);
}

TEST_F(LevelFlow, TheTutorialsWinTakesNoPauseAndItsPopupOpensAlone) {
  EnterTutorial();
  for (int lesson = 0; lesson < 2; ++lesson) {
    Await([&] { return Stage::level == lesson; }, "the lesson");
    AwaitTurn();
    for (const int screw : {0, 1, 2, 3}) Move(screw, screw + 5);
  }
  AwaitCleared(Stage::target);
  // The waits add up, so the keys are tried both just after the last board falls and later, before
  // the popup of the win is awaited.
  for (const double after : {0.1, 1.5}) {
    game.Wait(after);
    // Without the button on screen, the press below would prove nothing.
    ASSERT_TRUE(Has(game.Buttons(), "OnPauseClick"));
    game.Press("OnPauseClick");
    game.Tick(2);
    EXPECT_THAT(game.Popups(), ::testing::IsEmpty()) << "the pause, " << after << " s after the last board";
    game.Back();
    game.Tick(2);
    EXPECT_THAT(game.Popups(), ::testing::IsEmpty()) << "the back key, " << after << " s after the last board";
  }
  AwaitPopup("GuideClear");
  EXPECT_THAT(game.Popups(), ElementsAre("GuideClear"));
  game.Back();
  AwaitScene("Game");
}

struct DeveloperControls : PlayTest {
  // The controls need both the `true` passed here and the saved setting. The last test sets only
  // the setting and finds nothing but the pause button.
  DeveloperControls() : PlayTest({1080, 1920}, true) { game.prefs().SetInt("ShareClassisTest", 1); }

  void JumpTo(const std::string& typed) {
    game.TapWorld(game.engine().scene().Find("StageField")->Position());
    // Twelve backspaces empty the field whatever was typed before, as the longest entry used here
    // has eleven characters.
    game.Type(std::string(12, '\b') + typed + "\n");
    Press("OnJumpClick");
    AwaitTurn();
  }
};

TEST_F(DeveloperControls, ReachOnlyStagesThatExist) {
  SupplyStage(3399, kOpenStage);
  Play(3);
  // Typed numbers count from one, so 0 and 3401 lie just outside the range. The last entry is too
  // big for a 32-bit integer. A refused entry leaves the game on stage 4, the first of level 3.
  for (const char* typed : {"", "0", "-1", "3401", "7x", "2.5", "99999999999"}) {
    JumpTo(typed);
    EXPECT_EQ(GameData::Level(), 4) << typed;
  }
  JumpTo("3400");
  // 3400 is stage 3399, the last one, so the button for the next stage has to stay there.
  Press("OnNextBtnClick");
  EXPECT_EQ(GameData::Level(), 3399);
  EXPECT_EQ(Stage::level, 3399);
}

TEST_F(LevelFlow, AsShippedTheTestModeShowsNoControls) {
  game.prefs().SetInt("ShareClassisTest", 1);
  Play(1);
  EXPECT_THAT(game.Buttons(), ElementsAre("OnPauseClick"));
}

}  // namespace
}  // namespace quillon
