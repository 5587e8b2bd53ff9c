#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace quillon {

/// What the player did in one tick. A press and its release never share a frame.
struct InputFrame {
  glm::vec2 pointer{0};   ///< In pixels, from the bottom left of the game's screen.
  bool pressed = false;   ///< The finger went down.
  bool held = false;      ///< The finger is down: from the frame of the press until before that of the release.
  bool released = false;  ///< The finger went up.
  bool moved = false;
  bool back = false;
  bool backspace = false;
  bool enter = false;
  float wheel = 0;   ///< Notches; positive is away from the player.
  std::string text;  ///< Typed text, in UTF-8.
};

}  // namespace quillon
