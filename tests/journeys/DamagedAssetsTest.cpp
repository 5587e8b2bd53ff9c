// The game given damaged files in its assets folder: each fault is one line that names the file and the field, and the
// game refuses what it cannot use and carries on.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/language/LanguageService.h"
#include "play/control/GameManagerBase.h"
#include "support/HomeTest.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

using ::testing::HasSubstr;

struct Damage {
  const char* name;
  const char* file;
  std::string text;
  /// What the player does after the launch, and what they must see then.
  void (*play)(class DamagedAssets&);
  /// The line that the log must hold, after "error: ".
  const char* line;
};

std::string StageWith(const std::function<void(nlohmann::json&)>& damage) {
  auto stage = nlohmann::json::parse(R"({"holes": [{"pos": {"x": -2, "y": 0}}, {"pos": {"x": 2, "y": 0}}],
      "blocks": [{"name": "bar", "pos": {"x": 0, "y": 0}, "size": {"x": 5, "y": 1},
                  "holes": [{"x": -2, "y": 0}, {"x": 2, "y": 0}]}], "screwIndexs": [0, 1]})");
  damage(stage);
  return stage.dump();
}

class DamagedAssets : private TempDir, public HomeTest, public ::testing::WithParamInterface<Damage> {
 public:
  DamagedAssets() : HomeTest({.device = {.assetsDir = Path()}}) { Write(GetParam().file, GetParam().text); }

  /// A first launch goes straight into the first stage, whose pause leads home.
  void FirstStageRefused() {
    Launch();
    AwaitScene("Game");
    Press("OnPauseClick");
    AwaitPopup("Setting");
  }
  void LanguagesOffered() {
    Visit(10);
    Press("OnSettingBtnClick");
    AwaitPopup("Setting");
    Press("OnLanguageClick");
    AwaitPopup("Language");
    EXPECT_TRUE(Shows("English"));
    EXPECT_TRUE(Shows("Deutsch"));
  }
  void InGerman() {
    game.prefs().SetInt("Language", 5);
    Visit(10);
    EXPECT_EQ(LanguageService::Instance().GetStringByKey("settings_language"), "Sprache") << "the rest is German";
    EXPECT_EQ(Localized("hint_hole"), "No free hole left!") << "English stands in for the damaged table";
  }
  void TutorialSkipped() {
    Visit(10);
    Press("OnSettingBtnClick");
    AwaitPopup("Setting");
    Press("OnTutorialClick");
    AwaitScene("Game");
    EXPECT_EQ(GameManagerBase::level, 18);
  }
  void Played() {
    Launch();
    AwaitScene("Game");
    game.Wait(3);
    EXPECT_TRUE(Has(game.Buttons(), "OnPauseClick"));
  }
};

TEST_P(DamagedAssets, GiveOneLineThatNamesTheFileAndTheGameGoesOn) {
  ::testing::internal::CaptureStderr();
  try {
    GetParam().play(*this);
  } catch (...) {
    std::cerr << ::testing::internal::GetCapturedStderr();
    throw;
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  expectedErrors = game.ErrorCount();
  EXPECT_NE(game.Scene(), "Splash");
  int naming = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" error: ") == std::string::npos) continue;
    EXPECT_THAT(line, ::testing::ContainsRegex(R"( error: [A-Za-z/_0-9]+\.json: )")) << "a line that names no file";
    if (line.find(std::string(" error: ") + GetParam().file + ": ") != std::string::npos) ++naming;
  }
  EXPECT_THAT(log, HasSubstr(std::string("error: ") + GetParam().line));
  EXPECT_EQ(naming, 1) << log;
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, DamagedAssets,
    ::testing::Values(
        Damage{"TenThousandBoards", "Level/Level_0.json",
               StageWith([](auto& stage) { stage["blocks"] = std::vector(10'000, stage["blocks"][0]); }),
               [](DamagedAssets& test) { test.FirstStageRefused(); },
               "Level/Level_0.json: blocks has 10000 entries, more than the 100 a stage can show"},
        Damage{"TenThousandDrilledHoles", "Level/Level_0.json", StageWith([](auto& stage) {
                 stage["blocks"][0]["holes"] = std::vector(10'000, stage["blocks"][0]["holes"][0]);
               }),
               [](DamagedAssets& test) { test.FirstStageRefused(); },
               "Level/Level_0.json: blocks[0].holes has 10000 entries"},
        Damage{"TenThousandKeys", "Level/Level_0.json", StageWith([](auto& stage) {
                 stage["holes"] = std::vector(10'000, R"({"pos": {"x": 0, "y": 4},
                                                          "key": {"type": 0, "pos": {"x": 0, "y": 0}}})"_json);
               }),
               [](DamagedAssets& test) { test.FirstStageRefused(); }, "Level/Level_0.json: holes has 10000 entries"},
        Damage{"TenThousandScrews", "Level/Level_0.json",
               StageWith([](auto& stage) { stage["screwIndexs"] = std::vector(10'000, 0); }),
               [](DamagedAssets& test) { test.FirstStageRefused(); },
               "Level/Level_0.json: screwIndexs names the hole 0 twice"},
        Damage{"LanguageList", "LocalizationConfig.json", R"({"en": "English",)",
               [](DamagedAssets& test) { test.Played(); }, "LocalizationConfig.json: the text is not JSON"},
        Damage{"LanguageListEntry", "LocalizationConfig.json", R"({"en": "English", "zh": 5})",
               [](DamagedAssets& test) { test.Played(); }, "LocalizationConfig.json: zh is not a folder's name"},
        Damage{"EnglishTable", "Localization/English/common.json", R"({"language_name": )",
               [](DamagedAssets& test) { test.LanguagesOffered(); },
               "Localization/English/common.json: the text is not JSON"},
        Damage{"GermanTable", "Localization/German/play.json", R"({"hint_hole": 5})",
               [](DamagedAssets& test) { test.InGerman(); }, "Localization/German/play.json: hint_hole is not a text"},
        Damage{"ShortStageList", "Level.json", "[" + StageWith([](auto&) {}) + "]",
               [](DamagedAssets& test) { test.TutorialSkipped(); },
               "Level.json: the text has 1 stages, fewer than the 2 teaching stages"},
        Damage{"BoardShapes", "boards.json", R"({"bar": {"shapeType": "bar", "outline": [[0, 0], [1)",
               [](DamagedAssets& test) { test.FirstStageRefused(); }, "boards.json: the text is not JSON"},
        Damage{"BoardOutline", "boards.json",
               nlohmann::json{{"bar", {{"shapeType", "bar"}, {"outline", std::vector(100'000, std::vector{0, 0})}}}}
                   .dump(),
               [](DamagedAssets& test) { test.FirstStageRefused(); },
               "boards.json: bar.outline is not a list of 3 to 256 corners"},
        Damage{"Tints", "tints.json", R"({"grain": "#4d2108", "layers": ["#zz"]})",
               [](DamagedAssets& test) { test.Played(); }, "tints.json: no colour such as \"#7b4625\" in layers[0]"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillon
