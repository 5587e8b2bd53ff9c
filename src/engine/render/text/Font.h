#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace quillon {

/// One letter drawn in premultiplied white.
struct GlyphPicture {
  Bitmap bitmap;
  int left = 0;  ///< From the pen to the left edge, in pixels.
  int top = 0;   ///< From the baseline up to the top edge, in pixels.
};

/// The game's typeface, with a fallback for the scripts that it lacks. Lengths are in ems.
class Font {
 public:
  static constexpr float kCapHeight = 0.73f;
  static constexpr float kLineHeight = 1.2f;

  /// Opens the font files on first use; throws, naming the file, if one is missing.
  static Font& Default();

  bool Has(char32_t code);
  float Advance(char32_t code);
  /// Draws a letter at `pixelSize` to the em, grown by `outline` pixels all round and by `drop` more below.
  GlyphPicture Draw(char32_t code, int pixelSize, float outline, float drop);

 private:
  Font();
  ~Font();

  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace quillon
