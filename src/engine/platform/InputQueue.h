#pragma once

#include <deque>
#include <string_view>

#include "engine/platform/InputFrame.h"

namespace quillon {

/// Turns input events into frames. Each press, release and key gets a tick of its own, so none is lost or reordered.
class InputQueue {
 public:
  void Press(glm::vec2 pointer);
  /// Joins the movement that is already waiting, so a fast mouse builds no backlog.
  void Move(glm::vec2 pointer);
  void Release(glm::vec2 pointer);
  void Wheel(float notches);
  void Back() { Append().back = true; }
  void Backspace() { Append().backspace = true; }
  void Enter() { Append().enter = true; }
  void Type(std::string_view text) { Append().text = text; }

  bool Empty() const { return frames_.empty(); }
  /// The next waiting frame, or one in which nothing changes.
  InputFrame Next();

 private:
  InputFrame& Append();
  InputFrame& Motion();

  std::deque<InputFrame> frames_;
  InputFrame resting_;  ///< The finger after the last event.
};

}  // namespace quillon
