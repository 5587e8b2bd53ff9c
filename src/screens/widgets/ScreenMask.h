#pragma once

#include "engine/scene/Component.h"

namespace quillon {

/// A full-screen tap catcher that "ScreenClick" shows and hides. A tap on one hides them all.
class ScreenMask : public Component {
 public:
  void OnClick();

 private:
  void OnCreate() override;
  void OnScreenClick(bool show);
};

}  // namespace quillon
