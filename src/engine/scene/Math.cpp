#include "engine/scene/Math.h"

#include <cmath>

namespace quillon {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(Quat q) {
  if (q.x == 0 && q.y == 0) return {0, 0, WrapDegrees(glm::degrees(2 * std::atan2(q.z, q.w)))};

  const glm::mat3 m = glm::mat3_cast(q);
  const float cosX = std::hypot(m[0][1], m[1][1]);
  Vec3 radians{std::atan2(-m[2][1], cosX), 0, 0};
  if (cosX > 1e-4f) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Edge-on, y and z turn about the same axis; y takes all of it.
    radians.y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 degrees = glm::degrees(radians);
  // Rounding must not turn "no turn" into 359.9999, which a tween would unwind in full.
  const auto tidy = [](float angle) { return std::abs(angle) < 1e-3f ? 0 : WrapDegrees(angle); };
  return {tidy(degrees.x), tidy(degrees.y), tidy(degrees.z)};
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

float DeltaDegrees(float from, float to) {
  const float delta = WrapDegrees(to - from);
  return delta > 180 ? delta - 360 : delta;
}

}  // namespace quillon
