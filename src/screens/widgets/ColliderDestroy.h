#pragma once

#include "engine/scene/Component.h"

namespace quillon {

/// Destroys whatever touches the collider on its node.
class ColliderDestroy : public Component {
 private:
  void OnCreate() override;
};

}  // namespace quillon
