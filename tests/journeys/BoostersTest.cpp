/*
 * Uses the boosters in play and checks what they do to screws, boards, the clock and the saved
 * stock. Most tests start a level, make a move or two by hole number, run a booster and then
 * compare the holes that still carry screws. The Stage flags and counts they read are static, so
 * the tests also check that nothing stays switched on when a level is left or rebuilt.
 */
#include "support/PlayTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;

class Boosters : public PlayTest {
 protected:
  /// Uses the booster once, to the end of its effect.
  void Apply(const std::string& booster) {
    // An undo needs a move to take back.
    if (booster == "Undo") Move(1, 5);
    Use(booster);
    if (booster == "Screwdriver") Tap(0);
    // This point lies on board 1, the one the bomb is to destroy.
    if (booster == "Bomb_Block") game.TapWorld({2.4f, 0, 0});
    if (booster == "Reset") {
      AwaitPopup("ResetAsk");
      Press("OnResetClick");
    }
    game.Wait(2);
    AwaitTurn();
  }
};

struct Case {
  std::string booster;
  int level;
  int cost;
};
// The test names are made from this text, for example "Undo2" or "Bomb_Block8", so booster and
// level together must stay unique and free of spaces.
void PrintTo(const Case& c, std::ostream* out) { *out << c.booster << c.level; }

class BoosterCost : public Boosters, public ::testing::WithParamInterface<Case> {};

TEST_P(BoosterCost, IsNothingOnItsLevelAndOneAfterwardsUntilAnOfferOpens) {
  const auto& [booster, level, cost] = GetParam();
  game.prefs().SetInt(booster + "Count", 1);
  Play(level);
  Apply(booster);
  EXPECT_EQ(Screws().size(), booster == "Screwdriver" ? 3u : 4u);
  EXPECT_EQ(Stage::completeCount, booster == "Bomb_Block" ? 1 : 0);
  // The default of -1 tells a missing key from a stock of 0. Undo on level 2 costs 0 and leaves 1;
  // on level 3 it costs 1 and leaves 0.
  EXPECT_EQ(game.prefs().GetInt(booster + "Count", -1), 1 - cost);
  EXPECT_EQ(game.prefs().GetInt(booster + "UseCount", 0), cost);
  Use(booster);
  // The second use finds an empty stock after a paid use, which opens the offer, but still finds
  // one after a free use.
  EXPECT_EQ(TopPopup(), cost > 0 ? "PropAdd" : "");
}

INSTANTIATE_TEST_SUITE_P(Levels, BoosterCost,
                         ::testing::Values(Case{"Undo", 2, 0}, Case{"Undo", 3, 1}, Case{"Screwdriver", 5, 0},
                                           Case{"Screwdriver", 6, 1}, Case{"Bomb_Block", 8, 0},
                                           Case{"Bomb_Block", 9, 1}, Case{"Reset", 3, 1}),
                         ::testing::PrintToStringParamName());

TEST_F(Boosters, ALockedButtonDoesNothing) {
  Play(3);
  EXPECT_TRUE(Shows("Lv. 5"));
  Use("Screwdriver");
  EXPECT_FALSE(Stage::screwdriver);
}

TEST_F(Boosters, TheScrewdriverNeedsAPressAndAReleaseOnOneScrewAndUndoBringsItBack) {
  Play(6);
  Use("Screwdriver");
  const float clock = Stage::countDown;
  // Pressed on one screw and released on another, which must not count as choosing either.
  game.Drag(game.ToPixels(hole(0).node().Position()), game.ToPixels(hole(1).node().Position()));
  Tap(5);
  game.Back();
  game.Wait(2);
  EXPECT_TRUE(Stage::screwdriver);
  EXPECT_EQ(Stage::countDown, clock);
  EXPECT_THAT(game.Buttons(), ElementsAre("OnBtnClick:Screwdriver"));
  // A second press leaves the mode without spending the booster.
  Use("Screwdriver");
  EXPECT_EQ(GameData::Screwdriver(), 1);

  Apply("Screwdriver");
  Use("Undo");
  AwaitTurn();
  EXPECT_THAT(Screws(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(board(0).holes.size(), 2u);
}

// The undo is tapped again and again from the screwdriver's first tap, in every other tick from its first or its
// second, until it answers: whenever that is, it takes back the screwdriver and leaves the move before it.
TEST_F(Boosters, NoneAnswersUntilTheScrewdriverHasTakenItsScrewOutSoUndoTakesThatBackFirst) {
  for (const int offset : {0, 1}) {
    SCOPED_TRACE(fmt::format("tapped from tick {}", offset));
    game.prefs().SetInt("UndoCount", 1);
    game.prefs().SetInt("ScrewdriverCount", 1);
    Play(6);
    Move(1, 5);
    Use("Screwdriver");
    Tap(0);
    game.Tick(offset);
    // The undo leaving the stock is the sign that it was answered. The offsets 0 and 1 cover the
    // even and the odd ticks between them.
    for (int tick = offset; GameData::Undo() == 1; tick += 2) {
      ASSERT_LT(tick, TicksFor(3)) << "the undo never answers";
      Use("Undo");
    }
    AwaitTurn();
    // Hole 5 still holds the screw moved from 1, and hole 0 has its screw back.
    EXPECT_THAT(Screws(), ElementsAre(0, 2, 3, 5));
  }
}

TEST_F(Boosters, TheBombFollowsADragAndUndoLeavesItsBoardDestroyed) {
  Play(9);
  Move(1, 5);
  Use("Bomb_Block");
  // Released below the board, the bomb stays in hand; the drag back ends on the board and sets it
  // off.
  game.Drag(game.ToPixels({2.4f, 0, 0}), game.ToPixels({2.4f, -4, 0}));
  EXPECT_TRUE(Stage::bomb_block);
  game.Drag(game.ToPixels({2.4f, -4, 0}), game.ToPixels({2.4f, 0, 0}));
  EXPECT_TRUE(board(1).byBomb);
  game.Wait(2);
  Use("Undo");
  AwaitTurn();
  EXPECT_FALSE(board(1).node().IsActive());
  EXPECT_EQ(Stage::completeCount, 1);
}

TEST_F(Boosters, AResetInTheLastSecondStopsTapsAndClockAndRebuildsTheStage) {
  Play(6);
  Move(1, 5);
  Move(0, 6);
  AwaitCleared(1);
  Await([&] { return Stage::countDown < 179; }, "the clock");
  // The comparison is exact, so the clock's steps have to land on 0.5 itself.
  game.WaitUntil([&] { return Stage::countDown == 0.5f; }, 180);
  Use("Reset");
  AwaitPopup("ResetAsk");
  Press("OnResetClick");
  game.Wait(0.5);
  // The reset is still running here, so the tap must not pick a screw up.
  Tap(2);
  EXPECT_FALSE(Stage::firstScrew);
  AwaitTurn();
  EXPECT_THAT(Screws(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(Stage::completeCount, 0);
  EXPECT_GT(Stage::countDown, 178);
}

TEST_F(Boosters, AFullPanelPointsOutTheFreeScrewdriverWhoseButtonStaysInReach) {
  Play(5, kStuckStage);
  AwaitPopup("PropToast");
  Use("Screwdriver");
  game.Wait(0.5);
  EXPECT_THAT(game.Buttons(), ElementsAre("OnBtnClick:Screwdriver"));
  Tap(1);
  game.Wait(3);
  EXPECT_THAT(Screws(), ElementsAre(0, 2, 3));
  EXPECT_FALSE(Shows("No free hole left!"));
}

TEST_F(Boosters, ALevelLeftInMidActionHoldsNothingUpInTheNext) {
  // One is spent by the tap below, and the other switches the mode on in the second level.
  game.prefs().SetInt("ScrewdriverCount", 2);
  Play(6);
  Use("Screwdriver");
  Tap(0);
  Tap(2);
  ShareClass::GoGame();
  AwaitTurn();
  EXPECT_FALSE(Stage::firstScrew);
  Use("Screwdriver");
  ASSERT_TRUE(Stage::screwdriver);
  ShareClass::GoGame();
  AwaitTurn();
  // If the mode had survived the change of level, the tap on 1 would take the screw out instead of
  // moving it to 5.
  Move(1, 5);
  EXPECT_THAT(Screws(), ElementsAre(0, 2, 3, 5));
}

}  // namespace
}  // namespace quillon
