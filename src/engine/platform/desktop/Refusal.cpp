#include "engine/platform/desktop/Refusal.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <iostream>

#include "engine/platform/desktop/QuietDrivers.h"

namespace quillon {

int RefuseToStart(std::string_view why) {
  std::string line = fmt::format("quillon: {}", why);
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::cerr << line << std::endl;
  // Without a display this fails at once, and standard error is all there is.
  const QuietDrivers quiet;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillon cannot start", line.c_str(), nullptr);
  return 1;
}

}  // namespace quillon
