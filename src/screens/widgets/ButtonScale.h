#pragma once

#include "engine/ui/PointerHandler.h"
#include "screens/widgets/DoScale.h"

namespace quillon {

/// Makes a button sink while it is pressed, and optionally breathe while it is not.
class ButtonScale : public DoScale, public PointerHandler {
 public:
  bool isDoAnim = false;  ///< It breathes.
  bool clickAnim = true;  ///< It sinks.
  float tarScl = 0.95f;
  float tarTime = 0.1f;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 oriScale_{1};
};

}  // namespace quillon
