/*
 * Turns a list of wanted typefaces into shaped glyphs and glyph pictures. The JSON list is checked
 * and matched to installed files through fontconfig; the faces found are numbered by their place
 * in the chain and opened on first use, with HarfBuzz for shaping and FreeType for drawing. A
 * caller asks which face suits a character, shapes a stretch of text in it, and draws each glyph
 * by the face number and glyph index that shaping gave back. The two numbers belong together,
 * since an index means nothing in another face. One mutex covers all work on the opened faces:
 * Font's methods take it, and the helpers beneath them expect it to be held.
 */
#include "engine/render/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace quillon {
namespace {

/// The game's face has the Japanese forms of only some ideographs, and a word in two faces looks patched.
bool IsHan(char32_t code) {
  // The ranges reach beyond ideographs: the first takes in kana and CJK punctuation, the others
  // Hangul syllables, compatibility ideographs, fullwidth forms and the supplementary ideographic
  // planes.
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
         (code >= 0x20000 && code <= 0x3FFFF);
}

/// Emoji presentation, a skin tone, a joined sequence, a flag or a picture of the emoji planes.
bool AsksForEmoji(char32_t code) { return code == 0xFE0F || code == 0x200D || (code >= 0x1F000 && code <= 0x1FAFF); }

/// Characters that only steer the shaping, which a face need not have.
bool SteersOnly(char32_t code) {
  // Joiners and direction marks have the general category of format characters. Variation
  // selectors count as marks there, so their two ranges are listed by hand.
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), code) == HB_UNICODE_GENERAL_CATEGORY_FORMAT ||
         (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0100 && code <= 0xE01EF);
}

/// The coverage of a rasterised letter, zero outside it.
struct Coverage {
  const std::uint8_t* buffer;
  int width;
  int height;
  // Bytes from one row to the next, which may be more than the width.
  int pitch;

  std::uint8_t operator()(int x, int y) const {
    // Reads outside the letter give zero, so the neighbours of a border pixel can be asked for
    // without a check.
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : buffer[y * pitch + x];
  }
  bool IsInterior(int x, int y) const {
    const Coverage& at = *this;
    // The bitwise AND is 255 only if the pixel and its four neighbours are all 255, so one partly
    // covered neighbour makes it an edge.
    return (at(x, y) & at(x - 1, y) & at(x + 1, y) & at(x, y - 1) & at(x, y + 1)) == 255;
  }
};

// An outline is the letter swept by a disc, which is drawn out downwards for the lip. Only pixels on the letter's edge
// can reach beyond it, so a soft disc is stamped on each of them. A pixel that is partly covered has the true edge that
// much further in, and its disc is smaller by the same amount, which keeps the result as smooth as the letter itself.
Bitmap Grown(const Coverage& coverage, float radius, float drop, int margin) {
  // The stamp reaches `margin` pixels to each side of its centre, and further down by the drop
  // rounded up.
  const int side = 2 * margin + 1;
  const int rows = side + static_cast<int>(std::ceil(drop));
  std::vector<float> disc(static_cast<std::size_t>(side) * rows);
  for (int y = 0; y < rows; ++y) {
    const auto down = static_cast<float>(y - margin);
    // The distance to the nearest point of a vertical segment from 0 to `drop`, which stretches
    // the disc into a capsule. With a drop of 3, rows -2, 2 and 5 give -2, 0 and 2.
    const float beyond = down - std::clamp(down, 0.0f, drop);
    // A level that falls by 255 for each pixel of distance and is negative past the radius. With a
    // radius of 2 and a covered pixel of 255, a distance of 1.5 sums to 382.5, which is full, and
    // 2.5 sums to 127.5, which is half. With radius and drop both 0, only the centre stays above
    // zero, so the letter comes out unchanged.
    for (int x = 0; x < side; ++x) disc[y * side + x] = 255 * (radius - std::hypot(float(x - margin), beyond));
  }

  // Room for the stamp around every pixel: two margins more in width, two margins and the rounded
  // drop more in height. Stamps therefore never write past the end.
  Bitmap grown(coverage.width + side - 1, coverage.height + rows - 1);
  std::vector<float> values(grown.pixels.size());
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const float covered = coverage(x, y);
      if (covered == 0) continue;
      if (coverage.IsInterior(x, y)) {
        // Only its own pixel is filled, as the stamps of the edge pixels cover the surroundings.
        // Overwriting a larger value loses nothing, since levels are cut to 255 at the end.
        values[(y + margin) * grown.width + x + margin] = 255;
        continue;
      }
      for (int row = 0; row < rows; ++row) {
        float* target = &values[(y + row) * grown.width + x];
        for (int column = 0; column < side; ++column) {
          // The maximum, not the sum, so that overlapping stamps do not build up into a hard edge.
          // Negative levels lose to the initial zero.
          target[column] = std::max(target[column], disc[row * side + column] + covered);
        }
      }
    }
  }
  // Equal channels are white premultiplied by the level.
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
    // Strike sizes are in 64ths of a pixel, hence the factor above. For strikes of 20, 40 and 96
    // pixels and a wanted size of 32, 40 replaces 20 because it fits, and 96 is passed over as
    // larger than need be.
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
        // Undoes the premultiplication, rounding to nearest: a value of 64 at alpha 128 gives
        // (16320 + 64) / 128 = 128. Zero alpha would divide by zero, and a value above its alpha
        // would overflow the byte without the cap.
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha));
      };
      bitmap.At(x, y) = {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), static_cast<std::uint8_t>(alpha)};
    }
  }
  return bitmap;
}

}  // namespace

/// The letters that every text of the game is made of, whatever its language: a chain with no face for them cannot
/// show the game at all.
constexpr std::u32string_view kGameLetters = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::string Named(const FaceChoice& choice) {
  return choice.style.empty() ? choice.family : choice.family + " " + choice.style;
}

// Owns the FreeType library, the opened faces and the shaping buffer. Its methods take no lock
// themselves: the mutex is not recursive, and Font's methods already hold it when they call in.
struct Font::Faces {
  struct Face {
    FaceFile file;
    // Set by the first attempt, whether or not it succeeds, so that a bad file is neither read nor
    // reported again.
    bool tried = false;
    hb_font_t* shaper = nullptr;
    // HarfBuzz places glyphs in the face's own units; this factor turns them into ems.
    float emsPerUnit = 0;
    FT_Face raster = nullptr;
  };

  explicit Faces(std::vector<FaceFile> files) {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    for (FaceFile& file : files) chain.push_back({std::move(file)});
  }
  // Faces go before the library, because FT_Done_FreeType also destroys the faces that are still
  // open. A face that was never opened has a null shaper, which hb_font_destroy accepts.
  ~Faces() {
    for (Face& face : chain) {
      if (face.raster) FT_Done_Face(face.raster);
      hb_font_destroy(face.shaper);
    }
    hb_buffer_destroy(buffer);
    FT_Done_FreeType(library);
  }

  /// The face, opened on first use; null if its file cannot be read as a face, which is then told once.
  Face* Opened(std::uint16_t id) {
    Face& face = chain.at(id);
    // After the first attempt, a null `raster` is what marks a face as failed.
    if (std::exchange(face.tried, true)) return face.raster ? &face : nullptr;
    const FaceFile& file = face.file;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path.c_str());
    // Both libraries must be able to read the file. If the blob fails, FreeType is not asked at
    // all.
    if (!blob || FT_New_Face(library, file.path.c_str(), file.index, &face.raster)) {
      face.raster = nullptr;
      hb_blob_destroy(blob);
      Log::Warn("cannot open the face {} ({}); its scripts are left to the other faces", Named(file.choice), file.path);
      return nullptr;
    }
    // The HarfBuzz face keeps a reference to the blob and the font one to the face, so the local
    // references can be dropped at once. Destroying the font later frees all three.
    hb_face_t* opened = hb_face_create(blob, static_cast<unsigned>(file.index));
    hb_blob_destroy(blob);
    face.shaper = hb_font_create(opened);
    face.emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(opened));
    hb_face_destroy(opened);
    return &face;
  }

  // Looks the character up in the face's character map without shaping. It opens the face as a
  // side effect, and a face that will not open has nothing.
  bool Has(std::uint16_t id, char32_t code) {
    hb_codepoint_t glyph = 0;
    const Face* face = Opened(id);
    return face && hb_font_get_nominal_glyph(face->shaper, code, &glyph);
  }

  std::uint16_t Count() const { return static_cast<std::uint16_t>(chain.size()); }
  /// The face that stands in where none has a character: the first that opens, which the font's start has found.
  std::uint16_t FirstOpened() {
    std::uint16_t id = 0;
    while (id + 1 < Count() && !Opened(id)) ++id;
    // If no earlier face opens, this is the last id, which has not been tried here.
    return id;
  }

  std::mutex mutex;
  // A face's id is its index here. The vector does not grow after construction, so pointers from
  // `Opened` stay valid.
  std::vector<Face> chain;
  // Shared by all shaping calls and cleared at the start of each, which is one reason why they
  // must not overlap.
  hb_buffer_t* buffer = hb_buffer_create();
  FT_Library library = nullptr;
};

namespace {

std::vector<FaceChoice> ReadFaceChain(const nlohmann::json& document, std::string_view name) {
  // Throws every time, so the code after a call to it can rely on the check. One face is added per
  // entry, so `chain.size()` is the index of the entry being read.
  const auto refuse = [&](std::string_view fault) { throw JsonError(fmt::format("{}: {}", name, fault)); };
  if (!document.is_object() || !document.contains("faces") || !document["faces"].is_array()) {
    refuse("is not an object with a list of faces");
  }
  std::vector<FaceChoice> chain;
  for (const nlohmann::json& entry : document["faces"]) {
    const auto text = [&](const char* key) {
      const auto found = entry.find(key);
      // A missing key reads as empty text, which makes the style and `firstFor` optional; a value
      // of another type is refused.
      if (found == entry.end()) return std::string();
      if (!found->is_string()) refuse(fmt::format("face {} has a {} that is not a text", chain.size(), key));
      return found->get<std::string>();
    };
    if (!entry.is_object()) refuse(fmt::format("face {} is not an object", chain.size()));
    FaceChoice choice{text("family"), text("style")};
    if (choice.family.empty()) refuse(fmt::format("face {} names no family", chain.size()));
    const std::string first = text("firstFor");
    if (first == "Han") {
      choice.firstFor = FaceChoice::FirstFor::kHan;
    } else if (first == "emoji") {
      choice.firstFor = FaceChoice::FirstFor::kEmoji;
    } else if (!first.empty()) {
      refuse(fmt::format("face {} is first for \"{}\", neither Han nor emoji", chain.size(), first));
    }
    const auto embolden = entry.find("embolden");
    if (embolden != entry.end()) {
      // Written as a negated range, so that anything that does not compare as inside it is
      // refused. Both ends are allowed.
      if (!embolden->is_number() || !(embolden->get<double>() >= 0 && embolden->get<double>() <= 0.1)) {
        refuse(fmt::format("face {} has an embolden that is not an em share from 0 to 0.1", chain.size()));
      }
      choice.embolden = embolden->get<float>();
    }
    chain.push_back(std::move(choice));
  }
  return chain;
}

}  // namespace

std::vector<FaceChoice> ReadFaceChain(std::string_view json, std::string_view name) {
  return ReadFaceChain(ParseJson(json, name), name);
}

std::vector<FaceFile> FindFaces(const std::vector<FaceChoice>& chain) {
  // A configuration of its own, let go when the faces are found, where the shared one would stay to the end.
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
  // Nothing can be matched without a configuration, so this is an error, unlike a single missing
  // face.
  if (!config) throw std::runtime_error("cannot read the system's font configuration");
  const auto asString = [](const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); };
  std::vector<FaceFile> found;
  for (const FaceChoice& choice : chain) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, asString(choice.family));
    if (!choice.style.empty()) FcPatternAddString(pattern, FC_STYLE, asString(choice.style));
    // FcFontMatch expects the configuration's rules and the default values to have been applied to
    // the pattern first.
    FcConfigSubstitute(config.get(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config.get(), pattern, &result);
    FcPatternDestroy(pattern);
    // The nearest face of another family is a stand-in, which the chain has its own order for.
    bool same = false;
    FcChar8* value = nullptr;
    // A font may carry several family names, for instance in different languages, so each is
    // compared, ignoring ASCII case.
    for (int i = 0; match && FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
      same = same || strcasecmp(reinterpret_cast<const char*>(value), choice.family.c_str()) == 0;
    }
    int index = 0;
    if (same && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // `value` points into `match`, so the path has to be copied into the entry before the
      // pattern is destroyed below.
      found.push_back({choice, reinterpret_cast<const char*>(value), index});
    } else {
      Log::Warn("the face {} is not installed; its scripts are left to the other faces", Named(choice));
    }
    if (match) FcPatternDestroy(match);
  }
  Log::Info("found {} of the chain's {} faces", found.size(), chain.size());
  return found;
}

// An empty chain fails at the first letter. The letters may come from different faces, and each
// search stops at the first face that has the letter, so later faces can stay unopened.
Font::Font(std::vector<FaceFile> faces) : faces_(std::make_unique<Faces>(std::move(faces))) {
  for (const char32_t code : kGameLetters) {
    if (!Has(code)) {
      throw std::runtime_error(
          fmt::format("no face of the chain can draw the game's letters (none has \"{}\")", static_cast<char>(code)));
    }
  }
}

// Defined here because the unique_ptr needs the complete `Faces` to destroy it.
Font::~Font() = default;

Font& Font::Default(const AssetFiles& files) {
  // Initialised once, even when threads race for it. If finding or opening the faces throws, the
  // next call starts again. The callback reads the chain only for the errors it throws and drops
  // the result.
  static Font font(FindFaces(ReadFaceChain(
      ReadJsonFile(files, kChainFile, {}, [](const nlohmann::json& json) { ReadFaceChain(json, kChainFile); }),
      kChainFile)));
  return font;
}

Font& Font::Default() {
  if (Engine::IsRunning()) return Default(Engine::Current().platform().Files());
  static const AssetFiles files;
  return Default(files);
}

bool Font::Has(char32_t code) {
  const std::lock_guard lock(faces_->mutex);
  // Opens faces in order until one has the character, so asking for one that none has tries the
  // whole chain.
  for (std::uint16_t id = 0; id < faces_->Count(); ++id) {
    if (faces_->Has(id, code)) return true;
  }
  return false;
}

std::uint16_t Font::FaceFor(std::u32string_view character) {
  const std::lock_guard lock(faces_->mutex);
  const auto covers = [&](std::uint16_t id) {
    // Codes that only steer are skipped, as a face without a joiner can still draw the sequence.
    return std::ranges::all_of(character, [&](char32_t code) { return SteersOnly(code) || faces_->Has(id, code); });
  };
  using enum FaceChoice::FirstFor;
  FaceChoice::FirstFor wanted = kNone;
  if (!character.empty() && IsHan(character.front())) wanted = kHan;
  // Comes after the Han test so that it wins: U+3299 followed by U+FE0F starts in a Han range, yet
  // asks for an emoji face.
  if (std::ranges::any_of(character, AsksForEmoji)) wanted = kEmoji;
  for (std::uint16_t id = 0; wanted != kNone && id < faces_->Count(); ++id) {
    // Being preferred is not enough, the face must also cover the character. Otherwise the plain
    // order below decides, with the preferred faces in their usual places.
    if (faces_->chain[id].file.choice.firstFor == wanted && covers(id)) return id;
  }
  for (std::uint16_t id = 0; id < faces_->Count(); ++id) {
    if (covers(id)) return id;
  }
  return faces_->FirstOpened();
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::uint16_t face,
                                     std::uint32_t script, bool rightToLeft) {
  const std::lock_guard lock(faces_->mutex);
  const Faces::Face* shaper = face < faces_->Count() ? faces_->Opened(face) : nullptr;
  // `face` is overwritten too, because the glyphs returned must name the face that their indices
  // belong to.
  if (!shaper) shaper = faces_->Opened(face = faces_->FirstOpened());
  hb_buffer_t* buffer = faces_->buffer;
  hb_buffer_clear_contents(buffer);
  // The whole text is passed with a range, so that letters at the ends can join with their
  // context. Clusters are then indices into `text`, not into the range.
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
    // In a face of 1000 units to the em, an advance of 600 becomes 0.6.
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
  const Faces::Face* opened = face < faces_->Count() ? faces_->Opened(face) : nullptr;
  // No other face can stand in here, as it would draw an unrelated glyph under the same index.
  if (!opened) return {};
  const FT_Face raster = opened->raster;
  // One pixel more than the outline rounded up, for the soft rim: an outline of 1.5 gives a margin
  // of 3.
  const int margin = static_cast<int>(std::ceil(outline)) + 1;

  if (FT_HAS_COLOR(raster) && FT_HAS_FIXED_SIZES(raster)) {
    // Colour emoji come as pictures at a few sizes, which are scaled to the one asked for.
    const int strike = StrikeFor(raster, pixelSize);
    if (FT_Select_Size(raster, strike) || FT_Load_Glyph(raster, index, FT_LOAD_COLOR)) return {};
    const FT_GlyphSlot slot = raster->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0) return {};
    // Wanted pixels over the strike's pixels: 32 from a strike of 128 is 0.25. The size and both
    // bearings use the same factor, so the picture keeps its place on the baseline.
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
    // A grown emoji is a white silhouette made from its alpha alone, so `colored` stays false. One
    // byte per pixel makes the pitch equal to the width.
    std::vector<std::uint8_t> alpha(scaled.pixels.size());
    std::ranges::transform(scaled.pixels, alpha.begin(), &Pixel::a);
    const Coverage coverage{alpha.data(), scaled.width, scaled.height, scaled.width};
    return {Grown(coverage, outline, drop, margin), left - margin, top + margin};
  }

  FT_Set_Pixel_Sizes(raster, 0, pixelSize);
  // Embedded bitmaps are refused so that an outline is loaded, which the emboldening below needs.
  if (FT_Load_Glyph(raster, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
  const FT_GlyphSlot slot = raster->glyph;
  if (const float embolden = opened->file.choice.embolden; embolden > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The strength is in 64ths of a pixel: 0.02 em at 50 pixels is 64, one pixel. It has to come
    // before rendering, and it changes only the loaded slot, which the next load replaces.
    FT_Outline_Embolden(&slot->outline, std::lround(embolden * static_cast<float>(pixelSize) * 64));
  }
  // A glyph without ink, such as a space, ends here as an empty picture.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};
  const FT_Bitmap& bitmap = slot->bitmap;
  const Coverage coverage{bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch};
  // The grown picture starts a margin further left and higher, and `top` counts upwards, hence the
  // opposite signs. The slot's pixels last only until the next load, so they are used up under the
  // lock.
  return {Grown(coverage, outline, drop, margin), slot->bitmap_left - margin, slot->bitmap_top + margin};
}

}  // namespace quillon
