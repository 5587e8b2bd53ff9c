/*
 * Turns the library's virtual callbacks into events that game code can subscribe to. The four ad
 * listeners derive twice: from the library's listener, whose callbacks they override, and from a
 * public interface, which carries just the events that its users can reach. The other events need
 * the concrete type. Raising works on a copy of the handler list, so a handler may add or remove
 * handlers, with effect from the next raise.
 */
#pragma once

#include "adsdk/AdLibrary.h"
#include "adsdk/IConfigUtilityClient.h"
#include "engine/platform/Log.h"

// The proxies: each takes the library's callbacks and raises them as events, there and then on the library's thread.

namespace quillon::ConfigUtility {

// The public interface is empty, so outside the client this is a mere handle; ConfigUtilityClient
// casts it back before it gives it to the library.
struct BannerAdListener final : utility::AdViewListener, IBannerAdListener {
  AdEvent<> OnSuccess, OnFailure, OnClick;

  void onSuccess(utility::Ad&) override {
    Log::Debug("banner ad loaded");
    OnSuccess.Raise(*this);
  }
  void onFailure(utility::Ad&) override { OnFailure.Raise(*this); }
  void onClick(utility::Ad&) override { OnClick.Raise(*this); }
};

// Shares its name with the library's listener, so the base must be written with `utility::`.
// OnShow and OnDismiss are inherited from the public interface.
struct InterstitialAdListener final : utility::InterstitialAdListener, IInterstitialAdListener {
  AdEvent<> OnSuccess, OnFailure, OnClick;

  void onSuccess(utility::Ad&) override {
    Log::Debug("inter ad loaded");
    OnSuccess.Raise(*this);
  }
  void onFailure(utility::Ad&) override {
    Log::Debug("inter ad failed to load");
    OnFailure.Raise(*this);
  }
  void onShow(utility::Ad&, const std::string& source, const std::string& id) override {
    // The two strings fill Source and Id by position, after the empty EventArgs base, so their
    // order matters.
    OnShow.Raise(*this, source, id);
  }
  void onClick(utility::Ad&) override { OnClick.Raise(*this); }
  void onDismiss(utility::Ad&) override { OnDismiss.Raise(*this); }
};

struct RewardVideoAdListener final : utility::RewardedAdListener, IRewardVideoAdListener {
  AdEvent<> OnFailure, OnClick, OnDismiss;

  void onSuccess(utility::Ad&) override {
    Log::Debug("reward ad loaded");
    OnSuccess.Raise(*this);
  }
  void onFailure(utility::Ad&) override {
    Log::Debug("reward ad failed to load");
    OnFailure.Raise(*this);
  }
  void onShow(utility::Ad&, const std::string& source, const std::string& id) override {
    OnShow.Raise(*this, source, id);
  }
  // Kept apart from OnDismiss, since closing the video alone does not mean that a reward was
  // earned.
  void onFinishWithReward(utility::Ad&) override { OnFinishWithReward.Raise(*this); }
  void onClick(utility::Ad&) override { OnClick.Raise(*this); }
  void onDismiss(utility::Ad&) override { OnDismiss.Raise(*this); }
};

struct UniNativeAdListener final : utility::UniNativeAdListener, IUniNativeAdListener {
  AdEvent<> OnSuccess, OnClick, OnShow, OnMediaDownloaded;
  // Unlike the other listeners' failures, this one passes on the library's message, as ErrorMsg.
  AdEvent<AdErrorEventArgs> OnFailure;

  void onSuccess(utility::Ad&) override { OnSuccess.Raise(*this); }
  void onFailure(utility::Ad&, const std::string& errorMessage) override { OnFailure.Raise(*this, errorMessage); }
  void onClick(utility::Ad&) override { OnClick.Raise(*this); }
  void onShow(utility::Ad&) override { OnShow.Raise(*this); }
  void onMediaDownloaded(utility::Ad&) override { OnMediaDownloaded.Raise(*this); }
};

}  // namespace quillon::ConfigUtility

namespace quillon {

struct ConfigCenterUpdateListener final : utility::OnConfigCenterUpdateListener {
  AdEvent<> OnConfigCenterUpdated;

  void onConfigCenterUpdated() override {
    Log::Debug("config center update successful");
    OnConfigCenterUpdated.Raise(*this);
  }
};

struct MediationInitializeListener final : utility::MediationInitializeListener {
  AdEvent<> OnMediationInitialized;

  void onMediationInitialized() override {
    Log::Debug("Mediation Initialized");
    OnMediationInitialized.Raise(*this);
  }
};

struct MaxInitializeListener final : utility::MaxInitializeListener {
  AdEvent<> OnMaxInitialized;

  void onMaxInitialized() override {
    Log::Debug("Max Initialized");
    OnMaxInitialized.Raise(*this);
  }
};

struct AdManagerInitializeListener final : utility::AdManagerInitializeListener {};

}  // namespace quillon
