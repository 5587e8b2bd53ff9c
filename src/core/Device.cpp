/*
 * Each call goes through the current Engine to its platform, so an engine must already be running.
 */
#include "core/Device.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace quillon::device {

Platform& Current() { return Engine::Current().platform(); }
Preferences& Prefs() { return Current().Prefs(); }
Random& Rng() { return Current().Rng(); }
DateTime Now() { return Current().Now(); }

}  // namespace quillon::device
