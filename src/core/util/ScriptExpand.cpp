/*
 * Sorts objects through a Canvas of their own, tests a graphic's bounds against the camera's view
 * and tweens a material's colour.
 */
#include "core/util/ScriptExpand.h"

#include <cmath>

#include "engine/render/GraphicTweens.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon::ScriptExpand {

void Highlight(const Ref<Node>& object, int order) {
  if (!object) return;
  // The Canvas stays on the object afterwards; Nolight only switches its override off.
  auto& canvas = object->GetOrAdd<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = order;
}

void Nolight(const Ref<Node>& object) {
  if (auto* canvas = object ? object->Get<Canvas>() : nullptr) canvas->overrideSorting = false;
}

bool IsVisibleFrom(const Graphic& renderer, const Camera& camera) {
  return renderer.WorldBounds().Overlaps(camera.ViewRect());
}

Tween DoIntensity(const MaterialPtr& material, float intensity, double duration) {
  // An intensity of 1 ends at 2 in each colour channel, -1 at 0.5; alpha ends at 1.
  return tween::MaterialColor(material, "_Color", Color(Vec3(std::exp2(intensity)), 1), duration);
}

}  // namespace quillon::ScriptExpand
