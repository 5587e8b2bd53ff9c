/*
 * Shows one skin and, depending on `isUse`, unlocks it at once or after a video. The static fields
 * choose the skin and the mode, and must be set before the popup shows. Using it or earning it
 * ends in FlyToCatalogue.
 */
#include "progression/gifts/RewardSkinPopup.h"

#include "core/GameData.h"
#include "core/ads/AdManager.h"
#include "progression/gifts/SkinItem.h"
#include "progression/skins/SkinKind.h"

namespace quillon {

void RewardSkinPopup::OnPopupShow() {
  skinItem->Init(true, SkinType, SkinIndex, false);
  if (isUse) skinItem->UnlockMe();
  (isUse ? Btn_Ads : Btn_Use)->Destroy();
  GameData::MarkLevelGiftTaken();
  Start(Present({skinItem->node()}, 0, isUse ? Btn_Use : Btn_Ads));
}

// For an offered skin this button declines: the popup hides and nothing is unlocked or flown.
void RewardSkinPopup::OnGoClick() { isUse ? FlyToCatalogue() : Hide(); }

void RewardSkinPopup::OnUseClick() {
  skins::PutOn(SkinType, SkinIndex);
  FlyToCatalogue();
}

void RewardSkinPopup::OnClaimClick() { AdManager::Instance()->OnAdBtnClick(RewardType::SkinGift); }

void RewardSkinPopup::OnRewardFinish() {
  if (AdManager::rewardType != RewardType::SkinGift) return;
  skinItem->UnlockMe();
  FlyToCatalogue();
}

void RewardSkinPopup::FlyToCatalogue() {
  // The popup stays for a moment after the preview has taken off, but must not send it twice.
  canvasGroup().interactable = false;
  SetHearsRewards(false);

  Node& target = *themeBtn_Home;
  // Runs 0.16 s into the flight. By then the preview hangs under the target's parent, so hiding
  // the popup does not take it along. Calm ends the old pulse before Beckon starts a new one after
  // the landing.
  const Action close(this, [this, calm = Calm(target)] {
    calm();
    GameData::SetGiftSkinType(-1);
    ForceHide();
  });
  skinItem->OnAchievementSkinUnlock(
      target,
      {.myParent = target.Parent(), .scaleMulp = 0.5f, .callback_hide = close, .callback_after = Beckon(target)});
}

}  // namespace quillon
