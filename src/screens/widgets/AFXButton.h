#pragma once

#include "core/sound/SoundManager.h"

namespace quillon {

/// Makes the button on its node click and buzz.
class AFXButton : public Component {
 public:
  UIAFX UIAFXType = UIAFX::ui_click;

 private:
  void OnCreate() override;
  void OnClick();
};

}  // namespace quillon
