#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adsdk/standin/StandInAdLibrary.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Viewport.h"

namespace quillon {

class OffscreenSurface;

struct DriverOptions {
  /// Its `size` is the window's: the game's screen is the part of it that the window gives the game.
  HeadlessOptions device{};
  AdMode ads = AdMode::kWatch;
};

/// The whole game without a window, played by real input and run as fast as it goes.
///
/// Points are pixels of the window from the top left, and shots show the whole window. What cannot be done throws
/// `std::runtime_error`. It starts no thread, and no graphics before the first shot, so until then the process may
/// fork.
class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();

  const DriverOptions& options() const { return options_; }
  HeadlessPlatform& platform() { return *platform_; }
  Preferences& prefs() { return platform_->Prefs(); }
  StandInAdLibrary& ads() { return *ads_; }
  /// Holds after a restart too.
  void SetAdMode(AdMode mode) { ads_->SetMode(options_.ads = mode); }
  /// Only once launched.
  Engine& engine();

  /// Starts the game at its first scene.
  void Launch();
  /// Ends the game between two ticks, and starts it again on the same profile and clock.
  void Restart();

  void Tick(int count = 1);
  /// The ticks run in all runs: the real time that has passed for the player.
  std::int64_t TicksRun() const { return ticksRun_; }
  /// From now on `step` makes each tick of the engine, and so can time it, draw it or look at what it did.
  void StepWith(std::function<void(Engine&)> step) { step_ = std::move(step); }
  void Wait(double seconds) { Tick(TicksFor(seconds)); }
  /// The window hidden for that long, or the device asleep: the clocks run on, the game's ticks do not.
  void Hide(double seconds);
  /// Runs until the condition holds; false if it did not within that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 20);

  /// Takes two ticks: the press and the release.
  void Tap(Vec2 point);
  void TapWorld(Vec3 world) { Tap(ToPixels(world)); }
  void Drag(Vec2 from, Vec2 to);
  void Back();
  /// A line break is the Enter key, and a backspace character that key.
  void Type(std::string_view text);
  /// Taps the middle of the front-most visible button of that name, whatever may lie in front of it.
  void Press(std::string_view name);
  void Draw();
  void Shot(const std::string& file);

  Vec2 ToPixels(Vec3 world);
  /// A pixel of the window as the game's screen sees it, from the bottom left of the screen.
  Vec2 ToScreen(Vec2 pixel) const;
  /// The top left corner of the game's screen, in pixels of the window.
  Vec2 ScreenCorner() const;
  std::string Scene() { return engine().SceneName(); }
  /// The open popups' types, the top one last.
  std::vector<std::string> Popups();
  /// The buttons that a tap would reach.
  std::vector<std::string> Buttons();
  /// The texts on screen.
  std::vector<std::string> Texts();
  /// How many callbacks have thrown, in all runs.
  int ErrorCount() const { return earlierErrors_ + (engine_ ? engine_->ErrorCount() : 0); }

 private:
  OffscreenSurface& Surface();
  void PowerOn();
  /// The game's screen within the window, as the window lays it out.
  Viewport Screen() const { return Viewport::Within(options_.device.size); }

  DriverOptions options_;
  std::unique_ptr<HeadlessPlatform> platform_;
  StandInAdLibrary* ads_ = nullptr;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<OffscreenSurface> surface_;
  std::function<void(Engine&)> step_ = &Engine::Tick;
  int earlierErrors_ = 0;
  std::int64_t ticksRun_ = 0;
};

}  // namespace quillon
