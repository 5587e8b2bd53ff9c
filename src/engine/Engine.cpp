/*
 * Drives one run of the game through a tick of fixed order: input, ads, pointer, physics, first
 * frames, frames, tweens, end of frame. Destruction and scene changes are only requested during
 * these steps and carried out after them, so callbacks don't lose the scene under their feet.
 * Callbacks into components go through Guard, which turns an exception into a counted error and
 * lets the rest of the tick go on.
 */
#include "engine/Engine.h"

#include <malloc.h>

#include <stdexcept>

#include "engine/platform/AdService.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/PointerRouter.h"

namespace quillon {
namespace {

std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

/// Pictures of megabytes are read on other threads and freed on this one. With a heap for each thread, as the C
/// library keeps by default, what one thread frees another cannot reuse, and the process grows by a heap's worth of
/// pictures for every thread that ever read one. One heap serves them all.
constexpr int kHeaps = 1;

}  // namespace

Engine::Engine(Platform& platform)
    : platform_(platform),
      camera_(platform.ScreenSize()),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<TweenRunner>()),
      pointer_(std::make_unique<PointerRouter>()),
      root_(new Node("Root", nullptr)),
      scene_(&root_->Child()),
      persistent_(&root_->Child("Persistent")) {
  if (current_) throw std::logic_error("only one engine can run at a time");
  current_ = this;
  mallopt(M_ARENA_MAX, kHeaps);
}

Engine::~Engine() {
  // Components hear of the end while the whole tree still stands. Clearing current_ comes last,
  // because Guard reports errors through Current().
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
  root_->DestroyNow();
  scheduler_->Clear();
  tweens_->Clear();
  root_.reset();
  simulation_.reset();
  platform_.Prefs().Commit();
  detail::ResetRunState();
  current_ = nullptr;
}

void Engine::Tick() {
  platform_.AdvanceTick();
  ReadInput();
  // Behind an ad the tick count stands still, and game time with it.
  if (StepAds()) return;
  ++tick_;
  Guard([this] { pointer_->Route(input_); });

  physicsStep_.ForEach([](Component& component) {
    // A component gets no physics step before its OnFirstFrame has run.
    if (!component.wantsFirstFrame_) Guard([&] { component.OnPhysicsStep(); });
  });
  if (simulation_) {
    simulation_->Step();
    Guard([this] { simulation_->DispatchContacts(); });
  }
  scheduler_->Resume(Phase::kPhysicsStep);

  firstFrame_.ForEach([this](Component& component) { RunFirstFrame(component); });
  frame_.ForEach([this](Component& component) {
    // Catches a component that the pass above did not reach, so OnFirstFrame still comes before
    // its first OnFrame.
    RunFirstFrame(component);
    if (component.live_) Guard([&] { component.OnFrame(); });
  });
  scheduler_->Resume(Phase::kFrame);
  tweens_->Advance();
  scheduler_->Resume(Phase::kEndOfFrame);

  DestroyDoomed();
  if (nextScene_) ChangeScene();
  // Comes after destruction and the scene change, so preferences written by their callbacks are
  // committed in the same tick.
  platform_.Prefs().Commit();
}

void Engine::NotifyPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::LoadScene(const std::string& name) {
  // Looks the scene up now, so that an unknown name throws at the caller and leaves any earlier
  // request in place.
  templates_.Get(ScenePath(name));
  nextScene_ = name;
}

// The name is not looked up until ActivateHeldScene passes it to LoadScene.
void Engine::LoadSceneHeld(const std::string& name) { heldScene_ = name; }

void Engine::ActivateHeldScene() {
  if (heldScene_) LoadScene(*std::exchange(heldScene_, std::nullopt));
}

void Engine::ReportError(const std::string& message) {
  Log::Error("{}", message);
  lastError_ = message;
  ++errorCount_;
}

void Engine::Report(const std::string& message) {
  IsRunning() ? Current().ReportError(message) : Log::Error("{}", message);
}

void Engine::Enlist(Component& component) {
  firstFrame_.Add(component);
  frame_.Add(component);
  physicsStep_.Add(component);
}

void Engine::ReadInput() {
  input_ = platform_.NextInput();
  if (const Vec2 size = platform_.ScreenSize(); size != camera_.ScreenSize()) {
    Log::Debug("The screen is now {}x{}", size.x, size.y);
    camera_.SetScreenSize(size);
    Broadcast([](Component& component) { component.OnScreenResize(); });
  }
}

bool Engine::StepAds() {
  AdService* ads = platform_.Ads();
  if (!ads) return false;
  const bool covered = ads->CoversGame();
  // True only when the cover comes or goes, so the pause and its end are each told once.
  if (std::exchange(behindAd_, covered) != covered) {
    pointer_->Cancel();
    NotifyPause(covered);
  }
  Guard([&] { ads->Step(input_); });
  // Tick returns early when covered, so what the ad's callbacks doomed has to be destroyed here.
  if (covered) DestroyDoomed();
  return covered;
}

void Engine::RunFirstFrame(Component& component) {
  // The flag falls before the call, so an OnFirstFrame that throws is not run again.
  if (std::exchange(component.wantsFirstFrame_, false)) Guard([&] { component.OnFirstFrame(); });
}

void Engine::Broadcast(const std::function<void(Component&)>& tell) {
  for (Component* component : root_->GetAllInChildren<Component>()) {
    if (component->created_) Guard([&] { tell(*component); });
  }
}

// One object's end may doom others.
void Engine::DestroyDoomed() {
  // Each batch is taken out of its list before it is destroyed. Whatever its end dooms lands in
  // the emptied list and waits for the next round, instead of changing the list being walked.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    for (const auto& component : std::exchange(doomedComponents_, {})) {
      if (component) component->node().RemoveNow(*component);
    }
    for (const auto& node : std::exchange(doomedNodes_, {})) {
      if (node) node->DestroyNow();
    }
  }
}

void Engine::ChangeScene() {
  // Emptied first, so a LoadScene call made while the new scene is built survives and takes effect
  // at the end of the next tick.
  const std::string name = *std::exchange(nextScene_, std::nullopt);
  scene_->DestroyNow();
  scene_ = &root_->Child(name);
  // Puts the scene ahead of Persistent among the root's children.
  scene_->SetSiblingIndex(0);
  // Clears what the old scene's end doomed before the new one is built.
  DestroyDoomed();
  camera_.SetOrthographicSize(camera_.DefaultSize());
  Guard([&] { scene_->Build(name, templates_.Get(ScenePath(name))); });
  // The scene is drawn before its first tick, and by then it must have put up its cover and its texts.
  firstFrame_.ForEach([this](Component& component) { RunFirstFrame(component); });
}

}  // namespace quillon
