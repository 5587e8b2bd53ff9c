/*
 * Judges a stage by its numbers alone. `FindFlaw` looks at the holes, then at the boards, and
 * stops at the first flaw, which it returns as text. `Fingerprint` boils the boards' names and the
 * places of their drilled holes down to one number, which layers and the panel's own holes do not
 * change. Both compare places on the panel, so `Drilled` first converts each board's holes from
 * the board's own coordinates.
 */
#include "stages/Soundness.h"

#include <fmt/format.h>

#include "play/pieces/Hole.h"
#include "stages/layout/Footprint.h"
#include "stages/layout/Panel.h"

namespace quillon::stages {
namespace {

constexpr float kHoleSpacing = 1;
/// Positions closer than this look the same to a player.
constexpr float kLikeness = 0.25f;

bool Lists(const std::vector<int>& indices, int index) { return std::ranges::count(indices, index) > 0; }

Points Drilled(const Config::Block& board) {
  const Footprint wood(board);
  Points places;
  for (Point local : board.holes) places.push_back(wood.ToPanel(local));
  return places;
}

std::optional<std::string> FindHoleFlaw(const LevelData& stage, const std::vector<Footprint>& wood) {
  Points before;
  bool anyFree = false;
  for (int hole = 0; hole < std::ssize(stage.holes); ++hole) {
    const Point place = stage.holes[hole].pos;
    if (glm::any(glm::greaterThan(glm::abs(place) + Hole::kScrewAreaRadius, PanelReach(stage.cameraSize)))) {
      return fmt::format("hole {} is off the panel", hole);
    }
    if (AnyWithin(before, place, kHoleSpacing)) return fmt::format("hole {} is too close to another", hole);
    before.push_back(place);

    const bool screw = Lists(stage.screwIndexs, hole), locked = Lists(stage.rewardIndexs, hole);
    if (screw && locked) return fmt::format("hole {} is locked with a screw in it", hole);
    bool covered = false;
    for (std::size_t board = 0; board < wood.size(); ++board) {
      // A board does not matter here if its wood is more than a screw's radius away, or if it has
      // a hole of its own at this place. Any other board blocks the hole.
      if (wood[board].Depth(place) < -Hole::kScrewRadius || Holds(Drilled(stage.blocks[board]), place)) continue;
      if (screw) return fmt::format("the screw in hole {} stands in the solid wood of board {}", hole, board);
      covered = true;
    }
    anyFree |= !screw && !locked && !covered;
  }
  if (!anyFree) return "no hole is free";
  return {};
}

std::optional<std::string> FindBoardFlaw(const LevelData& stage, const std::vector<Footprint>& wood) {
  for (std::size_t board = 0; board < wood.size(); ++board) {
    const Points drilled = Drilled(stage.blocks[board]);
    // Counts screws and not drilled holes: a board with three holes but a screw in only one of
    // them fails.
    const auto pins =
        std::ranges::count_if(stage.screwIndexs, [&](int hole) { return Holds(drilled, stage.holes[hole].pos); });
    if (pins < 2) return fmt::format("board {} is not held by two screws", board);
    if (!std::ranges::all_of(drilled, [&](Point place) { return wood[board].CanDrill(place); })) {
      return fmt::format("board {} is drilled through its edge", board);
    }
    for (std::size_t other = 0; other < board; ++other) {
      // Each pair is compared once, and boards in different layers may overlap.
      if (stage.blocks[other].layer == stage.blocks[board].layer && wood[board].Meets(wood[other], 0)) {
        return fmt::format("boards {} and {} overlap in one layer", other, board);
      }
    }
  }
  return {};
}

// The finishing steps of SplitMix64. Different values stay different, and neighbours land far
// apart, so that sums of them seldom agree by chance.
std::uint64_t Scrambled(std::uint64_t value) {
  value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
  value = (value ^ value >> 27) * 0x94d049bb133111eb;
  return value ^ value >> 31;
}

/// Sums, so that the order of the boards and of their pins does not count.
std::uint64_t FingerprintFacing(const LevelData& stage, float facing) {
  std::uint64_t all = 0;
  for (const Config::Block& board : stage.blocks) {
    std::uint64_t one = 0;
    for (char letter : board.name) one = Scrambled(one + letter);
    for (Point pin : Drilled(board)) {
      // Packs the cell of a pin into one number: (1.1, 0.5) lies in cell (4, 2) and gives 4502,
      // and facing the other way -3498, which wraps around as unsigned. `lround` rounds halves
      // away from zero, so mirrored pins fall into mirrored cells.
      one += Scrambled(std::lround(facing * pin.x / kLikeness) * 1000 + std::lround(pin.y / kLikeness) + 500);
    }
    // Scrambled once more as a whole, or pins could change places between two boards without
    // changing the sum.
    all += Scrambled(one);
  }
  return all;
}

}  // namespace

std::optional<std::string> FindFlaw(const LevelData& stage) {
  if (stage.blocks.empty()) return "there is no board";
  const std::vector<Footprint> wood(stage.blocks.begin(), stage.blocks.end());
  if (auto flaw = FindHoleFlaw(stage, wood)) return flaw;
  return FindBoardFlaw(stage, wood);
}

std::uint64_t Fingerprint(const LevelData& stage) {
  // A stage and its mirror image have the same two sums in opposite order, so the smaller one is
  // common to both.
  return std::min(FingerprintFacing(stage, 1), FingerprintFacing(stage, -1));
}

}  // namespace quillon::stages
