/*
 * Decides whether an ad may be shown, starts it through the ad client and passes the outcome on
 * through static atomic flags. `Init` creates the client, and its ready callback shows the banner,
 * begins loading and connects the listeners. An interstitial request passes the level and spacing
 * rules and then waits for the answer whether one is loaded; a video request is answered at once,
 * with the ad or a toast. Without a client the methods show nothing and report no height and no
 * loaded video.
 */
#include "core/ads/AdManager.h"

#include <array>
#include <optional>

#include "adsdk/ConfigUtilityClient.h"
#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/analytics/ReportManager.h"
#include "core/language/LanguageService.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

constexpr double kInterstitialSpacingSeconds = 55;

/// None in the first two levels, nor where the rating prompt is due.
bool LevelAllowsInterstitial() {
  const int level = GameData::Level_Show();
  // Until "HasRate" is stored, levels 3, 7 and 15 are kept free, so a player who has not rated can
  // meet the first interstitial at level 4.
  const bool ratingDue = !device::Prefs().HasKey("HasRate") && (level == 3 || level == 7 || level == 15);
  return level >= 3 && !ratingDue;
}

FullAds_Type ReportedKindOf(InterType occasion) {
  if (occasion == InterType::Passed) return FullAds_Type::Passed;
  return occasion == InterType::Retry ? FullAds_Type::Retry : FullAds_Type::GiveUp;
}

std::optional<VideoAds_Type> ReportedKindOf(RewardType purpose) {
  switch (purpose) {
    case RewardType::Undo:
    case RewardType::Time:
    case RewardType::Screwdriver:
    case RewardType::Bomb_Block:
    case RewardType::Reset:
    case RewardType::Bomb_Start:
    case RewardType::Time_Start:
      return VideoAds_Type::Item;
    case RewardType::GetThemeSkin:
    case RewardType::SkinGift:
      return VideoAds_Type::Skin;
    case RewardType::SigninDouble:
      return VideoAds_Type::Daily;
    case RewardType::LevelRewardDouble:
      return VideoAds_Type::Gift;
    case RewardType::ContinueGame:
      return VideoAds_Type::ContinueGame;
    case RewardType::GetFreeCoin:
      return VideoAds_Type::Coin;
    case RewardType::GetDailyShopGift:
      return VideoAds_Type::Shop;
    default:
      // The other purposes have no reported kind: their video still plays, but no `VideoAdsShow`
      // event is sent for it.
      return std::nullopt;
  }
}

void Toast(const std::string& message) { EventManager::TriggerEvent("GameTip", message); }

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Defined here because the header only forward-declares the client's type, and destroying the
// `unique_ptr` needs the complete one.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::SetPauseType(PauseType type) {
  // Indexed by the enumerator's value. The empty name fills the place of 3, which `PauseType`
  // leaves out; without it the later names would shift.
  static constexpr std::array kNames{"None", "InterstitialAD", "RewardAD",  "",
                                     "Rate", "PrivacyPolicy",  "ContactUs", "Email"};
  pauseType_ = type;
  Log::Debug("pauseType: {}", kNames.at(static_cast<size_t>(type)));
}

void AdManager::Init() {
  // The start counts as a closing, so an unforced interstitial is also held back for the first 55
  // seconds after it.
  LastShowInterstitalTime = device::Current().SteadySeconds();
  configclient_ = std::make_unique<ConfigUtility::ConfigUtilityClient>();
  configclient_->initialize(*this, [this] { OnClientReady(); });
}

void AdManager::OnClientReady() {
  Showbanner();
  LoadInterstitial();
  LoadRewardVideo();
  configclient_->rewardListener->OnFinishWithReward.Add(Reward_OnFinish);
  configclient_->rewardListener->OnSuccess.Add(Reward_OnSuccess);
  configclient_->rewardListener->OnShow.Add(Reward_OnShow);
  configclient_->interadListener->OnShow.Add(Interad_OnShow);
  // The platform is looked up now and captured, so the callback itself only reads the clock and
  // stores an atomic.
  configclient_->interadListener->OnDismiss.Add(
      [&platform = device::Current()] { Interad_OnDismiss(platform.SteadySeconds()); });
}

void AdManager::Showbanner() {
  Log::Debug("Show Banner");
  if (configclient_) configclient_->ShowBanner(0, ConfigUtility::BannerPosition::Bottom);
}

void AdManager::SetBannerViewState(bool show) {
  if (configclient_) configclient_->SetBannerVisibility(show);
}

float AdManager::BannerHeight() const {
  if (!configclient_) return 0;
  const float canvasHeight = ShareClass::screenSize.y > 0 ? ShareClass::screenSize.y : 1920;
  // Scales the suggested height from screen to canvas: 150 on a screen 2400 high becomes 120 on a
  // canvas of 1920. The canvas height falls back to 1920 while none is set.
  return canvasHeight * configclient_->getSuggestBannerAdHeight() / device::Current().ScreenSize().y;
}

void AdManager::OnAdInter(InterType myType, bool forceShow) {
  // Recorded even if the request is then turned down.
  interType = myType;
  const double secondsSince = device::Current().SteadySeconds() - LastShowInterstitalTime;
  const bool allowed = LevelAllowsInterstitial();
  Log::Debug("??测试，插屏广告触发冷却{}{}1{}2{}3{}", secondsSince, TrueOrFalse(forceShow),
             TrueOrFalse(pauseType_ != PauseType::None), TrueOrFalse(!allowed), LastShowInterstitalTime.load());
  // `forceShow` lifts only the spacing rule; the level rule holds for forced requests too. The
  // pause type is merely logged and blocks nothing.
  if (!configclient_ || !allowed || (!forceShow && secondsSince < kInterstitialSpacingSeconds)) return;

  if (ShareClass::isTest()) Toast("Test触发插屏广告");
  // The answer may come later, so the occasion is captured by value: `interType` could belong to a
  // newer request by then. Readiness is reported either way, the showing only when an ad is
  // loaded.
  Start(configclient_->IsInterstitialLoadedCo(0, [this, myType](bool loaded) {
    ReportManager::ReportEvent(AnalyticsEventType::FullAdsIsReady, loaded);
    if (!loaded) return;
    ReportManager::ReportEvent(AnalyticsEventType::FullAdsShow, ReportedKindOf(myType));
    ShowInterstitial();
  }));
}

void AdManager::OnAdBtnClick(RewardType type) {
  // Set before the loaded check, so even a request that ends in the toast replaces the purpose of
  // the one before.
  rewardType = type;
  if (!IsRewardLoaded()) {
    Toast(Localized("hint_ad"));
    return;
  }
  if (const auto kind = ReportedKindOf(type)) ReportManager::ReportEvent(AnalyticsEventType::VideoAdsShow, *kind);
  ShowReward();
}

bool AdManager::IsRewardLoaded() { return configclient_ && configclient_->IsRewardLoaded(); }

void AdManager::LoadInterstitial() {
  if (configclient_) configclient_->LoadInterstitial();
}

void AdManager::LoadRewardVideo() {
  if (configclient_) configclient_->LoadRewardVideo();
}

void AdManager::ShowInterstitial() {
  // Set before the ad starts, so the reason is already in place when the ad takes over. Nothing
  // here puts it back to `None`.
  SetPauseType(PauseType::InterstitialAD);
  if (configclient_) Start(configclient_->ShowInterstitialCo(0, nullptr));
}

void AdManager::ShowReward() {
  SetPauseType(PauseType::RewardAD);
  if (configclient_) Start(configclient_->ShowRewardAdCo(nullptr));
}

}  // namespace quillon
