/*
 * Offers more time for coins or a video. Both ways end in Grant, which shows the time as a booster
 * cell, passes cell and seconds on with "ContinueGame" and closes the popup.
 */
#include "screens/level/ContinuePopup.h"

#include "core/EventManager.h"
#include "engine/scene/Templates.h"
#include "progression/rewards/BoosterItem.h"
#include "screens/level/Lose_InGameItem.h"
#include "screens/level/PayOrOpenStore.h"

namespace quillon {

void ContinuePopup::OnPopupShow() { clickItem_ = Instantiate<BoosterItem>(BoosterItem::kTemplate, *clickParent); }

void ContinuePopup::OnContinueByCoinClick() {
  loseInGame->Reset_Object();
  // Without payment nothing is granted and the offer stays open.
  if (!PayOrOpenStore(kPrice)) return;
  SeePriceLeave(*this, purse.Get());
  Grant(RewardType_In::Time_45, kSecondsForCoins);
}

void ContinuePopup::OnVideoWatched() {
  loseInGame->Reset_Object();
  Grant(RewardType_In::Time_30, kSecondsForVideo);
}

void ContinuePopup::Grant(RewardType_In kind, int seconds) {
  clickItem_->Init(kind, 0, "", false);
  // Out of the popup, which it has to outlive.
  clickItem_->node().SetParent(*node().Parent()->Parent());
  EventManager::TriggerEvent("ContinueGame", clickItem_, seconds);
  // OnESCBtnClick would not do here: in a continue offer it gives the level up.
  ForceHide();
}

}  // namespace quillon
