#pragma once

#include "engine/scene/Component.h"

namespace quillon {

class Graphic;

/// Makes a picture glow and dim for ever, out of step with all others.
class HDRFade : public Component {
 public:
  Ref<Graphic> img;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quillon
