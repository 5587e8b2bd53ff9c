#pragma once

#include <array>
#include <vector>

#include "engine/scene/Math.h"

namespace quillon {

/// Where a picture lies on the graphics device.
struct Region {
  unsigned page = 0;
  Vec2 origin{0, 0};  ///< Texture coordinates of the bottom left corner.
  Vec2 extent{0, 0};
  Vec2 texels{1, 1};  ///< The size in pixels.

  /// Texture coordinates of a point given as fractions from the bottom left corner.
  Vec2 At(Vec2 fraction) const { return origin + extent * fraction; }
};

struct Vertex {
  Vec3 position;  ///< In the graphic's node.
  Color color;
  Vec2 uv;
  unsigned page;
};

/// Triangles. A quad is six vertices: top left, top right, bottom right, bottom right, bottom left, top left.
using Mesh = std::vector<Vertex>;

inline constexpr int kVerticesPerQuad = 6;
/// The corners of a quad's vertices, as fractions from its bottom left.
inline const std::array<Vec2, kVerticesPerQuad> kQuadCorners{{{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}}};

/// Adds a quad from `min` to `max` that shows the part of `region` between the fractions `from` and `to`.
inline void AddQuad(Mesh& mesh, Vec2 min, Vec2 max, Color color, const Region& region, Vec2 from = {0, 0},
                    Vec2 to = {1, 1}) {
  for (const Vec2 corner : kQuadCorners) {
    // Written so that the ends are exact, and neighbouring quads meet without a crack.
    const Vec2 rest = Vec2(1, 1) - corner;
    const Vec2 position = min * rest + max * corner;
    mesh.push_back({Vec3(position.x, position.y, 0), color, region.At(from * rest + to * corner), region.page});
  }
}

}  // namespace quillon
