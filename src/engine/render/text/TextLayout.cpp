/*
 * Turns text with optional colour tags into shaped letters and breaks them into lines. The tags
 * are read off first, then each paragraph gets its bidirectional levels, is cut into runs of one
 * face, script and level, and is shaped run by run into letters kept in reading order. That result
 * does not depend on the width, so it is cached and shared between layouts, and wrapping only
 * regroups letter indices into lines. Visual order is worked out last, for one line at a time.
 */
#include "engine/render/text/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <list>
#include <mutex>
#include <numeric>
#include <unordered_map>

#include "engine/render/text/Unicode.h"

namespace quillon {

// Not changed once `Shape` has returned it, as several layouts may hold the same one. Each letter
// refers to a stretch of `codes` and a stretch of `glyphs` by index.
struct TextLayout::Shaped {
  std::u32string codes;
  std::vector<std::optional<Pixel>> colors;  ///< One for each of the codes.
  std::vector<Letter> letters;
  std::vector<ShapedGlyph> glyphs;
  /// One for each paragraph: whether it reads from right to left.
  std::vector<bool> rightToLeft;
};

namespace {

constexpr std::u32string_view kOpenTag = U"<color=#";
constexpr std::u32string_view kCloseTag = U"</color>";
constexpr std::u32string_view kNeverStartsALine = U"，。、！？：；）》」』”’…%,.!?:;)";
constexpr std::u32string_view kNeverEndsALine = U"（《「『“‘(";
/// Texts shaped lately, kept so that a label measured or drawn again is not shaped again.
constexpr std::size_t kShapedTextsKept = 512;

bool IsOneOf(char32_t code, std::u32string_view set) { return set.find(code) != std::u32string_view::npos; }

// Broader than ideographs: everything from U+2E80 up counts, including kana, Hangul and the emoji
// planes.
bool IsIdeograph(char32_t code) { return code >= 0x2E80; }

bool CanBreakBetween(char32_t before, char32_t after) {
  // The prohibitions come first, so they win over the permissions below. A break falls after a
  // space and never before one, which leaves the spaces at the end of a line.
  if (after == U' ' || IsOneOf(after, kNeverStartsALine) || IsOneOf(before, kNeverEndsALine)) return false;
  return before == U' ' || before == U'-' || IsIdeograph(before) || IsIdeograph(after);
}

/// Takes a well-formed opening tag off the front of `text`.
std::optional<Pixel> TakeColorTag(std::u32string_view& text) {
  // Each early return leaves `text` untouched, so a malformed tag is shown as ordinary characters.
  if (!text.starts_with(kOpenTag)) return {};
  const std::size_t close = text.find(U'>');
  if (close == std::u32string_view::npos) return {};
  std::string digits = EncodeUtf8(text.substr(kOpenTag.size(), close - kOpenTag.size()));
  // Six digits mean an opaque colour: ff8000 becomes ff8000ff, read as red 255, green 128, blue 0,
  // alpha 255.
  if (digits.size() == 6) digits += "ff";
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // The parse has to use up all eight digits, otherwise a stray character among them would pass.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
  text.remove_prefix(close + 1);
  const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return Pixel{byte(24), byte(16), byte(8), byte(0)};
}

/// The characters without the tags, and the colour of each.
void Read(std::string_view text, bool colorTags, TextLayout::Shaped& shaped) {
  const std::u32string decoded = DecodeUtf8(text);
  // A stack, so a closing tag brings back the colour around it.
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
      // Control characters, tabs and carriage returns included, are dropped; only the newline has
      // a meaning later.
      if (code < U' ' && code != U'\n') continue;
      shaped.codes += code;
      shaped.colors.push_back(colors.empty() ? std::nullopt : std::optional(colors.back()));
    }
  }
}

/// The depth of right-to-left nesting of each character of a paragraph, whose direction its first strong letter sets;
/// `rightToLeft` tells that direction.
std::vector<FriBidiLevel> Levels(std::u32string_view paragraph, bool& rightToLeft) {
  const auto count = static_cast<FriBidiStrIndex>(paragraph.size());
  const auto* codes = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> levels(paragraph.size());
  fribidi_get_bidi_types(codes, count, types.data());
  fribidi_get_bracket_types(codes, count, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  // Zero means failure, in which case the paragraph is treated as plain left-to-right text.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data())) {
    std::ranges::fill(levels, 0);
    direction = FRIBIDI_PAR_LTR;
  }
  rightToLeft = FRIBIDI_IS_RTL(direction);
  return levels;
}

/// A stretch of a paragraph in one face, script and direction.
struct Run {
  // The bounds are indices into the paragraph, not into the whole text.
  std::size_t begin;
  std::size_t end;
  std::uint16_t face;
  hb_script_t script;
  // Odd levels read from right to left.
  FriBidiLevel level;
};

// Starts with one run for each character, settles the scripts, then joins equal neighbours. The
// face is chosen for a whole character, so a joined sequence is not split between faces.
std::vector<Run> Runs(std::u32string_view paragraph, const std::vector<FriBidiLevel>& levels) {
  hb_unicode_funcs_t* properties = hb_unicode_funcs_get_default();
  std::vector<Run> characters;
  for (std::size_t at = 0; at < paragraph.size();) {
    const std::size_t end = NextCharacter(paragraph, at);
    const std::u32string_view character = paragraph.substr(at, end - at);
    hb_script_t script = HB_SCRIPT_COMMON;
    for (const char32_t code : character) {
      const hb_script_t own = hb_unicode_script(properties, code);
      // The first code with a script of its own decides for the whole character.
      if (own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED && own != HB_SCRIPT_UNKNOWN) {
        script = own;
        break;
      }
    }
    characters.push_back({at, end, Font::Default().FaceFor(character), script, levels[at]});
    at = end;
  }
  // Spaces, digits and punctuation belong to the script around them.
  const auto first = std::ranges::find_if(characters, [](const Run& run) { return run.script != HB_SCRIPT_COMMON; });
  // Leading neutral characters take the first real script, later ones the script before them. In a
  // bracketed Hebrew word followed by digits, the opening bracket, closing bracket and digits all
  // become Hebrew. Text without any script stays common.
  hb_script_t script = first == characters.end() ? HB_SCRIPT_COMMON : first->script;
  for (Run& character : characters) {
    if (character.script == HB_SCRIPT_COMMON) character.script = script;
    script = character.script;
  }

  std::vector<Run> runs;
  for (const Run& character : characters) {
    Run* last = runs.empty() ? nullptr : &runs.back();
    // A change of level must also split a run, because one call shapes in one direction only.
    if (last && last->face == character.face && last->script == character.script && last->level == character.level) {
      last->end = character.end;
    } else {
      runs.push_back(character);
    }
  }
  return runs;
}

/// Shapes one run and adds its letters in the order of reading.
void AddRun(TextLayout::Shaped& shaped, std::u32string_view paragraph, std::size_t offset, const Run& run) {
  const std::vector<ShapedGlyph> glyphs =
      Font::Default().Shape(paragraph, run.begin, run.end, run.face, run.script, run.level % 2 == 1);
  // The distinct clusters are the starts of the letters. Glyphs come from left to right, so in a
  // right-to-left run the clusters descend, and sorting restores the reading order.
  std::vector<std::uint32_t> starts;
  for (const ShapedGlyph& glyph : glyphs) starts.push_back(glyph.cluster);
  std::ranges::sort(starts);
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  if (starts.empty()) return;
  // The first letter takes in any codes before the first cluster, so that no code of the run is
  // left out.
  starts.front() = static_cast<std::uint32_t>(run.begin);

  std::vector<std::vector<ShapedGlyph>> perLetter(starts.size());
  for (const ShapedGlyph& glyph : glyphs) {
    // Finds the last start not above the cluster: with starts 0, 2 and 3, cluster 2 gives index 1.
    const auto after = std::ranges::upper_bound(starts, glyph.cluster);
    perLetter[after - starts.begin() - 1].push_back(glyph);
  }
  for (std::size_t k = 0; k < starts.size(); ++k) {
    std::vector<ShapedGlyph>& own = perLetter[k];
    // A letter reaches to the next start, so a ligature of three codes is one letter of length 3
    // and cannot be broken across lines.
    const std::size_t begin = starts[k], end = k + 1 < starts.size() ? starts[k + 1] : run.end;
    // A character that no face has shows as one box, however many codes it has.
    const auto box = std::ranges::find(own, 0u, &ShapedGlyph::index);
    const bool missing = box != own.end();
    // Keeps the advance of the first box and drops every other glyph of the letter.
    if (missing) own = {ShapedGlyph{box->face, 0, box->advance}};
    float advance = 0;
    for (const ShapedGlyph& glyph : own) advance += glyph.advance;
    // `offset` turns paragraph indices into indices of the whole text. The letter records the size
    // of `glyphs` as its first glyph, so it must be added before the glyphs are.
    shaped.letters.push_back({paragraph[begin], advance, shaped.colors[offset + begin],
                              static_cast<std::uint32_t>(offset + begin), static_cast<std::uint32_t>(end - begin),
                              static_cast<std::uint32_t>(shaped.glyphs.size()), static_cast<std::uint32_t>(own.size()),
                              static_cast<std::uint8_t>(run.level), missing});
    shaped.glyphs.insert(shaped.glyphs.end(), own.begin(), own.end());
  }
}

std::shared_ptr<const TextLayout::Shaped> Shape(std::string_view text, bool colorTags) {
  auto shaped = std::make_shared<TextLayout::Shaped>();
  Read(text, colorTags, *shaped);
  const std::u32string& codes = shaped->codes;
  // The bound is inclusive so that empty text, or text after a final newline, still makes a
  // paragraph: "a\n" has two.
  for (std::size_t begin = 0; begin <= codes.size();) {
    const std::size_t end = std::min(codes.find(U'\n', begin), codes.size());
    const std::u32string_view paragraph = std::u32string_view(codes).substr(begin, end - begin);
    bool rightToLeft = false;
    const std::vector<FriBidiLevel> levels = Levels(paragraph, rightToLeft);
    shaped->rightToLeft.push_back(rightToLeft);
    for (const Run& run : Runs(paragraph, levels)) AddRun(*shaped, paragraph, begin, run);
    if (end == codes.size()) break;
    const auto glyphs = static_cast<std::uint32_t>(shaped->glyphs.size());
    // The newline is a letter with no width and no glyphs, which is how `Fill` learns where a
    // paragraph ends.
    shaped->letters.push_back({U'\n', 0, shaped->colors[end], static_cast<std::uint32_t>(end), 1, glyphs, 0, 0, false});
    begin = end + 1;
  }
  return shaped;
}

std::shared_ptr<const TextLayout::Shaped> Remembered(std::string_view text, bool colorTags) {
  using Kept = std::list<std::pair<std::string, std::shared_ptr<const TextLayout::Shaped>>>;
  static std::mutex mutex;
  static Kept kept;  // The latest first.
  // The keys are views of the strings held in `kept`. List nodes do not move, not even when
  // spliced, so the views and iterators stay valid.
  static std::unordered_map<std::string_view, Kept::iterator> byText;

  // The prefix keeps the same text read with and without tags apart.
  std::string key = (colorTags ? "1" : "0") + std::string(text);
  // Held while shaping too, which takes the font's mutex inside this one; taking them in the
  // opposite order elsewhere could deadlock.
  const std::lock_guard lock(mutex);
  if (const auto known = byText.find(key); known != byText.end()) {
    kept.splice(kept.begin(), kept, known->second);
    return known->second->second;
  }
  kept.emplace_front(std::move(key), Shape(text, colorTags));
  byText.emplace(kept.front().first, kept.begin());
  if (kept.size() > kShapedTextsKept) {
    // The map entry goes first, as its key points into the node that is then freed. Layouts that
    // still use the evicted text keep it alive through their shared pointers.
    byText.erase(kept.back().first);
    kept.pop_back();
  }
  return kept.front().second;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool colorTags) : shaped_(Remembered(text, colorTags)) {
  // With unlimited width, only newlines end a line.
  Wrap(std::numeric_limits<float>::infinity());
}

const std::vector<TextLayout::Letter>& TextLayout::Letters() const {
  static const std::vector<Letter> kNone;
  return shaped_ ? shaped_->letters : kNone;
}

const std::vector<ShapedGlyph>& TextLayout::Glyphs() const {
  static const std::vector<ShapedGlyph> kNone;
  return shaped_ ? shaped_->glyphs : kNone;
}

const std::u32string& TextLayout::Codes() const {
  static const std::u32string kNone;
  return shaped_ ? shaped_->codes : kNone;
}

void TextLayout::Wrap(float maxWidth) {
  Fill(maxWidth);
  // A text that breaks between ideographs may break anywhere, and the greedy fill can leave its last line a character
  // alone: its lines are made as even as the same number of lines allows.
  if (!breaksBetweenIdeographs_ || !std::isfinite(maxWidth)) return;
  // Searches for the narrowest width that gives the same number of lines and does not change
  // whether a word is split. Sixteen halvings narrow a width of 320 to about 0.005.
  const std::size_t count = lines_.size();
  const bool splits = splitsAWord_;
  float narrow = 0, wide = maxWidth;
  for (int step = 0; step < 16; ++step) {
    const float width = (narrow + wide) / 2;
    Fill(width);
    (lines_.size() == count && splitsAWord_ == splits ? wide : narrow) = width;
  }
  // The last width tried may have failed, so the lines are filled again at `wide`, which is known
  // to keep the count.
  Fill(wide);
}

void TextLayout::Fill(float maxWidth) {
  lines_.clear();
  splitsAWord_ = false;
  breaksBetweenIdeographs_ = false;
  const std::vector<Letter>& letters = Letters();
  std::size_t begin = 0;
  // A break left over from an earlier line is not past `begin`, so the test further down ignores
  // it without a reset.
  std::size_t lastBreak = 0;
  std::size_t paragraph = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters.size();) {
    const Letter& letter = letters[i];
    if (i > begin && CanBreakBetween(letters[i - 1].code, letter.code)) lastBreak = i;
    if (letter.code == U'\n') {
      // The line stops before the newline, which belongs to no line, and only here does the
      // paragraph number go up.
      AddLine(begin, i++, paragraph++);
    } else if (i > begin && letter.code != U' ' && width + letter.advance > maxWidth) {
      if (lastBreak > begin) {
        // Goes back to the break, so the letters after it are measured again as part of the next
        // line.
        i = lastBreak;
        breaksBetweenIdeographs_ =
            breaksBetweenIdeographs_ || IsIdeograph(letters[i - 1].code) || IsIdeograph(letter.code);
      } else {
        splitsAWord_ = true;
      }
      // Trailing spaces are left out of the line and its width. The next line starts at `i`, after
      // them.
      std::size_t end = i;
      while (end > begin && letters[end - 1].code == U' ') --end;
      AddLine(begin, end, paragraph);
    } else {
      // Reached by a line's first letter however wide it is, so each line takes at least one and
      // the loop moves on. Spaces also come here, even past the limit.
      width += letters[i++].advance;
      continue;
    }
    begin = i;
    width = 0;
  }
  // Always added, so empty text has one empty line, and the last line keeps its trailing spaces.
  AddLine(begin, letters.size(), paragraph);
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, std::size_t paragraph) {
  float width = 0;
  // Summed anew, because the running width in `Fill` may include trimmed spaces and letters moved
  // to the next line.
  for (std::size_t i = begin; i < end; ++i) width += Letters()[i].advance;
  const bool rightToLeft = shaped_ && paragraph < shaped_->rightToLeft.size() && shaped_->rightToLeft[paragraph];
  lines_.push_back({begin, end, width, rightToLeft});
}

std::vector<std::size_t> TextLayout::LeftToRight(const Line& line) const {
  // The letters stand for the characters that they begin with, which tell their levels and the spaces at the end.
  const auto count = static_cast<FriBidiStrIndex>(line.end - line.begin);
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiLevel> levels;
  std::vector<FriBidiStrIndex> order(count);
  std::iota(order.begin(), order.end(), static_cast<FriBidiStrIndex>(line.begin));
  for (std::size_t i = line.begin; i < line.end; ++i) {
    types.push_back(fribidi_get_bidi_type(Letters()[i].code));
    levels.push_back(static_cast<FriBidiLevel>(Letters()[i].level));
  }
  const FriBidiParType direction = line.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // Carries the letter indices along as it reverses the runs: letters 4, 5 and 6 at level 1 come
  // out as 6, 5, 4. It may change the levels of trailing spaces, so it is given copies.
  if (!fribidi_reorder_line(0, types.data(), count, 0, direction, levels.data(), nullptr, order.data())) {
    std::iota(order.begin(), order.end(), static_cast<FriBidiStrIndex>(line.begin));  // Out of memory: as read.
  }
  return {order.begin(), order.end()};
}

// The widest line, not the limit given to `Wrap`, and zero if there are no lines.
float TextLayout::Width() const {
  float width = 0;
  for (const Line& line : lines_) width = std::max(width, line.width);
  return width;
}

}  // namespace quillon
