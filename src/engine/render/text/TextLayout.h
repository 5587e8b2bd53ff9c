#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace quillon {

/// A text broken into lines. Lengths are in ems, so one layout serves any font size.
class TextLayout {
 public:
  struct Letter {
    char32_t code;
    float advance;
    std::optional<Pixel> color;  ///< Set inside a <color=#rrggbb> or <color=#rrggbbaa> tag.
  };
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
  };

  TextLayout() = default;
  /// Reads UTF-8 into lines that end only at line feeds.
  TextLayout(std::string_view text, bool colorTags);

  /// Breaks the lines anew: at spaces, after hyphens and between ideographs, or inside a word that is too long alone.
  void Wrap(float maxWidth);

  const std::vector<Letter>& Letters() const { return letters_; }
  const std::vector<Line>& Lines() const { return lines_; }
  float Width() const;
  bool SplitsAWord() const { return splitsAWord_; }

 private:
  void AddLine(std::size_t begin, std::size_t end);

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  bool splitsAWord_ = false;
};

}  // namespace quillon
