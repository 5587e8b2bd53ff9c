/*
 * Scrolls a ScrollRect with tasks that run on the view itself. Both public ScrollToItem overloads
 * go through Run, which first stops the view's tasks: one steps vertically from wherever the view
 * is, the other glides between two fixed ends. The remaining functions answer layout questions for
 * one axis, the horizontal one winning where a view has both.
 */
#include "screens/widgets/scroll/ScrollRectExtensions.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace quillon::ScrollRectExtensions {
namespace {

constexpr int kHorizontal = 0, kVertical = 1;

float LayoutLength(const ScrollRect& view, Vec2 LayoutGroup::*length) {
  const auto* layout = view.content->Get<LayoutGroup>();
  if (!layout || !(view.horizontal || view.vertical)) return 0;
  return (layout->*length)[view.horizontal ? kHorizontal : kVertical];
}

// A layout group has already counted its padding and spacing into the content's size.
float CalculatePosition(const ScrollRect& view, int axis, float position) {
  return view.ScrollableSize()[axis] > 0 ? position : view.NormalizedPosition()[axis];
}

Task StepTo(Ref<ScrollRect> view, float target, float duration) {
  constexpr int kSteps = 20;
  // From 1 to 0 each step is -0.05. It is added to the position of the moment, so movement from
  // elsewhere during the scroll shifts the end as well.
  const float step = (target - view->VerticalNormalizedPosition()) / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    view->SetVerticalNormalizedPosition(view->VerticalNormalizedPosition() + step);
    co_await Seconds(duration / kSteps);
  }
}

Task GlideTo(Ref<ScrollRect> view, float position, float duration) {
  co_await NextPhysicsStep();
  // Read after the wait, so that the glide begins where the view stands by then.
  const Vec2 start = view->NormalizedPosition();
  Vec2 target = start;
  if (view->horizontal) {
    target.x = CalculateHorizontalPosition(*view, position);
  } else if (view->vertical) {
    target.y = CalculateVerticalPosition(*view, position);
  }
  const int ticks = TicksFor(duration);
  for (int tick = 0; tick < ticks; ++tick) {
    view->SetNormalizedPosition(glm::mix(start, target, static_cast<float>(tick) / static_cast<float>(ticks)));
    co_await NextFrame();
  }
  // The loop stops one tick short: with 10 ticks its last share is 0.9. This line lands on the
  // target, and does all the work when there are no ticks.
  view->SetNormalizedPosition(target);
}

void Run(ScrollRect& view, Task scroll) {
  // This stops every task on the view, not just scrolls, and does so even if there is nothing to
  // scroll.
  view.StopAllTasks();
  if (view.ScrollableSize() != Vec2(0)) view.Start(std::move(scroll));
}

}  // namespace

void ScrollToItem(ScrollRect& scrollView, float targetPosition, float duration) {
  Run(scrollView, StepTo(scrollView, targetPosition, duration));
}

void ScrollToItem(ScrollRect& scrollView, int itemIndex, int itemsCount, float duration) {
  // A single item would make the division below 0 / 0. With five items, index 1 lies at 1 / 4 =
  // 0.25.
  if (itemsCount < 2) return;
  Run(scrollView, GlideTo(scrollView, static_cast<float>(itemIndex) / static_cast<float>(itemsCount - 1), duration));
}

float CalculateHorizontalPosition(const ScrollRect& scrollView, float position) {
  return CalculatePosition(scrollView, kHorizontal, position);
}

float CalculateVerticalPosition(const ScrollRect& scrollView, float position) {
  return CalculatePosition(scrollView, kVertical, position);
}

float padding(const ScrollRect& scrollView) { return LayoutLength(scrollView, &LayoutGroup::padding); }
float spacing(const ScrollRect& scrollView) { return LayoutLength(scrollView, &LayoutGroup::spacing); }

}  // namespace quillon::ScrollRectExtensions
