#pragma once

namespace quillon {

class DesktopPlatform;
class Engine;

/// Ticks and draws the game in its window until it quits. It sleeps while the window is minimised.
void RunGameLoop(DesktopPlatform& platform, Engine& engine);

}  // namespace quillon
