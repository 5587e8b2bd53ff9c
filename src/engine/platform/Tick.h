/*
 * Fixes the length of the game's step: sixty ticks to a second.
 */
#pragma once

namespace quillon {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

}  // namespace quillon
