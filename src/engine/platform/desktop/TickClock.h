#pragma once

#include <algorithm>

#include "engine/platform/Tick.h"

namespace quillon {

/// Turns real time into whole ticks, so that the game keeps its speed on a slow display and on a fast one.
class TickClock {
 public:
  /// After a longer stall the rest is dropped: the player would not have seen it pass.
  static constexpr int kMostTicksPerFrame = 10;

  /// Adds the time that has passed, and answers how many ticks are now due.
  int Advance(double seconds) {
    owed_ = std::min<double>(owed_ + seconds * kTicksPerSecond, kMostTicksPerFrame);
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    return due;
  }

  double SecondsToNextTick() const { return (1 - owed_) / kTicksPerSecond; }

 private:
  double owed_ = 0;
};

}  // namespace quillon
