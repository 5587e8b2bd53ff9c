/*
 * Builds one tween sequence from a list of turns and plays it after an optional delay, on enabling
 * or on the first frame. Each Play kills the sequence before it, and disabling stops both the
 * waiting task and the sequence.
 */
#include "screens/menus/GUIRotateSeqenceAnimation.h"

#include "engine/scene/Node.h"

namespace quillon {

void GUIRotateSeqenceAnimation::OnEnable() {
  if (PlayOnEnable) waiting_ = Start(PlayAfterDelay());
}

void GUIRotateSeqenceAnimation::OnFirstFrame() {
  // PlayOnEnable takes precedence, so that with both flags set the first start is not doubled.
  if (PlayOnStart && !PlayOnEnable) waiting_ = Start(PlayAfterDelay());
}

void GUIRotateSeqenceAnimation::OnDisable() {
  waiting_.Stop();
  sequence_.Kill();
  if (startFromZero) node().SetEuler(Vec3(0));
}

Task GUIRotateSeqenceAnimation::PlayAfterDelay() {
  if (delay > 0) co_await Seconds(delay);
  Play();
}

void GUIRotateSeqenceAnimation::Play() {
  sequence_.Kill();
  sequence_ = Sequence(this);
  for (const GUIRotate& step : allSequence) sequence_.Append(Turn(step));
  if (isLoop) sequence_.AppendInterval(interval).SetLoops(loops, loopType);
  if (finishToCompleteRotate) sequence_.OnComplete(this, [this] { Turn(completeSequence); });
}

void GUIRotateSeqenceAnimation::Stop(std::function<void()> action) {
  // Without an active sequence `action` is not called.
  if (sequence_.IsActive()) sequence_.OnKill(this, std::move(action)).Kill(true);
}

Tween GUIRotateSeqenceAnimation::Turn(const GUIRotate& step) {
  Tween turn = tween::Rotate(node(), step.rotateValue, step.duration, step.rotateMode);
  return step.useEase ? turn.SetEase(step.ease) : turn.SetEase(step.curve);
}

}  // namespace quillon
