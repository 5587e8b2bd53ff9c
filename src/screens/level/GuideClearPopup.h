#pragma once

#include "screens/level/ClearPopup.h"

namespace quillon {

/// Ends the tutorial, and leads on to the player's own level.
class GuideClearPopup : public ClearPopup {
 public:
  void OnLevelClick();
  void OnESCBtnClick() override { OnLevelClick(); }
  Task EnterAnim() override;

 private:
  void OnPopupShow() override;
};

}  // namespace quillon
