/*
 * Drives the calendar of daily stages through choosing days, winning them, the month's reward and
 * changes of date. The tests write months straight into the saved state, set the platform's clock,
 * and compare the saved stars and levels with what the sheet shows. Saved days are indexed from 0
 * while buttons and frames count from 1, so day 27 is entry 26. The clock and the saved months
 * have to be set before the calendar is opened.
 */
#include "engine/render/Image.h"
#include "engine/scene/Canvas.h"
#include "progression/daily/CalendarPanel.h"
#include "progression/daily/DateItem.h"
#include "support/DailyTest.h"

namespace quillon {
namespace {

class CalendarTest : public DailyTest {
 protected:
  // Looked up afresh at each call, as the panel belongs to the scene that is open; it must be
  // there, since the result is dereferenced.
  CalendarPanel& sheet() { return *game.engine().root().GetInChildren<CalendarPanel>(); }
  /// The days of the month that wear the selection frame.
  std::vector<int> Framed() {
    std::vector<int> days;
    for (const DateItem* cell : sheet().dateRoot->GetAllInChildren<DateItem>()) {
      if (cell->select->IsActiveInHierarchy()) days.push_back(cell->index + 1);
    }
    return days;
  }
  void WinAndReturn() {
    WinIn(4);
    AwaitPopup("DailyClear");
    game.Back();
    AwaitScene("Calendar");
  }
  void OpenCalendar() {
    StartAtHome();
    OpenDaily("Calendar");
  }
};

TEST_F(CalendarTest, OnlyUnfinishedDaysUpToTodayCanBeChosen) {
  // Day 1 has 2 stars, day 2 has 3 and day 15 has 1, which makes the 6 stars counted at the end.
  SaveMonths(Month(2027, 1, {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  OpenCalendar();
  EXPECT_TRUE(Shows("January"));
  // Pairs of the day tapped and the day then framed. Day 16 lies ahead and day 2 is finished, so
  // the frame stays on 15; day 1 still lacks a star and takes it.
  for (const auto& [tapped, framed] : {std::pair{16, 15}, {2, 15}, {1, 1}, {15, 15}}) {
    Press(fmt::format("OnDateItemClick:{}", tapped));
    EXPECT_EQ(Framed(), std::vector{framed}) << "after a tap on " << tapped;
  }

  Press("OnLeftClick");
  EXPECT_TRUE(Shows("December"));
  Press("OnDateItemClick:27");
  // A Sunday, four rows below the Tuesday on which the month began.
  EXPECT_EQ(sheet().dateRoot->Children().back()->AnchoredPosition(), Vec2(0, -4 * 98));
  PlaySelectedDay();
  EXPECT_EQ(Stage::level, Saved()["lastMonth"]["level"][26]);
  WinAndReturn();
  EXPECT_EQ(Saved()["lastMonth"]["star"][26], 3);
  EXPECT_EQ(Framed(), std::vector{1});

  Press("OnRightClick");
  game.Wait(3);
  // January's ring is full at 31 days of 3 stars, 93 in all, so the 3 stars won in December would
  // show as 9 instead of 6.
  EXPECT_FLOAT_EQ(sheet().progressImage->fillAmount * 93, 6) << "December's stars must not land in January's ring";
}

TEST_F(CalendarTest, AWholeMonthAtThreeStarsPaysExactlyOnce) {
  // Leaves the calendar at once, partway through the reward and after it has been shown in full.
  for (const double stay : {0.0, 2.5, 7.0}) {
    SCOPED_TRACE(fmt::format("leaving after {} s", stay));
    game.platform().SetNow({2027, 1, 31, 12});
    // Day 1 is set to 0 and the remaining days are filled with 3, so a single win completes the
    // month.
    SaveMonths(Month(2027, 1, {0}, 3));
    OpenCalendar();
    PlaySelectedDay();
    WinAndReturn();
    // Read after the win, so that the month's 1500 is the only difference left to measure.
    const int coins = GameData::Coin();
    game.Wait(3);
    EXPECT_TRUE(Shows("Return"));
    EXPECT_THAT(Framed(), testing::IsEmpty());
    Press("OnPlayClick");
    EXPECT_EQ(GameData::Coin(), coins) << "the reward waits for the next visit";

    OpenDaily("Calendar");
    game.Wait(stay);
    if (stay > 6) EXPECT_TRUE(Shows(std::to_string(coins + 1500)) && Has(game.Buttons(), "OnLeftClick"));
    // Leaving, returning, starting the game again and paging to and fro are all chances to pay a
    // second time.
    game.Back();
    OpenDaily("Calendar");
    OpenCalendar();
    Press("OnLeftClick");
    Press("OnRightClick");
    EXPECT_TRUE(sheet().rewardMask->node().IsActive());
    EXPECT_EQ(GameData::Coin(), coins + 1500);
  }
}

TEST_F(CalendarTest, MonthsRollOverWhetherOrNotTheGameWasLeftOpen) {
  // Moving to the next month keeps the old one as last month. March to July, or March to the next
  // year's March, leaves a gap, so last month starts empty with its own length, such as 29 days
  // for February 2028.
  const struct {
    DateTime then, now;
    bool keepsMonth;
    std::size_t days, daysBefore;
  } cases[] = {{{2027, 3, 10}, {2027, 4, 2}, true, 30, 31},  {{2027, 3, 10}, {2027, 7, 31}, false, 31, 30},
               {{2028, 1, 31}, {2028, 2, 29}, true, 29, 31}, {{2028, 2, 29}, {2028, 3, 31}, true, 31, 29},
               {{2027, 12, 31}, {2028, 1, 1}, true, 31, 31}, {{2027, 3, 10}, {2028, 3, 10}, false, 31, 29}};
  for (const auto& [then, now, keepsMonth, days, daysBefore] : cases) {
    for (const bool leftOpen : {false, true}) {
      SCOPED_TRACE(fmt::format("{} to {}, left open: {}", then.ToString(), now.ToString(), leftOpen));
      const DateTime earlier = then.AddMonths(-1);
      // The fills of 2 and 1 differ, so a kept month can be told from the one before it.
      SaveMonths(Month(then.Year(), then.Month(), {}, 2), Month(earlier.Year(), earlier.Month(), {}, 1));
      game.platform().SetNow(then);
      OpenCalendar();
      game.Back();
      // Taken after the calendar has been opened once, so it is the month as the game itself saved
      // it.
      const Json old = Saved()["thisMonth"];

      game.platform().SetNow(now);
      if (!leftOpen) StartAtHome();
      OpenDaily("Daily");
      const Json saved = Saved();
      EXPECT_EQ(Stage::level, saved["thisMonth"]["level"][now.Day() - 1]);
      EXPECT_EQ(saved["thisMonth"]["star"], std::vector(days, 0));
      EXPECT_EQ(saved["lastMonth"]["star"], std::vector(daysBefore, keepsMonth ? 2 : 0));
      EXPECT_EQ(saved["lastMonth"] == old, keepsMonth);
      // No stage of last month may come back in the new month.
      for (const Json& stage : saved["lastMonth"]["level"]) {
        EXPECT_THAT(saved["thisMonth"]["level"], testing::Not(testing::Contains(stage)));
      }
    }
  }
}

TEST_F(CalendarTest, MidnightCreditsTheStartedDayAndThenMovesOn) {
  game.platform().SetNow({2027, 1, 31, 23});
  StartAtHome();
  OpenDaily("Daily");
  // The day turns while the stage is being played: the win belongs to 31 January, entry 30 of what
  // is now last month.
  game.platform().SetNow({2027, 2, 1});
  WinAndReturn();
  EXPECT_EQ(Saved()["lastMonth"]["star"][30], 3);
  EXPECT_EQ(Saved()["thisMonth"]["star"], std::vector(28, 0));
  EXPECT_TRUE(Shows("February"));
  EXPECT_EQ(Framed(), std::vector{1});

  // Leaves the sheet on January, to show that the daily still starts today's stage and not one of
  // the month last viewed.
  Press("OnLeftClick");
  game.Back();
  OpenDaily("Daily");
  EXPECT_EQ(Stage::level, Saved()["thisMonth"]["level"][0]);
  WinAndReturn();

  // The frame was set before the date moved on, so play starts day 1, the day shown, and the frame
  // moves to 2 after the win.
  game.platform().SetNow({2027, 2, 2});
  PlaySelectedDay();
  EXPECT_EQ(Stage::level, Saved()["thisMonth"]["level"][0]) << "the day in the frame";
  WinAndReturn();
  EXPECT_EQ(Framed(), std::vector{2});
}

}  // namespace
}  // namespace quillon
