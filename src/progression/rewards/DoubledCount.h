#pragma once

#include "engine/scene/Component.h"

namespace quillon {

class Text;

/// A reward's count swells away, and comes back as twice `amount`.
Task ShowDoubledCount(Ref<Text> label, int amount);

}  // namespace quillon
