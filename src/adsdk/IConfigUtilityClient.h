#pragma once

#include <functional>
#include <memory>

#include "adsdk/AdEvent.h"
#include "engine/scene/Component.h"

namespace quillon::ConfigUtility {

enum class BannerPosition { Top = 1, Bottom = 2 };

enum class BannerSize {
  Banner_Smart = 1,
  Banner_Height_50,
  Banner_Height_90,
  Banner_320_50,
  Banner_768_90,
  Banner_Adaptive,
};

struct IBannerAdListener {};
struct IUniNativeAdListener {};

struct IInterstitialAdListener {
  AdEvent<AdLoadedEventArgs> OnShow;
  AdEvent<> OnDismiss;
};

struct IRewardVideoAdListener {
  /// A video has loaded.
  AdEvent<> OnSuccess;
  AdEvent<AdLoadedEventArgs> OnShow;
  AdEvent<> OnFinishWithReward;
};

/// The ads as the game's ad policy sees them. Call it on the main thread; the listeners' events come on others.
class IConfigUtilityClient {
 public:
  /// Gets the answer of a query or a show on the main thread; may be empty.
  using Answer = std::function<void(bool)>;

  virtual ~IConfigUtilityClient() = default;

  /// Returns at once. The wait for the library runs on `host` and calls back once, within 6 s.
  virtual void initialize(Ref<Component> host, std::function<void()> initializeCallback) = 0;
  /// In pixels.
  virtual int getSuggestBannerAdHeight() = 0;
  virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
  virtual void SetBannerVisibility(bool show) = 0;
  virtual void LoadInterstitial() = 0;
  virtual Task IsInterstitialLoadedCo(int placeid, Answer callback) = 0;
  virtual Task ShowInterstitialCo(int placeid, Answer callback) = 0;
  virtual void LoadRewardVideo() = 0;
  /// Blocks until the UI thread answers. Like the tasks, it gives up after 2 s and answers false.
  virtual bool IsRewardLoaded() = 0;
  virtual Task ShowRewardAdCo(Answer callback) = 0;

  /// None before `initialize`.
  std::shared_ptr<IBannerAdListener> bannerListener;
  std::shared_ptr<IInterstitialAdListener> interadListener;
  std::shared_ptr<IRewardVideoAdListener> rewardListener;
  std::shared_ptr<IUniNativeAdListener> nativeListener;

 protected:
  Ref<Component> hostComponentRef;
};

}  // namespace quillon::ConfigUtility
