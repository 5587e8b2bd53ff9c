/*
 * Offers a screwdriver from stock, for coins or for a video. All three ways end in Accept, which
 * sets a flag and closes the popup; AfterPopupHide sends the event if the flag is set.
 */
#include "screens/level/ContinueSrewPopup.h"

#include "core/EventManager.h"
#include "screens/level/Lose_InGameItem.h"
#include "screens/level/PayOrOpenStore.h"

namespace quillon {

void ContinueSrewPopup::OnPopupShow() {
  hasScrew->SetActive(GameData::Screwdriver() > 0);
  notScrew->SetActive(GameData::Screwdriver() <= 0);
}

void ContinueSrewPopup::OnContinueByPropClick() {
  loseInGame->Reset_Object();
  Accept();
}

void ContinueSrewPopup::OnContinueByCoinClick() {
  loseInGame->Reset_Object();
  if (!PayOrOpenStore(kPrice)) return;
  SeePriceLeave(*this, purse.Get());
  GrantScrewdriver();
}

void ContinueSrewPopup::GrantScrewdriver() {
  // The use takes one from stock, so a bought or earned screwdriver goes in first: 0 becomes 1,
  // then 0 again.
  GameData::AddStock(PropType::Screwdriver, 1);
  Accept();
}

void ContinueSrewPopup::Accept() {
  isUseScrew_Must_ = true;
  ForceHide();
}

void ContinueSrewPopup::AfterPopupHide() {
  // Giving the level up leaves the flag false, and no event is sent.
  if (isUseScrew_Must_) EventManager::TriggerEvent("UseScrew_Must");
}

}  // namespace quillon
