#include "play/stage/LevelData.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

namespace quillon {
namespace {

const auto kSmallest = R"({
  "holes": [{"pos": {"x": 1, "y": 2}}],
  "blocks": [{"name": "bar", "pos": {"x": 0, "y": 0}, "size": {"x": 4.2, "y": 0.9}, "unknown": 1}],
  "screwIndexs": [0]})"_json;

class StageFile : public testing::Test {
 protected:
  template <class Read>
  static std::string ErrorOf(Read read) {
    try {
      read();
    } catch (const StageError& error) {
      return error.what();
    }
    return "no error";
  }

  HeadlessPlatform platform;
  Engine engine{platform};
};

TEST_F(StageFile, WhatIsLeftOutTakesItsDefault) {
  const LevelData stage = LevelData::Parse(kSmallest.dump(), "stage");
  EXPECT_EQ(stage.cameraSize, 9.6f);
  EXPECT_EQ(stage.holes.at(0).pos, Vec2(1, 2));
  EXPECT_LT(stage.holes[0].key.type, 0);
  EXPECT_EQ(stage.blocks.at(0).scale, Vec3(1));
  EXPECT_TRUE(stage.blocks[0].holes.empty());
  EXPECT_FALSE(stage.blocks[0].bomb);
}

TEST_F(StageFile, AFaultIsRefusedWithItsFileAndField) {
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
  };
  for (const auto& fault : cases) {
    nlohmann::json text = kSmallest;
    text[nlohmann::json::json_pointer(fault.member)] = fault.value;
    EXPECT_THAT(ErrorOf([&] { LevelData::Parse(text.dump(), "a.json"); }),
                testing::StartsWith(std::string("a.json: ") + fault.error));
  }
  EXPECT_EQ(ErrorOf([] { LevelData::Parse("{", "a.json"); }), "a.json: the text is not JSON");
  EXPECT_EQ(ErrorOf([] { LevelData::Load(3400); }), "Level/Level_3400.json: the file is missing");
}

}  // namespace
}  // namespace quillon
