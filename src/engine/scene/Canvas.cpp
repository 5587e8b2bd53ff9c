/*
 * Sizes a canvas node in canvas units and scales it to cover the camera's view, again on each
 * refit that the camera asks for.
 */
#include "engine/scene/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"

namespace quillon {

void Canvas::FitToScreen() {
  auto& fitted = Engine::Current().camera().fitted_;
  if (std::find(fitted.begin(), fitted.end(), this) == fitted.end()) fitted.emplace_back(this);
  Refit();
}

void Canvas::SetMatch(float match) {
  match_ = match;
  Refit();
}

void Canvas::Refit() {
  const Camera& camera = Engine::Current().camera();
  const Vec2 screen = camera.ScreenSize();
  const float heightAtFullWidth = Camera::kReferenceSize.x * screen.y / screen.x;
  // On 1080 by 2400 with no match set, height is 2400 and width 1080; at an orthographic size of
  // 12 the scale is 24 / 2400 = 0.01.
  const float height = match_ ? glm::mix(heightAtFullWidth, Camera::kReferenceSize.y, *match_)
                              : std::max(heightAtFullWidth, Camera::kReferenceSize.y);
  node().SetSize({height * screen.x / screen.y, height});
  node().SetLocalScale(2 * camera.OrthographicSize() / height);
}

}  // namespace quillon
