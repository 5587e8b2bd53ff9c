/*
 * Cuts outlines with holes into convex pieces, and tests circles and rays against such a piece.
 * Decompose welds the paths, has GLU triangulate them, joins neighbours while the result stays
 * convex, and passes what is left through ConvexPiece::From. Scaled goes through From as well, so
 * there is one place that sets winding, limits and normals. The tests rely on that winding, since
 * they take a positive distance along a normal to mean outside.
 */
#include "engine/physics/ConvexPiece.h"

#include <GL/glu.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace quillon {
namespace {

// The solver aborts on a polygon without area or with points that nearly coincide.
constexpr float kWeldDistance = 0.01f;
constexpr float kMinEdge = 0.003f;
constexpr float kMinArea = 1e-4f;
// A turn this close to zero counts as straight: Joined puts up with it, and From then drops the
// corner.
constexpr float kStraight = 1e-6f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(std::span<const Vec2> points) {
  float twice = 0;
  for (size_t i = 2; i < points.size(); ++i) twice += Cross(points[i - 1] - points[0], points[i] - points[0]);
  return twice / 2;
}

/// Positive where a counter-clockwise polygon is convex at point `i`.
float Turn(const Path& path, size_t i) {
  const size_t n = path.size();
  return Cross(path[i] - path[(i + n - 1) % n], path[(i + 1) % n] - path[i]);
}

// Each point is measured against the last one kept, so a long run of close points is thinned and
// not lost: at distance 0.01, x = 0, 0.006, 0.012 keeps 0 and 0.012.
Path Welded(std::span<const Vec2> points, float distance) {
  Path kept;
  for (Vec2 point : points) {
    if (kept.empty() || glm::distance(point, kept.back()) >= distance) kept.push_back(point);
  }
  while (kept.size() > 1 && glm::distance(kept.front(), kept.back()) < distance) kept.pop_back();
  return kept;
}

struct Tessellation {
  std::deque<std::array<GLdouble, 3>> vertices;  // a deque, since the tessellator keeps pointers into it
  Path corners;                                  // three for each triangle

  GLdouble* Add(GLdouble x, GLdouble y) { return vertices.emplace_back(std::array{x, y, 0.0}).data(); }

  static void OnVertex(const GLdouble* vertex, Tessellation* self) { self->corners.emplace_back(vertex[0], vertex[1]); }
  static void OnCrossing(const GLdouble* at, void**, const GLfloat*, void** vertex, Tessellation* self) {
    *vertex = self->Add(at[0], at[1]);
  }
  /// Asking for edge flags is how one asks for plain triangles in place of fans and strips.
  static void OnEdgeFlag(GLboolean) {}
};

std::vector<Path> Triangulate(std::span<const Path> paths) {
  const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> tess(gluNewTess(), gluDeleteTess);
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(Tessellation::OnVertex));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(Tessellation::OnCrossing));
  gluTessCallback(tess.get(), GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(Tessellation::OnEdgeFlag));
  // The outline is turned counter-clockwise and counts +1, each hole clockwise and counts -1. Only
  // a positive sum is filled: 1 in the outline, but 0 within a hole, and -1 where two holes
  // overlap or where one sticks out.
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
  gluTessNormal(tess.get(), 0, 0, 1);

  Tessellation result;
  gluTessBeginPolygon(tess.get(), &result);
  for (size_t i = 0; i < paths.size(); ++i) {
    Path path = Welded(paths[i], kWeldDistance);
    if (path.size() < 3) continue;
    const bool isOutline = i == 0;
    if ((SignedArea(path) > 0) != isOutline) std::reverse(path.begin(), path.end());
    gluTessBeginContour(tess.get());
    for (Vec2 point : path) {
      GLdouble* vertex = result.Add(point.x, point.y);
      gluTessVertex(tess.get(), vertex, vertex);
    }
    gluTessEndContour(tess.get());
  }
  gluTessEndPolygon(tess.get());

  std::vector<Path> triangles;
  for (auto corner = result.corners.begin(); corner != result.corners.end(); corner += 3) {
    triangles.emplace_back(corner, corner + 3);
  }
  return triangles;
}

/// The union of two polygons, if they share an edge and it is convex and small enough.
std::optional<Path> Joined(const Path& a, const Path& b) {
  if (a.size() + b.size() - 2 > ConvexPiece::kMaxPoints) return std::nullopt;
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Both polygons run counter-clockwise, so a shared edge appears in them in opposite
      // directions.
      if (a[i] != b[(j + 1) % b.size()] || a[(i + 1) % a.size()] != b[j]) continue;
      Path joined;
      for (size_t k = 1; k < a.size(); ++k) joined.push_back(a[(i + k) % a.size()]);
      for (size_t k = 1; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
      // Only the two ends of the shared edge get a new angle. The first loop starts with a[i + 1]
      // and adds a.size() - 1 points, so the ends sit at 0 and a.size() - 1; for two triangles, at
      // 0 and 2 of four points.
      if (Turn(joined, 0) < -kStraight || Turn(joined, a.size() - 1) < -kStraight) return std::nullopt;
      return joined;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ConvexPiece> ConvexPiece::From(std::span<const Vec2> points) {
  Path path = Welded(points, kMinEdge);
  if (SignedArea(path) < 0) std::reverse(path.begin(), path.end());
  // Going backwards keeps the indices still to come valid after an erase. Fewer than three points
  // have no area, so the test below turns them down.
  for (size_t i = path.size(); i-- > 0 && path.size() >= 3;) {
    if (Turn(path, i) <= kStraight) path.erase(path.begin() + static_cast<ptrdiff_t>(i));
  }
  if (path.size() > kMaxPoints || SignedArea(path) < kMinArea) return std::nullopt;

  ConvexPiece piece;
  piece.count = static_cast<int>(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec2 along = glm::normalize(path[(i + 1) % path.size()] - path[i]);
    piece.points[i] = path[i];
    // The right-hand side of a counter-clockwise edge is the outside: a bottom edge along (1, 0)
    // gets (0, -1).
    piece.normals[i] = {along.y, -along.x};
  }
  return piece;
}

std::optional<ConvexPiece> ConvexPiece::Scaled(Vec2 scale) const {
  auto scaled = points;
  for (Vec2& point : scaled) point *= scale;
  // The normals are worked out afresh, since uneven scale would tilt them, and a mirrored piece
  // gets its winding back. Points may be welded away, so the result can have fewer.
  return From(std::span(scaled).first(count));
}

float ConvexPiece::Area() const { return SignedArea(std::span(points).first(count)); }

// Being within the radius of every edge line is not enough near a corner. For the unit square and
// centre (1.3, 1.3), both near edges are 0.3 away, but the corner's squared distance is 0.18:
// radius 0.5 overlaps, radius 0.4 does not.
bool ConvexPiece::OverlapsCircle(Vec2 centre, float radius) const {
  bool inside = true;
  for (int i = 0; i < count; ++i) {
    const Vec2 offset = centre - points[i];
    const float outside = glm::dot(normals[i], offset);
    if (outside > radius) return false;
    if (outside <= 0) continue;
    inside = false;
    const Vec2 edge = points[(i + 1) % count] - points[i];
    const Vec2 gap = offset - edge * std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    if (glm::dot(gap, gap) <= radius * radius) return true;
  }
  return inside;
}

// Narrows the stretch of the ray that lies behind every edge. For the unit square, from (-2, 0.5)
// along (1, 0) with length 10, the left edge sets enter to 2 and the right one sets leave to 3, so
// the answer is 2. With length 1, leave stays at 1 and there is no hit.
std::optional<float> ConvexPiece::Raycast(Vec2 origin, Vec2 direction, float length) const {
  float enter = 0;
  float leave = length;
  for (int i = 0; i < count; ++i) {
    const float outside = glm::dot(normals[i], origin - points[i]);
    const float approach = -glm::dot(normals[i], direction);
    if (approach > 0) {
      enter = std::max(enter, outside / approach);
    } else if (outside > 0) {
      return std::nullopt;
    } else if (approach < 0) {
      leave = std::min(leave, outside / approach);
    }
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Hertel and Mehlhorn's method: triangulate, then take out every inner edge that is not needed to keep both of its
// sides convex. It gives at most four times the fewest possible pieces, and usually close to the fewest.
std::vector<ConvexPiece> Decompose(std::span<const Path> paths) {
  std::vector<Path> polygons = Triangulate(paths);
  std::vector<ConvexPiece> pieces;
  for (size_t i = 0; i < polygons.size(); ++i) {
    for (size_t j = i + 1; j < polygons.size(); ++j) {
      if (auto joined = Joined(polygons[i], polygons[j])) {
        polygons[i] = std::move(*joined);
        polygons.erase(polygons.begin() + static_cast<ptrdiff_t>(j));
        j = i;  // the grown polygon has new neighbours
      }
    }
    // Polygon i is finished here, since later rounds join only polygons that come after it.
    if (auto piece = ConvexPiece::From(polygons[i])) pieces.push_back(*piece);
  }
  return pieces;
}

}  // namespace quillon
