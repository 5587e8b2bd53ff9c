#pragma once

#include <vector>

#include "core/Gift.h"
#include "engine/scene/PerRun.h"
#include "progression/gifts/RewardPopup.h"

namespace quillon {

class BoosterItem;

/// Hands out a gift box's boosters and coins: twice for a video, and once when it is closed in any other way.
class RewardBoosterPopup : public RewardPopup {
 public:
  enum class MyType { ByLevel };

  inline static std::vector<Gift>& myGifts = PerRun(std::vector<Gift>());
  inline static MyType& myType = PerRun(MyType::ByLevel);
  /// Where the boosters fly to.
  inline static Ref<Node>& playBtn_Home = PerRun(Ref<Node>());

  /// As many as the largest gift needs, each in the middle of a stand of its own.
  std::vector<Ref<BoosterItem>> boosterItems;
  /// From one stand to the next.
  float standPitch = 0;

  void OnGoClick() { Collect(1); }
  void OnClaimClick();

 private:
  void OnPopupShow() override;
  float BeforePopupHide() override;
  void OnRewardFinish() override;

  void Collect(int multiplier);
  void SendOffCells(int multiplier);

  bool isGetAll_ = false;
};

}  // namespace quillon
