/*
 * Compares DateTime arithmetic, fields and text conversion with fixed calendar dates, chosen at
 * month ends, leap days and midnight.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// The day is cut to the target month's length: 31 March less a month is 28 February in 2027 but 29
// in 2028. 2100 is no leap year, although four divides it.
TEST(DateTime, AddingMonthsStaysInsideTheMonth) {
  const struct {
    DateTime from;
    int months;
    const char* to;
  } cases[] = {
      {{2027, 3, 31, 23, 59, 58}, -1, "2027-02-28T23:59:58"},
      {{2028, 3, 30}, -1, "2028-02-29T00:00:00"},
      {{2027, 1, 15}, -1, "2026-12-15T00:00:00"},
      {{2099, 12, 31}, 2, "2100-02-28T00:00:00"},
      {{1969, 12, 31, 6}, 1, "1970-01-31T06:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.from.AddMonths(c.months).ToString(), c.to);
}

TEST(DateTime, CrossesMidnight) {
  // The sum is 00:00:00.5 on 1 August: SecondsOfDay drops the half second, while SecondsSince
  // keeps it.
  const DateTime saturday(2027, 7, 31, 23, 59, 59), sunday = saturday.AddSeconds(1.5);
  EXPECT_EQ(saturday.DayOfWeek(), 6);
  EXPECT_EQ(saturday.SecondsOfDay(), 86399);
  EXPECT_EQ(sunday.DayOfWeek(), 0);
  EXPECT_EQ(sunday.SecondsOfDay(), 0);
  EXPECT_EQ(sunday.Date(), DateTime(2027, 8, 1));
  EXPECT_EQ(saturday.SecondsSince(sunday), -1.5);
}

TEST(DateTime, ReadsWhatItWritesAndRefusesTheRest) {
  const DateTime moment(2027, 1, 31, 23, 59);
  EXPECT_EQ(moment.ToString(-210), "2027-01-31T23:59:00-03:30");
  // Offset, fraction and Z must not shift the result: Parse gives back the clock time as written.
  for (const std::string& text : {moment.ToString(), moment.ToString(60), moment.ToString() + ".25Z"}) {
    EXPECT_EQ(DateTime::Parse(text), moment) << text;
  }
  EXPECT_EQ(DateTime::Parse("2027-2-1"), DateTime(2027, 2, 1));
  // 257 would become 1 if cut to eight bits.
  for (const char* text : {"", "2027", "2027-2-29", "2027-13-1", "2027-257-1", "2027-1--1", "2027-1-1T", "2027-1-1x",
                           "2027-1-1T24:00:00", "2027-1-1T1:2:3 pm", "99999999999-1-1"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_THROW(DateTime(2027, 4, 31), std::out_of_range);
}

}  // namespace
}  // namespace quillon
