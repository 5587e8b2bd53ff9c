/*
 * Simulates ad loading, showing and closing from a per-tick Step. Calls from the game only record
 * state in Shared under the mutex: a load stores its listener and queues a report, and a show
 * claims the one card slot. Step then opens, advances or closes the card on the main thread and
 * ends by running the timers that are due. With threads on, those callbacks go to the callback
 * queue; otherwise they run inside Step.
 */
#include "adsdk/standin/StandInAdLibrary.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

constexpr int kTopPosition = 1;

int SecondsOf(AdCard card) { return card == AdCard::kVideo ? 5 : 2; }

}  // namespace

// A handle with no state of its own: its setters write to the library's Shared, so every Banner
// steers the same strip. It holds a plain reference, so the library has to outlive it.
class StandInAdLibrary::Banner final : public utility::BannerView {
 public:
  explicit Banner(StandInAdLibrary& library) : library_(library) {}

  void setPosition(int position) override {
    library_.Locked([&](Shared& shared) { shared.bannerAtTop = position == kTopPosition; });
  }
  void load(std::shared_ptr<utility::AdViewListener> listener) override {
    library_.Locked([](Shared& shared) { shared.bannerLoaded = true; });
    library_.ReportLoad(std::move(listener));
  }
  void setVisibility(bool visible) override {
    library_.Locked([&](Shared& shared) { shared.bannerVisible = visible; });
  }

 private:
  StandInAdLibrary& library_;
};

class StandInAdLibrary::Interstitial final : public utility::InterstitialAd {
 public:
  explicit Interstitial(StandInAdLibrary& library) : library_(library) {}

  void load(std::shared_ptr<utility::InterstitialAdListener> listener) override {
    // Copied here and moved only on the next line; IsLoaded takes the stored listener as the sign
    // of a loaded ad.
    library_.Locked([&](Shared& shared) { shared.interstitial = listener; });
    library_.ReportLoad(std::move(listener));
  }
  bool isLoaded() override { return library_.IsLoaded(AdCard::kInterstitial); }

 private:
  StandInAdLibrary& library_;
};

void StandInAdLibrary::runOnUiThread(std::function<void()> runnable) {
  // The queue drops what is posted before initialize has started it or after onDestroy has stopped
  // it. Without threads the work is finished before this returns.
  if (options_.threads) {
    uiThread_.Post(std::move(runnable));
  } else {
    runnable();
  }
}

void StandInAdLibrary::initialize(const std::string&, const std::string&) {
  if (!options_.threads) return;
  uiThread_.Start();
  callbackThread_.Start();
}

void StandInAdLibrary::setOnConfigCenterUpdateListener(
    std::shared_ptr<utility::OnConfigCenterUpdateListener> listener) {
  CallBack(options_.updateTicks, [listener] { listener->onConfigCenterUpdated(); });
}

void StandInAdLibrary::setMediationInitListener(std::shared_ptr<utility::MediationInitializeListener> listener) {
  Locked([&](Shared& shared) { shared.mediation = listener; });
}

void StandInAdLibrary::onCreate() {
  // The listener has to be set before this call; one that is set later is not told. It is copied
  // out because CallBack takes the same mutex.
  const auto listener = Locked([](Shared& shared) { return shared.mediation; });
  if (listener) CallBack(options_.mediationTicks, [listener] { listener->onMediationInitialized(); });
}

std::shared_ptr<utility::InterstitialAd> StandInAdLibrary::getInterstitialAd(const std::string&) {
  return std::make_shared<Interstitial>(*this);
}

std::shared_ptr<utility::BannerView> StandInAdLibrary::createBannerView(const std::string&, int position) {
  auto banner = std::make_shared<Banner>(*this);
  banner->setPosition(position);
  return banner;
}

void StandInAdLibrary::onDestroy() {
  // Both threads are joined first, so no job of theirs is running while shared_ is replaced
  // without the lock.
  StopThreads();
  shared_ = {};
  card_.reset();
}

void StandInAdLibrary::StopThreads() {
  callbackThread_.Stop();
  uiThread_.Stop();
}

int StandInAdLibrary::getSuggestBannerAdHeight() {
  return AdOverlay::BannerPixels(Engine::Current().platform().ScreenSize());
}

void StandInAdLibrary::loadRewardAd(std::shared_ptr<utility::RewardedAdListener> listener) {
  Locked([&](Shared& shared) { shared.video = listener; });
  ReportLoad(std::move(listener));
}

void StandInAdLibrary::CallBack(std::optional<int> ticks, std::function<void()> callback) {
  // This locks a mutex that one thread cannot take twice, so it must not be called from inside
  // Locked.
  if (ticks) Locked([&](Shared& shared) { shared.timers.push_back({*ticks, std::move(callback)}); });
}

void StandInAdLibrary::ReportLoad(std::shared_ptr<utility::AdViewListener> listener) {
  // The mode is read when the callback runs, not when the load was asked for, so a SetMode in
  // between decides the outcome.
  CallBack(1, [this, listener] { mode_ == AdMode::kNone ? listener->onFailure(ad_) : listener->onSuccess(ad_); });
}

std::shared_ptr<utility::InterstitialAdListener> StandInAdLibrary::ListenerOf(AdCard card) {
  return Locked([&](Shared& shared) { return card == AdCard::kVideo ? shared.video : shared.interstitial; });
}

bool StandInAdLibrary::IsLoaded(AdCard card) { return mode_ != AdMode::kNone && ListenerOf(card); }

bool StandInAdLibrary::Show(AdCard card) {
  // Testing and claiming the slot under one lock lets only one of two competing shows succeed. The
  // card itself opens in the next Step.
  return IsLoaded(card) && Locked([&](Shared& shared) {
           if (shared.showing) return false;
           shared.showing = card;
           return true;
         });
}

void StandInAdLibrary::Step(const InputFrame& input) {
  // One lock for all three values gives a consistent picture, and it is released before the
  // overlay and the card code run.
  const auto [showing, hasBanner, atTop] = Locked([](Shared& shared) {
    return std::tuple(shared.showing, shared.bannerLoaded && shared.bannerVisible, shared.bannerAtTop);
  });
  overlay_.SetBanner(hasBanner && mode_ != AdMode::kNone, atTop);
  if (card_) {
    StepCard(input);
  } else if (showing) {
    OpenCard(*showing);
  }
  // Last, so that what opening or closing a card has just queued is delivered in this same step.
  RunDueCallbacks();
}

void StandInAdLibrary::OpenCard(AdCard card) {
  card_ = card;
  cardTicks_ = 0;
  ++(card == AdCard::kVideo ? videosShown_ : interstitialsShown_);
  // Only kPlay draws a card. The other modes still count it and report onShow, and StepCard closes
  // it one step later.
  if (mode_ == AdMode::kPlay) overlay_.ShowCard(card, 0, SecondsOf(card));
  CallBack(0, [this, listener = ListenerOf(card)] { listener->onShow(ad_, "standin", "card"); });
}

void StandInAdLibrary::StepCard(const InputFrame& input) {
  // Only kWatch counts as watched to the end; kSkip closes early, and so does a change to kNone
  // while a card is open.
  if (mode_ != AdMode::kPlay) return CloseCard(mode_ == AdMode::kWatch);
  const double elapsed = static_cast<double>(++cardTicks_) / kTicksPerSecond;
  // Tested before the close button, so a tap on the very last tick still earns the reward. A video
  // ends on tick 5 * kTicksPerSecond.
  if (elapsed >= SecondsOf(*card_)) return CloseCard(true);
  if (input.back || overlay_.TapsClose(input)) return CloseCard(false);
  overlay_.ShowCard(*card_, elapsed, SecondsOf(*card_));
}

void StandInAdLibrary::CloseCard(bool watchedToEnd) {
  const AdCard card = *std::exchange(card_, std::nullopt);
  overlay_.HideCard();
  // Timers keep their order, so a watched video reports the reward, then the dismissal, then the
  // load of the next ad. The slot is freed after all of these are queued.
  if (card == AdCard::kVideo && watchedToEnd) {
    const auto video = Locked([](Shared& shared) { return shared.video; });
    CallBack(0, [this, video] { video->onFinishWithReward(ad_); });
  }
  const auto listener = ListenerOf(card);
  CallBack(0, [this, listener] { listener->onDismiss(ad_); });
  ReportLoad(listener);
  Locked([](Shared& shared) { shared.showing.reset(); });
}

void StandInAdLibrary::RunDueCallbacks() {
  std::vector<std::function<void()>> due;
  Locked([&](Shared& shared) {
    for (Timer& timer : shared.timers) {
      if (--timer.ticksLeft <= 0) due.push_back(std::move(timer.callback));
    }
    std::erase_if(shared.timers, [](const Timer& timer) { return timer.ticksLeft <= 0; });
  });
  // Run outside the lock, because a callback may load or show an ad and so need the mutex itself.
  for (auto& callback : due) {
    if (options_.threads) {
      callbackThread_.Post(std::move(callback));
    } else {
      Engine::Guard(callback);
    }
  }
}

}  // namespace quillon
