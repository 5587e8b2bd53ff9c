// Which holes can take a screw, and which boards a screw pins or lets go.

#include <algorithm>

#include "core/EventManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Layers.h"

namespace quillon {

// Searches the screw's outer circle and sorts what it finds: drilled holes that line up let the
// screw through, and bare board is judged by how far it reaches in.
bool GamePanelBase::ScrewInCheck_ByHind(Hole& hole) {
  PhysicsWorld& world = PhysicsWorld::Current();
  const Vec2 centre = hole.node().Position();
  std::vector<Block*> grazing, drilledHere;
  for (Collider2D* collider : world.OverlapCircle(centre, Hole::kOuterRadius)) {
    if (const auto* drilled = collider->OwnerAs<BlockHole>()) {
      const Block& board = *drilled->block;
      if (hole.CanCorrect(*drilled)) Log::Debug("blockID:{}可以接收矫正", board.id);
      if (hole.IsBlockedBy(*drilled)) {
        if (board.isRunType()) {
          Log::Debug("运动的无法矫正{}", glm::distance(Vec2(drilled->node().Position()), centre));
        }
        return true;
      }
      drilledHere.push_back(drilled->block.Get());
    } else if (auto* block = collider->OwnerAs<Block>()) {
      // Board inside the inner circle bars the screw; board between the inner and the outer circle
      // merely grazes it.
      if (collider->OverlapsCircle(centre, Hole::kInnerRadius)) return true;
      grazing.push_back(block);
    }
  }
  // Boards are raised only after the whole search, so a hole that turns out to be barred leaves
  // them all untouched. A board with a drilled hole in line here is skipped, since the screw
  // passes through it.
  for (Block* block : grazing) {
    if (std::ranges::find(drilledHere, block) == drilledHere.end()) block->onSetLayer_B();
  }
  return false;
}

Task GamePanelBase::OnScrewIn(Ref<Hole> hole) {
  constexpr float kReach = 0.2f;
  const Vec2 centre = hole->node().Position();
  // Gathered as references before the first wait, because a board may be destroyed while the task
  // sleeps between two of them.
  std::vector<Ref<Block>> pinned;
  for (const Collider2D* hit :
       PhysicsWorld::Current().RaycastAll(centre, centre, kReach, LayerBit(layers::kDrilledHole))) {
    if (const auto* drilled = hit->OwnerAs<BlockHole>()) pinned.push_back(drilled->block);
  }
  Log::Debug("NUmber---:{}", pinned.size());
  for (const auto& block : pinned) {
    if (!block) co_return;
    block->OnScrewIn(*hole);
    co_await Seconds(0.01);
  }
}

void GamePanelBase::OnScrewOut(Hole& hole) {
  // The holes drop their recorded boards before any board reacts to the free hole. It goes out as
  // an event, which this panel also listens to, so other listeners hear it as well.
  EventManager::TriggerEvent("CleanAllHole_RecordBlock");
  for (const auto& block : blocks) block->OnScrewOut(hole);
}

void GamePanelBase::CleanAllHole_RecordBlock() {
  for (const auto& hole : holes) hole->ResetRecord_Block();
}

bool GamePanelBase::AllHoleHide() const {
  // all_of is true for an empty list, so without the first test a panel with no holes would count
  // as fully covered.
  return !holes.empty() && std::ranges::all_of(holes, [](const auto& hole) { return hole->WasHide(); });
}

}  // namespace quillon
