#include "drive/Invariants.h"
#include "drive/PlanPlayer.h"
#include "drive/StageInPlay.h"
#include "play/control/GameManagerBase.h"
#include "support/HomeTest.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

/// The last level, made quick to win: the first two stages stand in for its own.
class EndOfGameTest : private TempDir, public HomeTest {
 protected:
  EndOfGameTest() : HomeTest({.device = {.assetsDir = Path()}}) {
    for (const int stage : {0, 1}) {
      Write(fmt::format("Level/Level_{}.json", 3398 + stage),
            game.platform().Files().ReadText(fmt::format("Level/Level_{}.json", stage)));
    }
  }
};

TEST_F(EndOfGameTest, NothingFollowsLevel1700) {
  // It has a box in the schedule, which the end of the map does not hand out.
  Reach(1700, 30);
  Settle();
  EXPECT_EQ(Gained(), Holdings{.coins = 30});
  EXPECT_TRUE(Shows("COMING"));

  Press("OnPlayClick");
  AwaitScene("Game");
  EXPECT_EQ(GameManagerBase::level, 3398);
  for (const int stage : {0, 1}) PlanPlayer(game).Win(PlanBook::Load().Of({stage}).moves);
  AwaitScene("Home");
  const int coins = GameData::Coin_In_Game();
  EXPECT_GT(coins, 0);
  Settle();
  EXPECT_EQ(Gained().coins, 30 + coins);

  for (const bool restart : {false, true}) {
    if (restart) {
      Relaunch();
      Settle();
    }
    game.Press("OnPlayClick");
    game.Wait(1.5);
    EXPECT_EQ(game.Scene(), "Home");
    EXPECT_TRUE(Shows("More levels are coming soon!"));
    EXPECT_EQ(GameData::Level_Show(), 1701);
  }
}

// After the last level a level replayed from the list is retried as ever, but the tutorial's retry, which would
// start the player's own level, goes home.
TEST_F(EndOfGameTest, AfterTheLastLevelOnlyAReplayCanBeRetried) {
  Visit(1701);
  Press("OnLevelClick");
  AwaitPopup("Level");
  Press("OnLevelClick");
  AwaitScene("Game");
  const int replayed = GameManagerBase::level;
  const Ref<GameManagerBase> first = *PlayController(game);
  game.Wait(3);
  Press("OnPauseClick");
  AwaitPopup("Setting");
  Press("OnPlayClick");
  Await([&] { return !first && PlayController(game); }, "the replay to start again");
  EXPECT_EQ(GameManagerBase::level, replayed / 2 * 2);

  game.Wait(3);
  Press("OnPauseClick");
  AwaitPopup("Setting");
  Press("OnTutorialClick");
  AwaitScene("Guide");
  game.Wait(3);
  Press("OnPauseClick");
  AwaitPopup("Setting");
  Press("OnPlayClick");
  AwaitScene("Home");
  FindWayOut(game);
  EXPECT_EQ(GameData::Level_Show(), 1701);
}

}  // namespace
}  // namespace quillon
