#pragma once

#include "core/ads/AdManager.h"
#include "core/popup/Popup.h"

namespace quillon {

/// Offers a locked hole for a video; the play controller grants it. No flow opens it, as a locked hole asks for the
/// video itself.
class UnlockHolePopup : public Popup {
 public:
  void OnFreeClick() { AdManager::Instance()->OnAdBtnClick(RewardType::UnlockHole); }

 private:
  void OnRewardFinish() override {
    if (AdManager::rewardType == RewardType::UnlockHole) ForceHide();
  }
};

}  // namespace quillon
