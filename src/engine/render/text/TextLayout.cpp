#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/render/text/Font.h"
#include "engine/render/text/Unicode.h"

namespace quillon {
namespace {

constexpr std::u32string_view kOpenTag = U"<color=#";
constexpr std::u32string_view kCloseTag = U"</color>";
constexpr std::u32string_view kNeverStartsALine = U"，。、！？：；）》」』”’…%,.!?:;)";
constexpr std::u32string_view kNeverEndsALine = U"（《「『“‘(";

bool IsOneOf(char32_t code, std::u32string_view set) { return set.find(code) != std::u32string_view::npos; }

bool IsIdeograph(char32_t code) { return code >= 0x2E80; }

bool CanBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || IsOneOf(after, kNeverStartsALine) || IsOneOf(before, kNeverEndsALine)) return false;
  return before == U' ' || before == U'-' || IsIdeograph(before) || IsIdeograph(after);
}

/// Takes a well-formed opening tag off the front of `text`.
std::optional<Pixel> TakeColorTag(std::u32string_view& text) {
  if (!text.starts_with(kOpenTag)) return {};
  const std::size_t close = text.find(U'>');
  if (close == std::u32string_view::npos) return {};
  std::string digits = EncodeUtf8(text.substr(kOpenTag.size(), close - kOpenTag.size()));
  if (digits.size() == 6) digits += "ff";
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
  text.remove_prefix(close + 1);
  const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return Pixel{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool colorTags) {
  const std::u32string decoded = DecodeUtf8(text);
  std::vector<Pixel> colors;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (const auto color = colorTags ? TakeColorTag(rest) : std::nullopt) {
      colors.push_back(*color);
    } else if (!colors.empty() && rest.starts_with(kCloseTag)) {
      colors.pop_back();
      rest.remove_prefix(kCloseTag.size());
    } else {
      const char32_t code = rest.front();
      rest.remove_prefix(1);
      if (code < U' ' && code != U'\n') continue;
      letters_.push_back({code, code == U'\n' ? 0 : Font::Default().Advance(code),
                          colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
  }
  Wrap(std::numeric_limits<float>::infinity());
}

void TextLayout::Wrap(float maxWidth) {
  lines_.clear();
  splitsAWord_ = false;
  std::size_t begin = 0;
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters_.size();) {
    const Letter& letter = letters_[i];
    if (i > begin && CanBreakBetween(letters_[i - 1].code, letter.code)) lastBreak = i;
    if (letter.code == U'\n') {
      AddLine(begin, i++);
    } else if (i > begin && letter.code != U' ' && width + letter.advance > maxWidth) {
      if (lastBreak > begin) {
        i = lastBreak;
      } else {
        splitsAWord_ = true;
      }
      std::size_t end = i;
      while (end > begin && letters_[end - 1].code == U' ') --end;
      AddLine(begin, end);
    } else {
      width += letters_[i++].advance;
      continue;
    }
    begin = i;
    width = 0;
  }
  AddLine(begin, letters_.size());
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += letters_[i].advance;
  lines_.push_back({begin, end, width});
}

float TextLayout::Width() const {
  float width = 0;
  for (const Line& line : lines_) width = std::max(width, line.width);
  return width;
}

}  // namespace quillon
