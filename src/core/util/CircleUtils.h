#pragma once

#include <cmath>

#include "engine/scene/Math.h"

namespace quillon::CircleUtils {

/// The point turned counter-clockwise about the centre. The angle is in radians.
inline Vec2 rotatePoint(Vec2 point, Vec2 center, float angle) {
  const Vec2 arm = point - center;
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  return center + Vec2(arm.x * cos - arm.y * sin, arm.x * sin + arm.y * cos);
}

}  // namespace quillon::CircleUtils
