/*
 * Shows a booster's button as locked, free, in stock or empty, and answers its taps. UpdateView
 * looks up the unlock level and the stock for the type, and OnView turns them into the flags and
 * badges; enabling the button, a change of language or a change of stock runs this again. A tap
 * announces ClickProp or, with an empty stock, opens the popup for more.
 */
#include "play/boosters/PropBtn.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/language/LanguageService.h"
#include "core/popup/PopupManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "play/boosters/PropToast.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Hole.h"
#include "screens/level/PropAddPopup.h"

namespace quillon {
namespace {

// Lower than the levels it is compared with, so the booster is neither locked nor free but paid
// from the start.
constexpr int kNeverLocked = -1;

/// The shown level whose gift is this unlock.
int UnlockLevel(RewardType_In unlock) {
  for (const DifGift_Data& row : ShareClass::giftsData) {
    if (row.rewardType_Out == RewardType_Out::Unlock && row.gifts.front().rewardType_In == unlock) return row.levelShow;
  }
  return kNeverLocked;
}

}  // namespace

void PropBtn::OnCreate() {
  EventManager::StartListening("PropCountChange", this, &PropBtn::OnPropCountChange);
  EventManager::StartListening("LanguageChange", this, &PropBtn::UpdateView);
}

void PropBtn::OnPropCountChange(PropType changed) {
  // A locked or free button shows no count, so a change of stock means nothing to it.
  if (changed == type && !isFree && !isLock) UpdateView();
}

void PropBtn::UpdateView() {
  switch (type) {
    case PropType::Undo:
      return OnView(UnlockLevel(RewardType_In::Undos_Unlock), GameData::Undo());
    case PropType::Screwdriver:
      return OnView(UnlockLevel(RewardType_In::Screwdrivers_Unlock), GameData::Screwdriver());
    case PropType::Bomb_Block:
      return OnView(UnlockLevel(RewardType_In::Bombs_Unlock), GameData::Bomb_Block());
    case PropType::Reset:
      return OnView(kNeverLocked, GameData::Reset());
    default:
      return;
  }
}

void PropBtn::OnView(int MaxLevel, int count) {
  // The level of the stage in play, which may be one replayed from the list, decides as it does for the charge.
  const GamePanelBase* panel = node().GetInParents<GamePanelBase>();
  const int shown = panel ? panel->BoosterLevel() : GameData::Level_Show();
  // With an unlock level of 5 and no panel, level 4 is locked, 5 is free and 6 is paid. A panel
  // may give different levels for the lock and for the free use.
  isLock = (panel ? panel->BoosterLockLevel() : shown) < MaxLevel;
  isFree = !isLock && shown == MaxLevel;
  const bool isPaid = !isFree && !isLock;
  add = isPaid && count <= 0;

  countGo->SetActive(isPaid && !add);
  countText->text = std::to_string(count);
  addGo->SetActive(add);
  lockGo->SetActive(isLock);
  if (isLock) lockText->text = Localized("item_locked", MaxLevel);
  // The badge is only hidden here; revealing it is left to onShowFreeGo.
  if (!isFree) freeGo->SetActive(false);
  // The view is refreshed repeatedly while the booster stays free, and a second pulse would fight
  // the first over the scale.
  if (isFree && !pulse_.IsRunning()) pulse_ = Start(PulseFree());
}

Task PropBtn::PulseFree() {
  constexpr double kPeriod = 1.8;
  tween::Kill(freeGo);
  freeGo->SetLocalScale(0.8f);
  // The two tweens take 0.882 seconds each, 1.764 together, and so end before the next round at
  // 1.8. The loop ends by itself at the first round that finds the booster no longer free.
  while (isFree) {
    Sequence(freeGo.Get())
        .Append(tween::Scale(freeGo, 1.1f, 0.49 * kPeriod))
        .Append(tween::Scale(freeGo, 0.9f, 0.49 * kPeriod));
    co_await Seconds(kPeriod);
  }
}

void PropBtn::onShowFreeGo() { freeGo->SetActive(isFree); }

bool PropBtn::firstShow() {
  // The flag is spent only if the booster is free; an earlier call leaves the tip still to come.
  if (!isFree || !std::exchange(isFirst, false)) return false;
  PropToast::Open(type, *this);
  return true;
}

void PropBtn::OnBtnClick() {
  // Covers a locked button and also a free one whose badge has not been revealed yet.
  if (!countGo->IsActive() && !addGo->IsActive() && !freeGo->IsActive()) return Log::Debug("无效");

  PopupManager& popups = *PopupManager::Instance();
  // A tap while the tip is open closes it and uses the booster, with true to mark that case. It
  // skips the checks below.
  if (popups.ExitOpenPopup() && popups.CurrentPopup()->myType == PopupType::PropToast) {
    popups.Hide();
    return EventManager::TriggerEvent("ClickProp", type, true);
  }

  const double now = Engine::Current().Time();
  if (now - clickTime < 0.01 || ShareClass::CloseInput || Hole::hasByBooster) return;
  clickTime = now;
  if (!add) return EventManager::TriggerEvent("ClickProp", type, false);
  PropAddPopup::type = type;
  popups.Show(PopupType::PropAdd);
}

}  // namespace quillon
