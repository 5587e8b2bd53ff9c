#pragma once

#include "core/Gift.h"

namespace quillon {

/// Adds coins or boosters to the saved state, without any animation. Start boosters are given only unmultiplied.
void Grant(const Gift& gift, int multiplier = 1);

}  // namespace quillon
