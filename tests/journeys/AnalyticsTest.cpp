#include "support/DailyTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class AnalyticsJourney : public PlayTest {
 protected:
  void WinStage() {
    Move(0, 5);
    Move(1, 6);
    Move(2, 7);
    Move(3, 8);
    Await([&] { return controller().gameover; }, "the win");
  }
};

TEST_F(AnalyticsJourney, TheTestGroupIsSentOnceTheServiceIsReady) {
  Launch();
  AwaitTurn();
  const std::array groups{"Normal", "Style2", "Style3", "Style5"};
  const std::string group = groups.at(game.prefs().GetInt("LevelOrderPlayer"));
  EXPECT_THAT(Sent("LevelOrderPlayer"), ElementsAre("LevelOrderPlayer Type " + group));
  // A restart starts the service afresh, with nothing sent.
  game.Restart();
  game.Wait(3);
  EXPECT_THAT(Sent("LevelOrderPlayer"), IsEmpty());
}

// Reaching level 10 judges the stages and ads since the milestone before; its second stage begins the count towards
// the next one, and is no milestone.
TEST_F(AnalyticsJourney, AMilestoneIsJudgedOnceWhenItsLevelIsReached) {
  const struct {
    int level, stagesWon;
    std::vector<std::string> sent;
  } cases[] = {{9, 2, {"AttributionStatus levelcomplete10 yes"}}, {10, 1, {}}};
  for (const auto& [level, stagesWon, sent] : cases) {
    SCOPED_TRACE(level);
    Play(level);
    const std::size_t before = Sent("levelcomplete10").size();
    GameData::SetCompleteLevelCount(level == 9 ? 5 : 0);
    GameData::SetCompleteAdDisplayCount(level == 9 ? 2 : 0);
    for (int stage = 0; stage < stagesWon; ++stage) {
      if (stage > 0) AwaitTurn();
      WinStage();
      game.Wait(7);
    }
    const std::vector<std::string> all = Sent("levelcomplete10");
    EXPECT_THAT(std::vector(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), ElementsAreArray(sent));
  }
}

// The daily's and the tutorial's stage is a place in the list of stages, which a number would pass off as a numbered
// stage, and whose marks would then stand for the player's own stages.
class ListedStageAnalytics : public DailyTest {};

TEST_F(ListedStageAnalytics, TheDailyAndTheTutorialReportTheirPathUnderTheirOwnNames) {
  StartAtHome(5);
  OpenDaily("Daily");
  Tap(0);
  game.Wait(1);
  Press("OnPauseClick");
  AwaitPopup("Setting");
  Press("OnTutorialClick");
  AwaitScene("Guide");
  AwaitTurn();
  Tap(0);
  game.Wait(1);
  EXPECT_THAT(Sent("PlayerFirstPathNode"),
              ElementsAre("PlayerFirstPathNode type DailyScrew", "PlayerFirstPathNode type TutorialScrew"));
}

}  // namespace
}  // namespace quillon
