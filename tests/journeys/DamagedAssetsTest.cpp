// The game given damaged files in its assets folder: each fault is one line that names the file and the field, and the
// game refuses what it cannot use and carries on.
#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/language/LanguageService.h"
#include "play/control/GameManagerBase.h"
#include "support/HomeTest.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

using ::testing::HasSubstr;

// One case of the suite: what is damaged, how the player then meets it, and what the log has to
// say. The same text is either written as a file under the assets folder or stored under a saved
// key, as `saved` tells. `play` is a plain function pointer, so the lambdas given for it can
// capture nothing and get the fixture as their argument.
struct Damage {
  // Becomes the test's name, so it has to be unique and made of letters, digits and underscores
  // only.
  const char* name;
  const char* file;
  std::string text;
  /// What the player does after the launch, and what they must see then.
  void (*play)(class DamagedAssets&);
  /// The line that the log must hold, after "error: "; none for damage that the packaged files make good in silence.
  const char* line;
  /// `file` is a saved key, whose damage the log hears as a warning.
  bool saved = false;
};

/// A picture's first bytes, which say how large it is, and a little more.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // Writes a number as PNG wants it, highest byte first: 23000 becomes 00 00 59 D8.
  const auto add = [&](std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(word >> shift);
  };
  // The length of the IHDR data that follows the chunk's name: 4 bytes of width, 4 of height and 5
  // of format. With the 8 bytes of the signature, the length, the name and the checksum that makes
  // 33 bytes, the point where one case below cuts the text to add a chunk of its own.
  add(13);
  png += "IHDR";
  add(width);
  add(height);
  // The length is given because the text holds zero bytes; without it the string would end after
  // the first byte and the header would come out too short.
  png += std::string("\x01\0\0\0\0", 5);  // One bit a pixel, grey: what packs the most pixels in the fewest bytes.
  add(0);
  return png + std::string(64 << 10, '\0');
}

// A picture list that names one picture `count` times. A count of 0 still gives an object with
// `sprites` in it, only empty, so that the number of entries is at fault and not a missing field.
std::string ListOf(std::size_t count, const std::string& picture) {
  return nlohmann::json{{"sprites", std::vector(count, picture)}}.dump();
}

// Begins with a sound little stage, one bar held by a screw in each of two holes, and lets
// `damage` change it. A case therefore has just the fault it makes, and an empty lambda gives the
// stage as it is. The bar's holes at -2 and 2 lie over the stage's own.
std::string StageWith(const std::function<void(nlohmann::json&)>& damage) {
  auto stage = nlohmann::json::parse(R"({"holes": [{"pos": {"x": -2, "y": 0}}, {"pos": {"x": 2, "y": 0}}],
      "blocks": [{"name": "bar", "pos": {"x": 0, "y": 0}, "size": {"x": 5, "y": 1},
                  "holes": [{"x": -2, "y": 0}, {"x": 2, "y": 0}]}], "screwIndexs": [0, 1]})");
  damage(stage);
  return stage.dump();
}

/// The damaged file, in place before the game reads anything, and the log heard from then on.
struct Planted : TempDir {
  Planted() {
    // GetParam is static, so it can be asked here although the fixture is still being built.
    const Damage& damage = ::testing::WithParamInterface<Damage>::GetParam();
    // A saved key has no file to write; its text goes into the prefs at the start of the test,
    // once there is a game to hold them.
    if (!damage.saved) Write(damage.file, damage.text);
    ::testing::internal::CaptureStderr();
  }
};

// The order of the bases matters. They are built from left to right, so the file is written and
// the capture begun before HomeTest is built, and Path() is ready when the constructor hands it
// on. They are taken down in reverse, so the folder outlives HomeTest.
class DamagedAssets : private Planted, public HomeTest, public ::testing::WithParamInterface<Damage> {
 public:
  DamagedAssets() : HomeTest({.device = {.assetsDir = Path()}}) {}

  /// A first launch goes straight into the first stage, whose pause leads home.
  void FirstStageRefused() {
    // The stage is refused but its scene stands, so the pause button still has to answer.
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
    // The language is stored before the launch, so the German tables are the ones in use from the
    // beginning. One damaged table must cost only its own texts.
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
    // The button would lead to a teaching stage. With those refused, the player at level 10 gets
    // the level's own first stage, which has the number 18.
    EXPECT_EQ(GameManagerBase::level, 18);
  }
  void Played() {
    Launch();
    AwaitScene("Game");
    game.Wait(3);
    EXPECT_TRUE(Has(game.Buttons(), "OnPauseClick"));
  }
  void SettingsShown() {
    Visit(10);
    Press("OnSettingBtnClick");
    AwaitPopup("Setting");
    // A text may keep 1000 letters, and a letter takes at most 4 bytes in UTF-8, so no text on the
    // screen may be longer than 4000 bytes.
    for (const std::string& text : game.Texts()) EXPECT_LE(text.size(), 1000u * 4) << text.substr(0, 40);
  }
  void AvatarsOffered() {
    Visit(10);
    Press("OnHeadIconClick");
    AwaitPopup("HeadIcon");
    // Every avatar must have its button, whatever the damaged list held: neither an empty list nor
    // one of missing pictures may shorten the choice.
    for (int avatar = 0; avatar < GameData::kHeadIconCount; ++avatar) {
      EXPECT_TRUE(Has(game.Buttons(), fmt::format("OnHeadIconItemClick:{}", avatar))) << avatar;
    }
  }
  void SkinsOffered() {
    Visit(10);
    Press("OnThemeClick");
    AwaitPopup("Theme");
    Press("OnThemeBtnClick");
    game.Wait(1);
    // Skins count from 0, so 8 is the last of the nine; with its button there, the list was not
    // cut short.
    EXPECT_TRUE(Has(game.Buttons(), "OnThemeItemClick:8"));
  }
};

TEST_P(DamagedAssets, GiveOneLineThatNamesTheFileAndTheGameGoesOn) {
  // Stored before `play` launches the game, so that the record is already damaged when it is first
  // read.
  if (GetParam().saved) game.prefs().SetString(GetParam().file, GetParam().text);
  try {
    GetParam().play(*this);
    // One frame is drawn before the log is taken, so a fault met only in drawing is heard as well.
    game.Draw();
  } catch (...) {
    // An exception would otherwise leave with the log still captured, and the reason for the
    // failure would be lost. It is printed first, and the exception goes on to fail the test.
    std::cerr << ::testing::internal::GetCapturedStderr();
    throw;
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  // Errors are the purpose here, so however many were counted are taken as expected. For damage
  // that should pass in silence this same number is held to 0 below.
  expectedErrors = game.ErrorCount();
  EXPECT_NE(game.Scene(), "Splash");
  const std::string level = GetParam().saved ? " warning: " : " error: ";
  int naming = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // Holds for every error in the log, not just the one looked for: each has to begin with the
    // path of a .json or .png file, so that further faults caused by the damage can be traced too.
    if (line.find(" error: ") != std::string::npos) {
      EXPECT_THAT(line, ::testing::ContainsRegex(R"( error: [A-Za-z/_0-9]+\.(json|png): )"))
          << "a line that names no file";
    }
    // Counts the lines about the damaged thing itself. An error puts a colon after the file, while
    // a warning goes on with a space after the key, as in "SkinSaveKey is damaged". The closing
    // character also keeps a longer name with the same beginning from being counted.
    if (line.find(level + GetParam().file + (GetParam().saved ? " " : ": ")) != std::string::npos) ++naming;
  }
  if (!GetParam().line) {
    EXPECT_EQ(expectedErrors, 0) << log;
    return;
  }
  // The leading space of `level` is dropped, so the search is for "error: " or "warning: "
  // followed at once by the expected text.
  EXPECT_THAT(log, HasSubstr(level.substr(1) + GetParam().line));
  // More than one line would mean that the same file was read and reported again, or that its
  // faults were listed one by one.
  EXPECT_EQ(naming, 1) << log;
}

// The expected lines are searched for as parts of the log, so some stop before the sentence ends.
// Their numbers follow from the text given. Nesting is placed by bytes counted from 0: 32 brackets
// fill bytes 0 to 31, and the 33rd, at byte 32, is one too deep. The long saved record holds 5 <<
// 20 = 5242880 letters, and the 9 characters around them make 5242889 bytes.
INSTANTIATE_TEST_SUITE_P(
    EachFile, DamagedAssets,
    ::testing::Values(
        Damage{"TenThousandBoards", "Level/Level_0.json",
               StageWith([](auto& stage) { stage["blocks"] = std::vector(10'000, stage["blocks"][0]); }),
               [](DamagedAssets& test) { test.FirstStageRefused(); },
               "Level/Level_0.json: blocks has 10000 entries, more than the 100 a stage can show"},
        Damage{"TenThousandDrilledHoles", "Level/Level_0.json", StageWith([](auto& stage) {
                 // The list of boards stays at one entry and only that board's holes are
                 // multiplied, so the line has to lead to the inner list, blocks[0].holes.
                 stage["blocks"][0]["holes"] = std::vector(10'000, stage["blocks"][0]["holes"][0]);
               }),
               [](DamagedAssets& test) { test.FirstStageRefused(); },
               "Level/Level_0.json: blocks[0].holes has 10000 entries"},
        Damage{"TenThousandKeys", "Level/Level_0.json", StageWith([](auto& stage) {
                 // Each hole brings a key with it, so refusing the list of holes also keeps ten
                 // thousand keys from being made.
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
        Damage{"TeachingStageWithoutHoles", "Level.json",
               nlohmann::json::array({nlohmann::json::parse(StageWith([](auto& stage) {
                                        stage["holes"] = nlohmann::json::array();
                                        // Emptied together with the holes, or a screw would still
                                        // name a hole that is gone and the stage would have a
                                        // second fault.
                                        stage["screwIndexs"] = nlohmann::json::array();
                                      })),
                                      nlohmann::json::parse(StageWith([](auto&) {}))})
                   .dump(),
               [](DamagedAssets& test) { test.TutorialSkipped(); },
               "Level.json: [0].holes has 0 entries, fewer than the 2 the guide points at"},
        Damage{"FirstStageWithOneHole", "Level/Level_0.json", StageWith([](auto& stage) {
                 stage["holes"].erase(1);
                 // The screw in the erased hole has to go as well. The braces make a list with the
                 // one entry 0, not the number 0.
                 stage["screwIndexs"] = {0};
               }),
               [](DamagedAssets& test) { test.FirstStageRefused(); },
               "Level/Level_0.json: holes has 1 entries, fewer than the 2 the guide points at"},
        Damage{"BoardShapes", "boards.json", R"({"bar": {"shapeType": "bar", "outline": [[0, 0], [1)",
               [](DamagedAssets& test) { test.FirstStageRefused(); }, "boards.json: the text is not JSON"},
        Damage{"BoardOutline", "boards.json",
               nlohmann::json{{"bar", {{"shapeType", "bar"}, {"outline", std::vector(100'000, std::vector{0, 0})}}}}
                   .dump(),
               [](DamagedAssets& test) { test.FirstStageRefused(); },
               "boards.json: bar.outline is not a list of 3 to 256 corners"},
        Damage{"Tints", "tints.json", R"({"grain": "#4d2108", "layers": ["#zz"]})",
               [](DamagedAssets& test) { test.Played(); }, "tints.json: no colour such as \"#7b4625\" in layers[0]"},
        Damage{"DeepSettings", "settings.json", std::string(50'000, '[') + std::string(50'000, ']'),
               [](DamagedAssets& test) { test.Played(); },
               "settings.json: nested deeper than 32 at byte 32; the packaged one stands in"},
        Damage{"SettingsList", "settings.json", "[]", [](DamagedAssets& test) { test.Played(); },
               "settings.json: the text is not an object; the packaged one stands in"},
        Damage{"LongText", "Localization/English/settings.json",
               nlohmann::json{{"settings_sound", std::string(1'000'000, 'W')}}.dump(),
               [](DamagedAssets& test) { test.SettingsShown(); },
               "Localization/English/settings.json: settings_sound is 1000000 bytes long, cut to 1000 letters"},
        Damage{
            "TwelveLongTexts", "Localization/English/settings.json",
            [] {
              // Twelve texts of a million letters each. One alone, as in the case before, fits
              // into the file's limit and is cut to 1000 letters; together they pass 4194304
              // bytes, so the whole file is refused and no text of it is cut.
              nlohmann::json texts;
              for (const char* key : {"settings_title", "settings_sound", "settings_vibration", "settings_language",
                                      "settings_tutorial", "settings_privacy", "settings_contact", "settings_test",
                                      "settings_test_language", "exit_title", "exit_ask", "exit_stay"}) {
                texts[key] = std::string(1'000'000, 'W');
              }
              // The size in the expected line is that of this dump: 12000000 letters, 174 for the
              // keys, 5 for the quotes and colon of each of the 12 pairs, 11 commas and 2 braces,
              // 12000247 in all. Adding or renaming a key changes it.
              return texts.dump();
            }(),
            [](DamagedAssets& test) { test.SettingsShown(); },
            "Localization/English/settings.json: 12000247 bytes, more than the 4194304 it may hold; the packaged one "
            "stands in"},
        // Saved records, read by the same reader
        Damage{"DeepSavedSkins", "SkinSaveKey", std::string(50'000, '[') + std::string(50'000, ']'),
               [](DamagedAssets& test) { test.SkinsOffered(); },
               "SkinSaveKey is damaged, and is kept under SkinSaveKey_Damaged: SkinSaveKey: nested deeper than 32 at "
               "byte 32",
               true},
        Damage{"LongSavedRecord", "RecordSaveKey", R"({"a": ")" + std::string(5 << 20, 'W') + R"("})",
               [](DamagedAssets& test) { test.Played(); },
               "RecordSaveKey is damaged, and is kept under RecordSaveKey_Damaged: RecordSaveKey: 5242889 bytes, more "
               "than the 4194304 it may hold",
               true},
        // The picture index
        Damage{"IndexCut", "Index/art.json", R"({"Sprites/Background/0": {"w": 1440, "h")",
               [](DamagedAssets& test) { test.Played(); }, "Index/art.json: the text is not JSON: parse error"},
        Damage{"IndexList", "Index/art.json", "[1, 2]", [](DamagedAssets& test) { test.Played(); },
               "Index/art.json: the text is not an object"},
        Damage{"IndexExtraFile", "Index/zz.json", R"({"x": {"w": 1)", [](DamagedAssets& test) { test.Played(); },
               "Index/zz.json: the text is not JSON"},
        Damage{"IndexDeep", "Index/zz.json", std::string(50'000, '[') + std::string(50'000, ']'),
               [](DamagedAssets& test) { test.Played(); }, "Index/zz.json: nested deeper than 32 at byte 32"},
        Damage{"IndexWithoutEntries", "Index/art.json", "{}", [](DamagedAssets& test) { test.Played(); }, nullptr},
        Damage{"IndexWide", "Index/art.json", R"({"Sprites/Background/0": {"w": "wide", "h": 2520}})",
               [](DamagedAssets& test) { test.Played(); }, "Index/art.json: Sprites/Background/0.w is not a number"},
        Damage{"IndexHuge", "Index/art.json", R"({"Sprites/Background/0": {"w": 1e308, "h": 2520}})",
               [](DamagedAssets& test) { test.Played(); },
               "Index/art.json: Sprites/Background/0.w is 1e+308, not 0 to 8192"},
        Damage{"IndexNegative", "Index/art.json", R"({"Sprites/Background/0": {"w": 1440, "h": -5}})",
               [](DamagedAssets& test) { test.Played(); }, "Index/art.json: Sprites/Background/0.h is -5, not 0 to"},
        Damage{"IndexZero", "Index/art.json", R"({"Sprites/Background/0": {"w": 0, "h": 2520}})",
               [](DamagedAssets& test) { test.Played(); }, "Index/art.json: Sprites/Background/0.w is 0, not 0 to"},
        Damage{"IndexShortBorder", "Index/art.json",
               R"({"Sprites/Background/0": {"w": 1440, "h": 2520, "border": [0, 0]}})",
               [](DamagedAssets& test) { test.Played(); },
               "Index/art.json: Sprites/Background/0.border is not four numbers"},
        Damage{"IndexAbsurdBorder", "Index/art.json",
               R"({"Sprites/Background/0": {"w": 1440, "h": 2520, "border": [0, 0, 1e9, 0]}})",
               [](DamagedAssets& test) { test.Played(); },
               "Index/art.json: Sprites/Background/0.border does not fit within the picture"},
        // Pictures, by their header
        Damage{"HugePicture", "Sprites/Background/0.png", PngHeader(23'000, 23'000),
               [](DamagedAssets& test) { test.Played(); },
               "Sprites/Background/0.png: 23000x23000 pixels, more than the 4096x4096 it may have"},
        Damage{"PictureLargerThanItsEntry", "Sprites/Hole/hole.png", PngHeader(2000, 2000),
               [](DamagedAssets& test) { test.Played(); },
               "Sprites/Hole/hole.png: 2000x2000 pixels, more than the 304x304 it may have"},
        Damage{"PictureNotAPicture", "Sprites/Background/0.png", "GIF89a", [](DamagedAssets& test) { test.Played(); },
               "Sprites/Background/0.png: not a picture"},
        Damage{"PictureChunkPastItsEnd", "Sprites/Background/0.png",
               PngHeader(16, 16).substr(0, 33) +
                   std::string("\x40\0\x07\xba"
                               "IDAT",
                               8) +
                   std::string(64, 'x'),
               [](DamagedAssets& test) { test.Played(); },
               "Sprites/Background/0.png: not a picture: its IDAT chunk runs past the end of the file"},
        // Picture lists
        Damage{"AvatarListCut", "Sprites2/HeadIconPreview.json", R"({"sprites": [)",
               [](DamagedAssets& test) { test.AvatarsOffered(); },
               "Sprites2/HeadIconPreview.json: the text is not JSON"},
        Damage{"AvatarListEmpty", "Sprites2/HeadIconPreview.json", ListOf(0, ""),
               [](DamagedAssets& test) { test.AvatarsOffered(); },
               "Sprites2/HeadIconPreview.json: sprites has 0 entries, not the 16 it must have"},
        Damage{"AvatarMissing", "Sprites2/HeadIconPreview.json", ListOf(16, "Sprites2/HeadIcon/none"),
               [](DamagedAssets& test) { test.AvatarsOffered(); },
               "Sprites2/HeadIconPreview.json: sprites[0] \"Sprites2/HeadIcon/none\" names no picture, nor do 15 more"},
        Damage{"SkinListLong", "Sprites/BgTheme/BgPreview.json", ListOf(200'000, "Sprites/BgTheme/0"),
               [](DamagedAssets& test) { test.SkinsOffered(); },
               "Sprites/BgTheme/BgPreview.json: sprites has 200000 entries, not the 9 it must have"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillon
