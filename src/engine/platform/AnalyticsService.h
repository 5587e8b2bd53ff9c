#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"

namespace quillon {

struct AnalyticsEvent {
  std::string name;
  std::string parameter;
  std::string value;
  bool operator==(const AnalyticsEvent&) const = default;
};

/// Stands in for the analytics and attribution services: events go to a size-capped JSON-lines file in the profile
/// and never leave the device. Main thread only.
class AnalyticsService {
 public:
  /// With an empty folder no file is written.
  AnalyticsService(const std::string& profileDir, std::function<DateTime()> clock);

  /// Starts the availability check. `done` gets its verdict at the start of the next tick.
  void CheckAvailability(std::function<void(bool available)> done) { checks_.push_back(std::move(done)); }
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
  void TrackAttribution(std::string_view token);

  /// Answers the waiting checks.
  void Step();
  /// Sets the verdict of later checks.
  void SetAvailable(bool available) { available_ = available; }
  /// The latest events and attribution tokens, oldest first.
  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  const std::vector<std::string>& Attributions() const { return attributions_; }

 private:
  void AppendLine(const std::string& line) const;

  std::string file_;
  std::function<DateTime()> clock_;
  std::vector<std::function<void(bool)>> checks_;
  bool available_ = true;
  std::vector<AnalyticsEvent> events_;
  std::vector<std::string> attributions_;
};

}  // namespace quillon
