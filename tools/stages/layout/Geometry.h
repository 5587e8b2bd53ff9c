/*
 * Supplies the plane geometry for the layout code: angles in degrees, turns about the origin,
 * tests for nearness and a bounding box. `Turned` builds on `Polar`, and `Holds` on `AnyWithin`,
 * so tolerances and angle units stay the same throughout.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <vector>

namespace quillon::stages {

using Point = glm::vec2;
using Points = std::vector<Point>;

inline Point Polar(float radius, float degrees) {
  return radius * Point(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

inline float Heading(Point direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

// Positive angles turn counter-clockwise with y upward: (1, 0) by 90 becomes (0, 1).
inline Point Turned(Point point, float degrees) {
  const Point unit = Polar(1, degrees);
  return {point.x * unit.x - point.y * unit.y, point.x * unit.y + point.y * unit.x};
}

/// The mirror image across the panel's centre line.
inline Point Opposite(Point point) { return {-point.x, point.y}; }

inline bool Coincide(Point a, Point b) { return glm::distance(a, b) < 0.01f; }

inline bool AnyWithin(const Points& points, Point centre, float radius) {
  return std::ranges::any_of(points, [&](Point point) { return glm::distance(point, centre) < radius; });
}

inline bool Holds(const Points& points, Point point) { return AnyWithin(points, point, 0.01f); }

struct Box {
  // Starts inside out, so the first point added sets both corners; until then the size is
  // negative.
  Point low{1e9f}, high{-1e9f};

  void Add(Point point) { low = glm::min(low, point), high = glm::max(high, point); }
  Point Size() const { return high - low; }
  Point Centre() const { return (low + high) / 2.f; }
};

}  // namespace quillon::stages
