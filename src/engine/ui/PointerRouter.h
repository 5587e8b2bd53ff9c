#pragma once

#include <vector>

#include "engine/platform/InputFrame.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

namespace quillon {

class Button;

/// Turns the finger's frames into presses, clicks, drags and scrolls for whatever is in front under it.
class PointerRouter {
 public:
  void Route(const InputFrame& input);
  /// Lets go of the press in hand without a click, as when something else takes over the screen.
  void Cancel();

  /// The node of the front-most graphic that catches taps at a world point, or none.
  static Node* HitTest(Vec2 world);
  /// The buttons that show on screen, front-most first.
  static std::vector<Button*> VisibleButtons();
  /// Those of them that a tap on their middle would set off.
  static std::vector<Button*> ReachableButtons();

 private:
  void Press(const PointerEvent& event);
  void Move(PointerEvent event);
  void Release(const PointerEvent& event);
  void LetGo(const PointerEvent& event);

  Ref<Node> pressed_;
  Ref<Node> dragged_;
  bool dragging_ = false;
  Vec2 pressedAt_{0};
  Vec2 lastPosition_{0};
};

}  // namespace quillon
