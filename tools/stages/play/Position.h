#pragma once

#include <vector>

#include "drive/PlanPlayer.h"
#include "stages/layout/Geometry.h"

namespace quillon::stages {

/// What a player sees of the stage in play at one moment.
struct Position {
  struct Board {
    Point centre;
    Box bounds;
    int pins = 0;
    int screwsTouched = 0;  ///< Not counting its pins.
    int holesCovered = 0;
  };
  struct Spot {
    Point place;
    bool screw = false;
    bool free = false;   ///< A screw can be put here now.
    bool shaky = false;  ///< A board that can move is so close that it may not be free a moment later.
    /// Indices into `boards`: those drilled here, and the others that touch the screw or cover the hole.
    std::vector<int> through, against;
  };

  std::vector<Board> boards;  ///< Those still on the panel.
  std::vector<Spot> holes;

  static Position Of(const PlanPlayer& player);
  int FreeHoles() const;
};

}  // namespace quillon::stages
