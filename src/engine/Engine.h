#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/InputFrame.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Templates.h"

namespace quillon {

class Platform;
class PointerRouter;
class Scheduler;
class TweenRunner;

/// What the tick needs of the physics world.
class Simulation {
 public:
  virtual ~Simulation() = default;
  virtual void Step() = 0;
  virtual void DispatchContacts() = 0;
};

/// One run of the game: the scene graph and the fixed tick that drives it. There is one at a time.
class Engine {
 public:
  explicit Engine(Platform& platform);
  /// Quits: tells every component, destroys everything, commits the preferences and resets the `PerRun` statics.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current() { return *current_; }
  static bool IsRunning() { return current_ != nullptr; }

  /// Advances the game by 1/60 s.
  void Tick();
  std::int64_t TickCount() const { return tick_; }
  /// Seconds of game time since the start.
  double Time() const { return static_cast<double>(tick_) / kTicksPerSecond; }
  /// Tells the components that the application went to the background or came back.
  void NotifyPause(bool paused);

  Platform& platform() const { return platform_; }
  const InputFrame& input() const { return input_; }
  Camera& camera() { return camera_; }
  const Camera& camera() const { return camera_; }
  Templates& templates() { return templates_; }
  Scheduler& scheduler() { return *scheduler_; }
  TweenRunner& tweens() { return *tweens_; }
  PointerRouter& pointer() { return *pointer_; }
  /// The physics world, made on first use.
  template <class World>
  World& simulation() {
    if (!simulation_) simulation_ = std::make_unique<World>();
    return static_cast<World&>(*simulation_);
  }

  /// The parent of the scene and of everything that outlives it.
  Node& root() const { return *root_; }
  /// Objects below this node end with the scene.
  Node& scene() const { return *scene_; }
  /// Objects below this node survive scene changes.
  Node& persistent() const { return *persistent_; }
  const std::string& SceneName() const { return scene_->name; }
  /// Replaces the scene at the end of this tick; the last request of a tick holds. Throws if there is no such scene.
  void LoadScene(const std::string& name);
  /// Chooses the next scene, but holds it back until `ActivateHeldScene`.
  void LoadSceneHeld(const std::string& name);
  void ActivateHeldScene();
  bool IsSceneChangePending() const { return nextScene_.has_value(); }

  /// Runs a callback; an exception from it is logged and counted, and goes no further.
  template <class Body>
  static void Guard(Body&& body) {
    try {
      body();
    } catch (const std::exception& error) {
      Current().ReportError(error.what());
    }
  }
  void ReportError(const std::string& message);
  /// `ReportError` on the running engine; only logged when none runs.
  static void Report(const std::string& message);
  int ErrorCount() const { return errorCount_; }
  const std::string& LastError() const { return lastError_; }

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void ReadInput();
  /// True when an ad covers the game, which then sits this tick out.
  bool StepAds();
  void RunFirstFrame(Component& component);
  void Broadcast(const std::function<void(Component&)>& tell);
  void DestroyDoomed();
  void ChangeScene();

  inline static Engine* current_ = nullptr;

  Platform& platform_;
  InputFrame input_;
  Camera camera_;
  Templates templates_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<PointerRouter> pointer_;
  std::unique_ptr<Simulation> simulation_;

  std::unique_ptr<Node> root_;
  Node* scene_;
  Node* persistent_;
  std::optional<std::string> nextScene_;
  std::optional<std::string> heldScene_;

  ComponentList firstFrame_{1, &Component::wantsFirstFrame_};
  ComponentList frame_{2, &Component::wantsFrame_};
  ComponentList physicsStep_{4, &Component::wantsPhysicsStep_};
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;

  std::int64_t tick_ = 0;
  bool behindAd_ = false;
  int errorCount_ = 0;
  std::string lastError_;
};

}  // namespace quillon
