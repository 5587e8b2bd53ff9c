#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "drive/Invariants.h"
#include "engine/platform/Random.h"
#include "engine/scene/Math.h"

namespace quillon {

/// A restless player: taps, drags, keys, waits, date jumps and restarts at random, with a well-played stretch now and
/// then so that it gets on. It has its own random source, and the same seed on the same game repeats a run exactly.
class Monkey {
 public:
  /// The game must have been launched.
  Monkey(Driver& driver, std::uint64_t seed);

  /// Checks the invariants after every event, and now and then that there is a way out. Throws `BrokenInvariant`.
  void Run(int events);
  /// After how many events each scene and popup was showing, and how often each button was pressed.
  const std::map<std::string, int>& Visits() const { return visits_; }

 private:
  void Act();
  /// Each answers false if there is nothing here to do it with.
  bool PressButton();
  bool TapAnyHole();
  bool MoveScrew();
  bool FollowPlan();
  bool TapAnywhere();
  bool TapAgain();
  bool Hold();
  bool Drag();
  bool Type();
  bool Back();
  bool Wait();
  bool JumpDate();
  /// Runs a tick past any ad in front, so that the game sees the clock as it now is.
  bool LetTheGameSeeTheClock();
  bool Restart();
  bool GetOut();

  void Tap(Vec2 point);
  Vec2 AnyPoint();
  bool Chance(float share) { return random_.Value() < share; }
  template <class List>
  const auto& OneOf(const List& list) {
    return list[random_.Range(0, static_cast<int>(std::size(list)))];
  }

  Driver& driver_;
  Random random_;
  Invariants invariants_;
  std::map<std::string, int> visits_;
  Vec2 lastTap_{0};
  std::string lastEvent_;
};

}  // namespace quillon
