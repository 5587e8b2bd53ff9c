#pragma once

#include "core/Gift.h"
#include "screens/level/ContinueOffer.h"

namespace quillon {

class BoosterItem;

/// The level's clock has run out: more time, for coins or a video. It answers with "ContinueGame".
class ContinuePopup : public ContinueOffer {
 public:
  static constexpr int kPrice = 600;
  static constexpr int kSecondsForCoins = 45;
  static constexpr int kSecondsForVideo = 30;

  /// Where the granted time appears before it flies to the clock.
  Ref<Node> clickParent;

  void OnContinueByCoinClick();

 private:
  void OnPopupShow() override;
  void OnVideoWatched() override;
  void Grant(RewardType_In kind, int seconds);

  Ref<BoosterItem> clickItem_;
};

}  // namespace quillon
