#pragma once

#include <string>

#include "engine/platform/DateTime.h"

namespace quillon::zone {

/// The device's time zone is the process's own, as the C library has it from `TZ` or the system's setting.
/// Makes `name`, such as "America/New_York" or "UTC", the process's zone. Throws std::invalid_argument for a name
/// that the system's zone database does not hold.
void Use(const std::string& name);

/// How far local time is ahead of UTC at that moment, in seconds.
int OffsetSeconds(DateTime utc);
DateTime ToLocal(DateTime utc);
/// A local time that a change of the clocks repeats is taken at its first passing; one that it skips, by the offset
/// in force before the change.
DateTime ToUtc(DateTime local);

}  // namespace quillon::zone
