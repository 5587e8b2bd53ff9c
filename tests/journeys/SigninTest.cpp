/*
 * Signs in day after day by moving the platform's clock, and checks what the calendar pays, how
 * often and when it opens by itself. `Arrive` relaunches at a given level and takes the balance
 * that `Gained` is measured from, so it must run before a claim. The plain sign-in pays once and
 * leaves a second claim; claiming at once by video pays both together.
 */
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

class SigninTest : public HomeTest {
 protected:
  /// Launches, and waits for what opens by itself.
  void Arrive(int level) {
    SaveAtLevel(level);
    Relaunch();
    // Taken before the wait, so that anything paid while the calendar opens would count as gained.
    atEntry = Holdings::Saved();
    game.Wait(2.2);
  }
  void OpenByHand() {
    Settle();
    Press("OnSigninClick");
    AwaitPopup("Signin");
  }
  bool OffersAClaim() { return Has(game.Buttons(), "OnSignClick") || Has(game.Buttons(), "OnClaimClick"); }
};

TEST_F(SigninTest, AWeekPaysEachDaysRewardTwiceAndThenBeginsAgain) {
  // Seven rewards and then the first again: the eighth day starts a new week.
  const Holdings rewards[] = {{.coins = 500},
                              {.undos = 1},
                              {.bombs = 1},
                              {.coins = 800},
                              {.screwdrivers = 1},
                              {.resets = 1},
                              {.coins = 2000, .undos = 1, .screwdrivers = 1},
                              {.coins = 500}};
  for (int day = 0; day < std::ssize(rewards); ++day) {
    SCOPED_TRACE(fmt::format("day {}", day + 1));
    game.platform().SetNow(DateTime(2027, 12, 28, 9).AddDays(day));
    Arrive(11);
    ASSERT_EQ(TopPopup(), "Signin");
    Press("OnSignClick");
    game.Wait(4);
    EXPECT_EQ(Gained(), rewards[day]);
    EXPECT_FALSE(Has(game.Buttons(), "OnSignClick"));

    // The second claim outlasts a restart.
    if (day % 2 == 1) Arrive(11);
    // On rounds without a relaunch the balance still dates from before the first claim; taking it
    // anew measures the second payment alone.
    atEntry = Holdings::Saved();
    Press("OnClaimClick");
    game.Wait(4);
    EXPECT_EQ(Gained(), rewards[day]);
    // The saved count runs on to 8; only the rewards wrap round.
    EXPECT_EQ(GameData::SigninDay(), day + 1);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_TRUE(Shows(std::to_string(GameData::Coin())));
    EXPECT_FALSE(ShareClass::CloseInput);
  }
}

TEST_F(SigninTest, AClockResetTo1970OpensADayLikeAnyOther) {
  game.platform().SetNow(DateTime());
  Arrive(11);
  ASSERT_EQ(TopPopup(), "Signin");
  EXPECT_TRUE(OffersAClaim());
  Press("OnSignClick");
  game.Wait(4);
  EXPECT_EQ(Gained(), Holdings{.coins = 500});
}

TEST_F(SigninTest, TheVideoPaysTwiceAtOnceAndNothingPaysAThirdTime) {
  game.prefs().SetInt("Signin_Day", 1);
  Arrive(11);
  game.ads().SetMode(AdMode::kSkip);
  Press("OnClaimClick");
  game.Wait(1);
  EXPECT_EQ(Gained(), Holdings{});

  game.ads().SetMode(AdMode::kWatch);
  Press("OnClaimClick");
  Await([&] { return Gained() != Holdings{}; }, "the reward");
  EXPECT_EQ(TopPopup(), "Signin");
  EXPECT_FALSE(OffersAClaim());
  // Raised once more by hand after the payment, to show that a repeated event adds nothing to the
  // two undos.
  EventManager::TriggerEvent("RewardFinish");
  game.Wait(4);
  EXPECT_EQ(Gained(), Holdings{.undos = 2});
  EXPECT_EQ(GameData::SigninDay(), 2);

  Arrive(11);
  EXPECT_EQ(TopPopup(), "");
  OpenByHand();
  EXPECT_FALSE(OffersAClaim());
}

TEST_F(SigninTest, ACalendarLeftOpenOverMidnightMovesOnToTheNextDay) {
  game.platform().SetNow({2027, 1, 31, 23, 59, 50});
  Arrive(11);
  Press("OnSignClick");
  game.Wait(10);
  Press("OnClaimClick");
  game.Wait(4);
  // The first day's second 500 has lapsed at midnight; the claim pays the second day's undo twice
  // instead.
  EXPECT_EQ(Gained(), (Holdings{.coins = 500, .undos = 2}));
  EXPECT_EQ(GameData::SigninDay(), 2);
}

TEST_F(SigninTest, ANewWeekWaitsForThePlayersLevel) {
  game.prefs().SetInt("Signin_Day", 7);
  Arrive(5);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_TRUE(Shows("Please complete more levels to check in"));
  OpenByHand();
  EXPECT_TRUE(OffersAClaim());

  // At level 5 the second week could still be claimed by hand; at level 6 the third cannot.
  game.prefs().SetInt("Signin_Day", 14);
  Arrive(6);
  OpenByHand();
  EXPECT_TRUE(Shows("Please complete more levels to check in(double sign day)."));
  EXPECT_FALSE(OffersAClaim());
}

}  // namespace
}  // namespace quillon
