/*
 * Places a board's outline on the panel once, then answers questions of distance against it. The
 * constructor stores the corners in panel coordinates along with a radius that encloses them.
 * `Depth` is the base of the rest: `CanDrill` samples it around a hole, and `Meets` applies it to
 * the corners of both boards before it compares edges.
 */
#include "stages/layout/Footprint.h"

#include "stages/layout/Shape.h"

namespace quillon::stages {
namespace {

/// The game cuts a square out of the collider for every drilled hole.
constexpr float kCutOutHalfSide = 0.34f;
constexpr float kThinnestWall = 0.025f;

float Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Strict signs on both sides: segments that merely touch or lie in one line do not count as
// crossing.
bool Cross(Point a, Point b, Point c, Point d) {
  return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

}  // namespace

Footprint::Footprint(const Config::Block& board) : centre_(board.pos), scale_(board.scale), angle_(board.rot) {
  const Shape& shape = Shape::Named(board.name);
  cutOut_ = shape.cutOut * std::abs(scale_.x);
  const Point stretch = (board.size - shape.size) / 2.f;  // Zero for everything but a bar.
  for (Point corner : shape.outline) {
    // Each corner moves outward by half the extra size, so a bar 2 longer gains 1 at either end
    // and its ends keep their form.
    outline_.push_back(ToPanel(corner + glm::sign(corner) * stretch));
    reach_ = std::max(reach_, glm::distance(outline_.back(), centre_));
  }
}

float Footprint::Depth(Point point) const {
  float nearest = 1e9f;
  bool inside = false;
  Point a = outline_.back();
  for (Point b : outline_) {
    const float along = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
    const Point away = point - glm::mix(a, b, along);
    nearest = std::min(nearest, glm::dot(away, away));
    // Even-odd rule: an edge counts if it spans the point's height and passes to its right.
    if ((a.y > point.y) != (b.y > point.y) && (Cross(b - a, point - a) > 0) == (b.y > a.y)) inside = !inside;
    a = b;
  }
  const float depth = inside ? std::sqrt(nearest) : -std::sqrt(nearest);
  // Inside the opening the second term is negative, so the opening counts as beside the wood.
  return cutOut_ > 0 ? std::min(depth, glm::distance(point, centre_) - cutOut_) : depth;
}

bool Footprint::CanDrill(Point point) const {
  for (float x : {-1.f, 0.f, 1.f}) {
    for (float y : {-1.f, 0.f, 1.f}) {
      if (Depth(point + Turned(Point(x, y) * kCutOutHalfSide, angle_)) < kThinnestWall) return false;
    }
  }
  return true;
}

bool Footprint::Meets(const Footprint& other, float gap) const {
  if (glm::distance(centre_, other.centre_) > reach_ + other.reach_ + gap) return false;
  if (std::ranges::any_of(outline_, [&](Point corner) { return other.Depth(corner) > -gap; })) return true;
  if (std::ranges::any_of(other.outline_, [&](Point corner) { return Depth(corner) > -gap; })) return true;
  // Two bars crossed like a plus have no corner in each other, so only their edges show the
  // overlap.
  Point a = outline_.back();
  for (Point b : outline_) {
    Point c = other.outline_.back();
    for (Point d : other.outline_) {
      if (Cross(a, b, c, d)) return true;
      c = d;
    }
    a = b;
  }
  return false;
}

}  // namespace quillon::stages
