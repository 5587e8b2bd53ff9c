#pragma once

#include "progression/coins/CoinType1.h"
#include "screens/level/LeaveLevelPopup.h"

namespace quillon {

/// Base of the offers of a way on for a lost stage. Declining one gives the level up.
class ContinueOffer : public LeaveLevelPopup {
 public:
  /// The player's own coins, in front of the level's.
  Ref<CoinType1> purse;

  void OnContinueByAdClick() { AdManager::Instance()->OnAdBtnClick(RewardType::ContinueGame); }
  void OnESCBtnClick() override { GiveUp(); }

 protected:
  ContinueOffer() : LeaveLevelPopup(/*forcesInterstitial=*/true) {}

  /// The offer's own video was watched to its end.
  virtual void OnVideoWatched() = 0;

 private:
  void OnRewardFinish() override {
    if (AdManager::rewardType == RewardType::ContinueGame) OnVideoWatched();
  }
};

}  // namespace quillon
