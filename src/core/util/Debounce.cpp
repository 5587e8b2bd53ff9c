/*
 * Measures the wait as an absolute gap between seconds of the day, so midnight's wrap reads as a
 * long one.
 */
#include "core/util/Debounce.h"

#include <cstdlib>

#include "core/Device.h"

namespace quillon {

bool Debounce::Accept() {
  const int now = device::Now().SecondsOfDay();
  if (lastTime_ != kNever && std::abs(now - lastTime_) < seconds_) return false;
  lastTime_ = now;
  return true;
}

}  // namespace quillon
