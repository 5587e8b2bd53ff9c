/*
 * Plays stages until the clock runs out or the player is stuck, then answers the popup that offers
 * to go on: with coins, a video, a screwdriver, a retry or by leaving. The fixture's helpers bring
 * the game to that popup and later check that play has resumed, so a test is mostly a purse, a
 * press and a sum. Stock goes into the prefs before Play starts the stage; afterwards it is read
 * back through GameData, and the clock through Stage.
 */
#include "core/GameData.h"
#include "core/popup/PopupManager.h"
#include "engine/render/Text.h"
#include "progression/coins/CoinType1.h"
#include "support/OfferTest.h"

namespace quillon {
namespace {

class ContinueOfferTest : public OfferTest {
 protected:
  // Stops one second short of zero to show that the popup does not come early, then leaves the
  // last second to AwaitPopup.
  void RunOutTheClock() {
    game.Wait(Stage::countDown - 1);
    ASSERT_EQ(TopPopup(), "");
    AwaitPopup("Continue");
  }
  void GetStuck(int screwdrivers, int coins) {
    game.prefs().SetInt("ScrewdriverCount", screwdrivers);
    game.prefs().SetInt("Coin", coins);
    Play(10, kStuckStage);
    AwaitPopup("Continue_Screw");
  }
  // The clock is compared exactly at the moment gameover clears: 45 bought seconds must read 45.5.
  // After the turn and one more second it must be below 45, which shows that it runs and was not
  // merely set.
  void ExpectTheClockToRunOnFrom(float seconds) {
    Await([&] { return !controller().gameover; }, "the time to reach the clock");
    EXPECT_EQ(Stage::countDown, seconds + 0.5f);
    AwaitTurn();
    game.Wait(1);
    EXPECT_LT(Stage::countDown, seconds);
    EXPECT_EQ(TopPopup(), "");
  }
  /// Takes a screw out with the screwdriver that the offer has put into the player's hand.
  void ExpectOneScrewdriverUse() {
    Await([&] { return Stage::screwdriver; }, "the screwdriver");
    game.Wait(0.5);
    // The stock still reads 1 with the screwdriver in hand; it is the tap on a screw that uses it
    // up.
    EXPECT_EQ(GameData::Screwdriver(), 1);
    Tap(3);
    game.Wait(15);
    EXPECT_THAT(Screws(), ::testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(GameData::Screwdriver(), 0);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(controller().RefusesTaps());
  }
};

TEST_F(ContinueOfferTest, CoinsBuyTimeOnceAndAVideoBuysItAgain) {
  game.prefs().SetInt("Coin", 1300);
  Play(10);
  RunOutTheClock();
  // The price is 600, so 1300 leaves 700; were the second press charged as well, 100 would be
  // left.
  PressTwice("OnContinueByCoinClick");
  ExpectTheClockToRunOnFrom(45);
  EXPECT_EQ(GameData::Coin(), 700);

  RunOutTheClock();
  for (const AdMode unpaid : {AdMode::kNone, AdMode::kSkip}) {
    game.ads().SetMode(unpaid);
    Press("OnContinueByAdClick");
    game.Wait(1);
    EXPECT_EQ(TopPopup(), "Continue");
  }
  game.ads().SetMode(AdMode::kWatch);
  Press("OnContinueByAdClick");
  ExpectTheClockToRunOnFrom(30);
  EXPECT_EQ(GameData::Coin(), 700);
  EXPECT_EQ(FailuresReported(), 0);
}

// The purse that the offer shows over the level's count is told apart by its button for more, and the price is seen
// to leave it: it counts down in view while the offer hides, and then goes.
TEST_F(ContinueOfferTest, ThePriceIsSeenToLeaveThePlayersPurse) {
  game.prefs().SetInt("Coin", 5000);
  Play(10);
  RunOutTheClock();
  const Ref<CoinType1> purse = GameData::OpenCoins;
  ASSERT_TRUE(purse && purse->node().IsWithin(PopupManager::Instance()->CurrentPopup()->node()));
  EXPECT_TRUE(purse->add->IsActiveInHierarchy());
  EXPECT_EQ(controller().goldsCountText->text, "0");
  EXPECT_EQ(purse->text->text, "5000");

  Press("OnContinueByCoinClick");
  // Begins with the full purse, so that back() has a value and only changes are added. The loop
  // asks for the purse first at each tick, as its text goes with it, and gives up after two
  // seconds.
  std::vector<int> shown{5000};
  for (int tick = 0; purse && tick < TicksFor(2); ++tick) {
    if (purse->node().IsActiveInHierarchy() && std::stoi(purse->text->text) != shown.back()) {
      shown.push_back(std::stoi(purse->text->text));
    }
    game.Tick();
  }
  EXPECT_FALSE(purse) << "the purse goes once the price has left";
  ASSERT_GT(shown.size(), 5u) << "the price counts down";
  EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater<>()));
  EXPECT_EQ(shown.back(), 4400);
  EXPECT_EQ(controller().goldsCountText->text, "0");
}

TEST_F(ContinueOfferTest, TooFewCoinsOpenTheStoreWhoseVideoBuysNoTime) {
  game.prefs().SetInt("Coin", 599);
  Play(10);
  RunOutTheClock();
  Press("OnContinueByCoinClick");
  AwaitPopup("MiniStore");
  EXPECT_EQ(GameData::Coin(), 599);

  Press("OnPurchaseClick:-1");
  game.Wait(3);
  // Back is pressed only while the store is still open: on the offer itself the key would give up
  // the stage.
  if (TopPopup() == "MiniStore") game.Back();
  AwaitPopup("Continue");
  // What the video pays is read, not assumed; it has to lift 599 to at least 600 for the purchase
  // below.
  const int coins = GameData::Coin();
  EXPECT_TRUE(controller().gameover);
  EXPECT_TRUE(Shows(std::to_string(coins)));

  Press("OnContinueByCoinClick");
  ExpectTheClockToRunOnFrom(45);
  EXPECT_EQ(GameData::Coin(), coins - 600);
}

TEST_F(ContinueOfferTest, WithNothingToLoseTheBackKeyGivesUpAtOnceAndOnlyOnce) {
  game.prefs().SetInt("Coin", 600);
  Play(10);
  RunOutTheClock();
  game.Back();
  game.Back();
  // The 600 coins would just pay the price, so a purse still at 600 shows that a press after
  // giving up buys nothing.
  game.Press("OnContinueByCoinClick");
  AwaitScene("Home");
  EXPECT_EQ(FailuresReported(), 1);
  EXPECT_EQ(game.ads().InterstitialsShown(), 1);
  EXPECT_EQ(GameData::Coin(), 600);
}

TEST_F(ContinueOfferTest, ARetryOfTheSecondStageWarnsOfTheCoinsAndReturnsToTheFirst) {
  Play(10);
  EarnCoins();
  Move(0, 5);
  Move(1, 6);
  AwaitPopup("NewGameShow");
  AwaitTurn();
  ASSERT_EQ(Stage::level, 19);
  RunOutTheClock();

  // The first press turns the offer to its warning, and the second comes too soon to count as the
  // answer, so no failure is reported yet.
  PressTwice("OnPlayClick");
  game.Wait(0.7);
  EXPECT_TRUE(Shows("You will lose"));
  EXPECT_FALSE(Shows("Keep going with more time"));
  EXPECT_EQ(FailuresReported(), 0);

  PressTwice("OnPlayClick");
  AwaitRestart();
  EXPECT_EQ(Stage::level, 18);
  EXPECT_EQ(GameData::Level(), 18);
  EXPECT_EQ(Stage::Coin_In_Game, 0);
  EXPECT_GT(Stage::countDown, 175);
  EXPECT_EQ(FailuresReported(), 1);
  EXPECT_EQ(game.ads().InterstitialsShown(), 1);
}

TEST_F(ContinueOfferTest, TheCoinButtonTurnsTheStreakWarningAwayEvenInMidFlip) {
  game.prefs().SetInt("ConseVic_Count", 1);
  Play(21);
  RunOutTheClock();
  Press("OnESCBtnClick");
  game.Wait(0.2);
  Press("OnContinueByCoinClick");
  AwaitPopup("MiniStore");
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(Shows("You will lose"));

  // Once turned away, the warning has to be shown again before a press can cost the streak.
  Press("OnESCBtnClick");
  game.Wait(0.7);
  EXPECT_TRUE(Shows("You will lose"));
  Press("OnESCBtnClick");
  AwaitScene("Home");
  EXPECT_EQ(GameData::ConseVic_Count(), 0);
}

TEST_F(ContinueOfferTest, AStuckPlayerUsesTheScrewdriverInStock) {
  GetStuck(/*screwdrivers=*/1, /*coins=*/800);
  EXPECT_FALSE(Has(game.Buttons(), "OnContinueByCoinClick"));
  PressTwice("OnContinueByPropClick");
  ExpectOneScrewdriverUse();
  EXPECT_EQ(GameData::Coin(), 800);
}

TEST_F(ContinueOfferTest, AStuckPlayerBuysAScrewdriverWithTheLastCoins) {
  GetStuck(/*screwdrivers=*/0, /*coins=*/800);
  EXPECT_FALSE(Has(game.Buttons(), "OnContinueByPropClick"));
  PressTwice("OnContinueByCoinClick");
  ExpectOneScrewdriverUse();
  EXPECT_EQ(GameData::Coin(), 0);
}

TEST_F(ContinueOfferTest, AStuckPlayerRetriesAndThenEarnsAScrewdriverByVideo) {
  GetStuck(/*screwdrivers=*/0, /*coins=*/0);
  Press("OnPlayClick");
  AwaitRestart();
  EXPECT_EQ(FailuresReported(), 1);

  // No move is made after the restart: this stage leaves the player stuck from its beginning, so
  // the offer comes back by itself.
  AwaitPopup("Continue_Screw");
  Press("OnContinueByAdClick");
  ExpectOneScrewdriverUse();
}

}  // namespace
}  // namespace quillon
