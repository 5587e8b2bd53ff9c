/*
 * Rebuilds the mesh as tinted, shifted copies of itself with the original at the end, one ring
 * after another from the inside out.
 */
#include "screens/widgets/CircleOutline.h"

#include <cmath>
#include <numbers>
#include "core/util/ObjectPool.h"

namespace quillon {

void CircleOutline::ModifyMesh(Mesh& vertices) const {
  Mesh& original = ListPool<Vertex>::Get();
  original = vertices;
  // Sums the arithmetic series of ring sizes: the defaults give (2 * 1 + 2 * 4) * 2 / 2 = 10, that
  // is 4 + 6.
  const int copies = (sampleIncrement_ * (circleCount_ - 1) + 2 * firstSample_) * circleCount_ / 2;
  vertices.clear();
  vertices.reserve(original.size() * (copies + 1));

  for (int ring = 1; ring <= circleCount_; ++ring) {
    const int samples = firstSample_ + (ring - 1) * sampleIncrement_;
    const Vec2 radius = effectDistance * static_cast<float>(ring) / static_cast<float>(circleCount_);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(samples);
    // Every other ring is turned by half a step, to cover the gaps of its neighbours.
    float angle = ring % 2 == 1 ? step / 2 : 0;
    for (int i = 0; i < samples; ++i) {
      AppendShadow(vertices, original, radius * Vec2(std::cos(angle), std::sin(angle)));
      angle += step;
    }
  }
  // Comes last so that it is drawn over its copies.
  vertices.insert(vertices.end(), original.begin(), original.end());
  ListPool<Vertex>::Release(original);
}

void CircleOutline::AppendShadow(Mesh& vertices, const Mesh& original, Vec2 offset) const {
  for (Vertex vertex : original) {
    vertex.position += Vec3(offset, 0);
    // The alphas multiply, so the outline fades along with the graphic.
    vertex.color = {Vec3(effectColor), effectColor.a * vertex.color.a};
    vertices.push_back(vertex);
  }
}

}  // namespace quillon
