/*
 * Checks the translation files against each other and the language service against its saved
 * setting. The files are parsed directly to compare keys and placeholders, which the service alone
 * would not reveal, and then the same keys are looked up through the service. The later tests
 * follow a change of language to a label on screen, the choice made at start-up, and the lookups
 * that have to fail.
 */
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/CoreTest.h"
#include "core/language/LanguageService.h"
#include "core/language/LanguageText.h"
#include "engine/render/Text.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

struct LanguageTest : CoreTest {
  /// The placeholders of each key of a language. Fails on a key that stands twice, in one file or in two.
  std::map<std::string, std::set<std::string>> PlaceholdersOf(const std::string& language) {
    using Json = nlohmann::json;
    static const std::regex kPlaceholder(R"(\{\d+\})");
    std::map<std::string, std::set<std::string>> table;
    for (const std::string& path : platform.Files().List("Localization/" + language)) {
      // The callback sees each key as it is read, which is the only chance to notice a repeat: the
      // finished object holds a key once. The table is shared by the files of a language, so a key
      // repeated in another file is caught too.
      const Json texts = Json::parse(platform.Files().ReadText(path), [&](int, Json::parse_event_t event, Json& key) {
        if (event == Json::parse_event_t::key) {
          EXPECT_TRUE(table.try_emplace(key.get<std::string>()).second) << key << " stands again in " << path;
        }
        // Returning true keeps the element; false would drop it from the result.
        return true;
      });
      for (const auto& [key, text] : texts.get<std::map<std::string, std::string>>()) {
        // The braces build the set from a range of matches, the empty iterator being its end.
        // Order and repetition are lost on purpose, since a translation may place {1} before {0}.
        table[key] = {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
      }
    }
    return table;
  }
};

TEST_F(LanguageTest, EveryKeyStandsOnceInEveryLanguageWithTheSamePlaceholders) {
  LanguageService& service = LanguageService::Instance();
  // The loop below indexes the names up to 5, so a wrong count has to stop the test here.
  ASSERT_EQ(service.LanguageNames().size(), 6u);
  const auto english = PlaceholdersOf("English");
  for (int id = 0; id < 6; ++id) {
    SCOPED_TRACE(service.LanguageNames()[id]);
    EXPECT_THAT(PlaceholdersOf(service.LanguageNames()[id]), testing::ContainerEq(english));
    service.SetCurrentLanguage(id);
    for (const auto& entry : english)
      EXPECT_NE(service.GetStringByKey(entry.first, {"1", "2", "3", "4"}), "Not Found") << entry.first;
  }
}

// German is matched with its capitals, because only the capitalised Sie is the formal address,
// while sie means she or they.
TEST_F(LanguageTest, ALanguageAddressesThePlayerOneWayAndNamesAnActionWithOneVerb) {
  // The form of address that each language does not use.
  const std::map<std::string, std::regex> otherAddress{
      {"French", std::regex(R"(\b(vous|votre|vos|\w+ez)\b)", std::regex::icase)},
      {"German", std::regex(R"(\b(Sie|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihnen)\b)")},
      {"Spanish", std::regex(R"(\b(usted|ustedes)\b)", std::regex::icase)},
      {"Portuguese", std::regex(R"(\b(tu|teu|tua|teus|tuas)\b)", std::regex::icase)},
  };
  // A button and the one beside it that does the same twice over.
  const std::pair<std::string, std::string> sideBySide[] = {
      {"claim", "signin_double"}, {"claim", "daily_double"}, {"reward_collect", "reward_double"}};
  LanguageService& service = LanguageService::Instance();
  for (int id = 0; id < 6; ++id) {
    const std::string language = service.LanguageNames()[id];
    SCOPED_TRACE(language);
    service.SetCurrentLanguage(id);
    // A language without an entry skips this check but still takes the one on the button pairs.
    if (const auto other = otherAddress.find(language); other != otherAddress.end()) {
      for (const auto& [key, placeholders] : PlaceholdersOf(language)) {
        const std::string text = service.GetStringByKey(key, {"1", "2", "3"});
        EXPECT_FALSE(std::regex_search(text, other->second)) << key << ": " << text;
      }
    }
    for (const auto& [once, twice] : sideBySide) {
      EXPECT_THAT(service.GetStringByKey(twice, {}), testing::HasSubstr(service.GetStringByKey(once, {})))
          << once << " beside " << twice;
    }
  }
}

TEST_F(LanguageTest, LabelsFollowEachRealChange) {
  const int& changes = Count("LanguageChange");
  const Node& label = engine.scene().Build("Label", [](Node& node) {
    node.Add<Text>();
    auto& text = node.Add<LanguageText>();
    text.Key = "homepage_level";
    text.para1 = {"7"};
    text.isToUpper = true;
  });
  EXPECT_EQ(label.Get<Text>()->text, "LEVEL 7");
  // The label starts in language 0, so of the three calls only the first 3 is a real change, and
  // the event is counted once.
  for (int id : {0, 3, 3}) LanguageService::Instance().SetCurrentLanguage(id);
  EXPECT_EQ(label.Get<Text>()->text, "NÍVEL 7");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(prefs.GetInt("Language"), 3);
}

TEST(LanguageStartTest, TheSavedLanguageWinsOverTheDevicesIfItExists) {
  const std::tuple<const char*, std::optional<int>, int> rows[] = {
      {"zh", {}, 1}, {"de", {}, 0}, {"zh", 4, 4}, {"zh", 6, 0}, {"zh", -1, 0}};
  // A stored 4 beats the device's language. A stored 6 or -1 lies outside 0 to 5 and leads to 0,
  // not to the 1 that the device alone would give.
  for (const auto& [deviceLanguage, stored, expected] : rows) {
    HeadlessPlatform platform({.language = deviceLanguage});
    if (stored) platform.Prefs().SetInt("Language", *stored);
    Engine engine(platform);
    EXPECT_EQ(LanguageService::Instance().CurrentLanguage(), expected);
    // The choice is written back, so a bad stored number is replaced as well.
    EXPECT_EQ(platform.Prefs().GetInt("Language", -1), expected);
  }
}

TEST(LanguageStartTest, BadLookupsAnswerNotFoundAndTheFirstOfTwoTextsWins) {
  const TempDir assets;
  assets.Write("Localization/English/a.json", R"({"loading":"First","two":"{0} of {1}","brace":"a { b"})");
  HeadlessPlatform platform({.assetsDir = assets.Path()});
  Engine engine(platform);
  const LanguageService& service = LanguageService::Instance();
  EXPECT_EQ(service.GetStringByKey("loading"), "First");
  // The inserted {x} stays as it is: braces inside a parameter are not read as a placeholder.
  EXPECT_EQ(service.GetStringByKey("two", {"1", "{x}"}), "1 of {x}");
  // With one parameter, {1} has nothing to fill it; the second text has a brace that does not
  // close; the third key does not exist.
  for (const char* key : {"two", "brace", "unknown"}) EXPECT_EQ(service.GetStringByKey(key, {"1"}), "Not Found") << key;
}

}  // namespace
}  // namespace quillon
