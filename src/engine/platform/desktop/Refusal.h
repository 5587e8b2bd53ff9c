#pragma once

#include <string_view>

namespace quillon {

/// The one way the windowed game refuses to start: it writes "quillon: " and `why` as one line to standard error and,
/// where there is a display, shows the same line in a message box, since a player who started the game from the desktop
/// menu has no terminal. Returns the exit status to end with, 1.
int RefuseToStart(std::string_view why);

}  // namespace quillon
