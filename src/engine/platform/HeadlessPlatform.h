#pragma once

#include <atomic>

#include "engine/audio/SilentAudio.h"
#include "engine/platform/Platform.h"

namespace quillon {

struct HeadlessOptions {
  std::string profileDir{};  ///< Empty keeps the profile in memory, so that the process may fork.
  std::string assetsDir{};   ///< Searched before the packaged assets.
  std::uint64_t seed = 1;
  glm::ivec2 size{1080, 1920};
  DateTime now{2027, 1, 15, 12};  ///< Local time in `zone`.
  std::string zone = "UTC";       ///< An IANA name such as "America/New_York"; it becomes the process's zone.
  std::string language = "en";
};

/// A device without window, sound or threads, whose clocks move with the ticks. It records what the game asks of it.
class HeadlessPlatform final : public Platform {
 public:
  /// The last setting of the wall clock, and the time since then and since the steady clock's start.
  struct Clocks {
    /// Counted in whole ticks, so that sixty of them make a second exactly.
    struct Elapsed {
      std::int64_t ticks = 0;
      double unticked = 0;
      double Seconds() const { return static_cast<double>(ticks) / kTicksPerSecond + unticked; }
    };
    std::string zone;
    DateTime setTo;
    Elapsed sinceSet, sinceStart;
  };

  explicit HeadlessPlatform(const HeadlessOptions& options = {});

  SilentAudio& Audio() override { return audio_; }
  const DeviceFacts& Device() const override { return device_; }
  DateTime UtcNow() const override { return utc_; }
  double SteadySeconds() const override { return steady_; }
  void AdvanceTick() override;
  void SetTextInput(bool on) override { textInput_ = on; }
  glm::ivec2 ScreenSize() const override { return size_; }
  void VibrateSegments(const Vibration& segments) override;
  void OpenUrl(const std::string& url) override;
  void CancelNotifications() override { ++notificationCancels_; }

  /// Sets the device's clock to that local time, as a player does. The steady clock goes on as it was.
  void SetNow(DateTime now) { SetUtcNow(zone::ToUtc(now)); }
  void SetUtcNow(DateTime utc);
  /// The same device for a game started again: its clocks go on from those of the earlier run.
  void Resume(const Clocks& clocks);
  const Clocks& clocks() const { return clocks_; }
  /// Moves the device to another zone, as a traveller does: UTC goes on, the local time changes.
  void SetZone(const std::string& name);
  /// Time that passes without ticks, as while the window is hidden or the device sleeps: both clocks move on.
  void PassUntickedTime(double seconds);
  void SetScreenSize(glm::ivec2 size) { size_ = size; }

  /// The latest vibrations and links (mail drafts too), oldest first. Sounds are in Audio(), events in Analytics().
  const std::vector<Vibration>& Vibrations() const { return vibrations_; }
  const std::vector<std::string>& Links() const { return links_; }
  int NotificationCancels() const { return notificationCancels_; }
  bool TextInput() const { return textInput_; }

 private:
  void Pass(Clocks::Elapsed step);

  SilentAudio audio_;
  DeviceFacts device_;
  glm::ivec2 size_;
  Clocks clocks_;
  std::atomic<DateTime> utc_;
  std::atomic<double> steady_ = 0;
  std::vector<Vibration> vibrations_;
  std::vector<std::string> links_;
  int notificationCancels_ = 0;
  bool textInput_ = false;
};

}  // namespace quillon
