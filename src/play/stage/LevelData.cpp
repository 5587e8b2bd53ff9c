/*
 * Turns the JSON text of stages into LevelData and refuses anything out of range with a
 * StageError. Field wraps a JSON value with its path, and the Read functions go down through
 * nested Fields, so an error can name the exact place. Load and Parse read one stage, LoadList and
 * ParseList the list; both pairs go through ReadStage. Optional fields that are absent keep the
 * defaults of their records. Board names are checked against BoardShape::All, which reads its own
 * file on first use.
 */
#include "play/stage/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "engine/Engine.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Platform.h"
#include "play/stage/BoardShape.h"

namespace quillon {
namespace {

// Far beyond any real stage, but small enough that a slip of the pen cannot ask for a picture of gigabytes.
constexpr float kMaxCoordinate = 1000;
// The least size of a board, and also the least scale, whatever its sign.
constexpr float kMinLength = 0.1f;
constexpr float kMaxLength = 30;
constexpr float kMaxScale = 8;
// More than the panel has room for, side by side: a longer list is a damaged file, not a stage.
constexpr std::size_t kMostBoards = 100;
constexpr std::size_t kMostHoles = 200;
constexpr std::size_t kMostDrilled = 50;

/// A JSON value that knows where it stands, so that it can say what is wrong with it.
class Field {
 public:
  // Keeps references to the value and the source name, so both must outlive the Field and those
  // made from it. A temporary lasts long enough if the whole read is one expression.
  Field(const nlohmann::json& value, const std::string& source, std::string path = {})
      : value_(value), source_(source), path_(std::move(path)) {}

  [[noreturn]] void Refuse(std::string_view fault) const {
    throw StageError(fmt::format("{}: {} {}", source_, path_.empty() ? "the text" : path_, fault));
  }

  std::optional<Field> Find(const char* name) const {
    if (!value_.is_object()) Refuse("is not an object");
    const auto member = value_.find(name);
    // An explicit null counts as absent.
    if (member == value_.end() || member->is_null()) return std::nullopt;
    return Field(*member, source_, PathOf(name));
  }
  Field Require(const char* name) const {
    if (auto member = Find(name)) return *member;
    // Borrows the parent's value only to carry the member's path, so that the message names, for
    // instance, blocks[3].pos.
    Field(value_, source_, PathOf(name)).Refuse("is missing");
  }

  float Number(float min = -kMaxCoordinate, float max = kMaxCoordinate) const {
    if (!value_.is_number()) Refuse("is not a number");
    const auto number = value_.get<double>();
    // The slack is for limits that a float cannot hold exactly: 0.1f is slightly more than 0.1, so
    // a plain 0.1 in the file would otherwise fall below kMinLength.
    if (number < min - 1e-6 || number > max + 1e-6) Refuse(fmt::format("is {}, outside {} to {}", number, min, max));
    return static_cast<float>(number);
  }
  int Integer(int min, int max) const {
    // A number written as 3.0 is refused too.
    if (!value_.is_number_integer()) Refuse("is not a whole number");
    return static_cast<int>(Number(static_cast<float>(min), static_cast<float>(max)));
  }
  Vec2 Vector(float min = -kMaxCoordinate, float max = kMaxCoordinate) const {
    return {Require("x").Number(min, max), Require("y").Number(min, max)};
  }
  std::string Text() const {
    if (!value_.is_string()) Refuse("is not a text");
    return value_.get<std::string>();
  }
  template <class Read>
  auto List(Read read, std::size_t most = std::numeric_limits<std::size_t>::max()) const {
    if (!value_.is_array()) Refuse("is not a list");
    // Tested before any entry is read, so an overlong list costs no further work.
    if (value_.size() > most)
      Refuse(fmt::format("has {} entries, more than the {} a stage can show", value_.size(), most));
    std::vector<decltype(read(*this))> items;
    for (const auto& item : value_) {
      // The number of items read so far is the index of this one: the third entry is named [2].
      items.push_back(read(Field(item, source_, fmt::format("{}[{}]", path_, items.size()))));
    }
    return items;
  }

 private:
  std::string PathOf(const char* name) const { return path_.empty() ? name : path_ + "." + name; }

  const nlohmann::json& value_;
  const std::string& source_;
  std::string path_;
};

Config::Hole ReadHole(const Field& field) {
  Config::Hole hole;
  hole.pos = field.Require("pos").Vector();
  if (const auto rot = field.Find("rot")) hole.rot = rot->Number();
  if (const auto key = field.Find("key")) {
    // Any negative type means no key, and its position is then not read.
    hole.key.type = key->Require("type").Integer(-1000, Config::Key::kTypeCount - 1);
    if (hole.key.type >= 0) hole.key.pos = key->Require("pos").Vector();
  }
  return hole;
}

Vec3 ReadScale(const Field& field) {
  const Vec2 scale = field.Vector(-kMaxScale, kMaxScale);
  // Negative scales pass and mirror the board: -1 is accepted, 0.05 and -0.05 are not.
  if (std::min(std::abs(scale.x), std::abs(scale.y)) < kMinLength) field.Refuse("leaves nothing of the board");
  const auto z = field.Find("z");
  return {scale, z ? z->Number() : 1};
}

Config::Block ReadBlock(const Field& field) {
  Config::Block block;
  block.name = field.Require("name").Text();
  // A board whose entry in the shapes file was damaged is missing from the table, so a stage that
  // uses it is refused here.
  if (!BoardShape::All().contains(block.name)) field.Require("name").Refuse("names an unknown board: " + block.name);
  block.pos = field.Require("pos").Vector();
  block.size = field.Require("size").Vector(kMinLength, kMaxLength);
  if (const auto layer = field.Find("layer")) block.layer = layer->Integer(0, Config::Block::kLayerCount - 1);
  if (const auto type = field.Find("type")) block.type = type->Integer(-1000, 1000);
  if (const auto scale = field.Find("scale")) block.scale = ReadScale(*scale);
  if (const auto rot = field.Find("rot")) block.rot = rot->Number();
  if (const auto holes = field.Find("holes")) {
    block.holes = holes->List([](const Field& at) { return at.Vector(); }, kMostDrilled);
  }
  if (const auto bomb = field.Find("bomb")) {
    const auto local = bomb->Find("local");
    // A bomb without a position sits at the board's origin.
    block.bomb = Config::Bomb{local ? local->Vector() : Vec2(0)};
  }
  return block;
}

LevelData ReadStage(const Field& field) {
  LevelData stage;
  if (const auto size = field.Find("cameraSize")) stage.cameraSize = size->Number(1, kMaxLength);
  // Has to be read before the index lists, whose upper limit is the number of holes. In a stage
  // without holes that limit is -1, so every index is refused.
  if (const auto holes = field.Find("holes")) stage.holes = holes->List(ReadHole, kMostHoles);
  // Without a board there is nothing that could ever win it.
  stage.blocks = field.Require("blocks").List(ReadBlock, kMostBoards);
  if (stage.blocks.empty()) field.Require("blocks").Refuse("is empty");
  // Each hole at most once: one screw and one lock to a hole.
  const auto holeIndices = [&](const char* name) {
    std::vector<int> indices;
    if (const auto list = field.Find(name)) {
      indices =
          list->List([&](const Field& index) { return index.Integer(0, static_cast<int>(stage.holes.size()) - 1); });
      // A sorted copy brings equal indices together, while the result keeps the file's order. For
      // [4, 1, 4] the copy is 1, 4, 4, and hole 4 is named in the error.
      std::vector<int> sorted = indices;
      std::sort(sorted.begin(), sorted.end());
      if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end()); twice != sorted.end()) {
        list->Refuse(fmt::format("names the hole {} twice", *twice));
      }
    }
    return indices;
  };
  // Each list is checked by itself, so a hole may stand in both.
  stage.screwIndexs = holeIndices("screwIndexs");
  stage.rewardIndexs = holeIndices("rewardIndexs");
  return stage;
}

/// The shared reader's refusals, as a stage's.
template <class Read>
nlohmann::json AsStage(Read read) {
  // Takes a function, not a value, so that the reading happens inside the try block.
  try {
    return read();
  } catch (const JsonError& error) {
    throw StageError(error.what());
  }
}

nlohmann::json ReadFile(const std::string& path) {
  return AsStage([&] { return ReadJsonFile(Engine::Current().platform().Files(), path); });
}

/// The hand of the first stage, and of the first teaching stage, points from hole 0 to hole 1 and back.
void RequireGuided(const LevelData& stage, const std::string& source, std::string_view entry) {
  constexpr std::size_t kGuidedHoles = 2;
  if (stage.holes.size() < kGuidedHoles) {
    throw StageError(fmt::format("{}: {}holes has {} entries, fewer than the {} the guide points at", source, entry,
                                 stage.holes.size(), kGuidedHoles));
  }
}

/// The list's entries, of which the teaching stages come first.
std::vector<LevelData> ReadList(const nlohmann::json& json, const std::string& path) {
  auto list = Field(json, path).List(ReadStage);
  if (list.size() < LevelData::kTeachingStages) {
    throw StageError(fmt::format("{}: the text has {} stages, fewer than the {} teaching stages that come first", path,
                                 list.size(), LevelData::kTeachingStages));
  }
  // The count tested above guarantees that there is a first entry.
  RequireGuided(list.front(), path, "[0].");
  return list;
}

}  // namespace

LevelData LevelData::Load(int stage) {
  const std::string path = fmt::format("Level/Level_{}.json", stage);
  // The JSON is a temporary that lives until the end of this statement; ReadStage copies what it
  // needs out of it.
  LevelData read = ReadStage(Field(ReadFile(path), path));
  if (stage == 0) RequireGuided(read, path, "");
  return read;
}

std::vector<LevelData> LevelData::LoadList() {
  const std::string path = "Level.json";
  return ReadList(ReadFile(path), path);
}

std::vector<LevelData> LevelData::ParseList(std::string_view json, const std::string& source) {
  return ReadList(AsStage([&] { return ParseJson(json, source); }), source);
}

LevelData LevelData::Parse(std::string_view json, const std::string& source) {
  return ReadStage(Field(AsStage([&] { return ParseJson(json, source); }), source));
}

LevelData LevelData::CopyForPlay() const {
  LevelData copy = *this;
  // Only the camera size changes; holes, boards and index lists are copied as they are.
  copy.cameraSize = kReferenceCameraSize;
  return copy;
}

const std::vector<LevelData>& GameData::levels() {
  static auto& list = PerRun<std::vector<LevelData>>();
  // A list that was read has at least the teaching stages, so empty means not loaded. If loading
  // throws, it stays empty and the next call tries again.
  if (list.empty()) list = LevelData::LoadList();
  return list;
}

}  // namespace quillon
