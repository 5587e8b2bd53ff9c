#include "core/state/RealWait.h"

#include <algorithm>
#include <cmath>

#include "core/Device.h"
#include "engine/Engine.h"

namespace quillon {
namespace {

/// How far the clock may drift from the ticks in one step and still be believed: a stalled frame drops ticks.
constexpr double kDriftSeconds = 2;

std::int64_t TickNow() { return Engine::IsRunning() ? Engine::Current().TickCount() : 0; }

}  // namespace

void RealWait::Start() {
  seen_ = Seen{device::Now(), TickNow(), static_cast<double>(seconds_)};
  Save(*seen_);
}

double RealWait::Left() {
  const DateTime now = device::Now();
  const std::int64_t tick = TickNow();
  if (!seen_) {
    seen_ = Load(now, tick);
    return seen_->left;
  }
  if (seen_->left <= 0) {
    seen_ = Seen{now, tick, 0};
    return 0;
  }
  const double byClock = now.SecondsSince(seen_->at);
  const double byTicks = static_cast<double>(tick - seen_->tick) / kTicksPerSecond;
  const bool stepped = std::abs(byClock - byTicks) > kDriftSeconds;
  const double left = std::max(seen_->left - (stepped ? byTicks : byClock), 0.0);
  seen_ = Seen{now, tick, left};
  if (stepped) Save(*seen_);
  return left;
}

RealWait::Seen RealWait::Load(DateTime now, std::int64_t tick) const {
  std::optional<Saved> saved;
  Preferences& prefs = device::Prefs();
  if (const auto at = DateTime::Parse(prefs.GetString(atKey_)); at && prefs.HasKey(leftKey_)) {
    saved = Saved{*at, static_cast<double>(prefs.GetInt(leftKey_))};
  } else if (fallback_) {
    saved = fallback_();
  }
  if (!saved) return {now, tick, 0};
  const double left = std::clamp(saved->left - std::max(now.SecondsSince(saved->at), 0.0), 0.0, double(seconds_));
  const Seen seen{now, tick, left};
  // From a clock that has gone back, the next run must count on from here, not from the reading ahead.
  if (left > 0 && now < saved->at) Save(seen);
  return seen;
}

void RealWait::Save(const Seen& seen) const {
  device::Prefs().SetString(atKey_, seen.at.ToString());
  device::Prefs().SetInt(leftKey_, static_cast<int>(std::ceil(seen.left)));
}

}  // namespace quillon
