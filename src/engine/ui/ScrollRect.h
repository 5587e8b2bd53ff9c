#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

namespace quillon {

/// Scrolls `content`, a child of its node, within the node's rectangle: by drag, with inertia and an elastic edge,
/// and by the wheel. Clipping, and a graphic to catch the finger, are up to the builder.
class ScrollRect : public Component, public DragHandler {
 public:
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  /// Called in any frame in which the content has moved, whatever moved it.
  Action onValueChanged;

  /// (0, 0) shows the content's lower left end and (1, 1) its upper right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
  /// How much larger the content is than the view, never below 0.
  Vec2 ScrollableSize() const;
  void StopMovement() { velocity_ = {0, 0}; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void OnFrame() override;
  void Glide();
  void SetNormalized(int axis, float position);
  /// The anchored positions that the content can rest at.
  Rect Travel() const;
  Vec2 Axes() const { return {horizontal, vertical}; }

  bool dragging_ = false;
  Vec2 grabOffset_{0};
  Vec2 velocity_{0};
  Vec2 lastPosition_{0};
};

}  // namespace quillon
