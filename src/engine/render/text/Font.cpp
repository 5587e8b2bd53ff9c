#include "engine/render/text/Font.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace quillon {
namespace {

constexpr const char* kMainFont = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// The fallback comes in one light weight; this much thickening, in ems, lets it stand beside the main face.
constexpr float kFallbackThickening = 0.04f;
constexpr int kSubpixels = 64;

/// The main face has the Japanese forms of only some ideographs, and a word in two faces looks patched.
bool IsChinese(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

/// The coverage of a rasterised letter, zero outside it.
struct Coverage {
  const FT_Bitmap& bitmap;
  int width = static_cast<int>(bitmap.width);
  int height = static_cast<int>(bitmap.rows);

  std::uint8_t operator()(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : bitmap.buffer[y * bitmap.pitch + x];
  }
  bool IsInterior(int x, int y) const {
    const Coverage& at = *this;
    return (at(x, y) & at(x - 1, y) & at(x + 1, y) & at(x, y - 1) & at(x, y + 1)) == 255;
  }
};

// An outline is the letter swept by a disc, which is drawn out downwards for the lip. Only pixels on the letter's edge
// can reach beyond it, so a soft disc is stamped on each of them. A pixel that is partly covered has the true edge that
// much further in, and its disc is smaller by the same amount, which keeps the result as smooth as the letter itself.
Bitmap Grown(const Coverage& coverage, float radius, float drop, int margin) {
  const int side = 2 * margin + 1;
  const int rows = side + static_cast<int>(std::ceil(drop));
  std::vector<float> disc(static_cast<std::size_t>(side) * rows);
  for (int y = 0; y < rows; ++y) {
    const auto down = static_cast<float>(y - margin);
    const float beyond = down - std::clamp(down, 0.0f, drop);
    for (int x = 0; x < side; ++x) disc[y * side + x] = 255 * (radius - std::hypot(float(x - margin), beyond));
  }

  Bitmap grown(coverage.width + side - 1, coverage.height + rows - 1);
  std::vector<float> values(grown.pixels.size());
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const float covered = coverage(x, y);
      if (covered == 0) continue;
      if (coverage.IsInterior(x, y)) {
        values[(y + margin) * grown.width + x + margin] = 255;
        continue;
      }
      for (int row = 0; row < rows; ++row) {
        float* target = &values[(y + row) * grown.width + x];
        for (int column = 0; column < side; ++column) {
          target[column] = std::max(target[column], disc[row * side + column] + covered);
        }
      }
    }
  }
  std::ranges::transform(values, grown.pixels.begin(), [](float value) {
    const auto level = static_cast<std::uint8_t>(std::min(value, 255.0f));
    return Pixel{level, level, level, level};
  });
  return grown;
}

}  // namespace

struct Font::Faces {
  struct Glyph {
    FT_Face face;
    FT_UInt index;
    float advance;
  };

  ~Faces() { FT_Done_FreeType(library); }

  FT_Face Open(const char* path) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face)) throw std::runtime_error(std::string("cannot open the font ") + path);
    return face;
  }

  const Glyph& Find(char32_t code) {
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
    FT_Face face = IsChinese(code) ? fallback : main;
    if (FT_Get_Char_Index(face, code) == 0) face = face == main ? fallback : main;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    const float extra = face == fallback ? kFallbackThickening : 0;
    return glyphs[code] = {face, index, static_cast<float>(advance) / face->units_per_EM + extra};
  }

  FT_Library library = nullptr;
  FT_Face main = nullptr;
  FT_Face fallback = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font() : faces_(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces_->library)) throw std::runtime_error("cannot start FreeType");
  faces_->main = faces_->Open(kMainFont);
  faces_->fallback = faces_->Open(kFallbackFont);
}

Font::~Font() = default;

Font& Font::Default() {
  static Font font;  // Only remembers what the files say, so runs can share it.
  return font;
}

bool Font::Has(char32_t code) { return faces_->Find(code).index != 0; }

float Font::Advance(char32_t code) { return faces_->Find(code).advance; }

GlyphPicture Font::Draw(char32_t code, int pixelSize, float outline, float drop) {
  const Faces::Glyph& glyph = faces_->Find(code);
  FT_Set_Pixel_Sizes(glyph.face, 0, pixelSize);
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
  FT_GlyphSlot slot = glyph.face->glyph;
  if (glyph.face == faces_->fallback) {
    FT_Outline_Embolden(&slot->outline, std::lround(kFallbackThickening * pixelSize * kSubpixels));
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};

  const int margin = static_cast<int>(std::ceil(outline)) + 1;
  return {Grown(Coverage{slot->bitmap}, outline, drop, margin), slot->bitmap_left - margin, slot->bitmap_top + margin};
}

}  // namespace quillon
