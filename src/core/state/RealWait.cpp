#include "core/state/RealWait.h"

#include <algorithm>
#include <cmath>

#include "core/Device.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

/// How far the wall clock may drift from the steady clock between two looks and still be believed.
constexpr double kDriftSeconds = 2;
/// What a reading in UTC ends with. A reading without it is an older version's, in local time.
constexpr std::string_view kUtcMark = "+00:00";

}  // namespace

RealWait::Seen RealWait::Look(double left) {
  const Platform& platform = device::Current();
  return {platform.UtcNow(), platform.SteadySeconds(), left};
}

void RealWait::Start() {
  seen_ = Look(seconds_);
  Save(*seen_);
}

double RealWait::Left() {
  if (!seen_) {
    const auto [seen, resave] = Load();
    if (resave) Save(seen);
    return (seen_ = seen)->left;
  }
  Seen now = Look(0);
  if (seen_->left <= 0) return (seen_ = now)->left;
  const double bySteady = now.steady - seen_->steady;
  now.left = std::max(seen_->left - bySteady, 0.0);
  const bool stepped = std::abs(now.at.SecondsSince(seen_->at) - bySteady) > kDriftSeconds;
  seen_ = now;
  if (stepped) Save(now);
  return now.left;
}

std::pair<RealWait::Seen, bool> RealWait::Load() const {
  std::optional<Saved> saved;
  Preferences& prefs = device::Prefs();
  const std::string text = prefs.GetString(atKey_);
  if (const auto at = DateTime::Parse(text); at && prefs.HasKey(leftKey_)) {
    saved = Saved{text.ends_with(kUtcMark) ? *at : zone::ToUtc(*at), static_cast<double>(prefs.GetInt(leftKey_))};
  } else if (fallback_) {
    saved = fallback_();
  }
  Seen seen = Look(0);
  if (!saved) return {seen, false};
  seen.left = std::clamp(saved->left - std::max(seen.at.SecondsSince(saved->at), 0.0), 0.0, double(seconds_));
  // From a clock that has gone back, the next run must count on from here, not from the reading ahead; and a reading
  // of an older version is saved in UTC.
  return {seen, seen.left > 0 && (seen.at < saved->at || !text.ends_with(kUtcMark))};
}

void RealWait::Save(const Seen& seen) const {
  device::Prefs().SetString(atKey_, seen.at.ToString(0));
  device::Prefs().SetInt(leftKey_, static_cast<int>(std::ceil(seen.left)));
}

}  // namespace quillon
