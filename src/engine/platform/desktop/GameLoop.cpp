/*
 * Runs the game at a fixed tick rate whatever the display's rate. Each pass polls events, turns
 * the time since the last pass into due ticks, runs them and draws once; with no tick due it
 * sleeps instead.
 */
#include "engine/platform/desktop/GameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/desktop/TickClock.h"
#include "engine/render/Renderer.h"

namespace quillon {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

void SleepWhileMinimised(DesktopPlatform& platform, Engine& engine) {
  constexpr std::chrono::milliseconds kNap(100);
  engine.NotifyPause(true);
  // Only the pause is undone below; the sound comes back when the loop next draws a frame.
  platform.Audio().SetSuspended(true);
  platform.Prefs().Commit();
  while (platform.window().IsMinimised() && !platform.QuitRequested()) {
    std::this_thread::sleep_for(kNap);
    platform.PollEvents();
  }
  engine.NotifyPause(false);
}

}  // namespace

void RunGameLoop(DesktopPlatform& platform, Engine& engine) {
  Window& window = platform.window();
  Renderer renderer(platform.Files());
  TickClock ticks;
  Clock::time_point last = Clock::now();

  while (!platform.QuitRequested()) {
    platform.PollEvents();
    if (window.IsMinimised()) {
      SleepWhileMinimised(platform, engine);
      // Without this the time spent minimised would count as play, and a burst of ticks would
      // follow.
      last = Clock::now();
    }

    const Clock::time_point now = Clock::now();
    int due = ticks.Advance(Duration(now - std::exchange(last, now)).count());
    // With a quarter of a tick owed, the sleep is 0.75 / 60 s, or 12.5 ms.
    if (due == 0) {
      std::this_thread::sleep_for(Duration(ticks.SecondsToNextTick()));
      continue;
    }
    for (; due > 0 && !platform.QuitRequested(); --due) engine.Tick();
    platform.Audio().SetSuspended(platform.Ads() && platform.Ads()->CoversGame());
    renderer.Draw(engine, window.GameViewport().origin);
    window.Present();
  }
}

}  // namespace quillon
