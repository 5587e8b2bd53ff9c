#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Tick.h"

namespace quillon {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// A colour from 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

/// An axis-aligned rectangle; y grows upwards.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && max.x >= r.min.x && min.y <= r.max.y && max.y >= r.min.y;
  }
};

/// The rotation that turns about z, then x, then y, by the given degrees.
Quat FromEuler(Vec3 degrees);
/// The angles of `FromEuler`, each from 0 up to 360.
Vec3 ToEuler(Quat q);
/// The same angle from 0 up to 360.
float WrapDegrees(float degrees);
/// The shorter turn from one angle to another, from -180 to 180.
float DeltaDegrees(float from, float to);

}  // namespace quillon
