#pragma once

#include "engine/scene/Component.h"

namespace quillon {

class Graphic;

/// Sends a highlight across a picture, and across all others that share its material.
class UILightBtn : public Component {
 public:
  Ref<Graphic> material;

  void OnPlay();

 private:
  void OnFirstFrame() override;
};

}  // namespace quillon
