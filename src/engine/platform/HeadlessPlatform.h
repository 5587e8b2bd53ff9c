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
  DateTime now{2027, 1, 15, 12};
  std::string language = "en";
};

/// A device without window, sound or threads, whose clock moves with the ticks. It records what the game asks of it.
class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(const HeadlessOptions& options = {});

  SilentAudio& Audio() override { return audio_; }
  const DeviceFacts& Device() const override { return device_; }
  DateTime Now() const override { return now_; }
  int UtcOffsetMinutes(DateTime) const override { return 0; }
  void AdvanceTick() override;
  void SetTextInput(bool on) override { textInput_ = on; }
  glm::ivec2 ScreenSize() const override { return size_; }
  void VibrateSegments(const Vibration& segments) override;
  void OpenUrl(const std::string& url) override;
  void CancelNotifications() override { ++notificationCancels_; }

  void SetNow(DateTime now);
  void SetScreenSize(glm::ivec2 size) { size_ = size; }

  /// The latest vibrations and links (mail drafts too), oldest first. Sounds are in Audio(), events in Analytics().
  const std::vector<Vibration>& Vibrations() const { return vibrations_; }
  const std::vector<std::string>& Links() const { return links_; }
  int NotificationCancels() const { return notificationCancels_; }
  bool TextInput() const { return textInput_; }

 private:
  SilentAudio audio_;
  DeviceFacts device_;
  glm::ivec2 size_;
  DateTime clockSetTo_;
  std::int64_t ticksSinceSet_ = 0;
  std::atomic<DateTime> now_;
  std::vector<Vibration> vibrations_;
  std::vector<std::string> links_;
  int notificationCancels_ = 0;
  bool textInput_ = false;
};

}  // namespace quillon
