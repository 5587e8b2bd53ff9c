/*
 * Takes a snapshot of the live panel as plain values. Active blocks are listed first, and each
 * hole is then matched to them by what physics finds around it. Nothing refreshes a snapshot, so a
 * new one is needed after each move.
 */
#include "stages/play/Position.h"

#include "engine/physics/PhysicsWorld.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"

namespace quillon::stages {
namespace {

constexpr float kTouching = 0.33f;
constexpr float kClose = 0.47f;

Box BoundsOf(const Block& block) {
  Box box;
  for (Vec2 corner : block.pc2d->GetPath(0)) box.Add(block.node().WorldMatrix() * glm::vec4(corner, 0, 1));
  return box;
}

}  // namespace

Position Position::Of(const PlanPlayer& player) {
  Position position;
  std::vector<const Block*> blocks;
  for (const Ref<Block>& block : player.controller().baseGP->blocks) {
    if (!block->node().IsActive()) continue;
    // Index i must mean the same board in `blocks` and `boards`.
    blocks.push_back(&*block);
    position.boards.push_back({block->node().Position(), BoundsOf(*block), static_cast<int>(block->holes.size())});
  }
  for (const Ref<Hole>& hole : GamePanelBase::holes) {
    const Vec3 place = hole->node().Position();
    Spot& spot = position.holes.emplace_back(Spot{place, hole->hasScrew, !hole->WasHide()});
    const auto touching = PhysicsWorld::Current().OverlapCircle(place, kTouching);
    const auto close = PhysicsWorld::Current().OverlapCircle(place, kClose);
    for (int i = 0; i < std::ssize(blocks); ++i) {
      const Block& block = *blocks[i];
      // kClose is the wider circle round the same centre, so this skips no touching board.
      if (!std::ranges::count(close, &*block.pc2d)) continue;
      spot.shaky |= block.isDynamic();
      if (spot.screw ? std::ranges::count(block.holes, hole) > 0 : block.isMyHoleInTheHole(place)) {
        spot.through.push_back(i);
      } else if (std::ranges::count(touching, &*block.pc2d)) {
        spot.against.push_back(i);
        ++(spot.screw ? position.boards[i].screwsTouched : position.boards[i].holesCovered);
        // An empty hole under a board is shaky even when that board is not dynamic.
        spot.shaky |= !spot.screw;
      }
    }
  }
  return position;
}

// Shaky holes count too, so the search may find none to fill although this is above zero.
int Position::FreeHoles() const { return static_cast<int>(std::ranges::count(holes, true, &Spot::free)); }

}  // namespace quillon::stages
