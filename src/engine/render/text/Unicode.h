#pragma once

#include <string>
#include <string_view>

namespace quillon {

/// Decodes UTF-8; a malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Upper-cases the Latin, Greek and Cyrillic letters of a UTF-8 text, whatever the process's locale.
std::string ToUpper(std::string_view text);

}  // namespace quillon
