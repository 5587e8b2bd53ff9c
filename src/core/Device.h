#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"

namespace quillon {

class Platform;

/// Short ways to the running game's platform.
namespace device {

Platform& Current();
Preferences& Prefs();
Random& Rng();
/// The local date and time.
DateTime Now();

}  // namespace device
}  // namespace quillon
