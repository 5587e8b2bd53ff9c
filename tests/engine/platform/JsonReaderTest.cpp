/*
 * Feeds ParseJson and ReadJsonFile with texts that are too deep, too long or broken, and checks
 * the start of each error message. The file tests put a damaged copy in an override folder, which
 * AssetFiles looks through before the packaged assets.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/platform/AssetFiles.h"
#include "engine/platform/JsonReader.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// Nested(2) is "[[]]", valid JSON, so depth alone can be the reason for a refusal.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Byte offsets count from zero, so the 33rd bracket is at byte 32. In the third text two objects
// open within the first 12 bytes, and the 31st of the 40 braces, at byte 12 + 30 = 42, is the one
// too deep.
TEST(JsonReader, RefusesWhatIsPastItsBoundOrNotJsonAndNamesTheFile) {
  const struct {
    std::string text;
    const char* line;
  } refused[] = {
      {Nested(50'000), "settings.json: nested deeper than 32 at byte 32"},
      {Nested(33), "settings.json: nested deeper than 32 at byte 32"},
      {R"({"a": {"b": )" + std::string(40, '{'), "settings.json: nested deeper than 32 at byte 42"},
      {std::string(5 << 20, ' '), "settings.json: 5242880 bytes, more than the 4194304 it may hold"},
      {R"({"x": {"w": 1)", "settings.json: the text is not JSON: parse error at line 1, column 14"},
      {"\"\xff\"", "settings.json: the text is not JSON: parse error"},
  };
  for (const auto& [text, line] : refused) {
    EXPECT_THAT([&] { ParseJson(text, "settings.json"); }, ThrowsMessage<JsonError>(StartsWith(line))) << line;
  }
}

TEST(JsonReader, TakesDeepTextsWithinTheBoundAndBracketsInsideStrings) {
  EXPECT_EQ(ParseJson(Nested(32), "a.json").dump(), Nested(32));
  // The escaped quote does not end the string; a scan that took it for the end would count the
  // braces behind it.
  const std::string brackets = R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{"})";
  EXPECT_THAT(ParseJson(brackets, "a.json")["a"].get<std::string>(), testing::HasSubstr("[\"{"));
  EXPECT_THAT([] { ParseJson(Nested(3), "a.json", {.mostDepth = 2}); },
              ThrowsMessage<JsonError>(StartsWith("a.json: nested deeper than 2")));
}

TEST(JsonReader, ADamagedCopyIsNamedOnceAndThePackagedOneStandsIn) {
  TempDir override;
  AssetFiles files(override.Path());
  const auto object = [](const nlohmann::json& json) { RequireObject(json, "settings.json"); };
  // "[1]" is valid JSON and is refused by the object check alone. No damaged text holds
  // developerControls, so finding it shows that the packaged file was read.
  for (const std::string& damaged : {Nested(50'000), std::string("[1]"), std::string("{")}) {
    override.Write("settings.json", damaged);
    EXPECT_TRUE(ReadJsonFile(files, "settings.json", {}, object).contains("developerControls")) << damaged.size();
  }
  override.Write("zz.json", Nested(50'000));
  EXPECT_THAT([&] { ReadJsonFile(files, "zz.json"); },
              ThrowsMessage<JsonError>(StartsWith("zz.json: nested deeper than 32 at byte 32")));
  EXPECT_THAT([&] { ReadJsonFile(files, "none.json"); },
              ThrowsMessage<JsonError>(StartsWith("none.json: the file is missing")));
}

}  // namespace
}  // namespace quillon
