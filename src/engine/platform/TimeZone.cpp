/*
 * Sets the process's time zone and converts between UTC and local time by asking the C library for
 * the offset at a moment.
 */
#include "engine/platform/TimeZone.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace quillon::zone {
namespace {

std::filesystem::path ZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder && *folder ? folder : "/usr/share/zoneinfo";
}

}  // namespace

void Use(const std::string& name) {
  // The C library quietly takes UTC for a name it cannot find, so look first.
  const bool known =
      name == "UTC" || (!name.empty() && !name.starts_with('/') && name.find("..") == std::string::npos &&
                        std::filesystem::is_regular_file(ZoneFolder() / name));
  if (!known) throw std::invalid_argument("no such time zone: " + name);
  setenv("TZ", (":" + name).c_str(), 1);
  // localtime_r need not read TZ again by itself, so the new value is loaded here.
  tzset();
}

int OffsetSeconds(DateTime utc) {
  // A bare cast rounds towards zero and would put half a second before the epoch at 0 instead of
  // -1.
  const auto moment = static_cast<std::time_t>(std::floor(utc.SecondsSince({})));
  std::tm local{};
  if (!localtime_r(&moment, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

DateTime ToLocal(DateTime utc) { return utc.AddSeconds(OffsetSeconds(utc)); }

DateTime ToUtc(DateTime local) { return local.AddSeconds(-OffsetSeconds(local.AddSeconds(-OffsetSeconds(local)))); }

}  // namespace quillon::zone
