/*
 * Records each event and attribution token twice, in a bounded list in memory and as a JSON line
 * on disk, and holds availability checks back until Step answers them.
 */
#include "engine/platform/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/AppendBounded.h"
#include "engine/platform/Log.h"

namespace quillon {
namespace {

/// A full file replaces the one before it, so the two never hold more than twice this.
constexpr std::uintmax_t kMostBytes = std::uintmax_t{256} * 1024;

// Invalid UTF-8 is replaced, as dump would otherwise throw. Line breaks inside values are escaped,
// so an entry stays on one line.
std::string Line(const nlohmann::ordered_json& entry) {
  return entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

AnalyticsService::AnalyticsService(const std::string& profileDir, std::function<DateTime()> clock)
    : file_(profileDir.empty() ? "" : profileDir + "/analytics.jsonl"), clock_(std::move(clock)) {}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  AppendBounded(events_, AnalyticsEvent{std::string(name), std::string(parameter), std::string(value)});
  AppendLine(Line({{"time", clock_().ToString()}, {"event", name}, {"parameter", parameter}, {"value", value}}));
}

void AnalyticsService::TrackAttribution(std::string_view token) {
  AppendBounded(attributions_, token);
  AppendLine(Line({{"time", clock_().ToString()}, {"attribution", token}}));
}

void AnalyticsService::Step() {
  if (checks_.empty()) return;
  // The list is emptied before the first call, so a check started by a callback waits for the next
  // Step and cannot disturb this loop.
  for (const auto& done : std::exchange(checks_, {})) done(available_);
}

void AnalyticsService::AppendLine(const std::string& line) const {
  if (file_.empty()) return;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  // A missing file sets the error and skips the renaming. A file of 262,100 bytes gives way before
  // a line of 100, as 262,200 exceeds 262,144.
  if (!error && size + line.size() > kMostBytes) std::filesystem::rename(file_, file_ + ".old", error);
  std::ofstream file(file_, std::ios::app);
  if (!(file << line << std::flush)) Log::Info("An event could not be written to {}", file_);
}

}  // namespace quillon
