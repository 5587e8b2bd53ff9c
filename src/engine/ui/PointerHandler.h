#pragma once

#include "engine/scene/Math.h"

namespace quillon {

struct PointerEvent {
  /// In pixels from the lower left.
  Vec2 position{0};
  /// Pixels moved since the last event; for the start of a drag, since the press.
  Vec2 delta{0};
  Vec3 world{0};
  float wheel = 0;
};

/// For components that answer taps. A tap goes to all of them on the nearest node, from the graphic it hit upwards,
/// that has any.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when the press turns into a drag of something else.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Pressed and released on the same node.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// For components that answer drags and the wheel; they are found in the same way.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace quillon
