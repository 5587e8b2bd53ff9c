/*
 * Checks that LevelData turns stage text into a stage, fills in defaults, and refuses faulty text
 * with a StageError naming the file and the field. Nearly all tests start from one smallest valid
 * stage and change a copy of it, so a failure points at that change. Single stages go through
 * Parse as text, while the list of stages is written to a temporary directory and read back
 * through LoadList.
 */
#include "play/stage/LevelData.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

// One hole, one board and one screw in hole 0. The member called "unknown" is there to show that
// extra members are ignored.
const auto kSmallest = R"({
  "holes": [{"pos": {"x": 1, "y": 2}}],
  "blocks": [{"name": "bar", "pos": {"x": 0, "y": 0}, "size": {"x": 4.2, "y": 0.9}, "unknown": 1}],
  "screwIndexs": [0]})"_json;

class StageFile : public testing::Test {
 protected:
  // Gives the message of a StageError, or "no error" if nothing was thrown, so that a missed fault
  // shows up as a plain text mismatch. Exceptions of other types pass through and fail the test.
  template <class Read>
  static std::string ErrorOf(Read read) {
    try {
      read();
    } catch (const StageError& error) {
      return error.what();
    }
    return "no error";
  }

  // Must stay above the engine, which is built with a reference to it; members are initialised in
  // the order of their declaration.
  HeadlessPlatform platform;
  Engine engine{platform};
};

TEST_F(StageFile, WhatIsLeftOutTakesItsDefault) {
  const LevelData stage = LevelData::Parse(kSmallest.dump(), "stage");
  EXPECT_EQ(stage.cameraSize, 9.6f);
  EXPECT_EQ(stage.holes.at(0).pos, Vec2(1, 2));
  // A negative type is how a hole without a key is told apart, since 0 is a valid key type.
  EXPECT_LT(stage.holes[0].key.type, 0);
  EXPECT_EQ(stage.blocks.at(0).scale, Vec3(1));
  EXPECT_TRUE(stage.blocks[0].holes.empty());
  EXPECT_FALSE(stage.blocks[0].bomb);
}

TEST_F(StageFile, AFaultIsRefusedWithItsFileAndField) {
  // Each member is a JSON pointer into the smallest stage, and the empty one replaces the whole
  // document. A null value, as for blocks, counts as missing.
  const struct {
    const char* member;
    nlohmann::json value;
    const char* error;
  } cases[] = {
      {"", {1, 2}, "the text is not an object"},
      {"/blocks", nullptr, "blocks is missing"},
      {"/blocks/0/name", "Hole", "blocks[0].name names an unknown board"},
      {"/blocks/0/layer", 8, "blocks[0].layer is 8"},
      {"/blocks/0/size/x", 1e9, "blocks[0].size.x is"},
      {"/blocks/0/scale", {{"x", 0}, {"y", 1}}, "blocks[0].scale leaves nothing"},
      {"/holes/0/pos/y", "2", "holes[0].pos.y is not a number"},
      {"/holes/0/key", {{"type", 4}}, "holes[0].key.type is 4"},
      {"/screwIndexs/0", 1, "screwIndexs[0] is 1"},
      {"/rewardIndexs", {-1}, "rewardIndexs[0] is -1"},
      // Counts beyond what a stage can show
      {"/blocks", std::vector(101, kSmallest["blocks"][0]), "blocks has 101 entries, more than the 100"},
      {"/blocks/0/holes", std::vector(51, R"({"x": 0, "y": 0})"_json), "blocks[0].holes has 51 entries, more than"},
      {"/holes", std::vector(201, kSmallest["holes"][0]), "holes has 201 entries, more than the 200"},
      {"/screwIndexs", {0, 0}, "screwIndexs names the hole 0 twice"},
      {"/rewardIndexs", {0, 0}, "rewardIndexs names the hole 0 twice"},
  };
  for (const auto& fault : cases) {
    nlohmann::json text = kSmallest;
    // Indexing with a pointer creates a member that is not there yet, such as the layer or
    // rewardIndexs, so the table can add members as well as change them.
    text[nlohmann::json::json_pointer(fault.member)] = fault.value;
    EXPECT_THAT(ErrorOf([&] { LevelData::Parse(text.dump(), "a.json"); }),
                testing::StartsWith(std::string("a.json: ") + fault.error));
  }
  // Broken JSON cannot be built from a json value, so this text is handed over directly. The
  // reason after the second colon is the JSON library's own.
  EXPECT_THAT(ErrorOf([] { LevelData::Parse("{", "a.json"); }),
              testing::StartsWith("a.json: the text is not JSON: parse error at line 1, column 2"));
  EXPECT_EQ(ErrorOf([] { LevelData::Load(3400); }), "Level/Level_3400.json: the file is missing");
}

TEST_F(StageFile, AsManyAsAStageCanShowAreRead) {
  nlohmann::json text = kSmallest;
  // These counts sit exactly on the limits, one below the 101, 51 and 201 that the table above
  // expects to be refused.
  text["blocks"] = std::vector(100, kSmallest["blocks"][0]);
  text["blocks"][0]["holes"] = std::vector(50, R"({"x": 0, "y": 0})"_json);
  text["holes"] = std::vector(200, kSmallest["holes"][0]);
  const LevelData stage = LevelData::Parse(text.dump(), "a.json");
  EXPECT_EQ(stage.blocks.size(), 100);
  EXPECT_EQ(stage.blocks[0].holes.size(), 50);
}

// Needs a platform with its own assets directory, hence no StageFile fixture.
TEST(StageList, ALongEnoughListIsRead) {
  const TempDir assets;
  HeadlessPlatform platform({.assetsDir = assets.Path()});
  Engine engine{platform};
  // The first is guided from hole 0 to hole 1.
  auto guided = kSmallest;
  guided["holes"].push_back(guided["holes"][0]);
  for (const int length : {0, 1, 2}) {
    std::vector list(length, kSmallest);
    // Calling front on the empty list would be undefined, so length 0 skips it.
    if (length > 0) list.front() = guided;
    assets.Write("Level.json", nlohmann::json(list).dump());
    if (length >= 2) {
      EXPECT_EQ(LevelData::LoadList().size(), length);
      // The length is still right, but the first stage now has a single hole. Only the check of
      // the guide's holes can refuse it.
      assets.Write("Level.json", nlohmann::json(std::vector(length, kSmallest)).dump());
      EXPECT_THAT([] { LevelData::LoadList(); },
                  testing::ThrowsMessage<StageError>(
                      testing::StrEq("Level.json: [0].holes has 1 entries, fewer than the 2 the guide points at")));
      continue;
    }
    try {
      LevelData::LoadList();
      // Reached only if a list of 0 or 1 stages was accepted, since a StageError leaves the block
      // before this.
      ADD_FAILURE() << length << " entries were read";
    } catch (const StageError& error) {
      EXPECT_EQ(error.what(), fmt::format("Level.json: the text has {} stages, fewer than the 2 teaching stages that "
                                          "come first",
                                          length));
    }
  }
}

}  // namespace
}  // namespace quillon
