/*
 * Plays through the offer that opens when a booster with no stock is used. The tests empty the
 * stock, set the coins, press the booster's button and then compare stock, coins and booster mode
 * after paying in one of several ways. The last two follow the free booster of a new level from
 * its popup to its button. Stock and modes are shared static state, so a mode left on would carry
 * into the next round of a loop.
 */
#include "support/OfferTest.h"

namespace quillon {
namespace {

struct Sale {
  std::string button;
  PropType booster;
  int price;
  std::string title;
  /// The mode that a bought booster switches on, if it has one.
  const bool* mode;
};

class BoosterOfferTest : public OfferTest {
 protected:
  void OpenOffer(const std::string& button, PropType booster, int coins) {
    // The offer opens on an empty stock, so the stock is cleared before the button is used.
    GameData::SetStock(booster, 0);
    GameData::SetCoin(coins);
    Use(button);
    AwaitPopup("PropAdd");
  }
};

TEST_F(BoosterOfferTest, EachBoosterIsSoldOnceForItsPriceOrAVideo) {
  const Sale sales[] = {{"Undo", PropType::Undo, 700, "Undo", nullptr},
                        {"Screwdriver", PropType::Screwdriver, 800, "Screwdriver", &Stage::screwdriver},
                        {"Bomb_Block", PropType::Bomb_Block, 500, "Bomb", &Stage::bomb_block},
                        {"Reset", PropType::Reset, 600, "Reset", nullptr}};
  Play(10);
  for (const Sale& sale : sales) {
    for (const bool byVideo : {false, true}) {
      SCOPED_TRACE(sale.button + (byVideo ? " by video" : " for coins"));
      OpenOffer(sale.button, sale.booster, 2000);
      EXPECT_TRUE(Shows(sale.title) && Shows(std::to_string(sale.price)));
      // The second press comes at once and must not buy again: one Undo for 700 leaves 1300 of
      // 2000 coins and a stock of 1.
      byVideo ? Press("OnADBtnClick") : PressTwice("OnCoinBtnClick");
      game.Wait(1);

      EXPECT_EQ(TopPopup(), "");
      EXPECT_EQ(GameData::Stock(sale.booster), 1);
      EXPECT_EQ(GameData::Coin(), byVideo ? 2000 : 2000 - sale.price);
      ASSERT_EQ(Stage::IsInBoosterMode(), sale.mode != nullptr);
      if (!sale.mode) continue;
      EXPECT_TRUE(*sale.mode);
      // A second use switches the mode off again, so the next round can open its offer.
      Use(sale.button);
      game.Wait(1);
    }
  }
}

TEST_F(BoosterOfferTest, TheStoresVideoClosesTheOfferButHandsOutNoBooster) {
  Play(10);
  // One coin short of the price of 800, which sends the purchase to the store instead.
  OpenOffer("Screwdriver", PropType::Screwdriver, 799);
  Press("OnCoinBtnClick");
  AwaitPopup("MiniStore");
  Press("OnPurchaseClick:-1");
  game.Wait(3);

  EXPECT_FALSE(Has(game.Popups(), "PropAdd"));
  EXPECT_GT(GameData::Coin(), 799);
  EXPECT_EQ(GameData::Screwdriver(), 0);
  EXPECT_FALSE(Stage::screwdriver);
}

TEST_F(BoosterOfferTest, ANewBoosterFliesToItsButtonWhileInputWaits) {
  Enter(2);
  AwaitPopup("BoosterDetail");
  EXPECT_TRUE(Shows("Undo"));
  PressTwice("OnClickContinue");
  // Neither the repeated press nor the back key may cut the flight short; "Free" appears once it
  // has landed.
  game.Back();
  game.Wait(1.2);
  EXPECT_TRUE(ShareClass::CloseInput);
  EXPECT_FALSE(Shows("Free"));

  AwaitTurn();
  EXPECT_TRUE(Shows("Free"));
}

TEST_F(BoosterOfferTest, TheBackKeySkipsTheFlightButNotTheFreeBooster) {
  Enter(2);
  AwaitPopup("BoosterDetail");
  game.Back();
  AwaitTurn();

  Move(0, 5);
  Use("Undo");
  game.Wait(2);
  EXPECT_THAT(Screws(), ::testing::ElementsAre(0, 1, 2, 3));
  // The undo was free on this level, so the one handed out is still in stock.
  EXPECT_EQ(GameData::Undo(), 1);
}

}  // namespace
}  // namespace quillon
