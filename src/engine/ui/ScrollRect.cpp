/*
 * Scrolls by setting the content's anchored position, always measured against the range from
 * Travel. Drags and the wheel set it directly. OnFrame then either measures the speed of a drag in
 * progress or, with no drag, lets Glide spend that speed and pull the content back inside the
 * range.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/ui/Button.h"

namespace quillon {
namespace {

constexpr float kGlideKeptPerTick = 0.967f;
constexpr float kSpringBackPerTick = 0.2f;
// The share of the finger's way past the edge that the content follows: 100 units beyond move it
// 35.
constexpr float kOverdrag = 0.35f;
// Decay by a factor alone would creep on for a long time, so slower speeds count as 0.
constexpr float kRestSpeed = 5;
constexpr float kUnitsPerNotch = 160;

}  // namespace

Vec2 ScrollRect::ScrollableSize() const { return glm::max(content->Size() - node().Size(), 0.0f); }

// Content smaller than the view rests where its pivot says: a list with the pivot on top hangs from the top.
Rect ScrollRect::Travel() const {
  const Vec2 spare = glm::max(node().Size() - content->Size(), 0.0f);
  // With a view 600 high, content 400 high and the pivot on top, spare is 200. Lowering the
  // content's corner by 200 raises the rest position by as much, so the tops meet.
  const Vec2 contentMin = Vec2(content->LocalPosition()) + content->LocalRect().min - spare * content->Pivot();
  const Vec2 max = content->AnchoredPosition() + node().LocalRect().min - contentMin;
  // At max the lower left corners meet, at min the upper right ones. Content that fits has one
  // rest position, min equal to max.
  return {max - ScrollableSize(), max};
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Vec2 hidden = Travel().max - content->AnchoredPosition();
  const Vec2 size = ScrollableSize();
  // An axis with nothing to scroll reports its left or top end instead of dividing by 0.
  return {size.x > 0 ? hidden.x / size.x : 0, size.y > 0 ? hidden.y / size.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  if (horizontal) SetNormalized(0, position.x);
  if (vertical) SetNormalized(1, position.y);
}

void ScrollRect::SetNormalized(int axis, float position) {
  Vec2 anchored = content->AnchoredPosition();
  anchored[axis] = Travel().max[axis] - position * ScrollableSize()[axis];
  content->SetAnchoredPosition(anchored);
  velocity_[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  dragging_ = GroupsAllowInteraction(node());
  // Keeps the grabbed point of the content under the finger, wherever the drag began.
  grabOffset_ = content->AnchoredPosition() - Vec2(node().ToLocal(event.world));
  StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 wanted = Vec2(node().ToLocal(event.world)) + grabOffset_;
  const Rect travel = Travel();
  const Vec2 position = glm::mix(glm::clamp(wanted, travel.min, travel.max), wanted, kOverdrag);
  // Axes holds 1 or 0 per axis, so an axis that is switched off keeps its position.
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, Axes()));
}

void ScrollRect::OnScroll(const PointerEvent& event) {
  if (!GroupsAllowInteraction(node())) return;
  const Rect travel = Travel();
  const Vec2 now = content->AnchoredPosition();
  const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.wheel * kUnitsPerNotch;
  content->SetAnchoredPosition(glm::mix(now, glm::clamp(now + step, travel.min, travel.max), Axes()));
  StopMovement();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollRect::OnFrame() {
  if (dragging_) {
    // Smoothed over several ticks, so one uneven frame does not decide the glide, and a finger
    // held still lets the speed die away. It needs lastPosition_ from the previous frame, which is
    // replaced below.
    velocity_ = glm::mix(velocity_, (content->AnchoredPosition() - lastPosition_) / kTickSeconds, 0.3f);
  } else {
    Glide();
  }
  if (std::exchange(lastPosition_, content->AnchoredPosition()) != content->AnchoredPosition()) onValueChanged();
}

void ScrollRect::Glide() {
  const Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    const float beyond = position[axis] - glm::clamp(position[axis], travel.min[axis], travel.max[axis]);
    velocity_[axis] *= beyond == 0 ? kGlideKeptPerTick : 0.5f;
    if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
    // Each tick takes back a fifth of the excess, 100 to 80 to 64 apart from any speed left, and
    // the last half unit at once, since fifths alone would never arrive.
    position[axis] += velocity_[axis] * kTickSeconds - (std::abs(beyond) < 0.5f ? beyond : beyond * kSpringBackPerTick);
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

}  // namespace quillon
