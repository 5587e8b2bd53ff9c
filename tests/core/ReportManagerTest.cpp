/*
 * Feeds events and game counters to ReportManager and checks the strings that reach the analytics
 * service. Reported() gives only what came in since it was last asked, so one test can call it
 * repeatedly. The counters in GameData are shared state that the reports read, and a passed
 * milestone sets them back to zero.
 */
#include "core/CoreTest.h"
#include "core/GameData.h"

namespace quillon {
namespace {

using ReportManagerTest = CoreTest;
using Event = AnalyticsEventType;

TEST_F(ReportManagerTest, EventsAreDroppedUntilTheServiceIsFoundAvailable) {
  platform.Analytics().SetAvailable(false);
  StartAnalytics();
  ReportManager::ReportEvent(Event::LevelPassed, 1);
  platform.Analytics().SetAvailable(true);
  // Availability alone is not enough: event 2 is still lost, because the service counts as found
  // only after the next tick. Lost events are not sent later.
  ReportManager::Instance().InitializeAnalytics();
  ReportManager::ReportEvent(Event::LevelPassed, 2);
  Ticks(1);
  ReportManager::ReportEvent(Event::LevelPassed, 3);
  EXPECT_THAT(Reported(), ElementsAre("LevelPassed type 3"));
}

TEST_F(ReportManagerTest, ComposedValuesHaveTheirForms) {
  StartAnalytics();
  ReportManager::ReportEvent(Event::SkinUnlock, Skin_Type::Screw, Skin_GotWay::AD, 3);
  GameData::RateAdd();
  ReportManager::ReportEvent(Event::Rating, false, 0);
  // One rating sends two events, the count raised by RateAdd and the stars. A refusal reads Later1
  // before RateComplete and Cannel after it.
  ReportManager::ReportEvent(Event::Rating, true, 4);
  GameData::RateComplete();
  ReportManager::ReportEvent(Event::Rating, false, 0);
  EXPECT_THAT(Reported(), ElementsAre("SkinUnlock type Screw_3_AD", "Rating type Later1", "Rating type Rate1",
                                      "Rating type Star4", "Rating type Cannel"));
}

TEST_F(ReportManagerTest, PathEventsComeOnceAndOnlyInTheFirstFiveLevels) {
  StartAnalytics();
  // Stage 3 comes twice but is reported once; stage 9 is the last one reported.
  for (int stage : {3, 3, 9, 10}) {
    GameData::SetLevel(stage);
    ReportManager::ReportEvent(Event::PlayerFirstPathNode, LevelOnce_Type::TimeOut, stage);
  }
  EXPECT_THAT(Reported(),
              ElementsAre("PlayerFirstPathNode type Level3TimeOut", "PlayerFirstPathNode type Level9TimeOut"));
}

TEST_F(ReportManagerTest, AMilestoneJudgesTheCountsSinceTheLastAndIsAttributedOnce) {
  StartAnalytics();
  const auto check = [&](int levelShow, int stages, int ads) {
    // Two stages make one shown level, so level 10 is set as stage 18.
    GameData::SetLevel(levelShow * 2 - 2);
    GameData::SetCompleteLevelCount(stages);
    GameData::SetCompleteAdDisplayCount(ads);
    ReportManager::AttributionReport();
    return Reported();
  };
  EXPECT_THAT(check(10, 5, 2), ElementsAre("AttributionStatus levelcomplete10 yes"));
  EXPECT_EQ(GameData::CompleteLevelCount() + GameData::CompleteAdDisplayCount(), 0);
  // 5 stages and 2 ads were just enough for level 10, so one less of either gives a no with its
  // reason.
  for (const auto& [stages, ads, verdict] :
       {std::tuple{5, 1, "adsnotenough"}, {4, 2, "levelsnotenough"}, {4, 1, "bothnotenough"}}) {
    EXPECT_THAT(check(10, stages, ads), ElementsAre("AttributionStatus levelcomplete10 no",
                                                    std::string("MaybeCheat levelcomplete10 ") + verdict));
  }
  EXPECT_THAT(check(150, 75, 25), ElementsAre("AttributionStatus levelcomplete150 yes"));
  // 250 is no milestone, so even large counts send nothing.
  EXPECT_THAT(check(250, 999, 999), IsEmpty());
  EXPECT_THAT(platform.Analytics().Attributions(), ElementsAre(platform.Settings().Text("attributionTokens/10")));
}

}  // namespace
}  // namespace quillon
