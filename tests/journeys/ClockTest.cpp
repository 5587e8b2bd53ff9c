/*
 * Takes one day's rewards, moves the clock or lets time pass, and checks that no rule tied to the
 * date pays twice or loses anything. The steps run once with the game left open and once across a
 * restart. What depends on the date is compared through NewDay, while the free coins and the gap
 * between interstitials are held against real time. Further tests cover the countdown to local
 * midnight, a clock jumped forward and dates at the ends of the storable range. The zone and the
 * clock must be set before the launch, because the start already reads the date.
 */
#include "core/ads/AdManager.h"
#include "engine/platform/TimeZone.h"
#include "progression/daily/DateItem.h"
#include "progression/shop/FreeCoins.h"
#include "support/DailyTest.h"

namespace quillon {
namespace {

/// A step of the device's clock, taken after the player has had all that the day offers: the player sets the clock
/// to `to`, or `passes` seconds of real time go by from `from` on while the device travels to `toZone`. Times are
/// local, in `zone`.
struct Step {
  const char* name;
  DateTime from, to;
  const char* zone = "UTC";
  // Above 0 this chooses passing time over setting the clock, and `to` is then not used.
  double passes = 0;
  const char* toZone = nullptr;
};

constexpr char kNewYork[] = "America/New_York", kLondon[] = "Europe/London", kKolkata[] = "Asia/Kolkata",
               kLordHowe[] = "Australia/Lord_Howe";

// Rows with 600 seconds work out their end from the zones. London at 21:30 in June is 20:30 UTC;
// ten minutes later it is 02:10 on the next day in Kolkata, so a new day has begun. The way back
// from 02:00 on 1 July ends at 21:40 on 30 June in London, which is an earlier day. Lord Howe
// shifts by half an hour, so 01:55 plus ten minutes reads 02:35 as its summer time begins.
const Step kSteps[] = {
    {"midnight", {2027, 3, 9, 23, 59}, {2027, 3, 10, 0, 0, 30}},
    {"a month's end", {2027, 1, 31, 23, 59}, {2027, 2, 1, 0, 0, 30}},
    {"New Year", {2027, 12, 31, 23, 59}, {2028, 1, 1, 0, 0, 30}},
    {"29 February", {2028, 2, 29, 23, 59}, {2028, 3, 1, 0, 0, 30}},
    {"an hour back", {2027, 10, 31, 2, 30}, {2027, 10, 31, 1, 30}},
    {"a day back over the 1st", {2027, 3, 1, 12}, {2027, 2, 28, 12}},
    {"a year back", {2027, 3, 9, 12}, {2026, 3, 9, 12}},
    {"1 January 1970", {2027, 3, 9, 12}, DateTime()},
    {"1 January 1970 after a win on 1 February", {2027, 2, 1, 12}, DateTime()},
    {"midnight in New York", {2027, 3, 9, 23, 59}, {2027, 3, 10, 0, 0, 30}, kNewYork},
    {"ten minutes as New York's summer time begins", {2027, 3, 14, 1, 50}, {}, kNewYork, 600},
    {"ten minutes as New York's summer time ends", {2027, 11, 7, 1, 50}, {}, kNewYork, 600},
    {"ten minutes from London to Kolkata", {2027, 6, 10, 12}, {}, kLondon, 600, kKolkata},
    {"ten minutes from Kolkata to London", {2027, 6, 10, 12}, {}, kKolkata, 600, kLondon},
    {"from London to Kolkata over midnight", {2027, 6, 10, 21, 30}, {}, kLondon, 600, kKolkata},
    {"from Kolkata back to London over a month's end", {2027, 7, 1, 2}, {}, kKolkata, 600, kLondon},
    {"midnight on Lord Howe", {2027, 6, 9, 23, 59}, {2027, 6, 10, 0, 0, 30}, kLordHowe},
    {"ten minutes as Lord Howe's summer time ends", {2027, 4, 4, 1, 50}, {}, kLordHowe, 600},
    {"ten minutes as Lord Howe's summer time begins", {2027, 10, 3, 1, 55}, {}, kLordHowe, 600},
};
void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

/// The player's ways about the game, and what the saved state says.
class ClockTestBase : public DailyTest {
 protected:
  void Launch() {
    // The coins are topped up at each launch, so a purchase cannot fail for want of them; tests
    // read the balance afterwards when they need to compare it.
    game.prefs().SetInt("Coin", 20000);
    StartAtHome();
    game.Wait(3);
  }
  void Open(const std::string& button, const std::string& popup) {
    Press(button);
    AwaitPopup(popup);
  }
  void Close(const std::string& button) {
    Press(button);
    game.Wait(1.5);
  }
  int SoldOut() { return static_cast<int>(std::ranges::count(game.Texts(), "Sold out")); }
  // Waits out the gap, asks for an interstitial and returns how many more were shown, so 1 means
  // that the gap had run out.
  int InterstitialAfterAGap() {
    game.Wait(56);
    const int before = game.ads().InterstitialsShown();
    AdManager::Instance()->OnAdInter(InterType::GiveUp, false);
    game.Wait(2);
    return game.ads().InterstitialsShown() - before;
  }
  /// The stars of that day as saved, if its month is.
  std::optional<int> StarsOf(DateTime day) {
    // The saved state holds two months. A day in neither gives no value, which differs from a day
    // saved with 0 stars.
    const Json saved = Saved();
    for (const char* month : {"thisMonth", "lastMonth"}) {
      const Json& cdate = saved[month]["cdate"];
      if (cdate["year"] == day.Year() && cdate["month"] == day.Month()) return saved[month]["star"][day.Day() - 1];
    }
    return std::nullopt;
  }
};

class ClockTest : public ClockTestBase, public testing::WithParamInterface<std::tuple<Step, bool>> {
 protected:
  const Step& step() const { return std::get<0>(GetParam()); }
  bool restarts() const { return std::get<1>(GetParam()); }
  // Strictly later: a clock set back, or a journey west into the day before, does not begin a new
  // day.
  bool NewDay() const { return dayAfter_ > step().from.Date(); }

  /// Sets the clock or lets the time pass, with the game closed or its window hidden meanwhile.
  void TakeStep() {
    HeadlessPlatform& platform = game.platform();
    if (step().passes > 0) {
      // Measured from the present moment, so the time already spent on play is absorbed and the
      // step ends `passes` seconds after `from`.
      const double seconds = zone::ToUtc(step().from).AddSeconds(step().passes).SecondsSince(platform.UtcNow());
      if (step().toZone) platform.SetZone(step().toZone);
      restarts() ? platform.PassUntickedTime(seconds) : game.Hide(seconds);
    } else {
      platform.SetNow(step().to);
    }
    // Read after the zone has changed, so it is the date at the place of arrival.
    dayAfter_ = platform.Now().Date();
    restarts() ? Launch() : game.Wait(1);
  }
  /// The seconds of real time since the free coins were taken, by the device's steady clock.
  double SinceFreeCoins() { return game.platform().SteadySeconds() - freeCoinsTaken_; }
  /// When the saved wait says the free coins come back, by the wall clock in UTC.
  std::optional<DateTime> SavedFreeCoinsDue() {
    const std::string at = game.prefs().GetString("FreeCoinsAds_At");
    const auto moment = DateTime::Parse(at);
    // Without the UTC offset the saved moment would shift when the zone changes, so any other
    // ending counts as no value.
    if (!moment || !at.ends_with("+00:00")) return std::nullopt;
    return moment->AddSeconds(game.prefs().GetInt("FreeCoinsAds_Left"));
  }

  double freeCoinsTaken_ = 0;
  DateTime dayAfter_;
};

// Each rule that hangs on the date, before and after the step.
TEST_P(ClockTest, NothingIsPaidTwiceOrLost) {
  game.platform().SetZone(step().zone);
  // Leaves 150 seconds for all the play below, which has to be over before `from`; the assertion
  // before the step checks that.
  game.platform().SetNow(step().from.AddSeconds(-150));
  Launch();

  Open("OnSigninClick", "Signin");
  Press("OnClaimClick");
  game.Wait(4);
  Open("OnStoreClick", "Store");
  Press("OnCoinsPurchaseClick:0");
  // The steady clock is unaffected by setting the date, which makes it the measure for the wait of
  // 1800 seconds.
  freeCoinsTaken_ = game.platform().SteadySeconds();
  game.Wait(1.5);
  Press("OnDailyPurchaseClick:1");
  game.Wait(1.5);
  Close("OnESCBtnClick");
  // Shows an interstitial now, so that the gap is running when the step is taken.
  AdManager::Instance()->OnAdInter(InterType::GiveUp, true);
  game.Wait(2);
  OpenDaily("Daily");
  WinIn(4);
  AwaitPopup("DailyClear");
  game.Back();
  AwaitScene("Calendar");
  game.Back();
  AwaitScene("Home");
  ASSERT_LT(game.platform().Now(), step().from) << "the day's play took too long";
  ASSERT_EQ(StarsOf(game.platform().Now()), 3);

  TakeStep();

  // While the game runs, or when time really passes, the wait follows the steady clock: 600
  // seconds leave about 1200. A clock set while the game was closed cannot be told from time gone
  // by, so the wait is only held to a lower bound.
  if (step().passes > 0 || !restarts()) {
    EXPECT_NEAR(FreeCoins::GetCD(), 1800 - SinceFreeCoins(), 2) << "the wait counts real time, and only that";
  } else {
    EXPECT_GT(FreeCoins::GetCD(), 1800 - 300) << "a clock set while the game was closed moves the wait by its step";
  }
  const auto due = SavedFreeCoinsDue();
  ASSERT_TRUE(due) << "the wait is saved in UTC";
  EXPECT_NEAR(due->SecondsSince(game.platform().UtcNow()), FreeCoins::GetCD(), 2)
      << "the next run reads the same wait from the saved keys";
  Open("OnStoreClick", "Store");
  EXPECT_FALSE(Has(game.Buttons(), "OnCoinsPurchaseClick:0"));
  EXPECT_EQ(SoldOut(), NewDay() ? 0 : 1) << "the deals' flags";
  const int coins = GameData::Coin();
  // Pressed on an old day too, where the coins must stay as they are.
  Press("OnDailyPurchaseClick:1");
  game.Wait(1.5);
  EXPECT_EQ(GameData::Coin() < coins, NewDay()) << "the deal sells once a day";
  Close("OnESCBtnClick");

  Open("OnSigninClick", "Signin");
  EXPECT_EQ(Has(game.Buttons(), "OnSignClick"), NewDay()) << "the sign-in claim";
  EXPECT_EQ(Shows("Come back tomorrow for more!"), !NewDay());
  Close("OnContinueClick");

  EXPECT_EQ(InterstitialAfterAGap(), 1) << "the gap between interstitials";

  // The daily stage of an unchanged day is already won, so the calendar is opened instead.
  OpenDaily(NewDay() ? "Daily" : "Calendar");
  EXPECT_EQ(StarsOf(step().from), 3) << "the day's stars are kept";
  if (!NewDay()) {
    EXPECT_TRUE(calendar().monthConfig().cdate.IsInMonthOf(step().from)) << "the calendar stays in the day's month";
    EXPECT_EQ(std::ssize(game.engine().root().GetAllInChildren<DateItem>()), step().from.DaysInMonth());
  }
}

using ClockCasesTest = ClockTestBase;

// The deals run out at the local midnight, which summer time puts 23 or 25 hours after the one before.
TEST_F(ClockCasesTest, TheDealsCountDownToTheNextLocalMidnight) {
  // New York's 7 November has 25 hours, so 24 h 30 min remain at 00:30, shown one second later as
  // 24h 29m 59s. Lord Howe's 4 April has 24.5 hours, which leaves 24 h and shows 23h 59m 59s.
  const struct {
    const char* zone;
    DateTime now;
    const char* shown;
  } cases[] = {
      {"UTC", {2027, 11, 7, 0, 30}, " 23h 29m 59s"},     {kNewYork, {2027, 11, 7, 0, 30}, " 24h 29m 59s"},
      {kNewYork, {2027, 3, 14, 0, 30}, " 22h 29m 59s"},  {kLordHowe, {2027, 4, 4, 0, 30}, " 23h 59m 59s"},
      {kLordHowe, {2027, 10, 3, 0, 30}, " 22h 59m 59s"}, {kKolkata, {2027, 6, 10, 23, 59, 30}, " 0h 0m 29s"},
  };
  for (const auto& [zone, now, shown] : cases) {
    SCOPED_TRACE(std::string(zone) + " " + now.ToString());
    game.platform().SetZone(zone);
    game.platform().SetNow(now);
    Launch();
    Open("OnStoreClick", "Store");
    // Launching and opening the store took time, so the clock is put back before the single tick
    // that redraws the countdown.
    game.platform().SetNow(now);
    game.Tick();
    EXPECT_TRUE(Shows(shown));
    Close("OnESCBtnClick");
  }
}

// A clock set forward while the game runs brings the next interstitial no sooner.
TEST_F(ClockCasesTest, TheGapBetweenInterstitialsIsRealTime) {
  Launch();
  AdManager::Instance()->OnAdInter(InterType::GiveUp, true);
  game.Wait(2);
  const int shown = game.ads().InterstitialsShown();
  ASSERT_GT(shown, 0);
  // Jumps the wall clock by an hour while hardly any real time passes.
  game.platform().SetNow(game.platform().Now().AddSeconds(3600));
  game.Wait(1);
  AdManager::Instance()->OnAdInter(InterType::GiveUp, false);
  game.Wait(2);
  EXPECT_EQ(game.ads().InterstitialsShown(), shown) << "an hour on the clock is not an hour of real time";
  EXPECT_EQ(InterstitialAfterAGap(), 1);
}

// A clock before the year 1 or after 9999 reads as the first or the last moment the game can store.
TEST_F(ClockCasesTest, AClockBeyondTheYearsTheGameStoresReadsAsTheNearest) {
  const struct {
    const char* name;
    DateTime utc;
  } cases[] = {
      {"after 9999", DateTime::Latest().AddDays(2)},
      {"on 9999-12-31", DateTime(9999, 12, 31, 12)},
      {"in January of the year 1", DateTime(1, 1, 15, 12)},
      {"before the year 1", DateTime::Earliest().AddDays(-20)},
  };
  for (const auto& [name, utc] : cases) {
    SCOPED_TRACE(name);
    game.platform().SetUtcNow(utc);
    // The game sees the clamped moment, though the platform was given one outside the range.
    EXPECT_EQ(game.platform().Now(), utc.Clamped());
    Launch();
    Open("OnSigninClick", "Signin");
    Press("OnClaimClick");
    game.Wait(4);
    Open("OnStoreClick", "Store");
    Press("OnDailyPurchaseClick:1");
    game.Wait(1.5);
    Close("OnESCBtnClick");
    // The first launch reads what the purchase session saved, the second what that launch left
    // behind.
    for (int opening = 0; opening < 2; ++opening) {
      Launch();
      Open("OnSigninClick", "Signin");
      EXPECT_FALSE(Has(game.Buttons(), "OnSignClick")) << "the sign-in pays once a day";
      Close("OnContinueClick");
      Open("OnStoreClick", "Store");
      EXPECT_EQ(SoldOut(), 1) << "the deal sells once a day";
      Close("OnESCBtnClick");
    }
    OpenDaily("Daily");
    // Clears the claim and the purchase, or the next case would start with its day already used
    // up.
    game.prefs().DeleteAll();
  }
}

// Runs the 19 steps both ways, 38 tests in all.
INSTANTIATE_TEST_SUITE_P(EveryStep, ClockTest, testing::Combine(testing::ValuesIn(kSteps), testing::Bool()),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           // Test names may hold letters, digits and underscores, so spaces and
                           // apostrophes go: "a month's end" becomes "amonthsend". The cast
                           // matters because std::isalnum is undefined for a negative char.
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name + (std::get<1>(info.param) ? "AcrossARestart" : "WithTheGameOpen");
                         });

}  // namespace
}  // namespace quillon
