#include "engine/render/Text.h"

#include <gmock/gmock.h>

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
    for (std::size_t i = line.begin; i < line.end; ++i) joined += layout.Letters()[i].code;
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
      {"拧下所有螺丝", 4.5f, "拧下所有|螺丝|"},
      {"拧下螺丝，过关", 4.5f, "拧下螺|丝，过关|"},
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
  EXPECT_EQ(TextLayout(text, false).Letters().size(), text.size());
}

TEST(UnicodeTest, UpperCasesBeyondAscii) { EXPECT_EQ(ToUpper("Größe, vitória! 好"), "GRÖSSE, VITÓRIA! 好"); }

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
  EXPECT_TRUE(label.HasMissingGlyph());
}

}  // namespace
}  // namespace quillon
