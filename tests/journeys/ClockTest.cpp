#include "core/ads/AdManager.h"
#include "progression/daily/DateItem.h"
#include "progression/shop/FreeCoins.h"
#include "support/DailyTest.h"

namespace quillon {
namespace {

/// A step of the device's clock, taken after the player has had all that the day offers.
struct Step {
  const char* name;
  DateTime from, to;
};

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
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

class ClockTest : public DailyTest, public testing::WithParamInterface<std::tuple<Step, bool>> {
 protected:
  const Step& step() const { return std::get<0>(GetParam()); }
  bool restarts() const { return std::get<1>(GetParam()); }
  bool NewDay() const { return step().to.Date() > step().from.Date(); }

  void Launch() {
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
  int InterstitialAfterAGap() {
    game.Wait(56);
    const int before = game.ads().InterstitialsShown();
    AdManager::Instance()->OnAdInter(InterType::GiveUp, false);
    game.Wait(2);
    return game.ads().InterstitialsShown() - before;
  }
  /// The stars of that day as saved, if its month is.
  std::optional<int> StarsOf(DateTime day) {
    const Json saved = Saved();
    for (const char* month : {"thisMonth", "lastMonth"}) {
      const Json& cdate = saved[month]["cdate"];
      if (cdate["year"] == day.Year() && cdate["month"] == day.Month()) return saved[month]["star"][day.Day() - 1];
    }
    return std::nullopt;
  }
};

// Each rule that hangs on the date, before and after the step.
TEST_P(ClockTest, NothingIsPaidTwiceOrLost) {
  game.platform().SetNow(step().from.AddSeconds(-150));
  Launch();

  Open("OnSigninClick", "Signin");
  Press("OnClaimClick");
  game.Wait(4);
  Open("OnStoreClick", "Store");
  Press("OnCoinsPurchaseClick:0");
  game.Wait(1.5);
  Press("OnDailyPurchaseClick:1");
  game.Wait(1.5);
  Close("OnESCBtnClick");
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

  game.platform().SetNow(step().to);
  restarts() ? Launch() : game.Wait(1);

  EXPECT_GT(FreeCoins::GetCD(), 1800 - 300) << "the wait is real time";
  EXPECT_LE(FreeCoins::GetCD(), 1800);
  Open("OnStoreClick", "Store");
  EXPECT_FALSE(Has(game.Buttons(), "OnCoinsPurchaseClick:0"));
  EXPECT_EQ(SoldOut(), NewDay() ? 0 : 1) << "the deals' flags";
  const int coins = GameData::Coin();
  Press("OnDailyPurchaseClick:1");
  game.Wait(1.5);
  EXPECT_EQ(GameData::Coin() < coins, NewDay()) << "the deal sells once a day";
  Close("OnESCBtnClick");

  Open("OnSigninClick", "Signin");
  EXPECT_EQ(Has(game.Buttons(), "OnSignClick"), NewDay()) << "the sign-in claim";
  EXPECT_EQ(Shows("Come back tomorrow for more!"), !NewDay());
  Close("OnContinueClick");

  EXPECT_EQ(InterstitialAfterAGap(), 1) << "the gap between interstitials";

  OpenDaily(NewDay() ? "Daily" : "Calendar");
  EXPECT_EQ(StarsOf(step().from), 3) << "the day's stars are kept";
  if (!NewDay()) {
    EXPECT_EQ(std::ssize(game.engine().root().GetAllInChildren<DateItem>()), calendar().days);
    EXPECT_EQ(std::ssize(calendar().GetStar()), calendar().days);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ClockTest, testing::Combine(testing::ValuesIn(kSteps), testing::Bool()),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name + (std::get<1>(info.param) ? "AcrossARestart" : "WithTheGameOpen");
                         });

}  // namespace
}  // namespace quillon
