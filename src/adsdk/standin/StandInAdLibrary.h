#pragma once

#include <atomic>
#include <vector>

#include "adsdk/AdLibrary.h"
#include "adsdk/standin/AdOverlay.h"
#include "adsdk/standin/WorkQueue.h"

namespace quillon {

enum class AdMode {
  kPlay,   ///< Cards run their time, and the player may close them.
  kWatch,  ///< Every ad is watched to its end at once.
  kSkip,   ///< Every ad is closed early at once.
  kNone,   ///< No ad ever loads.
};

struct StandInOptions {
  AdMode mode = AdMode::kWatch;
  /// Without threads, the main thread is the UI thread too, and callbacks come in `Step`.
  bool threads = false;
  /// What `checkConfigUD` answers.
  bool announcesUpdate = false;
  /// Ticks from `initialize` to the configuration update, and from `onCreate` to mediation being ready; none is never.
  std::optional<int> updateTicks = 1;
  std::optional<int> mediationTicks = 1;
};

/// Plays the ad library without a network: a plain banner strip, a short interstitial card and a video card.
/// Install it with `platform.InstallAds<StandInAdLibrary>(StandInOptions{...})`.
class StandInAdLibrary : public utility::AdLibrary {
 public:
  explicit StandInAdLibrary(const StandInOptions& options = {}) : options_(options), mode_(options.mode) {}
  ~StandInAdLibrary() override { StopThreads(); }

  void SetMode(AdMode mode) { mode_ = mode; }
  int InterstitialsShown() const { return interstitialsShown_; }
  int VideosShown() const { return videosShown_; }

  bool CoversGame() const override { return card_.has_value(); }
  void Step(const InputFrame& input) override;

  void runOnUiThread(std::function<void()> runnable) override;
  void initialize(const std::string& publisherDomain, const std::string& localConfig) override;
  void setOnConfigCenterUpdateListener(std::shared_ptr<utility::OnConfigCenterUpdateListener> listener) override;
  bool checkConfigUD() override { return options_.announcesUpdate; }
  void setMediationInitListener(std::shared_ptr<utility::MediationInitializeListener> listener) override;
  void onCreate() override;
  std::shared_ptr<utility::InterstitialAd> getInterstitialAd(const std::string& placement) override;
  std::shared_ptr<utility::BannerView> createBannerView(const std::string& placement, int position) override;
  std::shared_ptr<utility::NativeAd> getUniNativeAd(const std::string&) override { return nullptr; }
  void onDestroy() override;

  int getSuggestBannerAdHeight() override;
  bool showInterAd(const std::string&, int) override { return Show(AdCard::kInterstitial); }
  void loadRewardAd(std::shared_ptr<utility::RewardedAdListener> listener) override;
  bool isRewardAdLoaded() override { return IsLoaded(AdCard::kVideo); }
  bool showReward() override { return Show(AdCard::kVideo); }

  // These only matter to a real ad network.
  void addTestDevices(const std::string&) override {}
  void setAttributionEnabled(bool) override {}
  void setPreferedBannerSize(int) override {}
  void setAnalyticsReporterEnabled(bool) override {}
  void onStart() override {}
  void onResume() override {}

 private:
  class Banner;
  class Interstitial;

  struct Timer {
    int ticksLeft;
    std::function<void()> callback;
  };

  /// What the library's calls set, from whichever thread they come.
  struct Shared {
    std::vector<Timer> timers;
    std::shared_ptr<utility::MediationInitializeListener> mediation;
    std::shared_ptr<utility::InterstitialAdListener> interstitial;
    std::shared_ptr<utility::RewardedAdListener> video;
    /// From an accepted show until its card has closed.
    std::optional<AdCard> showing;
    bool bannerLoaded = false;
    bool bannerVisible = true;
    bool bannerAtTop = false;
  };

  template <class Change>
  auto Locked(Change change) {
    const std::lock_guard lock(mutex_);
    return change(shared_);
  }
  /// Calls back at the end of a step, or never: 0 and 1 both mean the first step to end (the one under way, when
  /// called from within a step), and each tick beyond 1 one step later.
  void CallBack(std::optional<int> ticks, std::function<void()> callback);
  void ReportLoad(std::shared_ptr<utility::AdViewListener> listener);
  std::shared_ptr<utility::InterstitialAdListener> ListenerOf(AdCard card);
  bool IsLoaded(AdCard card);
  bool Show(AdCard card);
  void OpenCard(AdCard card);
  void StepCard(const InputFrame& input);
  void CloseCard(bool watchedToEnd);
  void RunDueCallbacks();
  void StopThreads();

  const StandInOptions options_;
  std::atomic<AdMode> mode_;
  utility::Ad ad_;
  std::mutex mutex_;
  Shared shared_;
  WorkQueue uiThread_;
  WorkQueue callbackThread_;

  // Main thread only.
  AdOverlay overlay_;
  std::optional<AdCard> card_;
  int cardTicks_ = 0;
  int interstitialsShown_ = 0;
  int videosShown_ = 0;
};

}  // namespace quillon
