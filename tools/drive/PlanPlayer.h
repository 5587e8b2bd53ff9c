#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

#include "drive/Plan.h"
#include "engine/scene/Component.h"

namespace quillon {

class Driver;
class GameManagerBase;

/// The seconds that a player takes for a move, drawn anew for each one.
struct Pace {
  double quickest = 1, slowest = quickest;
};

/// The play did not go as planned. The message says where and how.
struct PlanFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays moves by taps as a patient player would: at a pace, and after each move waiting until the boards have settled.
/// Whatever goes wrong throws `PlanFailure`.
class PlanPlayer {
 public:
  /// Waits until a stage takes taps, closing the card that presents a new booster if there is one.
  explicit PlanPlayer(Driver& driver, Pace pace = {});

  StageId Stage() const { return stage_; }
  /// Plays until the stage is won.
  void Win(const std::vector<Move>& moves);
  void Play(Move move);
  /// Lets time pass, and says whether the stage is won by then.
  bool AwaitWin(double seconds);
  bool Won() const { return won_; }
  /// Since the stage first took taps.
  double Seconds() const;
  GameManagerBase& controller() const { return *controller_; }

 private:
  /// Runs until the stage is won or the condition holds, but no longer than that many ticks.
  template <class Condition>
  void RunUntil(int ticks, Condition condition);
  void Run(int ticks);
  void Settle();
  void Tap(int index);
  [[noreturn]] void Fail(const std::string& reason) const;

  Driver& driver_;
  Pace pace_;
  Ref<GameManagerBase> controller_;
  StageId stage_;
  std::minstd_rand jitter_;
  std::int64_t startTick_ = 0;
  int moves_ = 0;
  bool won_ = false;
};

/// The plan that this checkout holds for the stage.
const Plan& StoredPlan(StageId stage);

/// Wins the stage in play, or the next one to begin, by its stored plan.
void Solve(Driver& driver, Pace pace = {});

}  // namespace quillon
