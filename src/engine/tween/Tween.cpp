/*
 * Configures and ends timelines through shared handles, and builds sequences by nesting timelines
 * in another one. Tweens made here come from Animate, which registers a timeline with the engine's
 * runner; the setters then write into it, so copies of a handle share the change. Insert marks a
 * timeline as adopted, and from then on the sequence seeks it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/TweenRunner.h"

namespace quillon {

Tween& Tween::SetEase(Ease ease, float overshoot) {
  timeline_->ease = ease;
  timeline_->overshoot = overshoot;
  // Show prefers a curve to the ease, so an earlier curve has to go for this call to count.
  timeline_->curve.reset();
  return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
  timeline_->curve = curve;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  timeline_->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  timeline_->loops = count < 0 ? kForever : std::max(count, 1);
  timeline_->loop = loop;
  return *this;
}

Tween& Tween::From() {
  if (!IsActive()) return *this;
  timeline_->reversed = true;
  // Taking the step now notes where the target stands before step(1) overwrites it; Seek keeps
  // this step when the delay ends.
  timeline_->step = timeline_->begin();
  timeline_->step(1);
  return *this;
}

Tween& Tween::OnStart(const Object* owner, std::function<void()> callback) {
  timeline_->onStart = {owner, std::move(callback)};
  return *this;
}

Tween& Tween::OnComplete(const Object* owner, std::function<void()> callback) {
  timeline_->onComplete = {owner, std::move(callback)};
  return *this;
}

Tween& Tween::OnKill(const Object* owner, std::function<void()> callback) {
  timeline_->onKill = {owner, std::move(callback)};
  return *this;
}

bool Tween::IsActive() const { return timeline_ && timeline_->IsActive(); }

void Tween::Kill(bool complete) {
  // A callback may assign to this very handle.
  if (const auto timeline = timeline_) timeline->Kill(complete);
}

Sequence::Sequence(const Object* target) : Tween(tween::Wait(target, 0)) { SetEase(Ease::Linear); }

// After appending 1 s and 2 s, joining 3 s starts at 1 and stretches the duration to 4, where the
// next Append begins.
Sequence& Sequence::Append(const Tween& tween) {
  timeline_->lastAppendedAt = timeline_->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(timeline_->lastAppendedAt, tween); }

Sequence& Sequence::Insert(double seconds, const Tween& tween) {
  tween.timeline_->adopted = true;
  timeline_->parts.push_back({seconds, tween.timeline_});
  // The length is read once, here, so the tween's delay and loops must be set before it is added.
  timeline_->duration = std::max(timeline_->duration, seconds + tween.timeline_->Length());
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) { return Append(tween::Wait(timeline_->target.Get(), seconds)); }

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  const Object* owner = timeline_->target.Get();
  // A wait of no length completes in the first seek that reaches its start.
  return Append(tween::Wait(owner, 0).OnComplete(owner, std::move(callback)));
}

namespace tween {

Tween Animate(const Object* target, double seconds, std::function<Step()> begin) {
  auto timeline = Engine::Current().tweens().Add(target, seconds);
  timeline->begin = std::move(begin);
  return Tween(std::move(timeline));
}

Tween Wait(const Object* target, double seconds) { return Animate(target, seconds, nullptr); }

void Kill(const Object* target, bool complete) { Engine::Current().tweens().Kill(target, complete); }

bool IsTweening(const Object* target) { return Engine::Current().tweens().IsTweening(target); }

}  // namespace tween
}  // namespace quillon
