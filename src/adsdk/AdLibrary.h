#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/AdService.h"

/// The calls and callbacks of the ad and configuration library, in its own spelling. Callbacks arrive on the
/// library's threads.
namespace quillon::utility {

/// Base of the library's ad objects.
struct Ad {
  virtual ~Ad() = default;
};

/// Base of everything that the library calls back.
struct Listener {
  virtual ~Listener() = default;
};

struct AdViewListener : Listener {
  virtual void onSuccess(Ad& ad) = 0;
  virtual void onFailure(Ad& ad) = 0;
  virtual void onClick(Ad& ad) = 0;
};

struct InterstitialAdListener : AdViewListener {
  virtual void onShow(Ad& ad, const std::string& source, const std::string& id) = 0;
  virtual void onDismiss(Ad& ad) = 0;
};

struct RewardedAdListener : InterstitialAdListener {
  /// Only for a reward that was earned.
  virtual void onFinishWithReward(Ad& ad) = 0;
};

struct UniNativeAdListener : Listener {
  virtual void onSuccess(Ad& ad) = 0;
  virtual void onFailure(Ad& ad, const std::string& errorMessage) = 0;
  virtual void onClick(Ad& ad) = 0;
  virtual void onShow(Ad& ad) = 0;
  virtual void onMediaDownloaded(Ad& ad) = 0;
};

struct OnConfigCenterUpdateListener : Listener {
  virtual void onConfigCenterUpdated() = 0;
};

struct MediationInitializeListener : Listener {
  virtual void onMediationInitialized() = 0;
};

struct MaxInitializeListener : Listener {
  virtual void onMaxInitialized() = 0;
};

struct AdManagerInitializeListener : Listener {};

struct BannerView : Ad {
  /// 1 for the top, 2 for the bottom.
  virtual void setPosition(int position) = 0;
  virtual void load(std::shared_ptr<AdViewListener> listener) = 0;
  virtual void setVisibility(bool visible) = 0;
};

struct InterstitialAd : Ad {
  virtual void load(std::shared_ptr<InterstitialAdListener> listener) = 0;
  virtual bool isLoaded() = 0;
};

struct NativeAdData {
  std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation, PromotedTranslation;
  std::string Body, CallToAction, SocialContext, AdChoicesImageURL, AdChoicesText, AdChoicesLinkURL;
};

/// Pixels from the top left of the screen.
struct ViewRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ViewRect&) const = default;
};

/// Where the library is to put its own views of a native ad.
struct NativeAdLayout {
  ViewRect root, media, icon, cta, headline;
};

/// A view that the library has laid over the game. UI thread only.
struct View {
  virtual ~View() = default;
  virtual void setVisibility(bool visible) = 0;
  virtual void removeFromParent() = 0;
};

struct NativeAd : Ad {
  /// None until an ad has loaded.
  virtual std::optional<NativeAdData> getNativeAdData() = 0;
  /// May answer none. UI thread only, like `destroy`.
  virtual std::shared_ptr<View> populate(const NativeAdLayout& layout) = 0;
  virtual void destroy() = 0;
};

/// The library itself, with the UI thread that it lives on. Each load is asked for once; ads stay loaded after a show.
class AdLibrary : public AdService {
 public:
  /// The library of the running game's device. Throws if it has none.
  static AdLibrary& getInstance();

  /// Runs it later on the UI thread, or at once when this is the UI thread.
  virtual void runOnUiThread(std::function<void()> runnable) = 0;

  // Start-up, in the order of the calls

  virtual void addTestDevices(const std::string& id) = 0;
  virtual void setAttributionEnabled(bool enabled) = 0;
  virtual void initialize(const std::string& publisherDomain, const std::string& localConfig) = 0;
  virtual void setOnConfigCenterUpdateListener(std::shared_ptr<OnConfigCenterUpdateListener> listener) = 0;
  /// Whether a configuration update is worth waiting for.
  virtual bool checkConfigUD() = 0;
  virtual void setPreferedBannerSize(int size) = 0;
  virtual void setAnalyticsReporterEnabled(bool enabled) = 0;
  virtual void setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) = 0;
  virtual void onCreate() = 0;
  virtual std::shared_ptr<InterstitialAd> getInterstitialAd(const std::string& placement) = 0;
  virtual std::shared_ptr<BannerView> createBannerView(const std::string& placement, int position) = 0;
  virtual std::shared_ptr<NativeAd> getUniNativeAd(const std::string& placement) = 0;
  virtual void onStart() = 0;
  virtual void onResume() = 0;
  /// Waits for any runnable or callback in progress; none runs afterwards.
  virtual void onDestroy() = 0;

  // Ads. The shows answer whether an ad showed.

  /// In pixels; known before any banner has loaded.
  virtual int getSuggestBannerAdHeight() = 0;
  virtual bool showInterAd(const std::string& placement, int placeId) = 0;
  virtual void loadRewardAd(std::shared_ptr<RewardedAdListener> listener) = 0;
  virtual bool isRewardAdLoaded() = 0;
  virtual bool showReward() = 0;
};

}  // namespace quillon::utility
