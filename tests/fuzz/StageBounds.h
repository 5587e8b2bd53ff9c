/*
 * Checks a parsed stage against the limits that a playable one must meet, and reports the first
 * broken limit through Expect with a short reason. The single-stage and stage-list targets both
 * pass their parsed stages through it, so a limit changed here changes what both accept. Holes and
 * boards are checked first, then the index lists that refer to the holes.
 */
#pragma once

#include <set>

#include "Fuzz.h"
#include "play/stage/BoardShape.h"
#include "play/stage/LevelData.h"

namespace quillon::fuzz {

/// What the stage reader promises of every stage it hands out.
inline void ExpectPlayable(const LevelData& stage) {
  constexpr float kMostCoordinate = 1000, kLongest = 30;
  // A NaN makes both comparisons false, so it fails here like a size of 0 or 31.
  Expect(stage.cameraSize >= 1 && stage.cameraSize <= kLongest, "camera size out of bounds");
  Expect(stage.holes.size() <= 200, "too many holes");
  Expect(!stage.blocks.empty() && stage.blocks.size() <= 100, "no boards or too many");
  for (const Config::Hole& hole : stage.holes) {
    Expect(Within(hole.pos.x, kMostCoordinate) && Within(hole.pos.y, kMostCoordinate), "a hole out of bounds");
    Expect(Within(hole.rot, kMostCoordinate) && hole.key.type < Config::Key::kTypeCount, "a hole's key or turn");
    Expect(Within(hole.key.pos.x, kMostCoordinate) && Within(hole.key.pos.y, kMostCoordinate), "a key out of bounds");
  }
  for (const Config::Block& block : stage.blocks) {
    Expect(BoardShape::All().contains(block.name), "an unknown board: " + block.name);
    Expect(block.layer >= 0 && block.layer < Config::Block::kLayerCount, "a board's layer");
    Expect(Within(block.pos.x, kMostCoordinate) && Within(block.pos.y, kMostCoordinate), "a board out of bounds");
    Expect(block.size.x >= 0.1f && block.size.y >= 0.1f && block.size.x <= kLongest && block.size.y <= kLongest,
           "a board's size");
    // The lower bound is taken on the magnitude: a scale of -0.5 clears it as 0.5 does, while 0.05
    // on either axis fails.
    Expect(std::min(std::abs(block.scale.x), std::abs(block.scale.y)) >= 0.1f && Within(block.scale.x, 8) &&
               Within(block.scale.y, 8) && Within(block.scale.z, kMostCoordinate),
           "a board's scale");
    Expect(Within(block.rot, kMostCoordinate) && block.holes.size() <= 50, "a board's turn or drilled holes");
    for (const Vec2 drilled : block.holes) {
      Expect(Within(drilled.x, kMostCoordinate) && Within(drilled.y, kMostCoordinate), "a drilled hole");
    }
    if (block.bomb)
      Expect(Within(block.bomb->local.x, kMostCoordinate) && Within(block.bomb->local.y, kMostCoordinate), "a bomb");
  }
  // Each list gets its own set, so a hole may stand in both lists but not twice in one.
  for (const auto* indices : {&stage.screwIndexs, &stage.rewardIndexs}) {
    std::set<int> seen;
    for (const int index : *indices) {
      // With five holes, 0 to 4 pass and 5 fails; a stage without holes can have no indices at
      // all.
      Expect(index >= 0 && index < static_cast<int>(stage.holes.size()), "a hole index past the holes");
      Expect(seen.insert(index).second, "a hole named twice");
    }
  }
}

}  // namespace quillon::fuzz
