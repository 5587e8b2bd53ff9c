#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/DateTime.h"

namespace quillon {

/// A saved wait of real time, such as the half hour between two free coins. The device's clock can neither shorten it
/// nor stretch it: while the game runs, the clock counts only while it keeps pace with the game's own ticks, and a
/// step of the clock forward or back counts as the ticks that passed. Between two runs only the clock can tell; a
/// clock that has gone back since counts as no time at all.
///
/// It saves when the wait starts, and again only when the clock has stepped, under `atKey` the clock's reading and
/// under `leftKey` the seconds that were left then. Keep one in a `PerRun`, so that each run looks at the keys afresh.
class RealWait {
 public:
  /// Where a run begins when nothing is saved under the two keys: the clock's reading and the seconds then left.
  struct Saved {
    DateTime at;
    double left;
  };
  using Fallback = std::optional<Saved> (*)();

  RealWait(const char* atKey, const char* leftKey, int seconds, Fallback fallback = nullptr)
      : atKey_(atKey), leftKey_(leftKey), seconds_(seconds), fallback_(fallback) {}

  void Start();
  /// The seconds left, from 0 to the whole wait.
  double Left();
  /// Keeps up with the clock. Called once a tick, so that no step of the clock goes unseen.
  void Follow() { Left(); }

 private:
  struct Seen {
    DateTime at;
    std::int64_t tick;
    double left;
  };
  Seen Load(DateTime now, std::int64_t tick) const;
  void Save(const Seen& seen) const;

  const char* atKey_;
  const char* leftKey_;
  int seconds_;
  Fallback fallback_;
  /// The last look at the clock in this run.
  std::optional<Seen> seen_;
};

}  // namespace quillon
