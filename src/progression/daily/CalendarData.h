#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "progression/daily/CDate.h"

namespace quillon {

/// The daily challenge of this month and the last: each day's stage and stars, and the day that is selected.
///
/// It looks at the clock only in `Refresh`, `ThisMonth` and `LastMonth`, so a stage that is won after midnight still
/// counts for the day for which it was started.
class CalendarData : public Singleton<CalendarData> {
 public:
  static constexpr int kMaxStars = 3;

  struct MonthConfig {
    /// The month's reward has been taken. Saved profiles spell it this way.
    bool recevied = false;
    /// The day on which the record was made, as ISO 8601 text and in numbers.
    std::string date;
    CDate cdate;
    /// By day of the month, from 0: the stars earned, and the index into `GameData::levels()` once it is drawn.
    std::vector<int> star;
    std::optional<std::vector<int>> level;

    explicit MonthConfig(DateTime dt = {}) : cdate(dt), star(dt.DaysInMonth()) {}
    /// Every day has at least one star.
    bool Full() const;
  };

  struct Config {
    MonthConfig thisMonth, lastMonth;

    Config() = default;
    explicit Config(DateTime dt) : thisMonth(dt), lastMonth(dt.AddMonths(-1)) {}
  };

  /// Today, or the same day of last month while that is shown.
  DateTime Today;
  /// The length of the shown month, and the weekday of its 1st, from 0 for Sunday.
  int days = 0;
  int firstday = 0;
  /// This month is shown, not the last.
  bool thisORlast = true;

  /// The months of a saved calendar that the game keeps: each one that is sound by itself, and the last month only as
  /// the month before this one. `fault` says what was not kept; neither month is, if the text is no calendar at all.
  struct SavedMonths {
    std::optional<MonthConfig> thisMonth, lastMonth;
    std::string fault;
  };
  static SavedMonths Parse(std::string_view text);

  CalendarData();

  const Config& config() const { return config_; }
  /// The shown month.
  const MonthConfig& monthConfig() const { return thisORlast ? config_.thisMonth : config_.lastMonth; }
  const std::vector<int>& GetStar() const { return monthConfig().star; }
  void SaveData() const;

  /// If the date has changed, rolls the months over, shows this month, selects a day in it and answers true.
  bool Refresh();
  /// Shows that month, and selects a day in it.
  void ThisMonth() { ShowMonth(true); }
  void LastMonth() { ShowMonth(false); }
  /// Shows the month of that year and month again and selects the day in it, if the month is still in store. A
  /// screen that stood open past midnight plays the day it framed.
  bool Reselect(int year, int month, int index);

  /// The selected day of the shown month, from 0.
  int CurrentIndex() const { return currentIndex_; }
  void SetCurrentIndex(int index) { currentIndex_ = index; }
  /// Selects the day that is most worth playing.
  void SetCurrentIndex() { thisORlast ? SetThisMonthIndex() : SetLastMonthIndex(); }
  /// The selected day as a number such as 20270131.
  int SelectDayToInt() const;

  bool IsCompleteToday() const { return config_.thisMonth.star.at(actualDay_->Day() - 1) != 0; }
  /// Stores the selected day's stars, even if they are fewer than before. True if they are more.
  bool LevelCompleted(int starLevel, int& oldStarLevel);
  /// Marks the shown month's reward as taken.
  void Recevie();

 private:
  MonthConfig& Shown() { return thisORlast ? config_.thisMonth : config_.lastMonth; }
  void ShowMonth(bool thisMonth);
  /// Today; but a clock put back before the month in store does not take the calendar back: it stays in that month,
  /// on the latest day known to have come (the day the month was made, or the last day with stars).
  DateTime CalendarDay() const;
  void RollOver();
  void DrawStages();
  void SetThisMonthIndex();
  void SetLastMonthIndex();

  Config config_;
  /// The calendar's day when the clock was last looked at.
  std::optional<DateTime> actualDay_;
  int currentIndex_ = 0;
};

}  // namespace quillon
