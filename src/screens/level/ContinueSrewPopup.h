#pragma once

#include "screens/level/ContinueOffer.h"

namespace quillon {

/// No hole has been free for too long: a screwdriver, from stock, for coins or for a video. It answers with
/// "UseScrew_Must" once it has closed; the use itself takes the screwdriver from stock.
class ContinueSrewPopup : public ContinueOffer {
 public:
  static constexpr int kPrice = 800;

  /// The buttons for a player who owns a screwdriver, and for one who does not.
  Ref<Node> hasScrew, notScrew;

  void OnContinueByPropClick();
  void OnContinueByCoinClick();

 private:
  void OnPopupShow() override;
  void AfterPopupHide() override;
  void OnVideoWatched() override { GrantScrewdriver(); }
  void GrantScrewdriver();
  void Accept();

  bool isUseScrew_Must_ = false;
};

}  // namespace quillon
