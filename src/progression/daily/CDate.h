#pragma once

#include "core/Device.h"

namespace quillon {

/// A day of the calendar, as it is saved.
struct CDate {
  int day, month, year;

  /// Today.
  CDate() : CDate(device::Now()) {}
  explicit CDate(DateTime date) : day(date.Day()), month(date.Month()), year(date.Year()) {}

  /// At midnight. Throws if there is no such day.
  DateTime ToDateTime() const { return {year, month, day}; }
  bool IsInMonthOf(DateTime date) const { return month == date.Month() && year == date.Year(); }
};

}  // namespace quillon
