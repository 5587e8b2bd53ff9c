/*
 * Passes an attribution event's token to the platform's analytics; the readable name goes only to
 * the debug log.
 */
#include "core/analytics/AttributionManager.h"

#include "core/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace quillon {

void AttributionManager::LogEvent(std::string_view eventName, std::string_view eventToken) {
  device::Current().Analytics().TrackAttribution(eventToken);
  Log::Debug("attribution event {} {}", eventName, eventToken);
}

}  // namespace quillon
