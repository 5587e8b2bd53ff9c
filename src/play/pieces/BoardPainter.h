#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace quillon {

/// Makes one board's picture from its pale base picture and a wood grain, at once or a few pixels at a time.
class BoardPainter {
 public:
  struct Order {
    TexturePtr base;
    TexturePtr grain;
    /// The size of the result over that of the base.
    Vec2 factor{1};
    /// A plank keeps its ends as they are, and gains or loses in the middle; anything else is resampled.
    bool isPlank = false;
    /// Where in the grain the picture starts, from 0 up to 1.
    Vec2 grainStart{0};
  };

  explicit BoardPainter(Order order);
  static Bitmap PaintAll(Order order);

  /// Paints at most that many pixels, and answers whether any are left.
  bool Paint(int pixels);
  Bitmap TakePicture() { return std::move(picture_); }

  /// Mirrors a coordinate once, at the far edge.
  static int Mirrored(int x, int width) { return x > width ? 2 * width - x : x; }

 private:
  Order order_;
  Bitmap picture_;
  int painted_ = 0;
};

}  // namespace quillon
