#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace quillon {

class PictureCache;

/// What a graphic needs to know to build its mesh.
struct PaintContext {
  PictureCache& pictures;
  /// Screen pixels to one unit of the mesh.
  float pixelsPerUnit;
  /// Its edges do not run along the screen's.
  bool tilted;
};

/// Which side of the sprite masks around its sorting order a graphic shows on.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// Something drawn in its node's rectangle. Its fields are only read when a frame is drawn, so set them freely.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Whether it catches taps.
  bool raycastTarget = false;
  /// Without one it takes the order of the nearest canvas that overrides sorting. Ties draw in hierarchy order.
  std::optional<int> sortingOrder;
  MaskInteraction maskInteraction = MaskInteraction::None;
  /// None draws plainly.
  MaterialPtr material;

  /// Gives the graphic a copy of its material, or a fresh one, that nothing else shares.
  Material& OwnMaterial();

  /// What it covers, in its node's space.
  virtual Rect LocalBounds() const;
  /// The smallest world rectangle around that.
  Rect WorldBounds() const;

  /// Appends the triangles to draw.
  virtual void Paint(const PaintContext& context, Mesh& mesh) const = 0;
  /// Appends triangles that lie behind those, and that vertex modifiers leave alone.
  virtual void PaintBackdrop(const PaintContext& /*context*/, Mesh& /*mesh*/) const {}
  virtual Mat4 MeshToWorld() const;
  /// Whether it adds light instead of covering what lies behind.
  virtual bool IsAdditive() const { return material && material->properties.additive; }
};

/// Reshapes or recolours the mesh of the graphic on its node, in component order, while it is enabled.
class VertexModifier : public Component {
 public:
  virtual void ModifyMesh(Mesh& vertices) const = 0;
};

/// Confines the graphics on and below its node, and taps on them, to the node's rectangle.
class RectClip : public Component {};

}  // namespace quillon
