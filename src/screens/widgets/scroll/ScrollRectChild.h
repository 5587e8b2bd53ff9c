#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace quillon {

class ScrollRect;

/// For a scroll view inside another: hands the drags that begin across its own direction on to the outer view.
class ScrollRectChild : public Component, public DragHandler {
 public:
  enum class Direction { Horizontal, Vertical };

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  bool PassesOn() const { return parent_ && direction_ != beginDragDirection_; }

  Ref<ScrollRect> parent_;
  Direction direction_ = Direction::Horizontal;
  /// Before the first drag it is the wheel's direction.
  Direction beginDragDirection_ = Direction::Vertical;
};

}  // namespace quillon
