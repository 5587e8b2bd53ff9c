#pragma once

#include "engine/render/SpriteRenderer.h"

namespace quillon {

/// A board's picture, over a shadow that falls down the screen however the board is turned.
class BoardPicture : public SpriteRenderer {
 public:
  void PaintBackdrop(const PaintContext& context, Mesh& mesh) const override;
};

}  // namespace quillon
