#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace quillon {

/// One letter drawn in premultiplied white, or in its own colours.
struct GlyphPicture {
  Bitmap bitmap;
  int left = 0;  ///< From the pen to the left edge, in pixels.
  int top = 0;   ///< From the baseline up to the top edge, in pixels.
  bool colored = false;
};

/// A glyph of one of the faces, placed by the shaper. Lengths are in ems.
struct ShapedGlyph {
  std::uint16_t face = 0;
  std::uint32_t index = 0;  ///< 0 is the face's box for a character that it lacks.
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;          ///< Upwards.
  std::uint32_t cluster = 0;  ///< The first of the characters that it draws, as an index into the shaped text.
};

/// The game's typeface, with a chain of faces behind it for the scripts and the emoji that it lacks. Faces are opened
/// when a text first needs them. Lengths are in ems.
class Font {
 public:
  static constexpr float kCapHeight = 0.73f;
  static constexpr float kLineHeight = 1.2f;
  static constexpr std::uint16_t kMainFace = 0;

  /// Opens the game's own face on first use; throws, naming the file, if it is missing. A missing face of the chain
  /// only leaves its scripts to the ones after it.
  static Font& Default();

  /// Whether some face has the character.
  bool Has(char32_t code);
  /// The face that draws a whole character: the first of the chain that has all of it, or the main face, whose box
  /// then stands for it.
  std::uint16_t FaceFor(std::u32string_view character);
  /// Shapes `text[begin, end)` in one face, script (an ISO 15924 tag) and direction; the rest of `text` is context.
  /// The glyphs come from left to right.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::uint16_t face,
                                 std::uint32_t script, bool rightToLeft);
  /// Draws a glyph at `pixelSize` to the em, grown by `outline` pixels all round and by `drop` more below. Colour
  /// glyphs come in their colours unless grown.
  GlyphPicture Draw(std::uint16_t face, std::uint32_t index, int pixelSize, float outline, float drop);

 private:
  Font();
  ~Font();

  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace quillon
