/*
 * Keeps the lasting state, pointer and held, in resting_ and starts each new frame as a copy of
 * it; flags such as pressed are set only on the copy, so they last one tick. Next hands frames out
 * oldest first.
 */
#include "engine/platform/InputQueue.h"

namespace quillon {

void InputQueue::Press(glm::vec2 pointer) {
  if (resting_.held) return;
  resting_.pointer = pointer;
  resting_.held = true;
  Append().pressed = true;
}

void InputQueue::Move(glm::vec2 pointer) {
  if (pointer == resting_.pointer) return;
  InputFrame& frame = Motion();
  frame.pointer = resting_.pointer = pointer;
  frame.moved = true;
}

void InputQueue::Release(glm::vec2 pointer) {
  if (!resting_.held) return;
  // The end of the drag must be queued while held is still true, ahead of the release frame.
  Move(pointer);
  resting_.held = false;
  Append().released = true;
}

void InputQueue::Wheel(float notches) { Motion().wheel += notches; }

InputFrame InputQueue::Next() {
  if (frames_.empty()) return resting_;
  InputFrame frame = std::move(frames_.front());
  frames_.pop_front();
  return frame;
}

InputFrame& InputQueue::Append() { return frames_.emplace_back(resting_); }

InputFrame& InputQueue::Motion() {
  // A press or a release must stay where it happened.
  const bool joins = !frames_.empty() && !frames_.back().pressed && !frames_.back().released;
  return joins ? frames_.back() : Append();
}

}  // namespace quillon
