#pragma once

#include "engine/scene/Node.h"

namespace quillon {

class LevelScrollController;

/// The level map, filling `view`. It is not clipped: what stands above and below the view has to cover it.
LevelScrollController& BuildLevelMap(Node& view);

}  // namespace quillon
