#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Camera.h"

namespace quillon {

/// An image in the world, where 100 of a sprite's units make one. It always has a sorting order of its own, and
/// without a sprite it draws nothing unless its node has a size.
class SpriteRenderer : public Image {
 public:
  SpriteRenderer() : Image(1 / Camera::kCanvasUnitsPerWorldUnit) { sortingOrder = 0; }
};

/// A shape, laid out like a `SpriteRenderer` but never seen, that cuts the graphics whose `maskInteraction` asks for
/// it and whose sorting order is above `backOrder` and at most `frontOrder`.
class SpriteMask : public Image {
 public:
  SpriteMask() : Image(1 / Camera::kCanvasUnitsPerWorldUnit) {}

  int frontOrder = 32767;
  int backOrder = -32768;
};

}  // namespace quillon
