/*
 * Measures the active children into rows, sizes the node to fit them, then places them from the
 * top down.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace quillon {

void LayoutGroup::Arrange() {
  items_.clear();
  rows_.clear();
  for (const auto& child : node().Children()) {
    if (!child->IsActive()) continue;
    // Starting at minus one gap offsets the gap that comes with each child: widths 10 and 20 with
    // spacing 5 give -5 + 15 + 25 = 35. The column count must not be 0.
    if (items_.size() % columns == 0) rows_.push_back({items_.size(), 0, {-spacing.x, 0}});
    items_.push_back(child.get());
    Row& row = rows_.back();
    row.end = items_.size();
    row.size = {row.size.x + spacing.x + child->Size().x, std::max(row.size.y, child->Size().y)};
  }

  Vec2 extent{0, rows_.empty() ? 0 : -spacing.y};
  for (const Row& row : rows_) extent = {std::max(extent.x, row.size.x), extent.y + spacing.y + row.size.y};
  if (const Vec2 size = extent + 2.0f * padding; size != node().Size()) node().SetSize(size);

  const Rect area = node().LocalRect();
  float top = area.max.y - padding.y;
  for (const Row& row : rows_) {
    float left = columns == 1 ? area.Center().x - row.size.x / 2 : area.min.x + padding.x;
    for (std::size_t i = row.first; i < row.end; ++i) {
      Node& item = *items_[i];
      const Vec2 middle{left + item.Size().x / 2, top - row.size.y / 2};
      // The item's rectangle need not be centred on its origin, so the centre's offset is taken
      // off.
      const Vec3 place{middle - item.LocalRect().Center(), 0};
      if (place != item.LocalPosition()) item.SetLocalPosition(place);
      left += item.Size().x + spacing.x;
    }
    top -= row.size.y + spacing.y;
  }
}

}  // namespace quillon
