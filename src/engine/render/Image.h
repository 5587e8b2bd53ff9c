#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace quillon {

/// A sprite stretched over its node's rectangle, nine-sliced if it has a border; without a sprite, a plain colour.
/// On a node that has no size it shows at the sprite's own.
class Image : public Graphic {
 public:
  /// Where `fillAmount` starts from. The radial ones start at twelve o'clock.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  Image() = default;

  Sprite sprite;
  /// Fits the whole sprite into the rectangle, undistorted and unsliced.
  bool preserveAspect = false;
  /// Scales the sliced border. It also shrinks, evenly, where the rectangle is too small for it.
  float borderScale = 1;
  Fill fill = Fill::FromLeft;
  /// The share that shows, 0 to 1.
  float fillAmount = 1;
  /// Whether a sliced picture's middle shows; a shadow under something solid need not fill it.
  bool fillCenter = true;

  /// Gives the node the size of the sprite.
  void SetNativeSize();

  Rect LocalBounds() const override;
  void Paint(const PaintContext& context, Mesh& mesh) const override;

 protected:
  explicit Image(float spriteScale) : spriteScale_(spriteScale) {}

 private:
  float SliceScale(Vec2 size) const;

  float spriteScale_ = 1;
};

}  // namespace quillon
