/*
 * Builds the JSON of a stage from overloads of `Text`, where the one for lists calls the one for
 * their items, down to points and indices. The keys come in a fixed order, so equal stages give
 * equal text.
 */
#include "stages/StageText.h"

#include <fmt/format.h>

namespace quillon::stages {
namespace {

/// Adding zero turns -0 into 0.
double Rounded(float value) { return std::round(value * 1000.0) / 1000 + 0.0; }

std::string Text(Vec2 point) { return fmt::format(R"({{"x":{},"y":{}}})", Rounded(point.x), Rounded(point.y)); }

std::string Text(int index) { return std::to_string(index); }

// Plain lookup inside the list template finds only overloads declared before it, so these two must
// stand ahead of it.
std::string Text(const Config::Hole& hole);
std::string Text(const Config::Block& board);

template <class T>
std::string Text(const std::vector<T>& items) {
  std::string text;
  // The comma depends on text being there already, so an empty list becomes `[]`.
  for (const T& item : items) text += (text.empty() ? "" : ",") + Text(item);
  return "[" + text + "]";
}

std::string Text(const Config::Hole& hole) {
  // A negative key type is written without a place: -1 gives `"key":{"type":-1}`.
  return fmt::format(R"({{"pos":{},"rot":{},"key":{{"type":{}{}}}}})", Text(hole.pos), Rounded(hole.rot), hole.key.type,
                     hole.key.type < 0 ? "" : R"(,"pos":)" + Text(hole.key.pos));
}

std::string Text(const Config::Block& board) {
  return fmt::format(
      R"({{"layer":{},"name":"{}","pos":{},"size":{},"scale":{{"x":{},"y":{},"z":1}},"rot":{},"holes":{}}})",
      board.layer, board.name, Text(board.pos), Text(board.size), Rounded(board.scale.x), Rounded(board.scale.y),
      Rounded(board.rot), Text(board.holes));
}

}  // namespace

std::string StageText(const LevelData& stage) {
  return fmt::format(R"({{"cameraSize":{},"holes":{},"blocks":{},"screwIndexs":{},"rewardIndexs":{}}})",
                     Rounded(stage.cameraSize), Text(stage.holes), Text(stage.blocks), Text(stage.screwIndexs),
                     Text(stage.rewardIndexs));
}

}  // namespace quillon::stages
