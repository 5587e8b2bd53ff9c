#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace quillon {

/// Draws the graphics on and below its node out of place. The nodes stay put, so taps and physics notice nothing.
class DrawShift : public Component {
 public:
  /// In the world.
  Vec2 offset{0};
};

}  // namespace quillon
