#include "core/ads/AdManager.h"

#include "adsdk/standin/StandInAdLibrary.h"
#include "core/CoreTest.h"
#include "core/GameData.h"
#include "core/app/ApplicationManager.h"
#include "core/language/LanguageService.h"

namespace quillon {
namespace {

struct AdManagerTest : CoreTest {
  // `library` is declared below but initialised before this body runs, so the ads are installed by
  // the time Init() is called.
  AdManagerTest() {
    StartAnalytics();
    AdManager::Instance()->Init();
    ApplicationManager::Instance();
    Run(1);
  }

  bool ShowsInterstitial(int levelShow, bool forced) {
    // Two stages make one shown level, counted from 1: level 4 starts at stage 6.
    GameData::SetLevel(levelShow * 2 - 2);
    const int before = library.InterstitialsShown();
    AdManager::Instance()->OnAdInter(InterType::Retry, forced);
    Run(0.5);
    return library.InterstitialsShown() > before;
  }
  void RequestVideo(AdMode mode, RewardType purpose) {
    library.SetMode(mode);
    AdManager::Instance()->OnAdBtnClick(purpose);
    Run(0.5);
  }

  StandInAdLibrary& library = platform.InstallAds<StandInAdLibrary>();
};

TEST_F(AdManagerTest, OnlyAVideoWatchedToItsEndRewardsAndThenOnce) {
  const int& rewards = Count("RewardFinish");
  const auto& toasts = Hear<std::string>("GameTip");
  RequestVideo(AdMode::kWatch, RewardType::GetFreeCoin);
  EXPECT_EQ(rewards, 1);
  RequestVideo(AdMode::kSkip, RewardType::UnlockHole);
  // `toasts` keeps filling, so this must come before the third request, which does bring a toast.
  EXPECT_THAT(toasts, IsEmpty());
  RequestVideo(AdMode::kNone, RewardType::SkinGift);

  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(toasts, ElementsAre(Localized("hint_ad")));
  EXPECT_EQ(AdManager::rewardType, RewardType::SkinGift);
  // The watched and the skipped video both count as displayed; the request that found no video
  // does not.
  EXPECT_EQ(std::pair(GameData::RewardADCount(), GameData::CompleteAdDisplayCount()), std::pair(2, 2));
  EXPECT_THAT(Reported(), ElementsAre("VideoAdsShow type Coin"));
}

TEST_F(AdManagerTest, NoInterstitialComesEarlyInTheGameOrWhereTheRatingIsDue) {
  // Levels 1 to 3 are too early. At 7 and 15 the rating is due, and even a forced ad gives way to
  // it until HasRate is set.
  for (int level : {1, 2, 3, 7, 15}) EXPECT_FALSE(ShowsInterstitial(level, true)) << level;
  EXPECT_TRUE(ShowsInterstitial(4, true));
  EXPECT_THAT(Reported(), ElementsAre("FullAdsIsReady type Yes", "FullAdsShow type Retry"));
  prefs.SetInt("HasRate", 1);
  EXPECT_TRUE(ShowsInterstitial(7, true));
  EXPECT_EQ(GameData::InnerADCount(), 2);

  // Called to take the events so far off the list, so that the last check sees only the refused
  // request.
  Reported();
  library.SetMode(AdMode::kNone);
  EXPECT_FALSE(ShowsInterstitial(4, true));
  EXPECT_THAT(Reported(), ElementsAre("FullAdsIsReady type No"));
}

TEST_F(AdManagerTest, UnforcedInterstitialsKeepTheirDistanceFromStartUpAndEachOther) {
  // The first round asks 54 seconds after the fixture began and again at 56.5. The second asks
  // 53.5 and 56 seconds after the ad just shown.
  for (int round = 0; round < 2; ++round) {
    Run(53);
    EXPECT_FALSE(ShowsInterstitial(9, false));
    Run(2);
    EXPECT_TRUE(ShowsInterstitial(9, false));
  }
}

}  // namespace
}  // namespace quillon
