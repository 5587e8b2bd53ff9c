#include <regex>
#include <set>

#include "core/popup/PopupManager.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollRect.h"
#include "progression/shop/FreeCoins.h"
#include "progression/shop/StorePopup.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

/// What each deal of each day of the round gains, by the day of the month modulo 8.
const Holdings kDays[][3] = {
    {{.resets = 2}, {.coins = -1260, .undos = 2}, {.coins = -1750, .bombs = 5}},
    {{.undos = 2}, {.coins = -900, .bombs = 2}, {.coins = -2800, .screwdrivers = 5}},
    {{.bombs = 3}, {.coins = -1440, .screwdrivers = 2}, {.coins = -2100, .resets = 5}},
    {{.screwdrivers = 2}, {.coins = -1080, .resets = 2}, {.coins = -2450, .undos = 5}},
    {{.undos = 2}, {.coins = -900, .bombs = 2}, {.coins = -2100, .resets = 5}},
    {{.screwdrivers = 2}, {.coins = -1260, .undos = 2}, {.coins = -1750, .bombs = 5}},
    {{.resets = 2}, {.coins = -1440, .screwdrivers = 2}, {.coins = -2450, .undos = 5}},
    {{.bombs = 3}, {.coins = -1080, .resets = 2}, {.coins = -2800, .screwdrivers = 5}},
};

class ShopTest : public HomeTest {
 protected:
  void EnterShop(DateTime now, int coins) {
    game.platform().SetNow(now.AddSeconds(-30));
    game.prefs().SetInt("Coin", coins);
    Visit(11);
    game.platform().SetNow(now);
    OpenShop();
  }
  void OpenShop() {
    Press("OnStoreClick");
    AwaitPopup("Store");
  }
  void CloseShop() {
    Press("OnESCBtnClick");
    Settle();
  }
  /// Taps the button, and answers what that gained.
  Holdings Take(const std::string& button) {
    atEntry = Holdings::Saved();
    Press(button);
    game.Wait(1.5);
    return Gained();
  }
  Holdings Deal(int id) { return Take("OnDailyPurchaseClick:" + std::to_string(id)); }
  auto SoldOut() { return std::ranges::count(game.Texts(), "Sold out"); }
  ScrollRect& List() { return *dynamic_cast<StorePopup&>(*PopupManager::Instance()->CurrentPopup()).scrollViewRt; }
};

TEST_F(ShopTest, EachDayOfTheRoundHasItsDealsAndSellsEachOnce) {
  DateTime day(2027, 3, 8, 12);
  EnterShop(day, 50000);
  for (const auto& deals : kDays) {
    SCOPED_TRACE(day.ToString());
    for (int id = 0; id < 3; ++id) {
      EXPECT_EQ(Deal(id), deals[id]);
      EXPECT_EQ(Deal(id), Holdings{});
    }
    EXPECT_TRUE(Shows(std::to_string(GameData::Coin())));
    CloseShop();
    game.platform().SetNow(day = day.AddDays(1));
    OpenShop();
  }
  EXPECT_EQ(game.ads().VideosShown(), 8);
}

TEST_F(ShopTest, OneCoinShortOnlyScrollsToTheFreeCoinsAndExactlyEnoughBuys) {
  EnterShop({2027, 3, 9, 12}, 899);
  game.Press("OnDailyPurchaseClick:1");
  EXPECT_EQ(Deal(1), Holdings{});
  EXPECT_NEAR(List().VerticalNormalizedPosition(), 0.35, 1e-3);
  EXPECT_TRUE(Has(game.Buttons(), "OnCoinsPurchaseClick:0"));
  EXPECT_EQ(SoldOut(), 0);

  EnterShop({2027, 3, 9, 13}, 900);
  EXPECT_EQ(Deal(1), (Holdings{.coins = -900, .bombs = 2}));
  EnterShop({2027, 3, 9, 14}, 900);
  EXPECT_EQ(SoldOut(), 1) << "a restart does not offer it again";
  EXPECT_EQ(Deal(1), Holdings{});
}

// In the ticks around midnight, a tap buys the deal that it showed at the price that it showed, or nothing: never
// the new day's goods at the old day's price, nor the other way round, nor more than the player holds.
TEST_F(ShopTest, ATapAsMidnightPassesBuysWhatItShowedOrNothing) {
  const DateTime midnight(2027, 3, 16);  // the 15th's row gives way to the 16th's
  const struct {
    int id, coins;
    Holdings before, after;
    std::string newPrice;
  } taps[] = {
      {1, 1080, {.coins = -1080, .resets = 2}, {}, "1260"},
      {2, 5000, {.coins = -2800, .screwdrivers = 5}, {.coins = -1750, .bombs = 5}, "1750"},
  };
  EnterShop(midnight.AddSeconds(-60), 0);
  for (const auto& [id, coins, before, after, newPrice] : taps) {
    std::set<bool> sides;
    for (int ticks = 56; ticks <= 61; ++ticks) {
      SCOPED_TRACE(fmt::format("deal {} tapped {} ticks after 23:59:59", id, ticks));
      CloseShop();
      game.prefs().DeleteKey("DailyPurchase_Day");
      game.prefs().SetInt("Coin", coins);
      game.platform().SetNow(midnight.AddSeconds(-30));
      OpenShop();
      game.platform().SetNow(midnight.AddSeconds(-1));
      game.Tick(ticks);
      // The finger lifts in the tick after the one that it pressed in, at the end of which the player saw the row.
      std::vector<bool> newRow;
      game.StepWith([&, price = newPrice](Engine& engine) {
        engine.Tick();
        newRow.push_back(Shows(price));
      });
      atEntry = Holdings::Saved();
      game.Press("OnDailyPurchaseClick:" + std::to_string(id));
      game.StepWith(&Engine::Tick);
      const bool showedNewRow = newRow.front();
      game.Wait(1.5);
      const Holdings gained = Gained();
      EXPECT_EQ(gained, showedNewRow ? after : before);
      sides.insert(showedNewRow);
    }
    EXPECT_EQ(sides.size(), 2u) << "the taps fell on both sides of midnight";
  }
}

TEST_F(ShopTest, TheCountdownToNewDealsIsWrittenInTheLanguageChosen) {
  for (const auto& [language, shown] : {std::pair(1, " 11小时59分29秒"), std::pair(5, " 11 h 59 min 29 s"),
                                        std::pair(4, " 11 h 59 min 29 s"), std::pair(0, " 11h 59m 29s")}) {
    game.prefs().SetInt("Language", language);
    EnterShop({2027, 3, 9, 12, 0, 30}, 0);
    EXPECT_TRUE(Shows(shown)) << shown;
    CloseShop();
  }
}

// The free coins' button has room for its caption in every language, and on it and on the video deal the video icon
// stands just before the caption as drawn, however long the word.
TEST_F(ShopTest, TheVideoCaptionsAreDrawnBesideTheirIcons) {
  for (int language = 0; language < 6; ++language) {
    game.prefs().SetInt("Language", language);
    EnterShop({2027, 3, 9, 12}, 0);
    const auto& store = dynamic_cast<StorePopup&>(*PopupManager::Instance()->CurrentPopup());
    const Node* freeCoins = &*game.engine().scene().GetInChildren<FreeCoins>()->FreeCoin_Btn;
    const Node* deal = &*store.dailyReward_Mask_CanGet[StorePopup::kVideoDeal];
    for (const Node* button : {freeCoins, deal}) {
      const auto labels = button->GetAllInChildren<Text>();
      const Text& caption = **std::ranges::find_if(labels, [](Text* t) { return t->node().IsActiveInHierarchy(); });
      SCOPED_TRACE(caption.text);
      if (button == freeCoins) EXPECT_FLOAT_EQ(caption.FittedFontSize(), caption.fontSize);
      const Rect box = caption.node().LocalRect();
      const float ink = caption.Layout().Width() * caption.FittedFontSize();
      const float letters = caption.node().ToWorld({box.min.x + (box.Size().x - ink) * caption.alignment.x, 0, 0}).x;
      const float gap = (letters - button->Find("Icon/video")->WorldRect().max.x) / button->WorldScale().x;
      EXPECT_GT(gap, 6);
      EXPECT_LT(gap, 24);
    }
    CloseShop();
  }
}

// The deal of a video that runs past midnight is the one that its tap showed; it counts for the day that has gone.
TEST_F(ShopTest, AVideoDealWatchedOverMidnightGivesWhatItsTapShowed) {
  const DateTime midnight(2027, 3, 16);
  EnterShop(midnight.AddSeconds(-60), 0);
  game.SetAdMode(AdMode::kPlay);
  game.platform().SetNow(midnight.AddSeconds(-2));
  EXPECT_EQ(Take("OnDailyPurchaseClick:0"), Holdings{});
  Await([&] { return !game.ads().CoversGame(); }, "the end of the video");
  game.Wait(1.5);
  EXPECT_EQ(Gained(), kDays[15 % 8][0]);
  EXPECT_EQ(SoldOut(), 0) << "the 16th's deals are all on offer";
}

TEST_F(ShopTest, DealsReturnAtEveryMidnightAndFreeCoinsAfterHalfAnHour) {
  for (const DateTime eve : {DateTime(2027, 1, 14), DateTime(2027, 1, 31), DateTime(2027, 2, 28), DateTime(2027, 4, 30),
                             DateTime(2027, 12, 31), DateTime(2028, 2, 29)}) {
    SCOPED_TRACE(eve.ToString());
    const DateTime midnight = eve.AddDays(1);
    EnterShop(midnight.AddSeconds(-60), 20000);
    EXPECT_EQ(Take("OnCoinsPurchaseClick:0"), Holdings{.coins = 500});
    const DateTime paid = game.platform().Now();
    Deal(2);
    Deal(0);
    Deal(1);
    game.platform().SetNow(midnight.AddSeconds(-1));
    game.Wait(0.5);
    EXPECT_TRUE(Shows(" 0h 0m 0s"));
    EXPECT_EQ(SoldOut(), 3);
    EXPECT_FALSE(Has(game.Buttons(), "OnCoinsPurchaseClick:0"));

    game.Wait(1);
    EXPECT_TRUE(Shows(" 23h 59m 59s"));
    EXPECT_EQ(SoldOut(), 0);
    EXPECT_EQ(Deal(2), kDays[midnight.Day() % 8][2]) << "an open shop shows the new day's goods";
    CloseShop();
    OpenShop();
    EXPECT_EQ(SoldOut(), 1) << "what was bought after midnight counts for the new day";
    EXPECT_FALSE(Has(game.Buttons(), "OnCoinsPurchaseClick:0")) << "the clock's steps do not count towards the wait";

    // The steps of the clock have been saved, and the wait then runs on in a later run by the clock.
    const DateTime due = DateTime::Parse(game.prefs().GetString("FreeCoinsAds_At"))
                             ->AddSeconds(game.prefs().GetInt("FreeCoinsAds_Left"));
    EXPECT_GE(due.SecondsSince(paid), 1800);
    game.platform().SetNow(due.AddSeconds(-20));
    Relaunch();
    Settle();
    OpenShop();
    EXPECT_FALSE(Has(game.Buttons(), "OnCoinsPurchaseClick:0"));
    Await([&] { return Has(game.Buttons(), "OnCoinsPurchaseClick:0"); }, "the free coins");
    EXPECT_GE(game.platform().Now(), due);
    EXPECT_EQ(Take("OnCoinsPurchaseClick:0"), Holdings{.coins = 500});
    CloseShop();
  }
}

TEST_F(ShopTest, BothStoresShareOneWaitThatRunsOnOverMidnight) {
  EnterShop({2027, 3, 9, 23, 50}, 0);
  CloseShop();
  Press("onAddClick");
  AwaitPopup("MiniStore");
  game.Press("OnPurchaseClick:-1");
  Await([&] { return Shows("30:00"); }, "the countdown");
  game.Wait(2);
  EXPECT_EQ(GameData::Coin(), 500);
  EXPECT_TRUE(Shows("500"));
  CloseShop();

  OpenShop();
  game.WaitUntil([&] { return Shows("00:01"); }, 1800);
  game.Tick();
  EXPECT_TRUE(Shows("00:01"));
  EXPECT_FALSE(Has(game.Buttons(), "OnCoinsPurchaseClick:0"));
  EXPECT_EQ(Take("OnCoinsPurchaseClick:0"), Holdings{.coins = 500});
  EXPECT_TRUE(Shows("1000"));
}

TEST_F(ShopTest, AWaitSavedByAnOlderVersionRunsOnFromTheMomentItStandsFor) {
  const struct {
    int code;  // 30-day months and no year
    DateTime now;
    int left;
  } saves[] = {
      // 31 January reads as 1 February as well, which lies ahead: the whole wait, to be sure.
      {(30 + 31) * 86400 + 86340, {2027, 2, 1, 0, 0, 30}, 1800},
      {(30 + 31) * 86400 + 86340, {2027, 2, 2, 0, 0, 30}, 1710},
      {(12 * 30 + 31) * 86400 + 86340, {2027, 1, 1, 0, 0, 30}, 1710},
      {(3 * 30 + 9) * 86400 + 43200, {2027, 3, 9, 12, 20}, 600},
      {(12 * 30 + 30) * 86400 + 85800, {2027, 1, 2}, 0},
      {(3 * 30 + 9) * 86400 + 43200, {2027, 3, 9, 11}, 1800},
      {(12 * 30 + 31) * 86400 + 86340, {2027, 12, 31, 23}, 1800},
      {(12 * 30 + 30) * 86400 + 85800, {2027, 3, 9}, 0},
  };
  for (const auto& [code, now, left] : saves) {
    SCOPED_TRACE(now.ToString());
    game.prefs().DeleteAll();
    game.prefs().SetInt("FreeCoinsAds_Time", code);
    game.platform().SetNow(now);
    Visit(11);
    // As it is saved for the next run, in UTC to the second; a wait that is over needs nothing saved.
    if (const auto at = DateTime::Parse(game.prefs().GetString("FreeCoinsAds_At"))) {
      const double saved =
          at->AddSeconds(game.prefs().GetInt("FreeCoinsAds_Left")).SecondsSince(game.platform().UtcNow());
      EXPECT_LE(saved, left + 1);
      EXPECT_GE(saved, left - game.platform().Now().SecondsSince(now) - 1);
    } else {
      EXPECT_EQ(left, 0) << "a wait that runs on is saved";
    }

    // As the shop shows it: the free coins on offer, or the minutes and seconds left.
    OpenShop();
    EXPECT_EQ(Has(game.Buttons(), "OnCoinsPurchaseClick:0"), left == 0);
    if (left == 0) continue;
    const std::vector<std::string> texts = game.Texts();
    const auto shown = std::ranges::find_if(
        texts, [](const std::string& text) { return std::regex_match(text, std::regex(R"(\d\d:\d\d)")); });
    ASSERT_NE(shown, texts.end()) << "no countdown";
    const int seconds = std::stoi(shown->substr(0, 2)) * 60 + std::stoi(shown->substr(3));
    EXPECT_LE(seconds, left);
    EXPECT_GE(seconds, left - game.platform().Now().SecondsSince(now) - 1);
  }
}

TEST_F(ShopTest, AVideoThatIsMissingOrClosedEarlyUsesNothingUp) {
  EnterShop({2027, 3, 9, 12}, 0);
  for (const AdMode mode : {AdMode::kSkip, AdMode::kNone}) {
    game.ads().SetMode(mode);
    EXPECT_EQ(Deal(0), Holdings{});
    EXPECT_EQ(Take("OnCoinsPurchaseClick:0"), Holdings{});
  }
  EXPECT_EQ(SoldOut(), 0);
  EXPECT_TRUE(Has(game.Buttons(), "OnCoinsPurchaseClick:0"));
}

TEST_F(ShopTest, TheToolboxShowsEveryBoosterAndPassesDragsToTheList) {
  EnterShop({2027, 3, 9, 12}, 0);
  game.Drag({540, 1500}, {540, 400});
  game.Wait(2);
  ScrollRect& row = *List().content->GetInChildren<ScrollRect>();
  ASSERT_EQ(row.content->ChildCount(), 4);
  for (const auto& card : row.content->Children()) {
    EXPECT_TRUE(row.node().WorldRect().Contains(card->WorldRect().min));
    EXPECT_TRUE(row.node().WorldRect().Contains(card->WorldRect().max));
  }
  const Vec2 middle = game.ToPixels(row.node().Position());

  game.Drag(middle + Vec2(400, 0), middle + Vec2(-400, -60));
  game.Wait(2);
  EXPECT_NEAR(List().VerticalNormalizedPosition(), 0, 0.01);

  game.Drag(middle, middle + Vec2(0, 300));
  game.Wait(2);
  EXPECT_GT(List().VerticalNormalizedPosition(), 0.3);
}

}  // namespace
}  // namespace quillon
