#pragma once

#include "play/control/GameManagerBase.h"
#include "play/control/PlaySceneCtrl.h"

namespace quillon {

/// The controller of the scene "Daily".
class Daily : public PlaySceneCtrl {
 public:
  /// Not in a booster mode, whose highlighted pieces would show through the settings.
  void OnESCBtnClick() override {
    if (!GameManagerBase::IsInBoosterMode()) OnPauseClick();
  }
};

}  // namespace quillon
