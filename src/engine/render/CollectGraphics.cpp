/*
 * Flattens the node tree into one list of graphics, back to front. Collect walks down from the
 * root and hands each child a copy of the state, so a canvas, group, shift or clip reaches its own
 * node and the nodes below it but no sibling. The stable sort comes last and leaves graphics of
 * equal order as the walk found them, parents before children.
 */
#include "engine/render/CollectGraphics.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawShift.h"
#include "engine/scene/Canvas.h"

namespace quillon {
namespace {

void Inherit(const Component& component, PlacedGraphic& state) {
  if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
    if (canvas->overrideSorting) state.order = canvas->sortingOrder;
  } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
    state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    state.interactable &= group->interactable;
    state.blocksRaycasts &= group->blocksRaycasts;
  } else if (const auto* shift = dynamic_cast<const DrawShift*>(&component)) {
    state.shift += shift->offset;
  } else if (dynamic_cast<const RectClip*>(&component)) {
    const Rect rect = component.node().WorldRect();
    // Nested clips shrink to their overlap: 0 to 10 within 5 to 20 leaves 5 to 10.
    state.clip = state.clip ? Rect{glm::max(rect.min, state.clip->min), glm::min(rect.max, state.clip->max)} : rect;
  }
}

void Collect(const Node& node, PlacedGraphic state, std::vector<PlacedGraphic>& found) {
  if (!node.IsActive()) return;
  const std::size_t first = found.size();
  for (const auto& component : node.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      found.push_back({graphic});
    } else {
      Inherit(*component, state);
    }
  }
  // Only now, because a canvas or group counts for its own node whichever component was added first.
  for (std::size_t i = first; i < found.size(); ++i) {
    Graphic* graphic = found[i].graphic;
    // The state's own graphic is null, so the pointer is saved before the entry is overwritten.
    found[i] = state;
    found[i].graphic = graphic;
    found[i].order = graphic->sortingOrder.value_or(state.order);
  }
  for (const auto& child : node.Children()) Collect(*child, state, found);
}

}  // namespace

// The point goes back through the node's matrix, so a turned graphic is tested in its own
// rectangle; `shift` plays no part.
bool PlacedGraphic::Covers(Vec2 point) const {
  if (clip && !clip->Contains(point)) return false;
  const Mat4& world = graphic->node().WorldMatrix();
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  // Rounding leaves a sliver of what stands edge-on.
  if (std::abs(glm::determinant(axes)) < 1e-9f) return false;
  return graphic->LocalBounds().Contains(glm::inverse(axes) * (point - Vec2(world[3])));
}

std::vector<PlacedGraphic> CollectGraphics(const Engine& engine) {
  std::vector<PlacedGraphic> found;
  Collect(engine.root(), {}, found);
  std::ranges::stable_sort(found, {}, &PlacedGraphic::order);
  return found;
}

}  // namespace quillon
