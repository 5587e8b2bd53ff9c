#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

/// Decodes UTF-8; a malformed sequence, such as a lone surrogate, becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Upper-cases the Latin, Greek and Cyrillic letters of a UTF-8 text, whatever the process's locale.
std::string ToUpper(std::string_view text);

/// Where the whole character that begins at `at` ends: a letter with its marks, a syllable, a conjunct, a flag or an
/// emoji sequence, which a cut must never part.
std::size_t NextCharacter(std::u32string_view text, std::size_t at);
/// The whole characters of the text, in order.
std::vector<std::u32string_view> Characters(std::u32string_view text);
/// The longest start of the text, in whole characters, that fits in `units` UTF-16 code units.
std::u32string_view CutToUtf16(std::u32string_view text, std::size_t units);
/// The same, but a first character longer than `units` is cut between its codes rather than left out, short of a
/// joiner with nothing after it: of a damaged text, as much shows as can be read.
std::u32string_view CutToUtf16Readably(std::u32string_view text, std::size_t units);
/// A mark that is drawn on the letter before it.
bool IsCombiningMark(char32_t code);
/// A space, a control, a format character or a filler that shows nothing.
bool IsInvisible(char32_t code);

}  // namespace quillon
