#pragma once

#include <atomic>
#include <mutex>

#include "adsdk/AdLibrary.h"
#include "adsdk/IConfigUtilityClient.h"

namespace quillon {
class DeploymentSettings;
}

namespace quillon::ConfigUtility {

/// Brings up the device's ad library and carries calls between the main thread and the library's UI thread.
class ConfigUtilityClient final : public IConfigUtilityClient {
 public:
  /// Which ad objects start-up creates.
  static constexpr bool USEBANNER = true, USEINTER = true, USENATIVE = false;

  /// Shuts the library down, so that nothing calls back into a client that is gone.
  ~ConfigUtilityClient() override;

  void initialize(Ref<Component> host, std::function<void()> callback) override;
  int getSuggestBannerAdHeight() override { return admanager.getSuggestBannerAdHeight(); }
  void ShowBanner(int placeid, BannerPosition pos) override;
  void SetBannerVisibility(bool show) override;
  void LoadInterstitial() override;
  Task IsInterstitialLoadedCo(int placeid, Answer callback) override;
  Task ShowInterstitialCo(int placeid, Answer callback) override;
  void LoadRewardVideo() override;
  bool IsRewardLoaded() override;
  Task ShowRewardAdCo(Answer callback) override;

  /// The placements and their networks in priority order, as the JSON that the library starts from.
  static std::string getLocalConfig(const DeploymentSettings& settings);

 private:
  void initialConfigUtility();
  /// Creates the ads, once, for whichever thread asks first.
  void initialAdManager();
  void CreateAds(std::shared_ptr<utility::MediationInitializeListener> mediation);
  Task initializeProcessWaiting(double timeout);
  /// Polls for what `question` answers on the UI thread; without a question the answer is false at once.
  Task AskUiThread(std::function<bool()> question, Answer callback);
  std::shared_ptr<utility::InterstitialAd> InterstitialOrComplain() const;

  /// An ad object, which the UI thread sets while the main thread may already be asking for it.
  template <class T>
  class Slot {
   public:
    std::shared_ptr<T> Get() const {
      const std::lock_guard lock(mutex_);
      return object_;
    }
    void Set(std::shared_ptr<T> object) {
      const std::lock_guard lock(mutex_);
      object_ = std::move(object);
    }

   private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> object_;
  };

  utility::AdLibrary& admanager = utility::AdLibrary::getInstance();
  Slot<utility::BannerView> adview;
  Slot<utility::InterstitialAd> interad;
  Slot<utility::NativeAd> nativead;
  std::atomic<bool> adCreating = false;
  std::atomic<bool> adCreatingFinished = false;
  std::atomic<bool> maxFinished = false;
  std::function<void()> initializeCallback;
  const BannerSize preferedBannerSize = BannerSize::Banner_Adaptive;
};

}  // namespace quillon::ConfigUtility
