/*
 * Carries a component through creation, enabling, disabling and retirement, each callback run
 * through Engine::Guard. Liveness is worked out anew from the flags and the node, and a callback
 * runs only when it changes.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tween.h"

namespace quillon {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateLiveness();
}

void Component::DestroyComponent() { Engine::Current().doomedComponents_.emplace_back(this); }

TaskHandle Component::Start(Task task) {
  if (retired_ || !node_->IsActiveInHierarchy()) return {};
  return Engine::Current().scheduler().Start(*this, std::move(task));
}

void Component::After(double seconds, std::function<void()> step) {
  tween::Wait(this, seconds).OnComplete(this, std::move(step));
}

bool Component::ShouldBeLive() const { return created_ && enabled_ && !retired_ && node_->IsActiveInHierarchy(); }

void Component::Create() {
  if (created_ || retired_ || !node_->IsActiveInHierarchy()) return;
  created_ = true;
  Engine::Guard([this] { OnCreate(); });
}

void Component::UpdateLiveness() {
  if (live_ == ShouldBeLive()) return;
  // Flipped before the callback, so a callback that leads back here finds the new state and is not
  // run twice.
  live_ = !live_;
  if (live_) Engine::Current().Enlist(*this);
  Engine::Guard([this] { live_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  StopAllTasks();
  // With `retired_` set this can only disable, so OnDisable comes before OnDestroy.
  UpdateLiveness();
  if (created_) Engine::Guard([this] { OnDestroy(); });
}

}  // namespace quillon
