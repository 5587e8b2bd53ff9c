/*
 * Narrows the running platform's ad service to the full library interface, and throws when there
 * is none of that type.
 */
#include "adsdk/AdLibrary.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace quillon::utility {

AdLibrary& AdLibrary::getInstance() {
  auto* library = dynamic_cast<AdLibrary*>(Engine::Current().platform().Ads());
  if (!library) throw std::logic_error("the platform has no ad library installed");
  return *library;
}

}  // namespace quillon::utility
