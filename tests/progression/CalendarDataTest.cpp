/*
 * Starts the game on a chosen day over saved calendar data and checks what it then stores and
 * selects. Load sets the clock before the launch or restart, because the months are read during
 * that start. A test that needs particular months therefore saves them first, calls Load, and then
 * asks the live calendar or the stored JSON from Saved().
 */
#include <set>

#include "core/state/Saved.h"
#include "support/DailyTest.h"

namespace quillon {
namespace {

class CalendarDataTest : public DailyTest {
 protected:
  /// Starts the game afresh on that day, and has it read the months.
  CalendarData& Load(DateTime day = {2027, 1, 15}) {
    game.platform().SetNow(day);
    Engine::IsRunning() ? game.Restart() : game.Launch();
    return calendar();
  }
  // Merges both months into one set, so a stage drawn twice counts once and the result equals the
  // number of days when nothing repeats.
  std::size_t DistinctStages() {
    std::set<int> stages = Saved()["thisMonth"]["level"];
    stages.merge(Saved()["lastMonth"]["level"].get<std::set<int>>());
    return stages.size();
  }
};

TEST_F(CalendarDataTest, FirstUseDrawsADifferentStageForEachDayAndKeepsThem) {
  EXPECT_EQ(Load({2027, 4, 20, 9}).SelectDayToInt(), 20270420);
  const Json first = Saved();
  EXPECT_THAT(game.prefs().GetString("CalendarConfig"),
              testing::StartsWith(R"({"thisMonth":{"recevied":false,"date":"2027-04-20T00:00:00+00:00",)"
                                  R"("cdate":{"day":20,"month":4,"year":2027},"star":[0,)"));
  EXPECT_EQ(DistinctStages(), 30u + 31u);

  Load({2027, 4, 30});
  EXPECT_EQ(Saved(), first);
}

TEST_F(CalendarDataTest, OnlyDailyStagesAreDrawnAndRepeatOnlyWhenTheListRunsOut) {
  SupplyList(40);
  Load();
  // January and December need 62 stages, more than a list of 40 can give, so each daily stage gets
  // used and some must repeat.
  EXPECT_EQ(DistinctStages(), 40u - LevelData::kTeachingStages);
  for (const char* month : {"thisMonth", "lastMonth"}) {
    EXPECT_THAT(Saved()[month]["level"], testing::Each(testing::Ge(LevelData::kTeachingStages))) << "only daily stages";
  }
  EXPECT_EQ(Saved()["thisMonth"]["level"].size(), 31u);
}

TEST_F(CalendarDataTest, DamagedDataIsSetAsideAndAMonthSoundByItselfIsKept) {
  const auto patched = [](const char* path, const Json& value) {
    Json config{{"thisMonth", Month(2027, 1, {3})}, {"lastMonth", Month(2026, 12, {2})}};
    config[Json::json_pointer(path)] = value;
    return config.dump();
  };
  // The stars of the first day of each month after the load.
  const struct {
    std::string text;
    // The sound months start with 3 and 2 stars, so a 0 here means that the month was drawn anew.
    int thisMonth, lastMonth;
  } cases[] = {
      {"{\"thisMonth\":", 0, 0},
      {"[]", 0, 0},
      {patched("/lastMonth", nullptr), 3, 0},
      {patched("/lastMonth", Month(2026, 11, {2})), 3, 0},
      {patched("/lastMonth", Month(2027, 2, {2})), 3, 0},
      {patched("/thisMonth/star", {3, 3}), 0, 2},
      {patched("/thisMonth/star/1", 4), 0, 2},
      {patched("/thisMonth/star/1", -1), 0, 2},
      {patched("/thisMonth/cdate/month", 13), 0, 2},
      {patched("/thisMonth/date", "soon"), 0, 2},
      {patched("/thisMonth/level", {1, 2}), 0, 2},
      {patched("/lastMonth/level", std::vector(31, kListLength)), 3, 0},
  };
  for (const auto& [text, thisMonth, lastMonth] : cases) {
    SCOPED_TRACE(text);
    game.prefs().SetString("CalendarConfig", text);
    EXPECT_EQ(Load().GetStar().at(0), thisMonth);
    EXPECT_EQ(Saved()["lastMonth"]["star"][0], lastMonth);
    EXPECT_EQ(Saved()["lastMonth"]["cdate"]["month"], 12);
    EXPECT_EQ(game.prefs().GetString(saved::BackupKey("CalendarConfig")), text);
    EXPECT_EQ(DistinctStages(), 62u);
  }
}

TEST_F(CalendarDataTest, SelectsTheDayMostWorthPlaying) {
  const struct {
    std::vector<int> stars;  // the other days have three
    int onThe5th, asLastMonth;
  } cases[] = {{{0, 0, 0, 0, 2}, 5, 1}, {{2, 0, 0, 2, 3}, 3, 2}, {{3, 1, 3, 2, 3}, 4, 2}, {{}, 5, 31}};
  // Today wins while it has under three stars, even over empty days before it. Otherwise the
  // current month takes its latest day without stars, then its latest under three: {2, 0, 0, 2, 3}
  // gives 3 and {3, 1, 3, 2, 3} gives 4. The past month takes the earliest instead, 2 in both
  // rows. With three stars throughout, the choice falls on today or on the 31st.
  for (const auto& [stars, onThe5th, asLastMonth] : cases) {
    SaveMonths(Month(2027, 1, stars, 3), Month(2026, 12, stars, 3));
    EXPECT_EQ(Load({2027, 1, 5}).SelectDayToInt(), 20270100 + onThe5th);
    calendar().LastMonth();
    EXPECT_EQ(calendar().SelectDayToInt(), 20261200 + asLastMonth);
  }
}

TEST_F(CalendarDataTest, CountsEveryWinButAFullMonthOnlyOnce) {
  SaveMonths(Month(2027, 1), Month(2026, 12, {0}, 1));
  Load().LastMonth();
  int before = -1;
  // December lacks stars on its first day alone, so this win fills the month and returns true. The
  // second win finds the month already full and returns false.
  EXPECT_TRUE(calendar().LevelCompleted(3, before));
  EXPECT_EQ(before, 0);
  EXPECT_FALSE(calendar().LevelCompleted(1, before));
  EXPECT_EQ(before, 3);

  Load();
  EXPECT_EQ(Saved()["lastMonth"]["star"][0], 1) << "a worse replay lowers the stars";
  const Record& record = GameData::record();
  EXPECT_EQ(std::tuple(record.dailyCount, record.tsDailyCount, record.fullDailyCount), std::tuple(2, 1, 1));
}

}  // namespace
}  // namespace quillon
