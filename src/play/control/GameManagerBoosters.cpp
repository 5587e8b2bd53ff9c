// The play controller's boosters, undo among them.

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/popup/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/ErrorShow.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"

namespace quillon {
namespace {

constexpr int kExtraSeconds = 45;
constexpr float kUndoSeconds = 1.5f;
constexpr int kLastSteppedSkin = 10;

// A stock never goes below zero: 3 becomes 2, while 0 stays 0.
int OneLess(int stock) { return std::max(stock - 1, 0); }

}  // namespace

// `ControlShow` skips the whole check, `gameover` included, not just the animations.
void GameManagerBase::OnUseProp(PropType type, bool ControlShow) {
  Log::Debug("点击{}={}={}", ControlShow, gameAnimShow, Hole::isAnimShow);
  if (!ControlShow && (gameover || gameAnimShow || Hole::isAnimShow)) return;
  switch (type) {
    case PropType::Undo:
      // One undo at a time: a tap while the handle still runs is dropped, so a step can't be taken
      // back twice or charged twice.
      if (!undo_.IsRunning()) undo_ = Start(OnUndoClick());
      break;
    case PropType::Time:
      OnTimeClick();
      break;
    case PropType::Screwdriver:
      SetScrewdriverMode(!screwdriver);
      // `OnFrame` clears this flag and takes the normal path once, so the tap that switched the
      // mode isn't also read as a press in that mode.
      clickFrame = true;
      break;
    case PropType::Bomb_Block:
      SetBombMode(!bomb_block);
      clickFrame = true;
      break;
    case PropType::Reset:
      // Only asks. The stock is charged in `OnResetByTool_All`, when that event arrives.
      PopupManager::Instance()->Show(PopupType::ResetAsk);
      break;
    case PropType::Time_Start:
    case PropType::Bomb_Start:
      break;
  }
}

void GameManagerBase::CleanProp() {
  if (screwdriver) SetScrewdriverMode(false);
  if (bomb_block) SetBombMode(false);
}

// Undo

void GameManagerBase::OnRecordStep(Ref<Hole> fromHole, Ref<Hole> toHole) {
  // Saves every board, moved or not, since a move may set any of them falling. `Exchange` calls
  // this before the screw leaves, and `Unscrew` passes one hole twice to mark a screwdriver step.
  ReCord_Step step{fromHole, toHole, {}};
  for (const auto& block : baseGP->blocks) {
    const Node& node = block->node();
    step.blocksSave.push_back(
        {block, node.LocalPosition(), node.Rotation(), block->layer, node.IsActive(), block->IsRaised()});
  }
  record_Steps.push_back(std::move(step));
}

// Runs in a fixed order: check for a step, block taps, put down a lifted screw, charge, then
// restore. With nothing to take back it shows the hint and costs nothing.
Task GameManagerBase::OnUndoClick() {
  baseGP->OnUndoClick();
  if (record_Steps.empty()) {
    baseGP->errorShow_Undo->AutoShowHide(2 * GamePanelBase::limitX, "hint_undo", 2);
    co_return;
  }
  // Already now, so that no move, and no win, can slip in while the lifted screw goes down.
  baseGP->isInitAnim = true;
  if (firstScrew) {
    std::exchange(firstScrew, nullptr)->Cancel(0.3f);
    co_await Seconds(0.3);
  }
  // The screwdriver's step was never a move.
  if (record_Steps.back().oriHole != record_Steps.back().tarHole) BeforeUndo();
  // On the level that unlocks undo, its use is neither charged nor counted. The screwdriver and
  // the bomb do the same on theirs.
  if (baseGP->BoosterLevel() != GameData::Undo_Unlock_Level) {
    GameData::SetUndo(OneLess(GameData::Undo()));
    GameData::SetUndoUseCount(GameData::UndoUseCount() + 1);
  }
  co_await Undo_Step();
  baseGP->isInitAnim = false;
}

Task GameManagerBase::Undo_Step() {
  const ReCord_Step step = std::move(record_Steps.back());
  record_Steps.pop_back();
  EventManager::TriggerEvent("OnUndo");
  Gold_NowUse = 0;
  step.onRecoverBlocks(kUndoSeconds);
  RecountCoins();
  step.onRecoverScrews(0.9f * kUndoSeconds);
  co_await Seconds(kUndoSeconds);
}

// A bombed board stays gone. Each other board that returns takes back its count from
// `OnBlockComplete`: with 5 cleared, undoing a move that dropped 2 leaves 3.
void GameManagerBase::ReCord_Step::onRecoverBlocks(float time) const {
  for (const blocksStep& saved : blocksSave) {
    Block& block = *saved.block;
    if (block.byBomb) continue;
    const bool comesBack = saved.activeSelf && !block.node().IsActive();
    if (comesBack) {
      --completeCount;
      block.node().SetActive(true);
    }
    block.onDORecover(comesBack, saved.rotation_z, saved.oriLayer, saved.raised, saved.oriPos, time);
  }
}

void GameManagerBase::ReCord_Step::onRecoverScrews(float time) const {
  tarHole->Undo_Out(oriHole->node(), time);
  oriHole->Undo_In(time);
  oriHole->After(time, [from = tarHole, to = oriHole] {
    if (from == to) EventManager::TriggerEvent("Screwdriver", to);
    // The release comes before the pin because a screwdriver step has one hole for both, and the
    // reverse order would leave it released.
    EventManager::TriggerEvent("ScrewOut", from);
    EventManager::TriggerEvent("ScrewIn", to);
  });
}

// Time

void GameManagerBase::OnTimeClick() {
  GameData::SetTime(OneLess(GameData::Time()));
  GameData::SetTimeUseCount(GameData::TimeUseCount() + 1);
  // The panel gets whole seconds while the clock keeps its fraction: at 30.7 it is given 30 and
  // 75, and `countDown` becomes 75.7.
  const int seconds = static_cast<int>(countDown);
  baseGP->OnTimeClick(seconds, seconds + kExtraSeconds, 0.5f);
  countDown += kExtraSeconds;
  SoundManager::Instance()->PlayOneShot("time");
  SoundManager::Instance()->CallVibration(20);
}

// Screwdriver

void GameManagerBase::SetScrewdriverMode(bool on) {
  screwdriver = on;
  // Cleared on entering and on leaving, so that a press from an earlier use can't pair with a
  // later release.
  downHole = nullptr;
  baseGP->OnScrewdriverClick(on);
}

// Press and release must meet on the same hole, and it must hold a screw that no driver is working
// on. Otherwise the mode stays on and nothing is charged.
void GameManagerBase::OnHoleMouseUp(Hole* hole) {
  if (!hole) return Log::Debug("Mouse up hole == null");
  if (!downHole) return Log::Debug("Mouse down hole == null");
  if (downHole != hole) return Log::Debug("Down hole != Up hole");
  if (!hole->hasScrew) return Log::Debug("hasScrew");
  if (hole->isDriver) return Log::Debug("isDriver");

  baseGP->boosterTweenKill(0.1f, true, false);
  isUseProp_CountDown = true;
  SetScrewdriverMode(false);
  if (baseGP->BoosterLevel() != GameData::Screwdriver_Unlock_Level) {
    GameData::SetScrewdriver(OneLess(GameData::Screwdriver()));
    GameData::SetScrewdriverUseCount(GameData::ScrewdriverUseCount() + 1);
  }
  Start(Unscrew(hole));
}

Task GameManagerBase::Unscrew(Ref<Hole> hole) {
  SoundManager::Instance()->PlayOneShot("item2");
  hole->screwdriver_Anim(1);
  co_await Seconds(1);
  // The hole may have been destroyed during the second's wait, for instance by a rebuild of the
  // stage.
  if (!hole) co_return;
  hole->Touch();
  hole->OnScrewdriver();
  EventManager::TriggerEvent("Screwdriver", hole);
  EventManager::TriggerEvent("ScrewOut", hole);
  // With both holes equal, `OnUndoClick` skips `BeforeUndo` and `onRecoverScrews` announces
  // "Screwdriver" once more.
  OnRecordStep(hole, hole);
  record.push_back(baseGP->GetAllHoleData());
  SoundManager::Instance()->CallVibration(20);
}

// Bomb

void GameManagerBase::SetBombMode(bool on) {
  bomb_block = on;
  // Drops the marked board whether the mode goes on or off, so no board stays marked without a
  // bomb to use.
  OnBlockMouseDown(nullptr);
  baseGP->OnBomb_Click(on);
}

void GameManagerBase::OnBlockMouseDown(Block* block) {
  // A drag calls this repeatedly. The same board keeps its mark untouched, and another board, or
  // null for none, cancels the old one first.
  if (downBlock == block) return;
  if (downBlock) downBlock->Bomb_Cancel();
  downBlock = block;
  if (block) block->Bomb_Choose();
}

// The bomb hits the board under the release, and `downBlock` need only be set. No undo step is
// recorded, and earlier steps pass over boards flagged `byBomb`.
void GameManagerBase::OnBlockMouseUp(Block& block, Vec3 point) {
  if (!downBlock) return Log::Debug("Mouse down hole == null");

  baseGP->boosterTweenKill(0.1f, true, false);
  isUseProp_CountDown = true;
  SetBombMode(false);
  if (baseGP->BoosterLevel() != GameData::Bomb_Unlock_Level) {
    GameData::SetBomb_Block(OneLess(GameData::Bomb_Block()));
    GameData::SetBomb_BlockUseCount(GameData::Bomb_BlockUseCount() + 1);
  }
  block.OnBomb_Screws(point);
  record.push_back(baseGP->GetAllHoleData());
  SoundManager::Instance()->PlayOneShot("item3");
  SoundManager::Instance()->CallVibration(20);
}

// Reset

void GameManagerBase::OnResetByTool_All() {
  // A repeated event during a reset is ignored, so the stock is charged once.
  if (baseGP->isByResetTool) return;
  // Taps and clocks stand still from here until the rebuilt stage has been introduced.
  gameAnimShow = baseGP->isInitAnim = baseGP->isByResetTool = true;
  GameData::SetReset(OneLess(GameData::Reset()));
  GameData::SetResetUseCount(GameData::ResetUseCount() + 1);
  baseGP->boosterTweenKill(0, true, false);
  baseGP->HideBars();
  baseGP->ResetHoleBlock_Tools(0.8f);
  GoldsClear();
  // Leaves 0.16 s after the 0.8 s handed to the panel before the rebuild is announced.
  After(0.96, [] { EventManager::TriggerEvent("ResetByTool"); });
}

// Developer controls

void GameManagerBase::OnLastSkinClick() {
  // Steps round the indices 0 to 10: back from 0 gives 10, and `OnNextSkinClick` goes from 10 to
  // 0.
  GameData::SetScrewIndex(GameData::ScrewIndex() > 0 ? GameData::ScrewIndex() - 1 : kLastSteppedSkin);
  EventManager::TriggerEvent("HoleSettingChange");
}

void GameManagerBase::OnNextSkinClick() {
  GameData::SetScrewIndex(GameData::ScrewIndex() < kLastSteppedSkin ? GameData::ScrewIndex() + 1 : 0);
  EventManager::TriggerEvent("HoleSettingChange");
}

}  // namespace quillon
