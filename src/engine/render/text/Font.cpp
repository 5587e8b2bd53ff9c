#include "engine/render/text/Font.h"

#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>
#include FT_FREETYPE_H

namespace quillon {
namespace {

/// Which characters a face of the chain is tried first for, ahead of the faces before it.
enum class Preference { kNone, kHan, kEmoji };

struct FaceFile {
  const char* path;
  /// For a collection, the family of the face in it.
  const char* family;
  Preference preference = Preference::kNone;
};

// The game's face first. The heavy CJK face comes next, for Chinese and also for the Greek and Cyrillic letters that
// the game's face lacks, whose weight it matches; then a face for each of the other scripts, and the emoji.
constexpr std::array kChain = {
    FaceFile{"/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", nullptr},
    FaceFile{"/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc", "Noto Sans CJK SC", Preference::kHan},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansBengali-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansGurmukhi-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansGujarati-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansOriya-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansTamil-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansTelugu-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansKannada-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansMalayalam-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansSinhala-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", nullptr},
    FaceFile{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", nullptr, Preference::kEmoji},
};

/// The game's face has the Japanese forms of only some ideographs, and a word in two faces looks patched.
bool IsHan(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
         (code >= 0x20000 && code <= 0x3FFFF);
}

/// Emoji presentation, a skin tone, a joined sequence, a flag or a picture of the emoji planes.
bool AsksForEmoji(char32_t code) { return code == 0xFE0F || code == 0x200D || (code >= 0x1F000 && code <= 0x1FAFF); }

/// Characters that only steer the shaping, which a face need not have.
bool SteersOnly(char32_t code) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), code) == HB_UNICODE_GENERAL_CATEGORY_FORMAT ||
         (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0100 && code <= 0xE01EF);
}

/// The coverage of a rasterised letter, zero outside it.
struct Coverage {
  const std::uint8_t* buffer;
  int width;
  int height;
  int pitch;

  std::uint8_t operator()(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : buffer[y * pitch + x];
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

/// The strike of a bitmap face that scales down best to `pixelSize`: the smallest at least as large, else the largest.
int StrikeFor(FT_Face face, int pixelSize) {
  int best = 0;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const FT_Pos size = face->available_sizes[i].y_ppem, chosen = face->available_sizes[best].y_ppem;
    const bool fits = size >= pixelSize * 64, chosenFits = chosen >= pixelSize * 64;
    if ((fits && (!chosenFits || size < chosen)) || (!fits && !chosenFits && size > chosen)) best = i;
  }
  return best;
}

/// A colour glyph's premultiplied BGRA pixels, in straight RGBA.
Bitmap FromBgra(const FT_Bitmap& source) {
  Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint8_t* bgra = row + 4 * x;
      const int alpha = bgra[3];
      const auto straight = [&](int value) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha));
      };
      bitmap.At(x, y) = {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), static_cast<std::uint8_t>(alpha)};
    }
  }
  return bitmap;
}

}  // namespace

struct Font::Faces {
  struct Face {
    bool tried = false;
    hb_font_t* shaper = nullptr;
    float emsPerUnit = 0;
    unsigned index = 0;
    bool rasterTried = false;
    FT_Face raster = nullptr;
  };

  ~Faces() {
    for (Face& face : chain) {
      if (face.raster) FT_Done_Face(face.raster);
      hb_font_destroy(face.shaper);
    }
    hb_buffer_destroy(buffer);
    if (library) FT_Done_FreeType(library);
  }

  /// The face, opened for shaping on first use; null if its file cannot be read.
  Face* Shaper(std::uint16_t id) {
    Face& face = chain.at(id);
    if (std::exchange(face.tried, true)) return face.shaper ? &face : nullptr;
    const FaceFile& file = kChain[id];
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path);
    if (!blob) {
      if (id == kMainFace) throw std::runtime_error(std::string("cannot open the font ") + file.path);
      spdlog::warn("cannot open the font {}; its scripts are left to the other faces", file.path);
      return nullptr;
    }
    for (unsigned i = 0, count = hb_face_count(blob); file.family && i < count; ++i) {
      hb_face_t* candidate = hb_face_create(blob, i);
      std::array<char, 64> family{};
      unsigned length = family.size();
      hb_ot_name_get_utf8(candidate, HB_OT_NAME_ID_FONT_FAMILY, HB_LANGUAGE_INVALID, &length, family.data());
      hb_face_destroy(candidate);
      if (std::string_view(family.data()).starts_with(file.family)) face.index = i;
    }
    hb_face_t* opened = hb_face_create(blob, face.index);
    hb_blob_destroy(blob);
    face.shaper = hb_font_create(opened);
    face.emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(opened));
    hb_face_destroy(opened);
    return &face;
  }

  bool Has(std::uint16_t id, char32_t code) {
    hb_codepoint_t glyph = 0;
    const Face* face = Shaper(id);
    return face && hb_font_get_nominal_glyph(face->shaper, code, &glyph);
  }

  /// The face, opened for drawing on first use.
  FT_Face Raster(std::uint16_t id) {
    Face& face = chain.at(id);
    if (std::exchange(face.rasterTried, true) || !Shaper(id)) return face.raster;
    if (!library && FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(library, kChain[id].path, face.index, &face.raster)) face.raster = nullptr;
    return face.raster;
  }

  std::mutex mutex;
  std::array<Face, kChain.size()> chain;
  hb_buffer_t* buffer = hb_buffer_create();
  FT_Library library = nullptr;
};

Font::Font() : faces_(std::make_unique<Faces>()) { faces_->Shaper(kMainFace); }

Font::~Font() = default;

Font& Font::Default() {
  static Font font;  // Only remembers what the files say, so runs can share it.
  return font;
}

bool Font::Has(char32_t code) {
  const std::lock_guard lock(faces_->mutex);
  for (std::uint16_t id = 0; id < kChain.size(); ++id) {
    if (faces_->Has(id, code)) return true;
  }
  return false;
}

std::uint16_t Font::FaceFor(std::u32string_view character) {
  const std::lock_guard lock(faces_->mutex);
  const auto covers = [&](std::uint16_t id) {
    return std::ranges::all_of(character, [&](char32_t code) { return SteersOnly(code) || faces_->Has(id, code); });
  };
  Preference wanted = Preference::kNone;
  if (!character.empty() && IsHan(character.front())) wanted = Preference::kHan;
  if (std::ranges::any_of(character, AsksForEmoji)) wanted = Preference::kEmoji;
  for (std::uint16_t id = 0; wanted != Preference::kNone && id < kChain.size(); ++id) {
    if (kChain[id].preference == wanted && covers(id)) return id;
  }
  for (std::uint16_t id = 0; id < kChain.size(); ++id) {
    if (covers(id)) return id;
  }
  return kMainFace;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::uint16_t face,
                                     std::uint32_t script, bool rightToLeft) {
  const std::lock_guard lock(faces_->mutex);
  const Faces::Face* shaper = faces_->Shaper(face);
  if (!shaper) shaper = faces_->Shaper(face = kMainFace);
  hb_buffer_t* buffer = faces_->buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, static_cast<hb_script_t>(script));
  hb_buffer_set_language(buffer, hb_language_get_default());
  hb_shape(shaper->shaper, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<ShapedGlyph> glyphs(count);
  const float scale = shaper->emsPerUnit;
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {face,
                 infos[i].codepoint,
                 static_cast<float>(positions[i].x_advance) * scale,
                 static_cast<float>(positions[i].x_offset) * scale,
                 static_cast<float>(positions[i].y_offset) * scale,
                 infos[i].cluster};
  }
  return glyphs;
}

GlyphPicture Font::Draw(std::uint16_t face, std::uint32_t index, int pixelSize, float outline, float drop) {
  const std::lock_guard lock(faces_->mutex);
  const FT_Face raster = faces_->Raster(face);
  if (!raster) return {};
  const int margin = static_cast<int>(std::ceil(outline)) + 1;

  if (FT_HAS_COLOR(raster) && FT_HAS_FIXED_SIZES(raster)) {
    // Colour emoji come as pictures at a few sizes, which are scaled to the one asked for.
    const int strike = StrikeFor(raster, pixelSize);
    if (FT_Select_Size(raster, strike) || FT_Load_Glyph(raster, index, FT_LOAD_COLOR)) return {};
    const FT_GlyphSlot slot = raster->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0) return {};
    const float scale = static_cast<float>(pixelSize) * 64 / static_cast<float>(raster->available_sizes[strike].y_ppem);
    const Bitmap picture = FromBgra(slot->bitmap);
    Bitmap scaled = picture.Scaled(static_cast<int>(std::lround(static_cast<float>(picture.width) * scale)),
                                   static_cast<int>(std::lround(static_cast<float>(picture.height) * scale)));
    const int left = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale));
    const int top = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_top) * scale));
    if (outline == 0 && drop == 0) {
      scaled.Premultiply();
      return {std::move(scaled), left, top, true};
    }
    std::vector<std::uint8_t> alpha(scaled.pixels.size());
    std::ranges::transform(scaled.pixels, alpha.begin(), &Pixel::a);
    const Coverage coverage{alpha.data(), scaled.width, scaled.height, scaled.width};
    return {Grown(coverage, outline, drop, margin), left - margin, top + margin};
  }

  FT_Set_Pixel_Sizes(raster, 0, pixelSize);
  if (FT_Load_Glyph(raster, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
  const FT_GlyphSlot slot = raster->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};
  const FT_Bitmap& bitmap = slot->bitmap;
  const Coverage coverage{bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch};
  return {Grown(coverage, outline, drop, margin), slot->bitmap_left - margin, slot->bitmap_top + margin};
}

}  // namespace quillon
