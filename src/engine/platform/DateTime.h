#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// A reading of the device's wall clock, without a time zone. It is 64 plain bits, so it fits a std::atomic.
class DateTime {
 public:
  /// Midnight on 1 January 1970.
  constexpr DateTime() = default;
  /// Throws std::out_of_range for a date or a time of day that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Reads "2027-1-31" or "2027-01-31T23:59:00". A fraction of a second and a zone after the time are ignored.
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);
  /// The first and the last moment that the game can store: the years 1 to 9999.
  static DateTime Earliest() { return {1, 1, 1}; }
  static DateTime Latest() { return {9999, 12, 31, 23, 59, 59}; }

  int Year() const;
  /// 1 to 12.
  int Month() const;
  int Day() const;
  int Hour() const { return SecondsOfDay() / 3600; }
  int Minute() const { return SecondsOfDay() / 60 % 60; }
  int Second() const { return SecondsOfDay() % 60; }
  /// Whole seconds since midnight.
  int SecondsOfDay() const;
  /// 0 for Sunday to 6 for Saturday.
  int DayOfWeek() const;
  int DaysInMonth() const { return DaysInMonth(Year(), Month()); }
  /// The same day at midnight.
  DateTime Date() const;

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }
  /// Keeps the day of the month, or takes the last day of a month that is too short. Stays within the years that the
  /// game can store.
  [[nodiscard]] DateTime AddMonths(int months) const;
  /// The nearest moment that the game can store.
  [[nodiscard]] DateTime Clamped() const { return std::clamp(*this, Earliest(), Latest()); }
  /// Negative when `earlier` is in fact later.
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(microseconds_ - earlier.microseconds_) / 1e6;
  }

  /// "2027-01-31T23:59:00".
  std::string ToString() const;
  /// "2027-01-31T23:59:00+01:00", for an offset from Platform::UtcOffsetMinutes.
  std::string ToString(int utcOffsetMinutes) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t microseconds_ = 0;
};

}  // namespace quillon
