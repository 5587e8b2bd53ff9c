/*
 * Supplies a graphic's default bounds, matrix and private material, with the world bounds derived
 * from whatever LocalBounds returns.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Node.h"

namespace quillon {

Material& Graphic::OwnMaterial() {
  material = material ? material->Copy() : std::make_shared<Material>();
  return *material;
}

Rect Graphic::LocalBounds() const { return node().LocalRect(); }

Rect Graphic::WorldBounds() const {
  const Rect local = LocalBounds();
  const Mat4& world = node().WorldMatrix();
  const Vec2 center = node().ToWorld(Vec3(local.Center(), 0));
  const Vec2 half = glm::abs(local.Size()) * 0.5f;
  // A 4 by 2 rectangle turned by 90 degrees reaches 1 sideways and 2 upwards from its centre.
  const Vec2 reach = glm::abs(Vec2(world[0])) * half.x + glm::abs(Vec2(world[1])) * half.y;
  return {center - reach, center + reach};
}

Mat4 Graphic::MeshToWorld() const { return node().WorldMatrix(); }

}  // namespace quillon
