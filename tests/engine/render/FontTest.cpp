/*
 * Follows a font chain from its JSON list, through the search for installed faces, to the Font
 * that picks a face for each character. ReadFaceChain makes the choices, FindFaces turns them into
 * files, and Font opens those. Faults in the list throw, whereas a missing or unreadable face is
 * logged and passed over as long as another can draw the game's letters. The machine must have the
 * named fonts installed.
 */
#include "engine/render/text/Font.h"

#include <gmock/gmock.h>

#include "support/TempDir.h"

namespace quillon {
namespace {

using ::testing::HasSubstr;

FaceFile Found(const std::string& family, const std::string& style) {
  // EXPECT_EQ does not stop the helper, so an empty result needs its own way out; front() on an
  // empty vector is undefined.
  const std::vector<FaceFile> found = FindFaces({{family, style}});
  EXPECT_EQ(found.size(), 1u) << family;
  return found.empty() ? FaceFile{} : found.front();
}

TEST(FontTest, ReadsTheChainAndRefusesAListThatIsNone) {
  const std::vector<FaceChoice> chain = ReadFaceChain(
      R"({"faces": [{"family": "A", "style": "Black"}, {"family": "B", "firstFor": "Han", "embolden": 0.02},
                    {"family": "C", "firstFor": "emoji"}]})",
      "faces.json");
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain[0].style, "Black");
  EXPECT_EQ(chain[1].firstFor, FaceChoice::FirstFor::kHan);
  EXPECT_FLOAT_EQ(chain[1].embolden, 0.02f);
  EXPECT_EQ(chain[2].firstFor, FaceChoice::FirstFor::kEmoji);

  // Each message names the file and, for a fault in one entry, its place counted from zero. An
  // embolden of 0.02 was taken above, but 5 is no share of an em.
  const struct {
    const char* json;
    const char* fault;
  } cases[] = {
      {"", "the text is not JSON"},
      {"[]", "is not an object with a list of faces"},
      {R"({"faces": {"family": "A"}})", "is not an object with a list of faces"},
      {R"({"faces": ["A"]})", "face 0 is not an object"},
      {R"({"faces": [{"style": "Bold"}]})", "face 0 names no family"},
      {R"({"faces": [{"family": 7}]})", "face 0 has a family that is not a text"},
      {R"({"faces": [{"family": "A"}, {"family": "B", "firstFor": "Latin"}]})", "face 1 is first for \"Latin\""},
      {R"({"faces": [{"family": "A", "embolden": 5}]})", "face 0 has an embolden that is not an em share"},
  };
  for (const auto& [json, fault] : cases) {
    try {
      ReadFaceChain(json, "faces.json");
      // Reached only if nothing was thrown. It records a failure without throwing, so the
      // remaining cases still run.
      ADD_FAILURE() << json << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(std::string("faces.json: ") + fault)) << json;
    }
  }
}

TEST(FontTest, FindsFacesByFamilyAndNamesAFamilyThatIsNotInstalled) {
  testing::internal::CaptureStderr();
  const std::vector<FaceFile> found =
      FindFaces({{"Nowhere Sans", "Bold"}, {"Noto Sans CJK SC", "Black"}, {"Noto Color Emoji", ""}});
  const std::string log = testing::internal::GetCapturedStderr();
  // The missing family leaves no gap: the faces found move up and keep their order, each with the
  // choice it came from.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].choice.family, "Noto Sans CJK SC");
  EXPECT_GT(found[0].index, 0) << "the simplified Chinese face of its collection";
  EXPECT_EQ(found[1].choice.family, "Noto Color Emoji");
  EXPECT_THAT(log, HasSubstr("the face Nowhere Sans Bold is not installed"));
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
}

TEST(FontTest, AFaceThatCannotBeOpenedIsNamedOnceAndWithNoneForTheGamesLettersTheFontRefuses) {
  const TempDir folder;
  folder.Write("damaged.ttf", std::string(4096, 'x'));
  const FaceFile damaged{{"Damaged Sans", "Bold"}, folder.Path() + "/damaged.ttf"};
  const FaceFile arabic = Found("Noto Sans Arabic", "Bold");

  testing::internal::CaptureStderr();
  Font font({damaged, Found("M PLUS 2", "Black"), {{"Missing Arabic", "Bold"}, folder.Path() + "/none.ttf"}, arabic});
  // Numbers are places in the list as given, so the damaged face still counts as 0 and the letters
  // come from 1.
  EXPECT_EQ(font.FaceFor(U"A"), 1) << "the next face draws the letters";
  EXPECT_EQ(font.FaceFor(U"ب"), 3);
  // Asking again must not try the missing file again; the count of two log lines below would catch
  // a repeated message.
  EXPECT_EQ(font.FaceFor(U"ب"), 3);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("cannot open the face Damaged Sans Bold (" + damaged.path + ")"));
  EXPECT_THAT(log, HasSubstr("cannot open the face Missing Arabic Bold"));
  EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;

  testing::internal::CaptureStderr();
  // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
  // exception and its type.
  EXPECT_THROW(
      try {
        Font({damaged, arabic});
      } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("no face of the chain can draw the game's letters"));
        throw;
      },
      std::runtime_error)
      << "the Arabic face has no Latin letters";
  log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("cannot open the face Damaged Sans Bold"));
  // An empty chain is refused as well.
  EXPECT_THROW(Font({}), std::runtime_error);
}

}  // namespace
}  // namespace quillon
