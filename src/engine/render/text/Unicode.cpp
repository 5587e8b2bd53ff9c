#include "engine/render/text/Unicode.h"

#include <utf8cpp/utf8.h>

#include <clocale>
#include <cwctype>
#include <iterator>

namespace quillon {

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

}  // namespace quillon
