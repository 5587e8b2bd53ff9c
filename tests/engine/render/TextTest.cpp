#include "engine/render/Text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/render/text/Font.h"
#include "engine/render/text/Unicode.h"
#include "support/EngineTest.h"

namespace quillon {
namespace {

using TextTest = EngineTest;

std::string Broken(std::string_view text, float ems) {
  TextLayout layout(text, true);
  layout.Wrap(ems);
  std::u32string joined;
  for (const TextLayout::Line& line : layout.Lines()) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const TextLayout::Letter& letter = layout.Letters()[i];
      joined += layout.Codes().substr(letter.firstCode, letter.codeCount);
    }
    joined += U'|';
  }
  return EncodeUtf8(joined);
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderWould) {
  const struct {
    const char* text;
    float ems;
    const char* lines;
  } cases[] = {
      {"one two three", 5, "one two|three|"},
      {"one\n\ntwo", 50, "one||two|"},
      {"Level-Auswahl", 5, "Level-|Auswahl|"},
      {"WWWW", 2.5f, "WW|WW|"},
      {"W", 0.1f, "W|"},
      // Ideographs break anywhere, into even lines, none of them starting with a closing mark.
      {"拧下所有螺丝", 4.5f, "拧下所|有螺丝|"},
      {"拧下螺丝，过关", 4.5f, "拧下螺|丝，过关|"},
      {"所有木板和螺丝都会回到最初的位置。", 16.5f, "所有木板和螺丝都会|回到最初的位置。|"},
      {"所有木板和螺丝都会回到最初的位置。", 7.5f, "所有木板和螺|丝都会回到最|初的位置。|"},
      {"Level 第10关", 50, "Level 第10关|"},
      {"<color=#ff0000>one</color> two", 3, "one|two|"},
      {"<color=#nonono>a</color>", 50, "<color=#nonono>a</color>|"},
      {"a\xff", 50, "a\uFFFD|"},
      {"", 5, "|"},
  };
  for (const auto& [text, ems, lines] : cases) EXPECT_EQ(Broken(text, ems), lines);
}

TEST(TextLayoutTest, ColorTagsNestAndCanBeSwitchedOff) {
  const std::string text = "<color=#ff0000>a<color=#00ff0080>b</color>c</color>d";
  const TextLayout layout(text, true);
  std::vector<std::optional<Pixel>> colors;
  for (const auto& letter : layout.Letters()) colors.push_back(letter.color);
  const Pixel red{255, 0, 0, 255};
  EXPECT_THAT(colors, testing::ElementsAre(red, Pixel{0, 255, 0, 128}, red, std::nullopt));
  EXPECT_EQ(TextLayout(text, false).Codes(), DecodeUtf8(text));
}

TEST(UnicodeTest, UpperCasesBeyondAscii) { EXPECT_EQ(ToUpper("Größe, vitória! 好"), "GRÖSSE, VITÓRIA! 好"); }

// Each line of Unicode's file is a text of hexadecimal codes, with "÷" where a whole character ends and "×" where it
// goes on.
TEST(UnicodeTest, WholeCharactersEndWhereUnicodesOwnCasesSay) {
  std::ifstream file(GRAPHEME_BREAK_TEST);
  ASSERT_TRUE(file) << GRAPHEME_BREAK_TEST;
  int cases = 0;
  for (std::string line; std::getline(file, line);) {
    line = line.substr(0, line.find('#'));
    if (line.empty()) continue;
    std::istringstream words(line);
    std::u32string text;
    std::vector<std::size_t> ends;
    for (std::string word; words >> word;) {
      if (word == "÷") {
        if (!text.empty()) ends.push_back(text.size());
      } else if (word != "×") {
        text += static_cast<char32_t>(std::stoul(word, nullptr, 16));
      }
    }
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at < text.size();) found.push_back(at = NextCharacter(text, at));
    EXPECT_EQ(found, ends) << line;
    ++cases;
  }
  EXPECT_EQ(cases, 602);
}

TEST(UnicodeTest, CutsOnlyBetweenWholeCharacters) {
  const struct {
    const char32_t* text;
    std::size_t characters;
    std::size_t units;
    const char32_t* cut;
  } cases[] = {
      {U"Zoe\u0308y", 4, 4, U"Zoe\u0308"},
      {U"Zoe\u0308y", 4, 3, U"Zo"},
      {U"अर्जुन", 3, 4, U"अ"},              // a conjunct with its vowel sign is one
      {U"क्\u200Dषa", 2, 4, U"क्\u200Dष"},  // and so is one whose joiner asks for its half form
      {U"👍🏽x", 2, 3, U""},              // a skin tone stays with its hand
      {U"👨‍👩‍👧", 1, 8, U"👨‍👩‍👧"},
      {U"👨‍👩‍👧", 1, 7, U""},
      {U"🇫🇷🇩🇪", 2, 6, U"🇫🇷"},
      {U"한국어", 3, 2, U"한국"},
      {U"\u1112\u1161\u11AB", 1, 3, U"\u1112\u1161\u11AB"},  // a syllable of jamo
      {U"สวัสดี", 4, 3, U"สวั"},
      {U"a\r\nb", 3, 3, U"a\r\n"},
  };
  for (const auto& [text, characters, units, cut] : cases) {
    SCOPED_TRACE(EncodeUtf8(text));
    EXPECT_EQ(Characters(text).size(), characters);
    EXPECT_EQ(CutToUtf16(text, units), cut);
  }
  for (const char32_t code : {U' ', U'\u3000', U'\u200B', U'\u200D', U'\u3164', U'\uFE0F', U'\u2800', U'\u00A0'}) {
    EXPECT_TRUE(IsInvisible(code)) << std::hex << static_cast<int>(code);
  }
  for (const char32_t code : {U'a', U'\u0301', U'好', U'\U0001F600', U'\uFFFD'}) EXPECT_FALSE(IsInvisible(code));
}

TEST_F(TextTest, ShrinksToFitAndTellsWhenItCannot) {
  Node& node = engine.scene().Child();
  auto& label = node.Add<Text>();
  label.text = "Einstellungen";
  const float width = label.PreferredWidth();

  node.Sized(width, 200);
  EXPECT_EQ(label.FittedFontSize(), label.fontSize);
  for (const bool wrap : {false, true}) {
    label.wrap = wrap;
    node.Sized(width * 0.7f, 200);
    EXPECT_NEAR(label.FittedFontSize(), label.fontSize * 0.7f, 1.5f) << "a word shrinks before it is split";
    EXPECT_FALSE(label.Overflows());
  }
  label.wrap = false;
  node.Sized(width * 0.4f, 200);
  EXPECT_TRUE(label.Overflows());

  label.text = "设置 ñ ç œ ¡";
  EXPECT_FALSE(label.HasMissingGlyph());
  label.text = "\U0001F529";
  EXPECT_FALSE(label.HasMissingGlyph());
  label.text = "\uE000";
  EXPECT_TRUE(label.HasMissingGlyph());
}

TEST_F(TextTest, LabelsOfARowShrinkTogether) {
  Node& row = engine.scene().Child();
  auto& together = row.Add<TextRow>();
  std::vector<Text*> labels;
  for (const char* caption : {"Datenschutzerklärung", "Kontakt", "Einstellungen"}) {
    auto& label = row.Child().Sized(300, 100).Add<Text>();
    label.text = caption;
    together.Add(label);
    labels.push_back(&label);
  }
  labels[2]->node().SetActive(false);
  EXPECT_LT(labels[0]->FittedFontSize(), labels[0]->fontSize * 0.8f);
  EXPECT_EQ(labels[1]->FittedFontSize(), labels[0]->FittedFontSize()) << "the short one shrinks with the long one";

  labels[0]->node().SetActive(false);
  labels[2]->node().SetActive(true);
  EXPECT_EQ(labels[1]->FittedFontSize(), labels[2]->FittedFontSize()) << "only the labels shown count";
  EXPECT_GT(labels[1]->FittedFontSize(), labels[0]->FittedFontSize());
}

/// The codes of a layout's letters as they stand from left to right on the first line.
std::vector<std::u32string> LeftToRight(const TextLayout& layout) {
  std::vector<std::u32string> letters;
  for (const std::size_t i : layout.LeftToRight(layout.Lines().front())) {
    const TextLayout::Letter& letter = layout.Letters()[i];
    letters.push_back(layout.Codes().substr(letter.firstCode, letter.codeCount));
  }
  return letters;
}

TEST(TextLayoutTest, DrawsANameInEveryScriptWithItsOwnGlyphs) {
  const struct {
    const char* script;
    const char* name;
  } names[] = {
      {"Latin", "José Núñez"}, {"Greek", "Αλέξανδρος"},
      {"Cyrillic", "Дмитрий"}, {"Arabic", "محمد علي"},
      {"Hebrew", "דוד כהן"},   {"Devanagari", "अर्जुन"},
      {"Bengali", "অর্জুন"},     {"Gurmukhi", "ਪੰਜਾਬੀ"},
      {"Gujarati", "ગુજરાતી"},  {"Oriya", "ଓଡ଼ିଆ"},
      {"Tamil", "தமிழ்"},       {"Telugu", "తెలుగు"},
      {"Kannada", "ಕನ್ನಡ"},     {"Malayalam", "മലയാളം"},
      {"Sinhala", "සිංහල"},     {"Thai", "สมชาย"},
      {"Korean", "김민준"},    {"Chinese", "王小明"},
      {"Japanese", "さくら"},  {"Emoji", "😀👍🏽🇫🇷👨‍👩‍👧"},
      {"Latin", "Zoe\u0308"},  // a mark typed alone
  };
  for (const auto& [script, name] : names) {
    SCOPED_TRACE(script);
    const TextLayout layout(name, false);
    EXPECT_EQ(EncodeUtf8(layout.Codes()), name);
    for (const TextLayout::Letter& letter : layout.Letters()) {
      EXPECT_FALSE(letter.missing) << "U+" << std::hex << static_cast<int>(letter.code);
      EXPECT_GT(letter.glyphCount, 0u);
      for (std::uint32_t k = letter.firstGlyph; k < letter.firstGlyph + letter.glyphCount; ++k) {
        EXPECT_NE(layout.Glyphs()[k].index, 0u);
        // The game's face draws Latin alone; every other script comes from a face of its own.
        if (std::string_view(script) != "Latin" && letter.code != U' ') {
          EXPECT_NE(layout.Glyphs()[k].face, Font::kMainFace);
        }
      }
    }
    EXPECT_GT(layout.Width(), 0.5f);
  }

  // A letter with its mark, a skin tone, a flag and a family each stay one letter, in one face.
  const TextLayout emoji("😀👍🏽🇫🇷👨‍👩‍👧e\u0301", false);
  EXPECT_EQ(emoji.Letters().size(), 5u);
  const ShapedGlyph& face = emoji.Glyphs().front();
  EXPECT_TRUE(Font::Default().Draw(face.face, face.index, 32, 0, 0).colored) << "emoji are drawn in colour";
  EXPECT_FALSE(Font::Default().Draw(face.face, face.index, 32, 2, 1).colored) << "and outlined in the outline's colour";
}

/// The mean thickness of the strokes of a text drawn at 128 pixels to the em, in ems: four times the mean distance from
/// an inked pixel to the nearest blank one, which is a quarter of the stroke's width across a stroke.
float StrokeWidth(std::string_view text) {
  constexpr int kSize = 128;
  const TextLayout layout(text, false);
  double distances = 0;
  std::size_t inked = 0;
  for (const ShapedGlyph& glyph : layout.Glyphs()) {
    const Bitmap bitmap = Font::Default().Draw(glyph.face, glyph.index, kSize, 0, 0).bitmap;
    const auto ink = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.At(x, y).a >= 128;
    };
    std::vector<std::pair<int, int>> edge;  // blank pixels beside the ink
    for (int y = -1; y <= bitmap.height; ++y) {
      for (int x = -1; x <= bitmap.width; ++x) {
        if (!ink(x, y) && (ink(x - 1, y) || ink(x + 1, y) || ink(x, y - 1) || ink(x, y + 1))) edge.emplace_back(x, y);
      }
    }
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (!ink(x, y)) continue;
        int nearest = std::numeric_limits<int>::max();
        for (const auto& [ex, ey] : edge) nearest = std::min(nearest, (ex - x) * (ex - x) + (ey - y) * (ey - y));
        distances += std::sqrt(nearest) - 0.5;
        ++inked;
      }
    }
  }
  return inked == 0 ? 0 : static_cast<float>(4 * distances / static_cast<double>(inked) / kSize);
}

TEST(TextLayoutTest, EveryScriptOfANameStandsAsHeavyAsTheGamesLetters) {
  const float latin = StrokeWidth("Player");
  ASSERT_GT(latin, 0.05f);
  const struct {
    const char* script;
    const char* name;
  } names[] = {
      {"Chinese", "王小明"},  {"Greek", "Αλέξανδρος"}, {"Cyrillic", "Дмитрий"}, {"Arabic", "سارة"},
      {"Hebrew", "דוד כהן"},  {"Devanagari", "अर्जुन"},  {"Bengali", "অর্জুন"},     {"Gurmukhi", "ਪੰਜਾਬੀ"},
      {"Gujarati", "ગુજરાતી"}, {"Oriya", "ଓଡ଼ିଆ"},        {"Tamil", "தமிழ்"},       {"Telugu", "తెలుగు"},
      {"Kannada", "ಕನ್ನಡ"},    {"Malayalam", "മലയാളം"}, {"Sinhala", "සිංහල"},     {"Thai", "สมชาย"},
  };
  for (const auto& [script, name] : names) {
    // The faces of most scripts are lighter than the game's: drawn bolder they stand beside it, short of filling in.
    EXPECT_THAT(StrokeWidth(name) / latin, testing::AllOf(testing::Gt(0.85f), testing::Lt(1.1f))) << script;
  }
}

TEST(TextLayoutTest, ArabicJoinsAndRunsRightToLeft) {
  // The same letter takes another form where it joins the next.
  const TextLayout alone("ب", false), joined("بيت", false);
  EXPECT_NE(joined.Glyphs()[joined.Letters()[0].firstGlyph].index, alone.Glyphs().front().index);
  for (const TextLayout::Letter& letter : joined.Letters()) EXPECT_EQ(letter.level % 2, 1);

  EXPECT_THAT(LeftToRight(joined), testing::ElementsAre(U"ت", U"ي", U"ب"));
  // Each script keeps its own order, and so do numbers in a right-to-left name.
  EXPECT_THAT(LeftToRight(TextLayout("ab بيت", false)), testing::ElementsAre(U"a", U"b", U" ", U"ت", U"ي", U"ب"));
  EXPECT_THAT(LeftToRight(TextLayout("بيت 12", false)), testing::ElementsAre(U"1", U"2", U" ", U"ت", U"ي", U"ب"));
  EXPECT_THAT(LeftToRight(TextLayout("דוד Ann", false)),
              testing::ElementsAre(U"A", U"n", U"n", U" ", U"ד", U"ו", U"ד"));
  // A space that ends a line stands at the line's end in the paragraph's direction, not among the letters of the
  // other direction before it.
  const TextLayout mixed("a אב גד", false);
  std::vector<std::u32string> firstLine;
  for (const std::size_t i : mixed.LeftToRight({0, 5, 0, false})) firstLine.push_back(mixed.Codes().substr(i, 1));
  EXPECT_THAT(firstLine, testing::ElementsAre(U"a", U" ", U"ב", U"א", U" "));
}

TEST(TextLayoutTest, AnyInputDrawsWhatIsReadableAndABoxForWhatNoFaceHas) {
  const struct {
    const char* text;
    const char* codes;
    int boxes;
  } cases[] = {
      {"a\uE000b", "a\uE000b", 1},
      {"\uE000\u0301\u0301", "\uE000\u0301\u0301", 1},  // one box for the letter and its marks
      {"Ann\xed\xa0\x80"
       "a",
       "Ann\uFFFDa", 0},  // half of a UTF-16 pair, as a damaged save holds it
      {"Ann\xe2\x82", "Ann\uFFFD", 0},
      {"\u200D\uFE0F\u0301", "\u200D\uFE0F\u0301", 0},
  };
  for (const auto& [text, codes, boxes] : cases) {
    SCOPED_TRACE(text);
    const TextLayout layout(text, false);
    EXPECT_EQ(EncodeUtf8(layout.Codes()), codes);
    EXPECT_EQ(std::ranges::count(layout.Letters(), true, &TextLayout::Letter::missing), boxes);
    const std::size_t drawn =
        std::ranges::count_if(layout.Letters(), [](const auto& letter) { return letter.glyphCount > 0; });
    EXPECT_EQ(drawn, layout.Letters().size()) << "nothing is dropped";
  }
}

}  // namespace
}  // namespace quillon
