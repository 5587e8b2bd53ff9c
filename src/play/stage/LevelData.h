#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace quillon {

/// The records that a stage is made of. Lengths are world units in the panel's space; angles are degrees,
/// counter-clockwise.
namespace Config {

struct Key {
  static constexpr int kTypeCount = 4;

  int type = -1;  ///< Which picture; below 0 there is no key.
  Vec2 pos{0};
};

struct Hole {
  Vec2 pos{0};
  float rot = 0;
  Key key;
};

struct Bomb {
  Vec2 local{0};
};

struct Block {
  static constexpr int kLayerCount = 8;

  int layer = 0;     ///< Stacking layer, 0 on top.
  std::string name;  ///< Of its `BoardShape`.
  int type = 0;      ///< Carried, never read.
  Vec2 pos{0};
  Vec2 size{0};  ///< Of the picture, before scaling.
  Vec3 scale{1};
  float rot = 0;
  std::vector<Vec2> holes;  ///< The drilled holes, in the board's own space.
  std::optional<Bomb> bomb;
};

}  // namespace Config

/// A stage file cannot be played. The message names the file and the field.
struct StageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One stage, or a snapshot of a live panel.
struct LevelData {
  static constexpr float kReferenceCameraSize = 9.6f;

  float cameraSize = kReferenceCameraSize;
  std::vector<Config::Hole> holes;
  std::vector<Config::Block> blocks;
  /// Indices into `holes`: those that start with a screw, and those that start locked behind a video.
  std::vector<int> screwIndexs;
  std::vector<int> rewardIndexs;

  /// Reads the file of a numbered stage anew. These three throw `StageError`.
  static LevelData Load(int stage);
  /// Reads the list of teaching and daily stages: the teaching ones come first.
  static std::vector<LevelData> LoadList();
  static constexpr int kTeachingStages = 2;
  /// `source` names the text in errors.
  static LevelData Parse(std::string_view json, const std::string& source);
  /// The list from its text, as LoadList reads it.
  static std::vector<LevelData> ParseList(std::string_view json, const std::string& source);

  /// An entry of the list as it is played, which is always at the reference camera size.
  LevelData CopyForPlay() const;
};

}  // namespace quillon
