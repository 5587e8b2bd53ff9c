#pragma once

#include <optional>

#include "stages/families/Family.h"

namespace quillon::stages {

/// What a stage should be like.
struct Order {
  const Family* family = nullptr;
  int fewestBoards = 0, mostBoards = 0;
  int fewestScrews = 0, mostScrews = 32;
  /// The main dial of difficulty, since their number never changes in play. It does not change the figure drawn.
  int emptyHoles = 2;
  /// Of those beyond two, so many lie under boards instead of in the row above the figure.
  int hiddenHoles = 0;
  bool lockedHole = false;
  bool key = false;
  float largestCamera = 12.6f;
};

/// Draws from the order's family until a drawing fits, trims it, and lays it on a panel with its empty holes.
/// Nothing if the family does not come up with one. Whether the stage can be won is another matter.
std::optional<LevelData> Compose(const Order& order, Dice& dice, int drawings = 3000);

}  // namespace quillon::stages
