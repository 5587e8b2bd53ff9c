#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/Rumble.h"
#include "engine/platform/desktop/Window.h"

union SDL_Event;

namespace quillon {

struct DesktopOptions {
  std::string name;        ///< The window's title, and in lower case the name of the default profile folder.
  std::string icon;        ///< A sprite's asset path.
  std::string profileDir;  ///< Empty for the user's data folder.
  std::optional<glm::ivec2> size;
};

/// A Linux desktop: the mouse or a touch screen is the finger, and Escape is the back key.
class DesktopPlatform final : public Platform {
 public:
  /// Throws std::runtime_error, with a line for the player, when the window or the profile cannot be had.
  explicit DesktopPlatform(const DesktopOptions& options);

  Window& window() { return window_; }
  /// Queues the input that has come in. Closing the window asks to quit.
  void PollEvents();

  AudioDevice& Audio() override { return *audio_; }
  const DeviceFacts& Device() const override { return device_; }
  DateTime UtcNow() const override;
  /// CLOCK_BOOTTIME, which counts the time asleep too.
  double SteadySeconds() const override;
  void SetTextInput(bool on) override;
  glm::ivec2 ScreenSize() const override { return window_.GameViewport().size; }
  void VibrateSegments(const Vibration& segments) override { rumble_.Play(segments); }
  void OpenUrl(const std::string& url) override;
  /// The game schedules none on a desktop.
  void CancelNotifications() override {}

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(int key, bool repeated);

  Window window_;
  std::unique_ptr<AudioDevice> audio_;
  Rumble rumble_;
  DeviceFacts device_;
};

}  // namespace quillon
