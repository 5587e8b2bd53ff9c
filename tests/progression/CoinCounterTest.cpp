/*
 * Follows the number on a coin counter, tick by tick, while the saved total changes beneath it.
 * Grant raises the saved total first and then triggers the flight, so the counter lags behind the
 * truth until the coins land, and Lift tells whether it is drawn above the screen meanwhile. The
 * last test covers the claim slot, which shares no state with the counter.
 */
#include "content/rewards/RewardKit.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/render/ParticleSystem.h"
#include "progression/coins/CoinType1.h"
#include "progression/coins/FlyCoin.h"
#include "progression/gifts/DailyClearReward.h"
#include "support/ScreenTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;

class CoinCounterTest : public ScreenTest {
 protected:
  void Place(kit::CoinCounterOptions options = {}) {
    GameData::SetCoin(1200);
    panel->Build("Top", [&](Node& top) { counter = kit::CoinCounter(top, options); });
  }
  // The payload must hold "coin" as an int, or the lookup throws.
  void Grant(const Payload& payload) {
    GameData::SetCoin(GameData::Coin() + std::get<int>(payload.at("coin")));
    EventManager::TriggerEvent("FlyCoinAnim", payload);
  }
  /// Every number that the counter shows within those seconds.
  std::vector<std::string> NumbersShown(double seconds) {
    // The list opens with the number already on show, and a value is added when it differs from
    // the one before.
    std::vector<std::string> numbers{counter->text->text};
    for (int tick = 0; tick < TicksFor(seconds); ++tick) {
      game.Tick();
      if (counter->text->text != numbers.back()) numbers.push_back(counter->text->text);
    }
    return numbers;
  }
  /// Its own sorting order, or 0 while it sorts with the screen.
  int Lift() const {
    const Canvas* canvas = counter->node().Get<Canvas>();
    return canvas && canvas->overrideSorting ? canvas->sortingOrder : 0;
  }

  Ref<CoinType1> counter;
};

TEST_F(CoinCounterTest, ClimbsAsCoinsLandStaysLiftedMeanwhileAndReusesTheCoins) {
  Place();
  Grant({{"coin", 1000}, {"count", 3}, {"interval", 0.1f}, {"hide", 0.5f}});
  // Three coins share 1000, rounded down on the way: 1200 + 333, then 1200 + 666, and the last one
  // lands on the exact total.
  EXPECT_THAT(NumbersShown(1.4), ElementsAre("1200", "1533", "1866", "2200"));
  EXPECT_EQ(Lift(), 101);
  game.Wait(0.3);
  EXPECT_EQ(Lift(), 0);

  Grant({{"coin", 7}});
  EXPECT_THAT(NumbersShown(1.2), ElementsAre("2200", "2207"));
  EXPECT_EQ(game.engine().scene().GetAllInChildren<FlyCoin>().size(), 10);
}

TEST_F(CoinCounterTest, SpendingCountsDownAndAFlightOnTheWayEndsOnTheSavedTotal) {
  Place({.onTop = true});
  GameData::SetCoin(GameData::Coin() - 300);
  const std::vector<std::string> spent = NumbersShown(1);
  EXPECT_GT(spent.size(), 5u) << "the price is seen to leave";
  // Compared as numbers, since as text "900" would sort above "1200".
  EXPECT_TRUE(std::ranges::is_sorted(spent, std::greater<>(), [](const std::string& n) { return std::stoi(n); }));
  EXPECT_EQ(spent.back(), "900");

  Grant({{"coin", 500}, {"count", 2}});
  GameData::SetCoin(GameData::Coin() - 300);
  // The saved total is 900 + 500 - 300 = 1100. A counter that just added the grant to what it
  // showed would end on 1400.
  EXPECT_EQ(NumbersShown(1.5).back(), "1100");
  EXPECT_EQ(Lift(), 999);
}

TEST_F(CoinCounterTest, AGrantWithNoCoinsToFlyShowsAtOnce) {
  Place();
  Grant({{"coin", 150}, {"count", 0}});
  EXPECT_EQ(counter->text->text, "1350");
  game.Wait(0.1);
  EXPECT_EQ(Lift(), 0);
}

using ClaimSlotTest = ScreenTest;

TEST_F(ClaimSlotTest, BurstsOnlyWhileItStillPays) {
  Ref<DailyClearReward> slot;
  panel->Build("Slot", [&](Node& node) { slot = kit::ClaimSlot(node, "coin"); });
  // The unpaid state comes first, as a burst from the paid one could still be playing when it is
  // checked.
  for (const bool pays : {false, true}) {
    slot->State(pays);
    slot->Play();
    EXPECT_EQ(slot->ps->IsPlaying(), pays);
    EXPECT_EQ(slot->claimed->IsActive(), !pays);
  }
}

}  // namespace
}  // namespace quillon
