/*
 * Taps screws from hole to hole and checks what each move does to the boards, the coins and the
 * undo count. A move is two taps: one lifts a screw, the next drives it into another hole, and the
 * hole left behind frees its boards a moment later. The tests therefore act, let the clock run and
 * only then read the result. In the stage that Play(3) opens by itself, screws 0 and 1 pin board
 * 0, and screws 2 and 3 pin board 1.
 */
#include "play/pieces/Key.h"
#include "support/PlayTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using Moves = PlayTest;

TEST_F(Moves, TapsLiftSwitchAndPutBackAndACoveredHoleRefuses) {
  Play(3);
  Tap(5);
  EXPECT_FALSE(Stage::firstScrew);
  Tap(0);
  Tap(1);
  EXPECT_FALSE(hole(0).selected);
  EXPECT_TRUE(hole(1).selected);
  Tap(1);
  EXPECT_FALSE(Stage::firstScrew);

  // Hole 4 is the covered one, so screw 2 stays where it was. The refused move leaves nothing to
  // undo, and the undo asked for next is not charged.
  Move(2, 4);
  EXPECT_THAT(Screws(), ElementsAre(0, 1, 2, 3));
  EXPECT_FALSE(hole(2).selected);
  Use("Undo");
  game.Wait(1);
  EXPECT_TRUE(Shows("Nothing to undo"));
  EXPECT_EQ(GameData::Undo(), 1);
}

TEST_F(Moves, ABoardHoldsSwingsAndFallsTakingItsKeyAndPayingACoinAHole) {
  Play(3);
  const Ref<Key> key = controller().baseGP->keys.at(0);
  Move(1, 5);
  game.Wait(3);
  EXPECT_NEAR(board(0).Angle(), 270, 15);
  EXPECT_EQ(board(1).Angle(), 0);
  EXPECT_TRUE(key);

  Move(0, 6);
  AwaitCleared(1);
  game.Wait(2);
  EXPECT_FALSE(key);
  EXPECT_EQ(Stage::Coin_In_Game, 2);
  EXPECT_FALSE(controller().gameover);
}

TEST_F(Moves, AScrewThroughTheHoleOfASwingingBoardSnapsItBackAndPinsIt) {
  Play(3);
  Move(2, 5);
  // Screw 1 leaves so that the bar starts to swing, and the screw in hole 5 is lifted at once,
  // ready to go back through hole 1 in mid-swing.
  Tap(1);
  Tap(6);
  Tap(5);
  Await([&] { return board(0).Angle() != 0; }, "the swing");
  Tap(1);
  game.Wait(2);
  EXPECT_EQ(board(0).holes.size(), 2u);
  EXPECT_NEAR(DeltaDegrees(board(0).Angle(), 0), 0, 0.01);
}

// The hole that a screw has just left lets its boards go a moment later, unless a screw has come back into it.
TEST_F(Moves, AScrewPutStraightBackIntoTheHoleJustLeftStillPinsItsBoard) {
  Play(3);
  Tap(1);
  Tap(5);
  Tap(2);
  // Screw 2 arrives before hole 1 has let go, so board 0 keeps both pins while board 1 is left
  // with one.
  Tap(1);
  game.Wait(2);
  EXPECT_EQ(board(0).holes.size(), 2u);
  EXPECT_FALSE(board(0).isDynamic());
  EXPECT_EQ(board(1).holes.size(), 1u);
}

TEST_F(Moves, ALockedHoleOpensOnlyForAVideoWatchedToItsEnd) {
  Play(3);
  game.ads().SetMode(AdMode::kSkip);
  // The skipped video leaves the lock on and screw 1 lifted. The later taps rely on that: the
  // first opens the hole, the second drives the screw in.
  Move(1, 9);
  EXPECT_TRUE(hole(9).hasRewardLock());
  game.ads().SetMode(AdMode::kWatch);
  game.Wait(2);
  Tap(9);
  Await([&] { return !hole(9).hasRewardLock(); }, "the lock to go");
  Tap(9);  // the screw has stayed lifted
  EXPECT_THAT(Screws(), ElementsAre(0, 2, 3, 9));
}

TEST_F(Moves, UndoTakesBackEveryMoveWithItsFallenBoardsAndTheStageCanStillBeWon) {
  game.prefs().SetInt("UndoCount", 3);
  Play(3);
  const std::pair<int, int> moves[] = {{1, 5}, {0, 6}, {2, 7}};
  struct Before {
    LevelData stage;
    std::size_t pins[2];
    int cleared, coins;
  };
  std::vector<Before> history;
  for (const auto& [from, to] : moves) {
    Tap(from);
    game.Wait(0.4);
    game.platform().Input().Press(game.engine().camera().WorldToScreen(hole(to).node().Position()));
    game.Tick();  // the boards have not moved since the move was recorded
    // The pins counted here are still those from before the move, as the hole just left has not
    // yet freed its boards.
    history.push_back({controller().baseGP->GetAllHoleData(),
                       {board(0).holes.size(), board(1).holes.size()},
                       Stage::completeCount,
                       Stage::Coin_In_Game});
    // The screw already counts as moved, so it is put back in the record: after the move from 1 to
    // 5, the 5 becomes 1 again.
    std::ranges::replace(history.back().stage.screwIndexs, to, from);
    game.platform().Input().Release({0, 0});
    game.Wait(5);
  }
  ASSERT_EQ(Stage::completeCount, 1);

  for (; !history.empty(); history.pop_back()) {
    const Before& before = history.back();
    Use("Undo");
    game.Wait(1.35);  // the boards are back, and about to be let go
    for (const int i : {0, 1}) {
      EXPECT_LT(glm::distance(board(i).GetConfig().pos, before.stage.blocks[i].pos), 0.01f);
      EXPECT_NEAR(DeltaDegrees(board(i).Angle(), before.stage.blocks[i].rot), 0, 0.01);
    }
    AwaitTurn();
    EXPECT_THAT(Screws(), ::testing::UnorderedElementsAreArray(before.stage.screwIndexs));
    for (const int i : {0, 1}) EXPECT_EQ(board(i).holes.size(), before.pins[i]);
    EXPECT_EQ(Stage::completeCount, before.cleared);
    EXPECT_EQ(Stage::Coin_In_Game, before.coins);
  }
  EXPECT_EQ(GameData::Undo(), 0);
  for (const int i : {0, 1}) {
    EXPECT_LT(glm::distance(board(i).GetConfig().pos, Stage::levelData.blocks[i].pos), 0.01f);
    EXPECT_NEAR(DeltaDegrees(board(i).Angle(), 0), 0, 0.01);
  }

  for (const int screw : {0, 1, 2, 3}) Move(screw, screw + 5);
  AwaitPopup("GameOver");
}

TEST_F(Moves, ASecondUndoWhileTheLiftedScrewGoesDownIsIgnored) {
  game.prefs().SetInt("UndoCount", 2);
  Play(3);
  Move(1, 5);
  Tap(2);
  Use("Undo");
  game.Press("OnBtnClick:Undo");
  AwaitTurn();
  EXPECT_THAT(Screws(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(GameData::Undo(), 1);
}

// The screw driven into hole 2, just beside the bar, raises it. Left on one pin it swings down over the screw of hole 3
// and comes to rest across it.
TEST_F(Moves, UndoLeavesABoardThatWasPassingOverAScrewAboveIt) {
  game.prefs().SetInt("UndoCount", 1);
  // The bar hangs from hole 1 at y 0 and its other hole is 2.4 away, so once upright it crosses
  // the screw at y -1.5.
  Play(3, R"({"blocks": [)" + BarAt(0) + R"(], "screwIndexs": [0, 1, 4, 5, 6], "holes": [
      {"pos": {"x": -1.2, "y": 0}}, {"pos": {"x": 1.2, "y": 0}}, {"pos": {"x": 1.2, "y": 0.8}},
      {"pos": {"x": 1.2, "y": -1.5}}, {"pos": {"x": -3, "y": 4}}, {"pos": {"x": -1, "y": 4}},
      {"pos": {"x": 1, "y": 4}}, {"pos": {"x": 3, "y": 4}}, {"pos": {"x": -3, "y": -4}}]})");
  Move(4, 3);
  Move(5, 2);
  Move(0, 7);
  game.Wait(3);
  ASSERT_TRUE(board(0).IsRaised());
  ASSERT_NEAR(board(0).Angle(), 90, 5);
  Move(6, 8);
  Use("Undo");
  game.Wait(4);
  EXPECT_TRUE(board(0).IsRaised());
  EXPECT_LT(board(0).magnitude_MyHoleOnTheHole(hole(1).node().Position()), 0.05f);
}

// GoogleTest leaves TestBody abstract, so the empty override lets a test build this fixture by
// hand, once for each screen.
class OnScreen : public PlayTest {
 public:
  explicit OnScreen(glm::ivec2 screen) : PlayTest(screen) {}
  void TestBody() override {}

  /// Where the right bar is a second into its swing, with the blast of the left one shaking the panel or long over.
  Vec3 Swing(double secondsAfterBomb) {
    Play(3);
    board(0).OnBomb_Screws({});
    game.Wait(secondsAfterBomb);
    Move(2, 5);
    game.Wait(1);
    return {Vec2(board(1).node().Position()), board(1).Angle()};
  }
};

TEST(Physics, OwesNothingToTheShapeOfTheScreenOrToTheShakeOfABomb) {
  // The comparisons are exact, without tolerance: the slightest drift in place or angle fails.
  const Vec3 expected = OnScreen({1080, 1920}).Swing(5);
  EXPECT_EQ(OnScreen({1080, 1920}).Swing(0.1), expected);
  EXPECT_EQ(OnScreen({450, 1050}).Swing(5), expected);
  EXPECT_EQ(OnScreen({768, 1024}).Swing(5), expected);
}

}  // namespace
}  // namespace quillon
