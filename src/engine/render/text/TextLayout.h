#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/text/Font.h"

namespace quillon {

/// A text shaped and broken into lines. Lengths are in ems, so one layout serves any font size.
class TextLayout {
 public:
  /// What a line may not part: a whole character, or several that the face draws as one.
  struct Letter {
    char32_t code;  ///< The first character.
    float advance;
    std::optional<Pixel> color;            ///< Set inside a <color=#rrggbb> or <color=#rrggbbaa> tag.
    std::uint32_t firstCode, codeCount;    ///< In Codes().
    std::uint32_t firstGlyph, glyphCount;  ///< In Glyphs(), from left to right.
    std::uint8_t level;                    ///< The depth of right-to-left nesting: odd levels run right to left.
    bool missing;                          ///< No face has it, and a box stands for it.
  };
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
    /// Whether its paragraph reads from right to left, as its first strong letter says: its text then ends at its left.
    bool rightToLeft;
  };

  TextLayout() = default;
  /// Reads UTF-8 into lines that end only at line feeds. A text that was shaped before is not shaped again.
  TextLayout(std::string_view text, bool colorTags);

  /// Breaks the lines anew: at spaces, after hyphens and between ideographs, or inside a word that is too long alone.
  /// Lines broken between ideographs are made even, so that none holds one character alone.
  void Wrap(float maxWidth);

  /// In the order of reading.
  const std::vector<Letter>& Letters() const;
  const std::vector<ShapedGlyph>& Glyphs() const;
  const std::u32string& Codes() const;
  const std::vector<Line>& Lines() const { return lines_; }
  /// The letters of a line from left to right, as indices into Letters().
  std::vector<std::size_t> LeftToRight(const Line& line) const;
  float Width() const;
  bool SplitsAWord() const { return splitsAWord_; }

  struct Shaped;

 private:
  /// Fills each line as far as it goes.
  void Fill(float maxWidth);
  void AddLine(std::size_t begin, std::size_t end, std::size_t paragraph);

  std::shared_ptr<const Shaped> shaped_;
  std::vector<Line> lines_;
  bool splitsAWord_ = false;
  bool breaksBetweenIdeographs_ = false;
};

}  // namespace quillon
