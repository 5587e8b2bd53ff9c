#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/platform/Preferences.h"
#include "engine/scene/Object.h"

namespace quillon {

class Driver;
class GameManagerBase;

/// The game is in a state that no input may lead to. The message says which.
struct BrokenInvariant : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What must hold of a running game whatever the player does, judged against how it stood when this was made.
class Invariants : public Object {
 public:
  explicit Invariants(Driver& driver);

  /// Throws `BrokenInvariant`. Lets time pass only to be sure of a board that has looked wrongly pinned for a while.
  void Check();

 private:
  void OnCoinChange(int left) { fewestCoins_ = std::min(fewestCoins_, left); }
  void CheckHoldings();
  void CheckProgress();
  void CheckWins();
  void CheckPins();
  void CheckStageCoins();
  void CheckDailyCoins();
  void CheckFreeCoins();
  void CheckStars();

  Driver& driver_;
  const Preferences::Table atStart_;
  int errorsAtStart_;
  int furthestLevel_;
  int fewestCoins_ = 0;
  /// The stage whose coins are watched, and the level's coins when it was first seen.
  Ref<GameManagerBase> coinStage_;
  int coinLevel_ = -1;
  int coinsBefore_ = 0;
  std::string pinFault_;
  std::int64_t pinFaultSince_ = 0;
  /// The seconds left of the free coins' wait by what is saved, which rise only with a payment, and the checks
  /// between which the last one fell.
  double freeCoinsLeft_;
  std::optional<std::int64_t> freeCoinsPaidAfter_;
  std::int64_t lastCheck_ = 0;
  /// The daily stage watched until its win, seen in play before it, and the coins when it was last seen so.
  Ref<GameManagerBase> dailyStage_;
  int dailyCoinsBefore_ = 0;
  /// Each day's stars as last seen, by year, month and day; and the daily plays counted then.
  std::map<std::tuple<int, int, int>, int> stars_;
  int dailyPlays_ = 0;
};

/// Gets to a home screen or a stage by the back key, close buttons and waiting alone, and proves with a tap that it
/// answers. Throws `BrokenInvariant` in a dead end.
void FindWayOut(Driver& driver);

}  // namespace quillon
