/*
 * Holds an orthographic view centred on the world's origin, and has its fitted canvases refit
 * whenever the size is set.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

#include "engine/scene/Canvas.h"

namespace quillon {

Camera::Camera(Vec2 screenSize) : screen_(screenSize), size_(DefaultSize()) {}

void Camera::SetOrthographicSize(float size) {
  size_ = size;
  std::erase(fitted_, nullptr);
  for (const auto& canvas : fitted_) canvas->Refit();
}

float Camera::DefaultSize() const {
  // On a screen of 1080 by 2400 the height is max(1920, 2400), which gives 2400 / 200 = 12.
  return std::max(kReferenceSize.y, kReferenceSize.x * screen_.y / screen_.x) / (2 * kCanvasUnitsPerWorldUnit);
}

void Camera::SetScreenSize(Vec2 size) {
  // Taken before `screen_` changes, since DefaultSize() reads it.
  const float zoom = size_ / DefaultSize();
  screen_ = size;
  SetOrthographicSize(zoom * DefaultSize());
}

Rect Camera::ViewRect() const {
  const Vec2 half{size_ * screen_.x / screen_.y, size_};
  return {-half, half};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const { return {(pixel - screen_ * 0.5f) * (2 * size_ / screen_.y), 0}; }

Vec2 Camera::WorldToScreen(Vec3 world) const { return Vec2(world) * (screen_.y / (2 * size_)) + screen_ * 0.5f; }

}  // namespace quillon
