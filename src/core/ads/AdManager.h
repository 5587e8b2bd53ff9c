#pragma once

#include <atomic>
#include <memory>

#include "core/SceneSingleton.h"
#include "core/ads/RewardType.h"
#include "engine/platform/DateTime.h"

namespace quillon {

namespace ConfigUtility {
class IConfigUtilityClient;
}

/// The occasion of an interstitial.
enum class InterType { GiveUp, Retry, Passed };

/// Why the application was last left.
enum class PauseType {
  None = 0,
  InterstitialAD = 1,
  RewardAD = 2,
  Rate = 4,
  PrivacyPolicy = 5,
  ContactUs = 6,
  Email = 7
};

/// Decides when ads are shown. A screen asks for a video with `OnAdBtnClick`, and grants its reward on "RewardFinish"
/// if `rewardType` is still its own.
class AdManager : public SceneSingleton<AdManager> {
 public:
  /// The purpose of the latest video request, and the occasion of the latest interstitial request.
  inline static RewardType& rewardType = PerRun(RewardType::Undo);
  inline static InterType& interType = PerRun(InterType::GiveUp);

  // Set on the ad library's threads; the application object takes the flags each frame.
  inline static auto& rewardFinish = PerRun<std::atomic<bool>>();
  inline static auto& rewardLoaded = PerRun<std::atomic<bool>>();
  inline static auto& adDisplayAdd = PerRun<std::atomic<bool>>();
  inline static auto& rewardShown = PerRun<std::atomic<bool>>();
  inline static auto& interstitialShown = PerRun<std::atomic<bool>>();
  /// When the last interstitial closed, in `Platform::SteadySeconds`: a clock set back or forward moves no gap.
  inline static auto& LastShowInterstitalTime = PerRun<std::atomic<double>>();

  static PauseType pauseType() { return pauseType_; }
  static void SetPauseType(PauseType type);

  AdManager();
  ~AdManager() override;

  /// Starts the ad client. Until then there is no banner and no ad is ready.
  void Init();

  void Showbanner();
  void SetBannerViewState(bool show);
  /// In canvas units.
  float BannerHeight() const;

  /// Shows an interstitial if the level allows one and, unless forced, the last one is long enough ago.
  void OnAdInter(InterType myType, bool forceShow);
  /// Shows a rewarded video, or a toast if none is ready.
  void OnAdBtnClick(RewardType type);
  bool IsRewardLoaded();

  void LoadInterstitial();
  void LoadRewardVideo();
  void ShowInterstitial();
  void ShowReward();

 private:
  void OnClientReady();

  static void Reward_OnFinish() { rewardFinish = true; }
  static void Reward_OnSuccess() { rewardLoaded = true; }
  static void Reward_OnShow() { rewardShown = adDisplayAdd = true; }
  static void Interad_OnShow() { interstitialShown = adDisplayAdd = true; }
  static void Interad_OnDismiss(double steadySeconds) { LastShowInterstitalTime = steadySeconds; }

  inline static PauseType& pauseType_ = PerRun(PauseType::None);
  std::unique_ptr<ConfigUtility::IConfigUtilityClient> configclient_;
};

}  // namespace quillon
