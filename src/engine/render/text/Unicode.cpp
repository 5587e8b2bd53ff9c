/*
 * Decodes, cuts and classifies text, with the properties of codes from HarfBuzz and the rules of
 * whole characters from utf8proc. Characters and CutToUtf16 walk the text by NextCharacter, each
 * step starting where the last one ended, so both part it at the same places. CutToUtf16Readably
 * goes down to single codes only when CutToUtf16 keeps nothing. The views they return point into
 * the caller's text and own nothing.
 */
#include "engine/render/text/Unicode.h"

#include <hb.h>
#include <utf8cpp/utf8.h>
#include <utf8proc.h>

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

bool IsVirama(char32_t code) {
  return hb_unicode_combining_class(Properties(), code) == HB_UNICODE_COMBINING_CLASS_VIRAMA;
}

/// Whether a virama, perhaps with a joiner after it, ties the letter at `at` to the one before it in a conjunct, which
/// the rules of whole characters tie only from Unicode 15.1 on.
bool JoinsConjunct(std::u32string_view text, std::size_t begin, std::size_t at) {
  // `at` must lie past `begin`. The step back over a joiner stops at `begin`, so a code of the
  // character before is never read. For a letter, virama, joiner and letter with `at` 3, `before`
  // goes from 2 to 1 and finds the virama.
  std::size_t before = at - 1;
  if (text[before] == kJoiner && before > begin) --before;
  return IsVirama(text[before]) && Category(text[at]) == HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER &&
         hb_unicode_script(Properties(), text[before]) == hb_unicode_script(Properties(), text[at]);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::string valid;
  // The strict decoder below throws on malformed input, so bad sequences are replaced first.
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
  // Made once and kept. Where the platform has no such locale it is null, and the process's own
  // locale decides below.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  std::u32string upper;
  for (const char32_t code : DecodeUtf8(text)) {
    // towupper maps one code to one code and cannot give two letters: "straße" becomes "STRASSE",
    // one code longer.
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
  // The state carries what a single pair cannot tell, such as whether a flag is already complete:
  // of four regional indicators the first two make one character. It starts afresh here, so `at`
  // must be where a character begins.
  utf8proc_int32_t state = 0;
  std::size_t end = at + 1;
  for (; end < text.size(); ++end) {
    const auto before = static_cast<utf8proc_int32_t>(text[end - 1]), code = static_cast<utf8proc_int32_t>(text[end]);
    // A code past Unicode's range is a character of its own, as the library would take it for one anyway.
    if (!utf8proc_codepoint_valid(before) || !utf8proc_codepoint_valid(code)) break;
    if (utf8proc_grapheme_break_stateful(before, code, &state) && !JoinsConjunct(text, at, end)) break;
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
    // Units are spent code by code, but `kept` moves only once the whole character has fitted.
    // With 2 units, "a" and an emoji of 2 units give "a": 1 unit is left and the emoji needs 2.
    for (; at < end; ++at) {
      const std::size_t width = text[at] > 0xFFFF ? 2 : 1;
      if (width > units) return text.substr(0, kept);
      units -= width;
    }
    kept = end;
  }
  return text;
}

std::u32string_view CutToUtf16Readably(std::u32string_view text, std::size_t units) {
  const std::u32string_view whole = CutToUtf16(text, units);
  if (!whole.empty() || text.empty()) return whole;
  std::size_t kept = 0;
  for (; kept < text.size(); ++kept) {
    const std::size_t width = text[kept] > 0xFFFF ? 2 : 1;
    // A code of two units is kept or dropped whole, so no surrogate pair is halved. Of man,
    // joiner, woman in 3 units, the man and the joiner fit; then the trailing joiner goes and the
    // man alone is returned.
    if (width > units) break;
    units -= width;
  }
  while (kept > 0 && text[kept - 1] == kJoiner) --kept;
  return text.substr(0, kept);
}

bool IsCombiningMark(char32_t code) {
  const auto category = Category(code);
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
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
  // Variation selectors are marks by category, so the switch above lets them through.
  return std::ranges::count(kBlanks, code) > 0 || (code >= 0xFE00 && code <= 0xFE0F) ||
         (code >= 0xE0100 && code <= 0xE01EF);
}

}  // namespace quillon
