#include "engine/render/text/Unicode.h"

#include <hb.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <iterator>

namespace quillon {
namespace {

constexpr char32_t kJoiner = 0x200D;

hb_unicode_funcs_t* Properties() {
  static hb_unicode_funcs_t* const properties = hb_unicode_funcs_get_default();
  return properties;
}

hb_unicode_general_category_t Category(char32_t code) { return hb_unicode_general_category(Properties(), code); }

bool IsMark(char32_t code) {
  const auto category = Category(code);
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

/// What stays with the character before it: marks, the joiners, variation selectors, skin tones and emoji tags.
bool Extends(char32_t code) {
  return IsMark(code) || code == kJoiner || code == 0x200C || (code >= 0xFE00 && code <= 0xFE0F) ||
         (code >= 0x1F3FB && code <= 0x1F3FF) || (code >= 0xE0020 && code <= 0xE007F) ||
         (code >= 0xE0100 && code <= 0xE01EF);
}

bool IsRegionalIndicator(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

bool IsVirama(char32_t code) {
  return hb_unicode_combining_class(Properties(), code) == HB_UNICODE_COMBINING_CLASS_VIRAMA;
}

bool IsLetter(char32_t code) { return Category(code) == HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER; }

// The Hangul jamo, by the part of a syllable that they make.
enum class Jamo { kNone, kLeading, kVowel, kTrailing, kSyllableOpen, kSyllableClosed };

Jamo JamoOf(char32_t code) {
  if ((code >= 0x1100 && code <= 0x115F) || (code >= 0xA960 && code <= 0xA97C)) return Jamo::kLeading;
  if ((code >= 0x1160 && code <= 0x11A7) || (code >= 0xD7B0 && code <= 0xD7C6)) return Jamo::kVowel;
  if ((code >= 0x11A8 && code <= 0x11FF) || (code >= 0xD7CB && code <= 0xD7FB)) return Jamo::kTrailing;
  if (code >= 0xAC00 && code <= 0xD7A3) return (code - 0xAC00) % 28 == 0 ? Jamo::kSyllableOpen : Jamo::kSyllableClosed;
  return Jamo::kNone;
}

bool JamoJoin(char32_t before, char32_t after) {
  const Jamo left = JamoOf(before), right = JamoOf(after);
  if (left == Jamo::kNone || right == Jamo::kNone) return false;
  switch (left) {
    case Jamo::kLeading:
      return right != Jamo::kTrailing;
    case Jamo::kVowel:
    case Jamo::kSyllableOpen:
      return right == Jamo::kVowel || right == Jamo::kTrailing;
    default:
      return right == Jamo::kTrailing;
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string decoded;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(decoded));
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
  return encoded;
}

std::string ToUpper(std::string_view text) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  std::u32string upper;
  for (const char32_t code : DecodeUtf8(text)) {
    if (code == U'ß') {
      upper += U"SS";
    } else {
      upper += static_cast<char32_t>(unicode ? towupper_l(code, unicode) : std::towupper(code));
    }
  }
  return EncodeUtf8(upper);
}

std::size_t NextCharacter(std::u32string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  if (text[at] == U'\r' && at + 1 < text.size() && text[at + 1] == U'\n') return at + 2;
  if (text[at] < U' ' || text[at] == U'\n') return at + 1;
  std::size_t end = at + 1;
  int flags = IsRegionalIndicator(text[at]) ? 1 : 0;
  while (end < text.size()) {
    const char32_t before = text[end - 1], code = text[end];
    // A joiner ties an emoji sequence, and a virama a conjunct, to the letter that follows.
    const bool joined = (before == kJoiner && !Extends(code)) ||
                        (IsVirama(before) && IsLetter(code) &&
                         hb_unicode_script(Properties(), before) == hb_unicode_script(Properties(), code));
    const bool paired = flags == 1 && IsRegionalIndicator(code);
    if (!(Extends(code) || joined || paired || JamoJoin(before, code))) break;
    if (paired) ++flags;
    ++end;
  }
  return end;
}

std::vector<std::u32string_view> Characters(std::u32string_view text) {
  std::vector<std::u32string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = NextCharacter(text, at);
    characters.push_back(text.substr(at, end - at));
    at = end;
  }
  return characters;
}

std::u32string_view CutToUtf16(std::u32string_view text, std::size_t units) {
  std::size_t kept = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = NextCharacter(text, at);
    for (; at < end; ++at) {
      const std::size_t width = text[at] > 0xFFFF ? 2 : 1;
      if (width > units) return text.substr(0, kept);
      units -= width;
    }
    kept = end;
  }
  return text;
}

bool IsInvisible(char32_t code) {
  switch (Category(code)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
      return true;
    default:
      break;
  }
  // Fillers that are letters by their category but draw nothing, and selectors that only choose a form.
  constexpr char32_t kBlanks[] = {0x034F, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180B, 0x180C,
                                  0x180D, 0x180E, 0x180F, 0x2800, 0x3164, 0xFFA0};
  return std::ranges::count(kBlanks, code) > 0 || (code >= 0xFE00 && code <= 0xFE0F) ||
         (code >= 0xE0100 && code <= 0xE01EF);
}

}  // namespace quillon
