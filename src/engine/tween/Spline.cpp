/*
 * Turns a parameter from 0 to 1 into a world position on a smooth curve through the knots, and
 * into a direction by differencing two nearby positions.
 */
#include "engine/tween/Spline.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace quillon {

// Catmull-Rom: the direction at a knot is that from the knot before it to the knot after it.
Vec3 Spline::PositionAt(float t) const {
  const int count = static_cast<int>(knots.size());
  const int spans = closed ? count : count - 1;
  const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(spans);
  // At t = 1 the span stays the last one and u becomes 1: four closed knots give span 3, which
  // ends on knot 0.
  const int span = std::min(static_cast<int>(along), spans - 1);
  const float u = along - static_cast<float>(span);
  const auto knot = [&](int i) { return knots.at(closed ? (i + count) % count : std::clamp(i, 0, count - 1)); };

  const Vec3 a = knot(span - 1), b = knot(span), c = knot(span + 1), d = knot(span + 2);
  const Vec3 quadratic = 2.0f * a - 5.0f * b + 4.0f * c - d;
  const Vec3 cubic = 3.0f * (b - c) + d - a;
  return node().ToWorld(b + 0.5f * u * (c - a + u * (quadratic + u * cubic)));
}

Vec3 Spline::TangentAt(float t) const {
  constexpr float kStep = 1e-3f;
  // PositionAt clamps t, so at either end the difference is taken to one side only.
  const Vec3 direction = PositionAt(t + kStep) - PositionAt(t - kStep);
  return direction == Vec3(0) ? Vec3(1, 0, 0) : glm::normalize(direction);
}

}  // namespace quillon
