#pragma once

#include "core/util/Debounce.h"
#include "play/control/PlaySceneCtrl.h"

namespace quillon {

/// The controller of the scene in which the numbered levels are played.
class Game : public PlaySceneCtrl {
 public:
  void OnESCBtnClick() override;

 private:
  void OnFirstFrame() override;

  Debounce lastEscTime{3};
};

}  // namespace quillon
