#pragma once

#include <optional>
#include <utility>

#include "engine/platform/DateTime.h"

namespace quillon {

/// A saved wait of real time, such as the half hour between two free coins. Neither the device's clock nor its zone
/// can shorten it or stretch it: while the game runs, it counts on the steady clock, which runs on while the game is
/// hidden or asleep and never steps; between two runs only the wall clock can tell, in UTC seconds, and a clock that
/// has gone back since counts as no time at all.
///
/// It saves when the wait starts, and again only when the wall clock has stepped, under `atKey` the wall clock's
/// reading in UTC and under `leftKey` the seconds that were left then. Keep one in a `PerRun`, so that each run looks
/// at the keys afresh.
class RealWait {
 public:
  /// Where a run begins when nothing is saved under the two keys: the wall clock's reading in UTC and the seconds
  /// then left.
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
  /// Keeps up with the clock. Called once a tick, so that no step of the wall clock goes unseen.
  void Follow() { Left(); }
  /// The seconds left by the saved keys alone, as a run that started now would read them. Writes nothing.
  double SavedLeft() const { return Load().first.left; }

 private:
  struct Seen {
    DateTime at;
    double steady;
    double left;
  };
  static Seen Look(double left);
  /// With whether the keys must be saved again for the next run.
  std::pair<Seen, bool> Load() const;
  void Save(const Seen& seen) const;

  const char* atKey_;
  const char* leftKey_;
  int seconds_;
  Fallback fallback_;
  /// The last look at the clocks in this run.
  std::optional<Seen> seen_;
};

}  // namespace quillon
