#include "support/PlayTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class AnalyticsJourney : public PlayTest {
 protected:
  /// The parameter and the value of each event of that name or parameter sent so far.
  std::vector<std::string> Sent(std::string_view nameOrParameter) {
    std::vector<std::string> sent;
    for (const AnalyticsEvent& event : game.platform().Analytics().Events()) {
      if (event.name == nameOrParameter || event.parameter == nameOrParameter) {
        sent.push_back(fmt::format("{} {} {}", event.name, event.parameter, event.value));
      }
    }
    return sent;
  }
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

}  // namespace
}  // namespace quillon
