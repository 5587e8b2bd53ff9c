/*
 * Opens the reward chest for a player with empty pockets and compares the holdings with what a
 * chest may contain. The contents are credited as soon as Show returns, before any button is
 * pressed; claiming with the video adds the same amount once more, and continuing adds nothing.
 * Because Show clears coins and boosters first, the totals read afterwards are the chest's own.
 */
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "engine/scene/Templates.h"
#include "progression/chest/DailyReward.h"
#include "support/ScreenTest.h"

namespace quillon {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;
using ::testing::UnorderedElementsAre;

class RewardChestTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    chest = Instantiate<DailyReward>("Prefabs/DailyReward", *panel);
  }

  /// Shows the chest to a player who owns nothing.
  void Show() {
    GameData::SetCoin(0);
    for (const PropType type : {PropType::Undo, PropType::Time, PropType::Screwdriver, PropType::Bomb_Block}) {
      GameData::SetStock(type, 0);
    }
    chest->Show({3, -5, 0});
  }
  // The order matters: the draw test uses the position in this list as the kind of booster.
  static std::vector<int> Boosters() {
    return {GameData::Undo(), GameData::Time(), GameData::Screwdriver(), GameData::Bomb_Block()};
  }
  void AwaitClosed() {
    Await([&] { return !chest->node().IsActive(); }, "the chest to close");
    EXPECT_FALSE(ShareClass::CloseInput);
  }

  Ref<DailyReward> chest;
};

TEST_F(RewardChestTest, HoldsCoinsAndTwoDifferentBoostersDrawnByWeight) {
  std::vector<int> drawn(4);
  for (int opening = 0; opening < 400; ++opening) {
    Show();
    ASSERT_THAT(GameData::Coin(), AllOf(Ge(60), Le(100)));
    ASSERT_EQ(GameData::Coin() % 5, 0);
    ASSERT_THAT(Boosters(), UnorderedElementsAre(0, 0, 1, 1));
    for (int kind = 0; kind < 4; ++kind) drawn[kind] += Boosters()[kind];
  }
  // Read from the back the counts must rise, so the first booster is drawn most often and the last
  // least, though at least once.
  EXPECT_TRUE(std::is_sorted(drawn.rbegin(), drawn.rend())) << ::testing::PrintToString(drawn);
  EXPECT_GT(drawn.back(), 0);
}

TEST_F(RewardChestTest, OnlyItsOwnVideoPaysAgainAndTheNextChestStartsAfresh) {
  Show();
  int coins = GameData::Coin();
  game.Wait(3);
  chest->OnESCClick();
  chest->OnClaimClick();
  // Set after the claim click, so that the finish event belongs to another video. The wait gives a
  // wrong payment time to show.
  AdManager::rewardType = RewardType::Undo;
  EventManager::TriggerEvent("RewardFinish");
  game.Wait(1.5);
  EXPECT_EQ(GameData::Coin(), coins);

  Press("OnClaimClick");
  game.Wait(0.7);
  EXPECT_TRUE(Shows("x" + std::to_string(2 * coins)));
  // A second press must not pay again: a chest of 60 coins ends at 120, not 180.
  game.Press("OnClaimClick");
  AwaitClosed();
  EXPECT_EQ(GameData::Coin(), 2 * coins);
  EXPECT_THAT(Boosters(), UnorderedElementsAre(0, 0, 2, 2));

  Show();
  // The second chest draws its own amount, so the earlier one can't be compared with.
  coins = GameData::Coin();
  game.Wait(6.5);
  EXPECT_TRUE(Shows("X1"));
  Press("OnContinueClick");
  AwaitClosed();
  EXPECT_EQ(GameData::Coin(), coins);
  EXPECT_THAT(Boosters(), UnorderedElementsAre(0, 0, 1, 1));
}

}  // namespace
}  // namespace quillon
