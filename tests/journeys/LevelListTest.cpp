#include <map>

#include "core/GameHooks.h"
#include "core/PropType.h"
#include "core/popup/PopupManager.h"
#include "drive/PlanPlayer.h"
#include "drive/StageInPlay.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollRect.h"
#include "play/control/GameManagerBase.h"
#include "screens/menus/LevelItem.h"
#include "screens/menus/LevelPopup.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelListTest : public HomeTest {
 protected:
  void OpenList() {
    Press("OnLevelClick");
    AwaitPopup("Level");
  }
  static LevelPopup::LevelScrollView& List() {
    return dynamic_cast<LevelPopup&>(*PopupManager::Instance()->CurrentPopup()).levelSV;
  }
  /// The cells in use, by their stage.
  static std::multimap<int, LevelItem*> Cells() {
    std::multimap<int, LevelItem*> cells;
    for (LevelItem* cell : List().itemRoot->GetAllInChildren<LevelItem>()) {
      if (cell->node().IsActive()) cells.emplace(cell->Index(), cell);
    }
    return cells;
  }
  static LevelItem& Cell(int stage) {
    const auto cells = Cells();
    if (!cells.contains(stage)) throw std::runtime_error(fmt::format("stage {} has no cell", stage));
    return *cells.find(stage)->second;
  }
  static bool InView(int stage) { return List().sr->node().WorldRect().Contains(Cell(stage).node().Position()); }

  /// The cells are one run, without gaps or doubles, that reaches beyond the view at both ends.
  static void AssertViewIsFilled() {
    const auto cells = Cells();
    ASSERT_FALSE(cells.empty());
    const int first = cells.begin()->first, last = cells.rbegin()->first;
    for (int stage = first; stage <= last; ++stage) ASSERT_EQ(cells.count(stage), 1u) << stage;
    const Rect view = List().sr->node().WorldRect();
    ASSERT_TRUE(first == 0 || Cell(first).node().Position().y > view.max.y) << first;
    ASSERT_TRUE(last == 3398 || Cell(last).node().Position().y < view.min.y) << last;
    ASSERT_LE(List().itemRoot->ChildCount(), 36);
  }
  /// Flings the list until it rests at that end: 1 is the top and 0 the bottom.
  void FlingTo(float end) {
    const Vec2 low{540, 1600}, high{540, 400};
    for (int fling = 0; std::abs(List().sr->VerticalNormalizedPosition() - end) > 1e-5f; ++fling) {
      ASSERT_LT(fling, 200);
      end == 0 ? game.Drag(low, high) : game.Drag(high, low);
      for (int tick = 0; tick < 60; ++tick) {
        game.Tick();
        ASSERT_NO_FATAL_FAILURE(AssertViewIsFilled());
      }
    }
  }
  void TapCell(int stage) {
    game.TapWorld(Cell(stage).node().Position());
    game.Tick(2);
  }
  /// From the home screen at level 20, one of the first stages.
  void Replay(int stage) {
    OpenList();
    List().sr->SetVerticalNormalizedPosition(1);
    game.Tick();
    TapCell(stage);
    AwaitScene("Game");
  }
  void AwaitRestart(const Ref<GameManagerBase>& old) {
    Await([&] { return !old && PlayController(game); }, "the level to start again");
  }
  void Pause() {
    Press("OnPauseClick");
    AwaitPopup("Setting");
  }
};

TEST_F(LevelListTest, ScrollsFromEndToEndAndReplaysAStageWithoutPayOrSetback) {
  Visit(16);
  const int coins = GameData::Coin();
  OpenList();
  EXPECT_TRUE(InView(30));
  EXPECT_TRUE(Cell(30).light->IsEnabled());
  TapCell(31);
  ASSERT_EQ(game.Scene(), "Home") << "a stage that has not been reached";

  ASSERT_NO_FATAL_FAILURE(FlingTo(0));
  EXPECT_TRUE(InView(3398));
  EXPECT_TRUE(Shows("3399"));
  ASSERT_NO_FATAL_FAILURE(FlingTo(1));
  EXPECT_EQ(Cell(2).node().Position().x, Cell(3).node().Position().x) << "the path snakes";

  TapCell(5);
  ASSERT_EQ(game.Scene(), "Game");
  EXPECT_EQ(GameHooks::stageInPlay, 5);
  Solve(game);
  AwaitScene("Home");
  Settle();
  EXPECT_EQ(GameData::Level(), 30);
  EXPECT_EQ(GameData::Coin(), coins);
}

TEST_F(LevelListTest, FillsTheViewAfterAnyJumpAndReopensAtTheCurrentStage) {
  Visit(1700);
  OpenList();
  for (const float position : {1.0f, 0.5f, 0.501f, 0.499f, 0.0f, 1.001f}) {
    List().sr->SetVerticalNormalizedPosition(position);
    game.Tick();
    ASSERT_NO_FATAL_FAILURE(AssertViewIsFilled()) << position;
  }
  Press("OnESCBtnClick");
  game.Wait(1);
  OpenList();
  EXPECT_TRUE(InView(3398));
  AssertViewIsFilled();
}

// Free where its badge says so, on the level replayed and not on the player's own; the booster is not announced again.
TEST_F(LevelListTest, AReplayedBoostersLevelHasItFree) {
  for (const auto& [stage, booster, name] : {std::tuple{2, PropType::Undo, "Undo"},
                                             {8, PropType::Screwdriver, "Screwdriver"},
                                             {14, PropType::Bomb_Block, "Bomb_Block"}}) {
    SCOPED_TRACE(name);
    Visit(20);
    GameData::SetStock(booster, 0);
    Replay(stage);
    Await([&] { return !PlayController(game)->RefusesTaps() || !TopPopup().empty(); }, "the player's turn");
    EXPECT_EQ(TopPopup(), "") << "no new booster";
    Press(fmt::format("OnBtnClick:{}", name));
    game.Wait(0.5);
    EXPECT_EQ(TopPopup(), "") << "no offer to buy it";
    EXPECT_EQ(GameManagerBase::IsInBoosterMode(), booster != PropType::Undo);
    EXPECT_EQ(GameData::Stock(booster), 0);
  }
}

// The banner between a replay's stages tells of the replayed level's difficulty, not of the player's own level's.
TEST_F(LevelListTest, TheBannerOfAReplayTellsOfTheReplayedLevel) {
  for (const auto& [level, stage, banner] : {std::tuple{20, 4, "Next Stage"}, {21, 8, "Hard Stage"}}) {
    SCOPED_TRACE(fmt::format("stage {} replayed at level {}", stage, level));
    Visit(level);
    Replay(stage);
    Solve(game);
    Await([&] { return Shows("Next Stage") || Shows("Hard Stage"); }, "the banner");
    EXPECT_TRUE(Shows(banner));
  }
}

// The player's own level is neither passed by a won replay, nor failed by one given up, nor rated after one.
TEST_F(LevelListTest, AReplayReportsTheReplayedStageAndAsksForNoRating) {
  game.prefs().SetInt("Highestlevel", 14);
  Visit(8);
  Replay(6);
  Solve(game);
  Solve(game);
  AwaitScene("Home");
  EXPECT_FALSE(game.WaitUntil([&] { return Has(game.Popups(), "Rate"); }, 5)) << "the rating prompt";
  EXPECT_THAT(Sent("LevelPassed"), IsEmpty());
  EXPECT_THAT(Sent("BigLevelPassed"), ElementsAre("BigLevelPassed type 4"));

  Settle();
  Replay(6);
  game.Wait(3);
  Pause();
  Press("OnHomeClick");
  AwaitScene("Home");
  EXPECT_THAT(Sent("LevelFailed"), ElementsAre("LevelFailed type 6"));
}

// The level last left unwon is the player's own: a replay neither takes its place nor clears it.
TEST_F(LevelListTest, AReplayLeavesTheRetryOfThePlayersOwnLevelAsItFoundIt) {
  const auto playOwnLevel = [&] {
    Press("OnPlayClick");
    AwaitScene("Game");
    game.Wait(3);
  };
  const auto goHome = [&] {
    Pause();
    Press("OnHomeClick");
    AwaitScene("Home");
    Settle();
  };
  for (const bool playedFirst : {false, true}) {
    SCOPED_TRACE(playedFirst ? "stage 6 left unwon before the replay" : "stage 6 never played before");
    game.prefs().DeleteAll();
    Visit(4);
    if (playedFirst) {
      playOwnLevel();
      goHome();
    }
    Replay(5);
    playedFirst ? Solve(game) : goHome();
    AwaitScene("Home");
    Settle();
    playOwnLevel();
    EXPECT_EQ(Has(Sent("PlayerFirstPathNode"), "PlayerFirstPathNode type Level6Retry"), playedFirst);
  }
}

TEST_F(LevelListTest, ARetryPlaysTheReplayedLevelAgain) {
  Visit(20);
  Replay(5);
  game.Wait(3);
  Ref<GameManagerBase> old = *PlayController(game);
  Pause();
  Press("OnPlayClick");
  AwaitRestart(old);
  EXPECT_EQ(GameManagerBase::level, 4) << "from the level's first stage";

  game.Wait(3);
  Press("OnPauseClick");
  AwaitPopup("Setting");
  Press("OnHomeClick");
  AwaitScene("Home");
  Settle();
  Replay(10);
  old = *PlayController(game);
  game.Wait(185);
  AwaitPopup("Continue");
  Press("OnPlayClick");
  AwaitRestart(old);
  EXPECT_EQ(GameManagerBase::level, 10);
  EXPECT_EQ(GameData::Level(), 38);
}

// Neither raised by a replay that is won, nor lost with one that is given up.
TEST_F(LevelListTest, AReplayLeavesTheWinStreakAsItWas) {
  for (const bool wins : {true, false}) {
    SCOPED_TRACE(wins ? "won" : "given up");
    // Not 1, which a replay that counted as a first win would also leave.
    game.prefs().SetInt("ConseVic_Count", 2);
    Visit(20);
    Replay(1);
    if (wins) {
      Solve(game);
    } else {
      game.Wait(3);
      Pause();
      Press("OnHomeClick");
    }
    AwaitScene("Home");
    Settle();
    EXPECT_EQ(GameData::ConseVic_Count(), 2);
  }
}

// The counter climbs as the boards fall, but the coins are not the player's: not paid with the win, nor warned of.
TEST_F(LevelListTest, AReplayedLevelsCoinsAreNeitherPaidNorWarnedOf) {
  for (const std::string way : {"OnHomeClick", "OnPlayClick", "OnTutorialClick"}) {
    SCOPED_TRACE(way);
    Visit(20);
    Replay(4);
    Solve(game);
    Await([&] { return GameManagerBase::level == 5 && !PlayController(game)->RefusesTaps(); }, "the second stage");
    ASSERT_GT(GameManagerBase::Coin_In_Game, 0);
    const Ref<GameManagerBase> old = *PlayController(game);
    Pause();
    Press(way);
    Await([&] { return !old; }, "the level to be left at the first tap");
  }

  Visit(20);
  const int coins = GameData::Coin();
  Replay(4);
  Solve(game);
  Solve(game);
  AwaitScene("Home");
  Settle();
  Press("OnPlayClick");
  AwaitScene("Game");
  game.Wait(3);
  EXPECT_EQ(GameData::Coin(), coins);
  EXPECT_EQ(GameData::Coin_In_Game(), 0);
}

}  // namespace
}  // namespace quillon
