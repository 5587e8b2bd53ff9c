#pragma once

#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace quillon {

class Canvas;

/// The one orthographic camera, fixed on the world's origin. Screen points are pixels from the lower left.
class Camera : public Object {
 public:
  /// The canvas that every screen shape shows in full.
  static constexpr Vec2 kReferenceSize{1080, 1920};
  static constexpr float kCanvasUnitsPerWorldUnit = 100;

  explicit Camera(Vec2 screenSize);

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size);
  /// The size at which a world unit is 100 canvas units; every scene starts with it.
  float DefaultSize() const;

  Vec2 ScreenSize() const { return screen_; }
  /// Keeps in view whatever of the reference canvas was in view.
  void SetScreenSize(Vec2 size);

  Rect ViewRect() const;
  Vec3 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec3 world) const;

 private:
  friend class Canvas;

  Vec2 screen_;
  float size_;
  std::vector<Ref<Canvas>> fitted_;
};

}  // namespace quillon
