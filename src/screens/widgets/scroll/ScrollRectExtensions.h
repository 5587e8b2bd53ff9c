#pragma once

#include "engine/scene/Math.h"

namespace quillon {

class ScrollRect;

/// Scrolls a view over time. A new scroll replaces the one under way; a view with nothing to scroll is left alone.
namespace ScrollRectExtensions {

/// To a vertical normalised position, in twenty equal steps of at least a frame each.
void ScrollToItem(ScrollRect& scrollView, float targetPosition, float duration);
/// Along the view's axis, to the normalised position of an item among evenly spaced ones.
void ScrollToItem(ScrollRect& scrollView, int itemIndex, int itemsCount, float duration);

/// The given normalised position, or the present one if the view has no length to scroll that way.
float CalculateHorizontalPosition(const ScrollRect& scrollView, float position);
float CalculateVerticalPosition(const ScrollRect& scrollView, float position);

/// Of the content's layout group, along the view's axis; 0 without a group or an axis.
float padding(const ScrollRect& scrollView);
float spacing(const ScrollRect& scrollView);

}  // namespace ScrollRectExtensions
}  // namespace quillon
