#pragma once

#include "engine/scene/PerRun.h"
#include "progression/gifts/RewardPopup.h"

namespace quillon {

class SkinItem;

/// Shows a level's skin gift, which is either given outright or offered for a video.
class RewardSkinPopup : public RewardPopup {
 public:
  inline static int& SkinType = PerRun(0);
  inline static int& SkinIndex = PerRun(0);
  /// The skin is given, not offered.
  inline static bool& isUse = PerRun(false);
  /// Where the preview flies to.
  inline static Ref<Node>& themeBtn_Home = PerRun(Ref<Node>());

  Ref<SkinItem> skinItem;
  Ref<Node> Btn_Use;

  void OnGoClick();
  void OnUseClick();
  void OnClaimClick();

 private:
  void OnPopupShow() override;
  void OnRewardFinish() override;
  void FlyToCatalogue();
};

}  // namespace quillon
