#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdService.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DeploymentSettings.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/InputQueue.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Tick.h"
#include "engine/platform/TimeZone.h"

namespace quillon {

class AudioDevice;

inline constexpr std::string_view kAppVersion = "1.0";

struct DeviceFacts {
  std::string model;
  std::string operatingSystem;
  std::string language;  ///< The system language's two-letter code: "en", "zh".
  std::string appVersion{kAppVersion};
};

struct VibrationSegment {
  int milliseconds = 0;
  int amplitude = 0;  ///< 1 to 255, or 0 for a pause.
  bool operator==(const VibrationSegment&) const = default;
};
using Vibration = std::vector<VibrationSegment>;

/// Everything that the game takes from the device, so that the same seed and taps give the same game with or without
/// a window. Main thread only, unless noted.
class Platform {
 public:
  virtual ~Platform() = default;

  Preferences& Prefs() { return prefs_; }
  Random& Rng() { return rng_; }
  const AssetFiles& Files() const { return files_; }
  const DeploymentSettings& Settings() const { return settings_; }
  AnalyticsService& Analytics() { return analytics_; }
  HttpClient& Http() { return http_; }
  virtual AudioDevice& Audio() = 0;
  virtual const DeviceFacts& Device() const = 0;

  /// The ad library, or none.
  AdService* Ads() const { return ads_.get(); }
  /// Gives the device its ad library, before the game starts.
  template <class Library, class... Args>
  Library& InstallAds(Args&&... args) {
    ads_ = std::make_unique<Library>(std::forward<Args>(args)...);
    return static_cast<Library&>(*ads_);
  }

  /// The wall clock in UTC. It steps when the device's clock is set. Callable from any thread.
  virtual DateTime UtcNow() const = 0;
  /// Seconds on a clock that runs on through sleep, a hidden window and ad cards, and never steps: what waits that a
  /// player sees in minutes count while the game runs. Only differences mean anything. Callable from any thread.
  virtual double SteadySeconds() const = 0;
  /// The local date and time in the device's zone, or the nearest that the game can store. Callable from any thread.
  DateTime Now() const { return zone::ToLocal(UtcNow()).Clamped(); }
  /// How far local time is ahead of UTC at that local time.
  static int UtcOffsetMinutes(DateTime when) { return static_cast<int>(when.SecondsSince(zone::ToUtc(when)) / 60); }

  /// Called by the engine at the start of every tick.
  virtual void AdvanceTick() { analytics_.Step(); }
  /// What the player did in this tick.
  InputFrame NextInput() { return input_.Next(); }
  /// Where the device, or a test, puts input for the coming ticks.
  InputQueue& Input() { return input_; }
  /// Switches typing, and with it any on-screen keyboard, on or off.
  virtual void SetTextInput(bool on) = 0;
  /// The game's screen, in pixels.
  virtual glm::ivec2 ScreenSize() const = 0;

  void Vibrate(int milliseconds);
  /// Alternating waits and vibrations in milliseconds, starting with a wait.
  void VibratePattern(const std::vector<int>& milliseconds);
  /// Plays the segments once, in place of any vibration still running.
  virtual void VibrateSegments(const Vibration& segments) = 0;

  virtual void OpenUrl(const std::string& url) = 0;
  /// Opens the mail program with a draft.
  void DraftMail(std::string_view recipient, std::string_view subject, std::string_view body);
  /// Cancels the pending local notifications.
  virtual void CancelNotifications() = 0;

  /// Asks for the game to end after this tick.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 protected:
  /// With an empty `profileDir` nothing is written to disk; `assetsDir`, if given, is searched first.
  Platform(const std::string& profileDir, const std::string& assetsDir, std::uint64_t seed);

 private:
  AssetFiles files_;
  DeploymentSettings settings_;
  Preferences prefs_;
  Random rng_;
  AnalyticsService analytics_;
  HttpClient http_;
  InputQueue input_;
  std::unique_ptr<AdService> ads_;
  bool quitRequested_ = false;
};

}  // namespace quillon
