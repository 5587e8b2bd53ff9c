#pragma once

#include <string_view>

namespace quillon {

/// The door to the install-attribution service.
class AttributionManager {
 public:
  static void LogEvent(std::string_view eventName, std::string_view eventToken);
};

}  // namespace quillon
