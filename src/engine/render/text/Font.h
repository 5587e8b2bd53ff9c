#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

class AssetFiles;

/// One face of the chain, as the game lists it.
struct FaceChoice {
  /// Which characters a face is tried first for, ahead of the faces before it.
  enum class FirstFor { kNone, kHan, kEmoji };

  std::string family;
  std::string style;  ///< Empty for the family's own.
  FirstFor firstFor = FirstFor::kNone;
  /// How much thicker its strokes are drawn, in ems, so that a script whose heaviest face is lighter than the game's
  /// stands beside it.
  float embolden = 0;
};

/// A face of the chain found on this system.
struct FaceFile {
  FaceChoice choice;
  std::string path;
  int index = 0;  ///< In a collection.
};

/// The chain that `json` lists (as "faces.json" holds it); throws, naming `name`, if it is not one.
std::vector<FaceChoice> ReadFaceChain(std::string_view json, std::string_view name);
/// The installed file of each face, found by its family; a family that is not installed is left out with one line.
std::vector<FaceFile> FindFaces(const std::vector<FaceChoice>& chain);

/// The game's typeface, with a chain of faces behind it for the scripts and the emoji that it lacks. Faces are opened
/// when a text first needs them; one that cannot be opened is named in one line and its scripts are left to the
/// others. Lengths are in ems.
class Font {
 public:
  static constexpr float kCapHeight = 0.73f;
  static constexpr float kLineHeight = 1.2f;
  static constexpr std::uint16_t kMainFace = 0;
  /// The game's faces list, among its assets.
  static constexpr const char* kChainFile = "faces.json";

  /// The faces of the chain, in order. Throws if none of them can draw the game's own letters.
  explicit Font(std::vector<FaceFile> faces);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// The font of the chain that `files` list, opened on the first call; later calls share it, as it only remembers
  /// what the files say. Throws as the constructor does, or if the list cannot be read.
  static Font& Default(const AssetFiles& files);
  /// The same, of the running game's files, or of those found from the program.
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
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace quillon
