/*
 * Relays pointer events to the nearest outer ScrollRect. The direction is settled once, as a drag
 * begins, so the outer view gets either the whole drag or none of it.
 */
#include "screens/widgets/scroll/ScrollRectChild.h"

#include <cmath>

#include "engine/ui/ScrollRect.h"

namespace quillon {

void ScrollRectChild::OnCreate() {
  const Ref<ScrollRect> self = node().Get<ScrollRect>();
  // The search begins at the parent, since from this node it could find the view's own ScrollRect.
  if (node().Parent()) parent_ = node().Parent()->GetInParents<ScrollRect>();
  direction_ = self->horizontal ? Direction::Horizontal : Direction::Vertical;
}

void ScrollRectChild::OnBeginDrag(const PointerEvent& event) {
  beginDragDirection_ = std::abs(event.delta.x) > std::abs(event.delta.y) ? Direction::Horizontal : Direction::Vertical;
  if (PassesOn()) parent_->OnBeginDrag(event);
}

void ScrollRectChild::OnDrag(const PointerEvent& event) {
  if (PassesOn()) parent_->OnDrag(event);
}

void ScrollRectChild::OnEndDrag(const PointerEvent& event) {
  if (PassesOn()) parent_->OnEndDrag(event);
}

void ScrollRectChild::OnScroll(const PointerEvent& event) {
  if (PassesOn()) parent_->OnScroll(event);
}

}  // namespace quillon
