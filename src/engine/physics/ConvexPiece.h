#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Math.h"

namespace quillon {

/// A closed outline; the last point joins the first.
using Path = std::vector<Vec2>;

/// A strictly convex, counter-clockwise polygon that is small enough for the solver.
struct ConvexPiece {
  static constexpr int kMaxPoints = 8;

  std::array<Vec2, kMaxPoints> points{};
  std::array<Vec2, kMaxPoints> normals{};  ///< outward unit normal of the edge that starts at each point
  int count = 0;

  /// None when the points, in either winding, enclose too little to be simulated.
  static std::optional<ConvexPiece> From(std::span<const Vec2> points);

  /// None when the scale flattens the piece. A negative factor mirrors it.
  std::optional<ConvexPiece> Scaled(Vec2 scale) const;
  float Area() const;
  bool OverlapsCircle(Vec2 centre, float radius) const;
  /// How far along the ray the piece begins; 0 from inside.
  std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const;
};

/// Covers the first path, less all the others, with convex pieces. Paths may wind either way and may cross each other.
std::vector<ConvexPiece> Decompose(std::span<const Path> paths);

}  // namespace quillon
