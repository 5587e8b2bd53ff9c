/*
 * Starts the ad library, creates its ad objects on the UI thread and carries the game's requests
 * to them. Start-up hands over a local configuration, then waits for an update or a timeout;
 * whichever comes first gets initialAdManager to create the ads. The atomic flags
 * adCreatingFinished and maxFinished tell the waiting coroutine when it may call the game back.
 * Later questions and full-screen shows are posted to the UI thread and their answers polled frame
 * by frame, except in IsRewardLoaded, which blocks.
 */
#include "adsdk/ConfigUtilityClient.h"

#include <future>
#include <nlohmann/json.hpp>

#include "adsdk/AdListeners.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace quillon::ConfigUtility {
namespace {

constexpr double kConfigUpdateSeconds = 3;
constexpr double kMediationSeconds = 3;
constexpr int kAnswerSeconds = 2;

/// Each question has an answer of its own, so one that comes too late cannot be taken for the next.
std::future<bool> Post(utility::AdLibrary& library, std::function<bool()> question) {
  // A packaged_task can only be moved, while std::function needs something copyable, hence the
  // shared pointer. The task also keeps an exception thrown by the question, and get() rethrows it
  // to the asker.
  auto task = std::make_shared<std::packaged_task<bool()>>(std::move(question));
  library.runOnUiThread([task] { (*task)(); });
  return task->get_future();
}

// With the default of 0 s this only polls. The future must be valid, which AskUiThread checks
// first.
bool Arrives(const std::future<bool>& answer, int withinSeconds = 0) {
  return answer.wait_for(std::chrono::seconds(withinSeconds)) == std::future_status::ready;
}

}  // namespace

// The body runs before the members are destroyed, and the posted lambdas and event handlers that
// capture `this` depend on that.
ConfigUtilityClient::~ConfigUtilityClient() { admanager.onDestroy(); }

void ConfigUtilityClient::initialize(Ref<Component> host, std::function<void()> callback) {
  hostComponentRef = host;
  initializeCallback = std::move(callback);
  initialConfigUtility();

  interadListener = std::make_shared<InterstitialAdListener>();
  bannerListener = std::make_shared<BannerAdListener>();
  rewardListener = std::make_shared<RewardVideoAdListener>();
  nativeListener = std::make_shared<UniNativeAdListener>();

  auto update = std::make_shared<ConfigCenterUpdateListener>();
  update->OnConfigCenterUpdated.Add([this] {
    Log::Debug("call initial Admanager in callback");
    initialAdManager();
  });
  admanager.setOnConfigCenterUpdateListener(update);

  const bool awaitsUpdate = admanager.checkConfigUD();
  if (hostComponentRef) {
    // With an update due, creation is forced once 3 s have passed and the wait ends just after 6
    // s. Without one, the first frame asks for creation and the limit is 3 s.
    hostComponentRef->Start(initializeProcessWaiting(awaitsUpdate ? kConfigUpdateSeconds : 0));
  } else {
    // Without a host no coroutine can wait, so the callback may run before the ads exist. Calls
    // made that early find empty slots or an unset flag and do nothing, or answer false.
    initialAdManager();
    initializeCallback();
  }
}

void ConfigUtilityClient::initialConfigUtility() {
  const DeploymentSettings& settings = Engine::Current().platform().Settings();
  for (const std::string& id : settings.List("ads/testDevices")) admanager.addTestDevices(id);
  admanager.setAttributionEnabled(true);
  const std::string config = getLocalConfig(settings);
  Log::Debug("{}", config);
  admanager.initialize(settings.Text("ads/publisherDomain"), config);
}

std::string ConfigUtilityClient::getLocalConfig(const DeploymentSettings& settings) {
  using Json = nlohmann::ordered_json;
  const auto network = [&](const char* type, const std::string& idSetting) {
    return Json{{"type", type}, {"id", settings.Text("ads/" + idSetting)}};
  };
  const auto placement = [](const std::vector<Json>& networks) { return Json{{"type", "priority"}, {"ad", networks}}; };

  std::vector<Json> banners{network("maxwrap", "mediationBannerId"), network("google", "adNetworkBannerId")};
  for (Json& banner : banners) banner["valid"] = 30;

  // The result has the shape
  // {"ad":{"banner":{"type":"priority","ad":[...]},"inter":{...},"_rewarded":{...}}}. The ordered
  // JSON type keeps the keys in the order of insertion.
  Json config;
  config["ad"]["banner"] = placement(banners);
  config["ad"]["inter"] = placement({network("max", "mediationInterstitialId")});
  config["ad"]["_rewarded"] =
      placement({network("max", "mediationRewardedId"), network("google", "adNetworkRewardedId")});
  return config.dump();
}

void ConfigUtilityClient::initialAdManager() {
  Log::Debug("Enter initialAdManager");
  // The update callback and the waiting coroutine can both get here, on different threads. The
  // exchange gives false to the first caller alone, so a late update after the timeout creates
  // nothing twice.
  if (adCreating.exchange(true)) return;
  admanager.setPreferedBannerSize(static_cast<int>(preferedBannerSize));
  admanager.setAnalyticsReporterEnabled(true);

  auto mediation = std::make_shared<MediationInitializeListener>();
  mediation->OnMediationInitialized.Add([this] {
    Log::Debug("max finished");
    maxFinished = true;
  });
  admanager.runOnUiThread([this, mediation] {
    try {
      CreateAds(mediation);
    } catch (const std::exception& error) {
      Log::Error("The ads could not be created: {}", error.what());
    }
    // Set after a failure too. Ads not reached before the exception keep an empty slot, which the
    // callers check for.
    adCreatingFinished = true;
  });
}

void ConfigUtilityClient::CreateAds(std::shared_ptr<utility::MediationInitializeListener> mediation) {
  // The listener goes in before onCreate, and the ad objects are fetched before onStart, as the
  // library's start-up order demands.
  admanager.setMediationInitListener(std::move(mediation));
  admanager.onCreate();
  if (USEINTER) interad.Set(admanager.getInterstitialAd("inter"));
  if (USEBANNER) adview.Set(admanager.createBannerView("banner", static_cast<int>(BannerPosition::Bottom)));
  if (USENATIVE) nativead.Set(admanager.getUniNativeAd("native"));
  admanager.onStart();
  admanager.onResume();
}

Task ConfigUtilityClient::initializeProcessWaiting(double timeout) {
  bool creationRequested = false;
  // Both flags are needed: the ads created on the UI thread, and mediation reported ready. If both
  // are set early, the loop ends without waiting for either limit.
  for (int ticks = 1; !adCreatingFinished || !maxFinished; ++ticks) {
    co_await NextFrame();
    // Time is counted in frames rather than read from a clock, starting at 1, so a timeout of 0 is
    // exceeded on the first frame.
    const double elapsed = static_cast<double>(ticks) / kTicksPerSecond;
    if (!creationRequested && elapsed > timeout) {
      creationRequested = true;
      Log::Debug("timeout for wait config update");
      initialAdManager();
    }
    if (elapsed > timeout + kMediationSeconds) {
      Log::Debug("final timeout for wait initialAdManager");
      // Ends the loop even if the library never reports. Creation may still be under way then, so
      // a set flag does not prove that an ad exists.
      adCreatingFinished = maxFinished = true;
    }
  }
  initializeCallback();
}

void ConfigUtilityClient::ShowBanner(int /*placeid*/, BannerPosition pos) {
  const auto view = adview.Get();
  // The slot stays empty until the UI thread has created the banner; until then the call is
  // dropped, not remembered.
  if (!view) return;
  view->setPosition(static_cast<int>(pos));
  view->load(std::static_pointer_cast<BannerAdListener>(bannerListener));
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
  if (const auto view = adview.Get()) view->setVisibility(show);
}

void ConfigUtilityClient::LoadInterstitial() {
  const auto ad = interad.Get();
  if (!ad) return;
  const auto listener = std::static_pointer_cast<InterstitialAdListener>(interadListener);
  // Ad and listener are captured as shared pointers, so both live until the runnable has finished.
  admanager.runOnUiThread([ad, listener] { ad->load(listener); });
}

Task ConfigUtilityClient::IsInterstitialLoadedCo(int /*placeid*/, Answer callback) {
  const auto ad = InterstitialOrComplain();
  if (!ad) return AskUiThread(nullptr, std::move(callback));
  return AskUiThread([ad] { return ad->isLoaded(); }, std::move(callback));
}

Task ConfigUtilityClient::ShowInterstitialCo(int placeid, Answer callback) {
  if (!InterstitialOrComplain()) return AskUiThread(nullptr, std::move(callback));
  return AskUiThread([this, placeid] { return admanager.showInterAd("inter", placeid); }, std::move(callback));
}

void ConfigUtilityClient::LoadRewardVideo() {
  // Rewarded ads have no slot to test, so this flag stands for readiness here and in the two
  // methods below.
  if (!adCreatingFinished) return;
  const auto listener = std::static_pointer_cast<RewardVideoAdListener>(rewardListener);
  admanager.runOnUiThread([this, listener] { admanager.loadRewardAd(listener); });
}

bool ConfigUtilityClient::IsRewardLoaded() {
  if (!adCreatingFinished) return false;
  auto answer = Post(admanager, [this] { return admanager.isRewardAdLoaded(); });
  // Blocks the calling thread for up to 2 s. A late answer is simply dropped, because destroying a
  // packaged_task's future does not wait.
  return Arrives(answer, kAnswerSeconds) && answer.get();
}

Task ConfigUtilityClient::ShowRewardAdCo(Answer callback) {
  if (!adCreatingFinished) return AskUiThread(nullptr, std::move(callback));
  return AskUiThread([this] { return admanager.showReward(); }, std::move(callback));
}

Task ConfigUtilityClient::AskUiThread(std::function<bool()> question, Answer callback) {
  std::future<bool> answer;
  // Posted before the callback is looked at, so a show without a callback still takes place; only
  // its answer is ignored.
  if (question) answer = Post(admanager, std::move(question));
  if (!callback) co_return;
  for (int ticks = 0; answer.valid() && !Arrives(answer) && ticks < kAnswerSeconds * kTicksPerSecond; ++ticks) {
    co_await NextFrame();
  }
  // An absent question leaves the future invalid, and a slow one leaves it not ready; both give
  // false. A show that timed out may therefore still appear afterwards.
  callback(answer.valid() && Arrives(answer) && answer.get());
}

std::shared_ptr<utility::InterstitialAd> ConfigUtilityClient::InterstitialOrComplain() const {
  auto ad = interad.Get();
  if (!ad) Log::Debug("initial error");
  return ad;
}

}  // namespace quillon::ConfigUtility
