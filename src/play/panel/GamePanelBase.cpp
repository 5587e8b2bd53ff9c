// Building a stage, and the work of every tick. The intro, the cover tests and the display have files of their own.

#include "play/panel/GamePanelBase.h"

#include <fmt/format.h>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/popup/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "play/control/GameManagerBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Key.h"
#include "progression/rewards/BoosterItemManager.h"

namespace quillon {
namespace {

// At the reference camera size.
constexpr float kHalfWidth = 5.4f;
constexpr Vec2 kPanelSize{9.3f, 12.35f};

/// How near a screw must stand to a drilled hole to pin its board from the start.
constexpr float kPinDistance = 0.1f;

/// Deactivated first, so that its colliders and tasks are gone before the next stage is built in the same tick.
template <class Piece>
void DestroyAll(std::vector<Ref<Piece>>& pieces) {
  // The list is emptied before the first piece goes, so code that runs during the removal finds no
  // dying piece in it.
  for (const auto& piece : std::exchange(pieces, {})) {
    if (!piece) continue;
    piece->node().SetActive(false);
    piece->node().Destroy();
  }
}

}  // namespace

// Both are defined here because the header only declares AudioSource, and a unique_ptr needs the
// full type to delete it.
GamePanelBase::GamePanelBase() = default;
GamePanelBase::~GamePanelBase() = default;

void GamePanelBase::OnCreate() {
  countdownSound = std::make_unique<AudioSource>(Engine::Current().platform().Audio());
  countdownSound->clip = SoundManager::ClipPath("countdown");
  countdownSound->loop = true;
  // The list is shared across panels and may still hold entries of another scene.
  holes.clear();
  // The last play scene may have been left in the middle of anything.
  GameManagerBase::screwdriver = GameManagerBase::bomb_block = false;

  // Pinning waits between boards, so it runs as a task of this panel, while the release of a screw
  // is handled at once.
  EventManager::StartListening("ScrewIn", this, [this](Ref<Hole> hole) { Start(OnScrewIn(hole)); });
  EventManager::StartListening("ScrewOut", this, [this](Ref<Hole> hole) { OnScrewOut(*hole); });
  EventManager::StartListening("CleanAllHole_RecordBlock", this, &GamePanelBase::CleanAllHole_RecordBlock);
  EventManager::StartListening("Boom", this, [this](Ref<Block> block, Vec3 at) { Start(OnBomb(block, at)); });
  EventManager::StartListening("Golds", this, &GamePanelBase::GoldsPtcSysPlay);
  EventManager::StartListening("Screwdriver", this,
                               [this](Ref<Hole> hole) { SpawnEffect("Prefabs/Game/Dust", hole->node().Position()); });
  EventManager::StartListening("OnUndo", this, [this] {
    SpawnEffect("Prefabs/Game/UndoSweep", {0.5f * limitX, 0, 0});
  });
}

// The whole stage scales with its camera size: at 1.5 times the reference size, the play area's
// half-width becomes 5.4 * 1.5 = 8.1. Must run before Init_Data.
void GamePanelBase::Init_Clean(const LevelData& levelData) {
  levelCameraSize = levelData.cameraSize;
  const float zoom = levelCameraSize / LevelData::kReferenceCameraSize;
  Camera& camera = Engine::Current().camera();
  camera.SetOrthographicSize(zoom * camera.DefaultSize());
  board->sprite = Sprite::Load(fmt::format("Sprites/Broad/board_{}", GameData::BroadIndex()));
  board->node().SetSize(kPanelSize * zoom);
  bottomY = -camera.OrthographicSize();
  limitX = kHalfWidth * zoom;
  Log::Debug("bottomY {}", bottomY);

  // The old intro must not go on working with pieces that are about to be destroyed.
  intro_.Stop();
  DestroyAll(holes);
  DestroyAll(blocks);
  DestroyAll(keys);
  // Brings the physics world up to date with the removals before new pieces are built in the same
  // tick.
  PhysicsWorld::Current().SyncTransforms();

  Hole::hasByBooster = Hole::isAnimShow = false;
  GameManagerBase::firstScrew = GameManagerBase::downHole = nullptr;
  isPause = isAllHoleHide = false;
  // Takes the "no free hole" banner away at once, even in mid-slide, and starts its wait afresh
  // for the new stage.
  boosterTweenKill(0, true, true);
}

// limitX follows from the stage's camera size alone, so only the lower edge needs a new value.
void GamePanelBase::OnScreenResize() { bottomY = -Engine::Current().camera().OrthographicSize(); }

void GamePanelBase::Init_Data(const LevelData& levelData) {
  Node& parent = *hole_block_key_Parent;
  for (const Config::Block& data : levelData.blocks) {
    // A board recorded below the view has already fallen. It is reported as complete and not
    // built, so `blocks` can be shorter than the record.
    if (data.pos.y < bottomY) {
      EventManager::TriggerEvent("BlockComplete");
      continue;
    }
    Block& block = Instantiate<Block>(BoardShape::TemplatePath(data.name), parent);
    blocks.emplace_back(block);
    block.Init(data, 0);
    Start(BindBlock(block, data.holes));
  }

  for (const Config::Hole& data : levelData.holes) {
    Hole& hole = Instantiate<Hole>(Prefab("Prefabs/Element/Hole"), parent);
    holes.emplace_back(hole);
    hole.Init(0, data);
    hole.node().At(data.pos.x, data.pos.y).Turned(data.rot);
    // A negative type means that the hole has no key.
    if (data.key.type < 0) continue;
    Key& key = Instantiate<Key>(Prefab("Prefabs/Element/Key"), parent);
    keys.emplace_back(key);
    key.Init(hole, data.key);
    hole.SetKeyLock(key);
  }
  // The indices refer to the record's order, which `holes` repeats because it was empty before the
  // loop. An index out of range throws.
  for (const int index : levelData.screwIndexs) holes.at(index)->hasScrew = true;
}

// Takes its points by value: the task outlives the call that started it, and the level data may be
// gone when it resumes. The board can go during the wait too, hence the test after it.
Task GamePanelBase::BindBlock(Ref<Block> block, std::vector<Vec2> drilledHoles) {
  co_await Seconds(0.01);  // until the holes and their screws are there
  if (!block) co_return;
  for (const Vec2 local : drilledHoles) {
    const Vec3 point = block->Dig(local, 0);
    for (const auto& hole : holes) {
      if (glm::distance(hole->node().Position(), point) < kPinDistance) block->Bind(*hole);
    }
  }
}

LevelData GamePanelBase::GetAllHoleData() const {
  LevelData snapshot;
  snapshot.cameraSize = levelCameraSize;
  for (const auto& block : blocks) snapshot.blocks.push_back(block->GetConfig());
  for (const auto& hole : holes) {
    // Taken before the hole is added, so it is the hole's own index: with three stored, the fourth
    // gets 3. Init_Data looks the screws up by the same index.
    const int index = static_cast<int>(snapshot.holes.size());
    snapshot.holes.push_back(hole->GetConfig());
    if (hole->hasRewardLock()) snapshot.rewardIndexs.push_back(index);
    if (hole->hasScrew) snapshot.screwIndexs.push_back(index);
  }
  return snapshot;
}

void GamePanelBase::HoleClearAnim(float timeShow) {
  for (const auto& hole : holes) hole->reset_Anim(timeShow);
}

void GamePanelBase::ResetHoleBlock_Tools(float time) {
  for (const auto& block : blocks) {
    // Boards that are switched off stay as they are; the holes are all reset.
    if (block->IsActiveAndEnabled()) block->reset_Anim();
  }
  HoleClearAnim(time);
}

void GamePanelBase::OnFrame() {
  // Worked out anew each frame and shared, so that OnPhysicsStep and other readers freeze along
  // with the frame work.
  GameManagerBase::gameAnimShow =
      isInitAnim || PopupManager::Instance()->ExitOpenPopup() || BoosterItemManager::Instance()->ExitOpenItem(false);
  // Only the sound needs stopping here; UpdateTime starts it again if the last seconds are still
  // running.
  if (GameManagerBase::gameAnimShow || isByResetTool) return countdownSound->Stop();

  const Camera& camera = Engine::Current().camera();
  for (const auto& block : blocks) {
    if (block->node().IsActive()) block->ExeFrameStep(camera);
  }
  WatchCoveredHoles();
}

void GamePanelBase::OnPhysicsStep() {
  if (GameManagerBase::gameAnimShow || isByResetTool) return;
  for (const auto& block : blocks) block->ExePhysicsStep();
}

void GamePanelBase::OnPause() {
  // Only the first of several calls in a row gets through, so the boards receive pause and
  // continue in strict alternation.
  if (std::exchange(isPause, true)) return;
  countdownSound->Stop();
  for (const auto& block : blocks) block->OnPause();
}

void GamePanelBase::OnContinue() {
  if (!std::exchange(isPause, false)) return;
  for (const auto& block : blocks) block->OnContinue();
}

}  // namespace quillon
