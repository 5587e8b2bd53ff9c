#include "core/ShareClass.h"
#include "drive/PlanPlayer.h"
#include "play/control/GameManagerBase.h"
#include "support/HomeTest.h"

namespace quillon {
namespace {

/// From the home screen into play and back, level after level.
class LevelRoadTest : public HomeTest {
 protected:
  /// Wins both stages of the level in play, and answers the coins that it has shown at the end.
  int WinLevel() {
    try {
      WinBothStages();
    } catch (const PlanFailure&) {
      // The streak's bombs can spoil a stored plan. Starting over gives the streak up, and then the plan must hold.
      if (GameManagerBase::ConseVic_Count < 2) throw;
      StartOver();
      WinBothStages();
    }
    int coins = 0;
    Await(
        [&] {
          if (game.Scene() == "Home") return true;
          coins = GameManagerBase::Coin_In_Game;
          return false;
        },
        "the way home");
    return coins;
  }

  /// Takes the gift of the level just reached, for a video where one is offered.
  void TakeGift() {
    const DifGift_Data* gift = ShareClass::GiftOf(GameData::Level_Show());
    if (!gift) return;
    if (gift->rewardType_Out == RewardType_Out::Skin) Press("OnUseClick");
    if (gift->rewardType_Out == RewardType_Out::Gift_Skin) Press("OnClaimClick");
    if (gift->rewardType_Out == RewardType_Out::Gift_Booster) Press("OnGoClick");
  }

  void Play() {
    Press("OnPlayClick");
    AwaitScene("Game");
  }

 private:
  void WinBothStages() {
    Solve(game);
    Solve(game);
  }
  void StartOver() {
    game.Back();
    AwaitPopup("Setting");
    game.Press("OnPlayClick");
    game.Wait(1);
    game.Press("OnPlayClick");
    Await([] { return GameManagerBase::ConseVic_Count == 0; }, "the fresh start");
  }
};

TEST_F(LevelRoadTest, FromAFreshInstallThroughLevel28EverythingAddsUp) {
  Launch();
  atEntry = Holdings::Saved();
  int levelCoins = 0;
  for (int level = 1; level <= 28; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    AwaitScene("Game");
    ASSERT_EQ(GameManagerBase::level, 2 * level - 2);
    const int coins = WinLevel();
    EXPECT_GT(coins, 0);
    levelCoins += coins;
    // The first levels follow each other without a stop at home.
    if (level < 3) continue;

    TakeGift();
    Settle();
    ASSERT_EQ(GameData::Level_Reward(), level + 1);
    EXPECT_TRUE(Shows(fmt::format("Level {}", level + 1)));
    EXPECT_TRUE(Shows(std::to_string(GameData::Coin())));
    if (level + 1 == 19) EXPECT_EQ(GameData::ConseVic_Count(), 3);
    if (level < 28) Play();
  }

  Holdings gained = Gained();
  EXPECT_GT(std::exchange(gained.streak, 0), 0);
  EXPECT_EQ(gained, (Holdings{.coins = levelCoins + 2000, .screwdrivers = 1, .bombs = 1, .skins = 2}));
  EXPECT_EQ(GameData::ScrewIndex(), 1);
}

}  // namespace
}  // namespace quillon
