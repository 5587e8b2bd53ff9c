#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

namespace quillon {

/// The part of the window that is the game's screen, in pixels from the bottom left. The driver lays its screen out
/// the same way, so that it sees what a player sees.
struct Viewport {
  glm::ivec2 origin{0};
  glm::ivec2 size{1};

  /// The largest centred part whose shape lies between 9:21 and 3:4.
  static Viewport Within(glm::ivec2 window) {
    const glm::ivec2 size{std::max(1, std::min(window.x, window.y * 3 / 4)),
                          std::max(1, std::min(window.y, window.x * 21 / 9))};
    return {(window - size) / 2, size};
  }
};

}  // namespace quillon
