/*
 * Does the frame-by-frame chores that go on from scene to scene, and opens the store page, the
 * policy page and the support mail. Ad results arrive as flags in `AdManager`; `OnFrame` takes
 * them down and turns them into events and counters. The back key comes last in the frame and goes
 * to the popups before the scene.
 */
#include "core/app/ApplicationManager.h"

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "core/analytics/ReportManager.h"
#include "core/app/BackKey.h"
#include "core/app/SceneManager.h"
#include "core/app/Tools.h"
#include "core/popup/PopupManager.h"
#include "core/startup/Splash.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

// `hostSetting` names a setting, not a host. The setting must hold a bare host, as the scheme goes
// before it and `path`, with its leading slash, straight after.
void OpenPage(std::string_view hostSetting, std::string_view path) {
  Platform& platform = device::Current();
  platform.OpenUrl(fmt::format("https://{}{}", platform.Settings().Text(hostSetting), path));
}

}  // namespace

void ApplicationManager::OnFrame() {
  GameData::FollowClock();
  HandOverAdResults();
  ReportManager::SendHeldEvents();
  if (Splash::isReady && GameHooks::keepBuildingBoards) GameHooks::keepBuildingBoards(*this);
  RouteBackKey();
}

void ApplicationManager::OnScreenResize() {
  const Camera& camera = Engine::Current().camera();
  const float canvasHeight = 2 * camera.DefaultSize() * Camera::kCanvasUnitsPerWorldUnit;
  // Scales the screen to the canvas height and keeps its proportions: with a canvas height of
  // 1920, a screen of 1080 x 2160 becomes 960 x 1920.
  ShareClass::screenSize = camera.ScreenSize() * canvasHeight / camera.ScreenSize().y;
}

void ApplicationManager::OnApplicationPause(bool paused) {
  if (!paused) device::Current().CancelNotifications();
}

Task ApplicationManager::Tick() {
  for (;;) {
    // One failing listener must not stop the level clock for the rest of the run.
    Engine::Guard([] { EventManager::TriggerEvent("Tiktok"); });
    co_await Seconds(0.5);
  }
}

void ApplicationManager::HandOverAdResults() {
  // `exchange` reads and clears in one step; with a separate read and store, a result set in
  // between would be lost.
  if (AdManager::rewardFinish.exchange(false)) EventManager::TriggerEvent("RewardFinish");
  if (AdManager::rewardLoaded.exchange(false)) EventManager::TriggerEvent("RewardLoadSuccess");
  if (AdManager::rewardShown.exchange(false)) GameData::RewardADCountAdd();
  if (AdManager::interstitialShown.exchange(false)) GameData::InnerADCountAdd();
  if (AdManager::adDisplayAdd.exchange(false))
    GameData::SetCompleteAdDisplayCount(GameData::CompleteAdDisplayCount() + 1);
}

void ApplicationManager::RouteBackKey() {
  // A press refused here is not consumed, so a scene that watches the key itself can still act on
  // it in this tick.
  if (!BackKey::IsPressed() || !Splash::isClosed || GameData::theLastScene == "Splash" || ShareClass::CloseInput)
    return;
  // Consumed before the handlers run, so that one which checks the key itself does not find the
  // press still open.
  BackKey::Consume();
  if (!PopupManager::Instance()->OnESCBtnClick()) SceneManager::OnESCBtnClick();
}

void ApplicationManager::PingGoogle() {
  constexpr double kTimeOutSeconds = 30;
  const std::string address = device::Current().Settings().Text("links/pingAddress");
  if (!address.empty())
    Start(Tools::WebRequestUtil::DoServerRequest(
        address, [](bool) {}, kTimeOutSeconds));
}

void ApplicationManager::JumpToGoogle() {
  // Set first, so that the reason is in place if opening the page pauses the app.
  AdManager::SetPauseType(PauseType::Rate);
  OpenPage("links/storeHost", "/store/apps/details?id=quillonapp");
}

void ApplicationManager::PrivacyPolicy() {
  AdManager::SetPauseType(PauseType::PrivacyPolicy);
  OpenPage("links/privacyHost", "/support/quillon/policy.html");
}

void ApplicationManager::ContactUs() {
  AdManager::SetPauseType(PauseType::ContactUs);
  SendEmail();
}

void ApplicationManager::SendEmail() {
  const DeviceFacts& facts = device::Current().Device();
  const glm::ivec2 screen = device::Current().ScreenSize();
  // Blank lines leave the player room to write above the block of facts.
  std::string body(10, '\n');
  body += "Please don't delete the important info below!\n";
  body += fmt::format("Version:{}\nModel:{}\n", facts.operatingSystem, facts.model);
  body += fmt::format("Resolution:{} * {}\nApp Version:{}\n", screen.x, screen.y, facts.appVersion);
  // For example, "Info:12-340-5-8-3" is shown level 12, 340 coins, 5 interstitials, 8 rewarded ads
  // and 3 active days.
  body += fmt::format("Info:{}-{}-{}-{}-{}\n", GameData::Level_Show(), GameData::Coin(), GameData::InnerADCount(),
                      GameData::RewardADCount(), GameData::ActiveDays());
  Tools::TookitManager::Contact("Game Support (Quillon)", body);
}

}  // namespace quillon
