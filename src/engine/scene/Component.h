#pragma once

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/task/Task.h"

namespace quillon {

class Node;

/// A piece of behaviour on a node.
///
/// It is created, then enabled, when its node first becomes active, which is after its builder has filled it; all
/// components that become active together are created before any of them is enabled. Do nothing in a constructor.
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }
  /// Removes this component alone, at the end of the tick.
  void DestroyComponent();

  /// Runs the task at once up to its first wait. It ends when the node is deactivated or destroyed; on an inactive
  /// node it never starts.
  TaskHandle Start(Task task);
  void StopAllTasks() { ++taskEpoch_; }
  /// Calls `step` in the tween pass once the seconds have passed, on an inactive node too, unless this is gone.
  void After(double seconds, std::function<void()> step);

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnFrame`.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  /// Only for a component that was created. Everything that dies with it still exists.
  virtual void OnDestroy() {}
  virtual void OnScreenResize() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class ComponentList;
  friend class Engine;
  friend class Node;
  friend class Scheduler;

  // A component that does not override these two is not asked again, so idle components cost nothing.
  virtual void OnFrame() { wantsFrame_ = false; }
  virtual void OnPhysicsStep() { wantsPhysicsStep_ = false; }

  bool ShouldBeLive() const;
  void Create();
  void UpdateLiveness();
  void Retire();

  Node* node_ = nullptr;
  std::uint32_t taskEpoch_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool retired_ = false;
  bool wantsFirstFrame_ = true;
  bool wantsFrame_ = true;
  bool wantsPhysicsStep_ = true;
  std::uint8_t listed_ = 0;
};

}  // namespace quillon
