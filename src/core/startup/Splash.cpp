/*
 * Runs the start-up calls in the first frame, requests the next scene there, and lets two tasks go
 * on: one fills the progress bar, the other renders boards ahead through an optional hook. The
 * requested scene is entered only when the bar task ends with JumpAsync, so the bar's pace, not
 * the loading, decides when the jump is asked for.
 */
#include "core/startup/Splash.h"

#include <algorithm>
#include <cstdlib>

#include "core/Device.h"
#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "core/analytics/ReportManager.h"
#include "core/app/ApplicationManager.h"
#include "core/app/SceneManager.h"
#include "core/language/LanguageService.h"
#include "core/sound/SoundManager.h"
#include "core/startup/ShaderUI.h"
#include "core/startup/Strategy.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"

namespace quillon {
namespace {

/// A new player goes straight into play, and first sees the home screen at this shown level.
constexpr int kFirstHomeLevel = 4;

}  // namespace

void Splash::OnCreate() {
  // The key's presence marks a launch that is not the first, so the version and the test group are
  // set once. strtof stops at a second dot: "1.2.3" is stored as 1.2.
  if (Preferences& prefs = device::Prefs(); !prefs.HasKey("FirstInstall")) {
    prefs.SetInt("FirstInstall", 1);
    prefs.SetFloat("InstallVersion", std::strtof(device::Current().Device().appVersion.c_str(), nullptr));
    Strategy::FirstInstallInit();
  }
  GameData::theLastScene = "Splash";
}

void Splash::OnFirstFrame() {
  // Must be read before RunProgressBar starts, since FillBar resizes the bar as a share of this
  // width.
  barWidth_ = bar->Size().x;
  GameData::SetIntoCount(GameData::IntoCount() + 1);
  ShareClass::onInit();
  ShaderUI::Load();
  GameData::isAnim_Cutscence = false;
  GameData::RewindLevel();
  HoldNextScene();
  GameData::ActiveDaysAdd();
  Log::Debug("累计登录天数ActiveDays{}", GameData::ActiveDays());
  ReportManager::Instance().InitializeAnalytics();
  GameData::SetSplashTime(GameData::SplashTime() + 1);
  GameData::Instance().Init();
  AdManager::Instance()->Init();
  Start(RunProgressBar());
  Start(PreRenderBoards());
  After(0.1, [this] { SetScreenSize(); });
  ApplicationManager::Instance()->PingGoogle();
  isReady = true;
}

void Splash::SetScreenSize() { ShareClass::screenSize = screen->Size(); }

void Splash::HoldNextScene() {
  const bool straightToPlay = GameData::Level_Show() < kFirstHomeLevel;
  // At shown level 3 the play scene is next and needs its stage; at 4 the home screen is, and the
  // stage is left unset here.
  if (straightToPlay) GameHooks::stageInPlay = GameData::Level();
  SceneManager::LoadSceneAsync(straightToPlay ? "Game" : "Home");
}

Task Splash::PreRenderBoards() {
  co_await Seconds(0.02);
  if (!GameHooks::preRenderStage || GameData::Level() > GameData::kLastStage) co_return;
  // Each shown level stands for two stages. Level 3 gives 5, so stages 4 and 5 are rendered; level
  // 4 gives 7, and only stage 7 is.
  const int secondStage = GameData::Level_Show() * 2 - 1;
  if (GameData::Level_Show() < kFirstHomeLevel) co_await GameHooks::preRenderStage(secondStage - 1);
  co_await GameHooks::preRenderStage(secondStage);
}

Task Splash::RunProgressBar() {
  const std::string caption = Localized("loading");
  // Six full turns in ten seconds. The bar's waits add up to only about 1.2 seconds, so the Kill
  // below is what ends the spin.
  tween::LocalRotate(screw_bar, {0, 0, -2160}, 10, RotateMode::Beyond360);
  co_await FillBar(caption, 0.6f, 0.02f, 0.02);
  co_await Seconds(0.5);
  co_await FillBar(caption, 1, 0.06f, 0.01);
  tween::Kill(screw_bar);
  SoundManager::Instance()->PlayBGM();
  SceneManager::JumpAsync();
}

// The caption is taken by value, so the coroutine owns it across its suspensions.
Task Splash::FillBar(std::string caption, float upTo, float step, double secondsPerStep) {
  while (process_ < upTo) {
    // The progress carries over from one call to the next. The cap matters at the end: 0.96 plus
    // 0.06 would show 102%.
    process_ = std::min(process_ + step, 1.0f);
    bar->SetSize({process_ * barWidth_, bar->Size().y});
    progressText->text = fmt::format("{}...{}%", caption, static_cast<int>(process_ * 100));
    co_await Seconds(secondsPerStep);
  }
}

}  // namespace quillon
