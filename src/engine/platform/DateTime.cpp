/*
 * Converts between calendar fields and one count of microseconds since the start of 1970, the only
 * state a DateTime has. The getters derive their field from that count on each call, by way of
 * DayOf. Dates built from fields pass through Exists first, while AddSeconds works on the bare
 * count and checks no range.
 */
#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace quillon {
namespace {

namespace chrono = std::chrono;

// Rounds down, not towards zero, so that moments before 1970 fall on the right day: -1 microsecond
// belongs to 31 December 1969.
chrono::sys_days DayOf(std::int64_t microseconds) {
  return chrono::sys_days(chrono::floor<chrono::days>(chrono::microseconds(microseconds)));
}

std::int64_t Midnight(chrono::sys_days day) { return chrono::microseconds(day.time_since_epoch()).count(); }

chrono::year_month_day CivilDate(std::int64_t microseconds) { return DayOf(microseconds); }

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The order matters: DaysInMonth is asked only once the year and month are known to be valid.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

/// Takes `prefix` and the number that follows it off the front of `text`.
bool Take(std::string_view& text, std::string_view prefix, int& number) {
  // After a failed number the text may already be shortened, so a caller has to give up on false.
  // The number may carry a minus sign, which Exists later refuses.
  if (!text.starts_with(prefix)) return false;
  const auto [end, error] = std::from_chars(text.data() + prefix.size(), text.data() + text.size(), number);
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return error == std::errc();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  microseconds_ = Midnight(chrono::year(year) / month / day) + (hour * 3600 + minute * 60 + second) * 1'000'000LL;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // "2027-1-31" shrinks to "-1-31", then "-31", then nothing, which leaves the time at midnight.
  if (!Take(text, "", year) || !Take(text, "-", month) || !Take(text, "-", day)) return std::nullopt;
  if (!text.empty()) {
    if (!Take(text, "T", hour) || !Take(text, ":", minute) || !Take(text, ":", second)) return std::nullopt;
    // The rest is only checked for its characters, not read: ".25+01:00" passes and changes
    // nothing.
    if (text.find_first_not_of("0123456789.:+-Z") != std::string_view::npos) return std::nullopt;
  }
  // Tested here because the constructor would throw where Parse promises an empty result.
  if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CivilDate(microseconds_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(microseconds_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(microseconds_).day())); }
int DateTime::SecondsOfDay() const { return static_cast<int>((microseconds_ - Date().microseconds_) / 1'000'000); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(microseconds_)).c_encoding()); }

DateTime DateTime::Date() const {
  DateTime date;
  date.microseconds_ = Midnight(DayOf(microseconds_));
  return date;
}

DateTime DateTime::AddSeconds(double seconds) const {
  DateTime later;
  later.microseconds_ = microseconds_ + std::llround(seconds * 1e6);
  return later;
}

DateTime DateTime::AddMonths(int months) const {
  const int first = Earliest().Year() * 12, last = Latest().Year() * 12 + 11;
  // Months are numbered in one row, year * 12 + month - 1. One month after 31 January 2027 is
  // 24325, which splits into 2027 and February, and the day drops to 28.
  const int index = std::clamp(Year() * 12 + Month() - 1 + months, first, last);
  const int year = index / 12, month = index % 12 + 1;
  // The time of day is added back with its fraction of a second, which the constructor cannot
  // take.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).AddSeconds(SecondsSince(Date()));
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::ToString(int utcOffsetMinutes) const {
  // The sign is written separately, since -30 / 60 is 0 and would lose it: -30 gives "-00:30".
  const int size = std::abs(utcOffsetMinutes);
  return fmt::format("{}{}{:02}:{:02}", ToString(), utcOffsetMinutes < 0 ? '-' : '+', size / 60, size % 60);
}

}  // namespace quillon
