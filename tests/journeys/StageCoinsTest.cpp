/*
 * Checks that a stage pays for the boards that are down when it is won, whatever undos and resets
 * came before, and that the coins reach the counter and the purse. Each `Round` names a level, a
 * stage and a function that wins that stage by a detour; the other stage is won by the plain plan.
 * `Stage::Coin_In_Game` holds the running sum over both stages, while the counter's text follows
 * as the coins land.
 */
#include "core/popup/PopupManager.h"
#include "drive/PlanPlayer.h"
#include "engine/render/CollectGraphics.h"
#include "engine/render/Text.h"
#include "support/PlayTest.h"

namespace quillon {
namespace {

// Each bar of the open stage carries two coins: a stage pays 4, a level 8.
const std::vector<Move> kPlainWin{{0, 5}, {1, 6}, {2, 7}, {3, 8}};

// Declared ahead because the two types need each other: `Round` takes the fixture in its
// function's signature, and the fixture takes `Round` as its parameter.
class StageCoins;

struct Round {
  std::string name;
  int level;
  /// The stage of the level, 0 or 1, that `play` wins.
  int stage;
  void (*play)(StageCoins&);
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// bytes.
void PrintTo(const Round& round, std::ostream* out) { *out << round.name; }

// The helpers are public, and three inherited ones are made so, because the rounds are lambdas
// outside the class that reach them through a reference.
class StageCoins : public PlayTest, public ::testing::WithParamInterface<Round> {
 public:
  using PlayTest::AwaitCleared;
  using PlayTest::game;
  using PlayTest::Move;

  /// The left bar swings on screw 0, then falls.
  void DropLeft() {
    Move(1, 5);
    game.Wait(3);
    Move(0, 6);
    AwaitCleared(1);
  }
  void WinRight() {
    Move(2, 7);
    game.Wait(3);
    // No wait for the fall here: the caller waits for the popup that follows the win.
    Move(3, 8);
  }
  void Undo() {
    Use("Undo");
    AwaitTurn();
  }
  void Reset() {
    Use("Reset");
    AwaitPopup("ResetAsk");
    Press("OnResetClick");
    game.Wait(2);
    AwaitTurn();
  }
};

TEST_P(StageCoins, AreTheCoinsOfTheBoardsDownAtTheWinWhateverCameBetween) {
  const Round& round = GetParam();
  // One undo is enough: the rounds on level 3 use at most one each.
  game.prefs().SetInt("UndoCount", 1);
  Play(round.level);
  for (int stage = 0; stage < 2; ++stage) {
    if (stage == round.stage) {
      AwaitTurn();
      round.play(*this);
    } else {
      PlanPlayer(game).Win(kPlainWin);
    }
    AwaitPopup("GameOver");
    game.Wait(3);  // every coin has landed
    // The sum carries over: 4 after the first stage, 8 after the second. A fall that was undone
    // but still paid would make the first 6.
    EXPECT_EQ(Stage::Coin_In_Game, 4 * (stage + 1)) << "stage " << stage;
    EXPECT_EQ(controller().goldsCountText->text, std::to_string(4 * (stage + 1))) << "stage " << stage;
  }
  EXPECT_EQ(GameData::Coin_In_Game(), 8);
}

INSTANTIATE_TEST_SUITE_P(Rounds, StageCoins,
                         ::testing::Values(
                             // Undo is free on level 2.
                             Round{"UndoWhileItsCoinsFly", 2, 0,
                                   [](StageCoins& t) {
                                     t.Move(2, 7);
                                     t.game.Wait(3);
                                     // Three falls are taken back with their coins in the air. If
                                     // each had paid its 2, the stage would end on 10 instead of
                                     // 4.
                                     for (int round = 0; round < 3; ++round) {
                                       t.Move(3, 8);
                                       t.AwaitCleared(1);
                                       t.game.Wait(0.3);
                                       t.Undo();
                                     }
                                     t.Move(3, 8);
                                     t.Move(0, 5);
                                     t.Move(1, 6);
                                   }},
                             Round{"UndoOfTheMoveThatDroppedIt", 3, 0,
                                   [](StageCoins& t) {
                                     t.DropLeft();
                                     // Here the coins have landed, so the undo has to take back
                                     // what is already counted.
                                     t.game.Wait(3);
                                     t.Undo();
                                     // Only the last move was undone; screw 1 is still in hole 5,
                                     // so this one move drops the bar again.
                                     t.Move(0, 6);
                                     t.WinRight();
                                   }},
                             Round{"UndoOfAMoveMadeWhileTheyFlew", 3, 0,
                                   [](StageCoins& t) {
                                     t.DropLeft();
                                     t.Move(2, 7);
                                     t.game.Wait(1.5);  // they have landed since
                                     // Takes back the move from 2 to 7, not the fall before it:
                                     // the left bar stays down and keeps its two coins.
                                     t.Undo();
                                     t.WinRight();
                                   }},
                             Round{"ResetAfterABoardFell", 3, 0,
                                   [](StageCoins& t) {
                                     t.DropLeft();
                                     t.game.Wait(3);
                                     t.Reset();
                                     t.DropLeft();
                                     t.WinRight();
                                   }},
                             Round{"ResetInTheSecondStage", 3, 1,
                                   [](StageCoins& t) {
                                     t.DropLeft();
                                     // Follows the fall directly, with no wait for the coins. It
                                     // must drop this stage's coins but keep the first stage's 4,
                                     // or the total would miss 8.
                                     t.Reset();
                                     t.DropLeft();
                                     t.WinRight();
                                   }}),
                         [](const auto& info) { return info.param.name; });

using TheWin = PlayTest;

// The celebration opens before the last board's coins arrive. The counter waits for them, in front of it, counts them
// and only then leaves.
TEST_F(TheWin, ShowsTheLastCoinsLandOnTheCounterBeforeItLeaves) {
  Play(3);
  PlanPlayer(game).Win(kPlainWin);
  const Ref<Node> counter = controller().baseGP->GoldsCounter;
  // The stage's sum already includes coins in flight, so the text lags behind it until the last
  // one lands.
  const auto counted = [&] { return controller().goldsCountText->text == std::to_string(Stage::Coin_In_Game); };
  // Drawn after every part of the celebration that covers it, as the screen is drawn from back to front.
  const auto inFront = [&] {
    const Ref<Popup> celebration = PopupManager::Instance()->CurrentPopup();
    if (!counter->IsActiveInHierarchy() || !celebration) return false;
    const Node& count = controller().goldsCountText->node();
    // Both stay empty until found, and an empty one makes the answer false: a counter that is not
    // drawn, or a celebration that does not overlap it, cannot pass as being in front.
    std::optional<std::ptrdiff_t> countAt, lastCover;
    const std::vector<PlacedGraphic> drawn = CollectGraphics(game.engine());
    for (std::ptrdiff_t at = 0; at < std::ssize(drawn); ++at) {
      const Node& node = drawn[at].graphic->node();
      if (&node == &count) countAt = at;
      if (node.IsWithin(celebration->node()) && node.WorldRect().Overlaps(count.WorldRect())) lastCover = at;
    }
    return countAt && lastCover && *countAt > *lastCover;
  };
  // Makes sure that the wait further down has something to wait for.
  ASSERT_FALSE(counted()) << "the last coins are on their way";
  AwaitPopup("GameOver");
  EXPECT_TRUE(inFront()) << "the celebration hides the counter that the coins fly to";
  Await(counted, "the last coins to be counted");
  EXPECT_TRUE(inFront());
  Await([&] { return !counter->IsActiveInHierarchy(); }, "the counter to leave");
  EXPECT_EQ(controller().goldsCountText->text, "4");
}

// Below level 4 a launch goes straight into play, past the home screen that banks a won level's coins.
using EarlyLevel = PlayTest;

TEST_F(EarlyLevel, QuitDuringItsCelebrationKeepsItsCoins) {
  Play(2);
  for (int stage = 0; stage < 2; ++stage) PlanPlayer(game).Win(kPlainWin);
  // Long enough for the celebration to be under way, and then the game is launched anew without
  // leaving it.
  game.Wait(1);
  Launch();
  AwaitTurn();
  EXPECT_EQ(GameData::Level_Show(), 3);
  // The starting 500 and both stages' 4.
  EXPECT_EQ(GameData::Coin(), 500 + 8);
  // Emptied once banked, so that the same coins cannot be paid in again.
  EXPECT_EQ(GameData::Coin_In_Game(), 0);
}

}  // namespace
}  // namespace quillon
