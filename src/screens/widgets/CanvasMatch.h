#pragma once

#include "engine/scene/Component.h"

namespace quillon {

/// Scales the canvas on its node by the screen's width on screens of 9:16 or narrower, else by its height.
class CanvasMatch : public Component {
 private:
  void OnCreate() override { OnScreenResize(); }
  void OnScreenResize() override;
};

}  // namespace quillon
