// Taps and the move rule. Undo, boosters and coins have files of their own.

#include "play/control/GameManagerBase.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "core/analytics/ReportManager.h"
#include "core/popup/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Layers.h"

namespace quillon {
namespace {

/// Pixels that a finger must travel before the bomb looks for another board.
constexpr float kReaimDistance = 10;

Vec3 PointerInWorld() {
  const Engine& engine = Engine::Current();
  return engine.camera().ScreenToWorld(engine.input().pointer);
}

/// The hole under the pointer.
Hole* Ray() {
  const auto hits = PhysicsWorld::Current().OverlapPoint(PointerInWorld(), LayerBit(layers::kHoleTap));
  return hits.empty() ? nullptr : hits.front()->OwnerAs<Hole>();
}

Block* Upper(Block* best, Block* other) { return other && (!best || other->layer < best->layer) ? other : best; }

/// The topmost board with wood under the pointer, or failing that with a drilled hole there.
Block* RayBlock() {
  Block* byWood = nullptr;
  Block* byDrilledHole = nullptr;
  for (const Collider2D* hit : PhysicsWorld::Current().OverlapPoint(PointerInWorld())) {
    byWood = Upper(byWood, hit->OwnerAs<Block>());
    if (const auto* drilled = hit->OwnerAs<BlockHole>()) byDrilledHole = Upper(byDrilledHole, drilled->block.Get());
  }
  return byWood ? byWood : byDrilledHole;
}

}  // namespace

void GameManagerBase::Init() {
  inPlay_ = this;
  listedName_ = ListedName();
  ConseVic_Count = 0;
  InitGold();
  EventManager::StartListening("ResetByTool_All", this, &GameManagerBase::OnResetByTool_All);
  EventManager::StartListening("BlockComplete", this, &GameManagerBase::OnBlockComplete);
}

// The daily's and the tutorial's stage is a place in the list, which a stage's number would take for another stage.
void GameManagerBase::ReportPathNode(LevelOnce_Type kind) {
  constexpr auto kEvent = AnalyticsEventType::PlayerFirstPathNode;
  if (listedName_.empty()) return ReportManager::ReportEvent(kEvent, kind, level);
  ReportManager::ReportEvent(kEvent, kind, listedName_);
}

void GameManagerBase::BeginStage(LevelData stage) {
  // A cleared stage's coins stay with the level; one started again gives its own back, to pay them anew.
  if (completeCount != target) SetStageCoins(0);
  levelGolds_ = Coin_In_Game;
  ShowGolds(Coin_In_Game);
  levelData = std::move(stage);
  record = {levelData};
  target = static_cast<int>(levelData.blocks.size());
  completeCount = 0;
  gameover = false;
  undo_.Stop();
  record_Steps.clear();
  CleanProp();
}

void GameManagerBase::OnBlockComplete() {
  ++completeCount;
  Log::Debug("{}", completeCount);
  RecountCoins();
  Start(WinCheck());
}

void GameManagerBase::EndInWin() {
  ShareClass::CloseInput = true;
  gameover = true;
  PopupManager::Instance()->HideAll();
}

void GameManagerBase::ShowResult(PopupType type) {
  ShareClass::CloseInput = false;
  PopupManager::Instance()->Show(type);
}

bool GameManagerBase::RefusesTaps() const {
  return gameover || gameAnimShow || baseGP->isInitAnim || PopupManager::Instance()->ExitOpenPopup() ||
         baseGP->Mask_NoClick->node().IsActive();
}

void GameManagerBase::OnFrame() {
  if (gameover || gameAnimShow) return;
  if (std::exchange(clickFrame, false) || !IsInBoosterMode()) {
    NormalInput();
  } else if (screwdriver) {
    ScrewdriverInput();
  } else {
    BombInput();
  }
}

void GameManagerBase::NormalInput() {
  if (!Engine::Current().input().pressed) return;
  if (RefusesTaps()) return Log::Debug("(ClickUI()");
  if (Hole* hole = Ray()) return OnMouseDown(*hole);
  Log::Debug("!Ray(out Hole hole)");
}

void GameManagerBase::ScrewdriverInput() {
  const InputFrame& input = Engine::Current().input();
  if (input.pressed) downHole = Ray();
  if (input.released) OnHoleMouseUp(Ray());
}

void GameManagerBase::BombInput() {
  const InputFrame& input = Engine::Current().input();
  const bool dragged = input.held && input.moved && glm::distance(input.pointer, myMouseDownPos) >= kReaimDistance;
  if (input.pressed || dragged) {
    Log::Debug("Input.mousePosition({}, {})", input.pointer.x, input.pointer.y);
    myMouseDownPos = input.pointer;
    OnBlockMouseDown(RayBlock());
  }
  if (Block* block = input.released ? RayBlock() : nullptr) OnBlockMouseUp(*block, PointerInWorld());
}

void GameManagerBase::OnMouseDown(Hole& hole) {
  if (hole.hasKeyLock) {
    hole.LockTip();
    return SoundManager::Instance()->CallVibration(20);
  }
  if (hole.isDriver) return Log::Debug("Using driver");
  if (hole.hasRewardLock()) return hole.OnRewardLockClick();

  if (hole.hasScrew) {
    if (firstScrew && firstScrew != &hole) firstScrew->Cancel(0.3f);
    firstScrew = &hole;
    if (!hole.Select()) firstScrew = nullptr;
  } else if (!firstScrew) {
    Log::Debug("No screw");
  } else if (baseGP->ScrewInCheck_ByHind(hole)) {
    RefuseMove();
  } else {
    Start(Exchange(std::exchange(firstScrew, nullptr), hole));
  }
}

void GameManagerBase::RefuseMove() {
  clickPs->node().SetPosition(PointerInWorld());
  clickPs->Play();
  std::exchange(firstScrew, nullptr)->Cancel(0.3f);
  SoundManager::Instance()->CallVibration_Long_ByCancel({75, 75, 75, 75});
}

Task GameManagerBase::Exchange(Ref<Hole> from, Ref<Hole> to) {
  OnRecordStep(from, to);
  BeforeExchange();
  from->Out(to->node());
  to->In();
  // Pin first, release after: a board under both holes must never be loose in between.
  EventManager::TriggerEvent("ScrewIn", to);
  co_await Seconds(0.125);
  // A screw that has come back into the hole meanwhile pins what this one did.
  if (from && !from->hasScrew) EventManager::TriggerEvent("ScrewOut", from);
}

}  // namespace quillon
