/*
 * Keeps the stars and stages of two successive months and decides which day is selected. Loading
 * checks each month separately and replaces an unusable one with a fresh one. ShowMonth is the
 * central step: when the day has changed or stages are missing, it rolls the months over, draws
 * stages and saves, and then sets the fields that describe the month on show. The index rules,
 * LevelCompleted and Recevie work on that shown month.
 */
#include "progression/daily/CalendarData.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "core/GameData.h"
#include "core/state/Saved.h"
#include "engine/platform/Platform.h"
#include "play/stage/LevelData.h"

namespace quillon {
namespace {

using Json = nlohmann::ordered_json;
using MonthConfig = CalendarData::MonthConfig;

constexpr const char* kKey = "CalendarConfig";

int StageCount() { return static_cast<int>(GameData::levels().size()); }

// `level` is written as null until stages have been drawn, and ReadMonth accepts null for that
// reason.
Json Write(const MonthConfig& month) {
  return {{"recevied", month.recevied},
          {"date", month.date},
          {"cdate", {{"day", month.cdate.day}, {"month", month.cdate.month}, {"year", month.cdate.year}}},
          {"star", month.star},
          {"level", month.level ? Json(*month.level) : Json()}};
}

/// Throws unless there is one number for each day, from 0 to `most`.
std::vector<int> ReadDays(const Json& json, std::size_t days, int most) {
  // The type is tested first, so the comparisons run on integers alone.
  const auto fits = [most](const Json& value) { return value.is_number_integer() && value >= 0 && value <= most; };
  if (!json.is_array() || json.size() != days || !std::all_of(json.begin(), json.end(), fits)) {
    throw std::runtime_error("a list does not fit its month");
  }
  return json;
}

MonthConfig ReadMonth(const Json& json) {
  const Json& cdate = json.at("cdate");
  MonthConfig month(DateTime(cdate.at("year"), cdate.at("month"), cdate.at("day")));
  json.at("recevied").get_to(month.recevied);
  json.at("date").get_to(month.date);
  if (!DateTime::Parse(month.date)) throw std::runtime_error("a month's date is no date");
  // The new month already holds one star entry for each day, and that size is what the stored
  // lists are checked against. A stage number past the present level list also makes the month
  // unreadable.
  month.star = ReadDays(json.at("star"), month.star.size(), CalendarData::kMaxStars);
  if (!json.at("level").is_null()) month.level = ReadDays(json.at("level"), month.star.size(), StageCount() - 1);
  return month;
}

using SavedMonths = CalendarData::SavedMonths;

SavedMonths ReadMonths(const Json& json) {
  SavedMonths months;
  const auto read = [&](const char* name) -> std::optional<MonthConfig> {
    // Each month is caught by itself, so a fault in one does not lose the other. The messages are
    // joined with "; ".
    try {
      return ReadMonth(json.at(name));
    } catch (const std::exception& error) {
      months.fault += fmt::format("{}{}: {}", months.fault.empty() ? "" : "; ", name, error.what());
      return std::nullopt;
    }
  };
  months.thisMonth = read("thisMonth");
  months.lastMonth = read("lastMonth");
  // March with January, for example, drops January and keeps March. No earlier message is
  // overwritten, since both months were read without a fault.
  if (months.thisMonth && months.lastMonth &&
      !months.lastMonth->cdate.IsInMonthOf(months.thisMonth->cdate.ToDateTime().AddMonths(-1))) {
    months.lastMonth.reset();
    months.fault = "the months do not follow one another";
  }
  return months;
}

/// A month with no stars and no stages yet, made on that day.
MonthConfig FreshMonth(DateTime day) {
  MonthConfig month(day);
  const DateTime midnight = month.cdate.ToDateTime();
  // Uses the offset in force at that midnight, which can differ from the present one where clocks
  // change during the year.
  month.date = midnight.ToString(device::Current().UtcOffsetMinutes(midnight));
  return month;
}

}  // namespace

bool MonthConfig::Full() const { return std::ranges::count(star, 0) == 0; }

// Text that is not JSON gives a result with neither month and just the fault. Errors inside a
// month are already collected by ReadMonths.
SavedMonths CalendarData::Parse(std::string_view text) {
  try {
    return ReadMonths(Json::parse(text));
  } catch (const Json::exception& error) {
    return {.fault = error.what()};
  }
}

// A month that is sound by itself is kept, whatever has become of the other; the whole save is set aside all the same.
CalendarData::CalendarData() {
  SavedMonths saved;
  saved::ReadJson(kKey, [&saved](const Json& json) {
    // Assigned before the throw, so the months that could be read survive the failure.
    saved = ReadMonths(json);
    if (!saved.fault.empty()) throw std::runtime_error(saved.fault);
  });
  if (saved.thisMonth) {
    config_.thisMonth = *saved.thisMonth;
  } else if (saved.lastMonth) {
    const CDate last = saved.lastMonth->cdate;
    // Counts from the first of the month because adding a month to a day such as the 31st may not
    // have an exact match.
    config_.thisMonth = FreshMonth(DateTime(last.year, last.month, 1).AddMonths(1));
  } else {
    config_.thisMonth = FreshMonth(device::Now());
  }
  config_.lastMonth =
      saved.lastMonth ? *saved.lastMonth : FreshMonth(config_.thisMonth.cdate.ToDateTime().AddMonths(-1));
  ThisMonth();
}

void CalendarData::SaveData() const {
  saved::Store(kKey, {{"thisMonth", Write(config_.thisMonth)}, {"lastMonth", Write(config_.lastMonth)}});
}

bool CalendarData::Refresh() {
  // Compares calendar days, so nothing is reselected while the day stays the same.
  if (CalendarDay() == actualDay_) return false;
  ThisMonth();
  return true;
}

DateTime CalendarData::CalendarDay() const {
  const DateTime today = device::Now().Date();
  const MonthConfig& month = config_.thisMonth;
  // A clock set back before the stored month does not take the calendar back. The day is then the
  // later of the stored day and the last starred one: stored on the 10th with a star on the 14th,
  // it gives the 14th.
  if (today >= DateTime(month.cdate.year, month.cdate.month, 1)) return today;
  const auto starred = std::find_if(month.star.rbegin(), month.star.rend(), [](int stars) { return stars > 0; });
  // The distance from the reverse end is the index plus one, which is the day's number, or 0 when
  // no day has a star.
  const int lastStarred = static_cast<int>(month.star.rend() - starred);
  return {month.cdate.year, month.cdate.month, std::max(month.cdate.day, lastStarred)};
}

bool CalendarData::Reselect(int year, int month, int index) {
  for (const bool thisMonth : {true, false}) {
    const MonthConfig& stored = thisMonth ? config_.thisMonth : config_.lastMonth;
    if (stored.cdate.year != year || stored.cdate.month != month) continue;
    // Comes before the index is set, because ShowMonth makes a selection of its own. A month that
    // is not stored leaves the selection alone and returns false.
    ShowMonth(thisMonth);
    SetCurrentIndex(index);
    return true;
  }
  return false;
}

void CalendarData::ShowMonth(bool thisMonth) {
  if (const DateTime today = CalendarDay(); today != actualDay_ || !config_.thisMonth.level) {
    // RollOver reads this field, so it is updated first. Stages are drawn after the rollover, when
    // it is settled which months need them, and saved last.
    actualDay_ = today;
    RollOver();
    DrawStages();
    SaveData();
  }
  thisORlast = thisMonth;
  // The index rules read `Today` and `days`, so both are set before the selection.
  Today = actualDay_->AddMonths(thisMonth ? 0 : -1);
  days = Today.DaysInMonth();
  firstday = DateTime(Today.Year(), Today.Month(), 1).DayOfWeek();
  SetCurrentIndex();
}

void CalendarData::RollOver() {
  if (config_.thisMonth.cdate.IsInMonthOf(*actualDay_)) return;
  Config next(*actualDay_);
  // From April to May, April moves to last month with its stars. From April to July, neither
  // stored month is adjacent and both start fresh.
  if (config_.thisMonth.cdate.IsInMonthOf(actualDay_->AddMonths(-1))) next.lastMonth = config_.thisMonth;
  for (MonthConfig* month : {&next.thisMonth, &next.lastMonth}) month->date = month->cdate.ToDateTime().ToString();
  config_ = std::move(next);
}

void CalendarData::DrawStages() {
  const auto months = {&config_.lastMonth, &config_.thisMonth};
  // The teaching stages are the tutorial's, not a day's challenge.
  std::vector<int> everyStage(StageCount() - LevelData::kTeachingStages);
  std::iota(everyStage.begin(), everyStage.end(), LevelData::kTeachingStages);
  // Leaves out the stages that either month already holds, so new draws do not repeat them while
  // others remain.
  std::vector<int> candidates = everyStage;
  for (const MonthConfig* month : months) {
    for (const int kept : month->level.value_or(std::vector<int>())) std::erase(candidates, kept);
  }

  for (MonthConfig* month : months) {
    if (month->level) continue;
    for (int& stage : month->level.emplace(month->star.size())) {
      // Repeats become possible just when the pool has run dry, and it is then refilled with each
      // stage after the teaching ones.
      if (candidates.empty()) candidates = everyStage;
      int& drawn = candidates.at(device::Rng().Range(0, static_cast<int>(candidates.size())));
      // Takes the drawn stage and fills its slot with the last one, so removal needs no shifting.
      stage = std::exchange(drawn, candidates.back());
      candidates.pop_back();
    }
  }
}

// Both rules prefer a day without a star to one that merely lacks some.

void CalendarData::SetThisMonthIndex() {
  // Today wins unless it has full stars. The search then runs back from yesterday, first for a day
  // with none, then for one below the maximum. If yesterday has some but not all and the day
  // before has none, the day before is chosen. When all are full, today stays selected.
  const int today = currentIndex_ = Today.Day() - 1;
  if (GetStar()[today] < kMaxStars) return;
  for (const int wanted : {1, kMaxStars}) {
    for (int day = today - 1; day >= 0; --day) {
      if (GetStar()[day] < wanted) return SetCurrentIndex(day);
    }
  }
}

void CalendarData::SetLastMonthIndex() {
  // The last day is the fallback when each day has full stars. Otherwise the search runs forward
  // from the first day, unlike the one for this month.
  currentIndex_ = days - 1;
  for (const int wanted : {1, kMaxStars}) {
    for (int day = 0; day < days; ++day) {
      if (GetStar()[day] < wanted) return SetCurrentIndex(day);
    }
  }
}

int CalendarData::SelectDayToInt() const {
  // Packs the date as year, month, day in decimal places: index 4 in March ends in 0305.
  return monthConfig().cdate.year * 10000 + monthConfig().cdate.month * 100 + currentIndex_ + 1;
}

bool CalendarData::LevelCompleted(int starLevel, int& oldStarLevel) {
  // The old value is handed back through the parameter, and `at` throws if the index lies outside
  // the month.
  oldStarLevel = std::exchange(Shown().star.at(currentIndex_), starLevel);
  SaveData();

  Record& record = GameData::record();
  if (starLevel == kMaxStars) ++record.tsDailyCount;
  ++record.dailyCount;
  // Requiring the day to have been empty means that replaying a day in an already full month does
  // not count the month again.
  if (oldStarLevel == 0 && Shown().Full()) ++record.fullDailyCount;
  GameData::SaveRecord();
  return oldStarLevel < starLevel;
}

void CalendarData::Recevie() {
  Shown().recevied = true;
  SaveData();
}

}  // namespace quillon
