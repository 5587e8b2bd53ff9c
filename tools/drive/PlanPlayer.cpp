/*
 * Plays a stage through taps and watches the running game for the outcome. The constructor waits
 * for a stage and notes which it is, then Play makes one move at a time and Win adds a last wait
 * for falling boards. All waiting goes through RunUntil, which advances the game tick by tick and
 * notices a win, a lost game or a vanished scene. Once won_ is set it stays set, and the remaining
 * steps return without tapping.
 */
#include "drive/PlanPlayer.h"

#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/StageInPlay.h"
#include "engine/physics/PhysicsWorld.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"

namespace quillon {
namespace {

constexpr double kLongestIntro = 30;
constexpr double kBetweenTaps = 0.35;
/// A board is calm below these speeds, in units and radians a second.
constexpr float kCalmSpeed = 0.2f, kCalmSpin = 0.15f;
constexpr double kCalmSeconds = 0.2, kLongestSettling = 4;
/// How long a player waits for a rocking board to uncover a hole, and for the last boards to find their way out.
constexpr double kLongestUncovering = 3, kLongestLastFall = 8;

bool IsCalm(const Ref<Block>& board) {
  // A board that is inactive or not dynamic must not hold up settling, so it counts as calm
  // whatever its speed.
  if (!board->node().IsActive() || !board->isDynamic()) return true;
  return glm::length(board->rb2d->Velocity()) < kCalmSpeed &&
         std::abs(glm::radians(board->rb2d->AngularVelocity())) < kCalmSpin;
}

bool StandsInWood(const Hole& hole, const std::vector<Ref<Block>>& boards) {
  // Well inside the screw's own radius, so that a board that merely leans on it does not count.
  constexpr float kCore = 0.15f;
  if (!hole.hasScrew) return false;
  const auto found = PhysicsWorld::Current().OverlapCircle(hole.node().Position(), kCore);
  return std::ranges::any_of(boards, [&](const Ref<Block>& board) { return std::ranges::count(found, &*board->pc2d); });
}

}  // namespace

PlanPlayer::PlanPlayer(Driver& driver, Pace pace) : driver_(driver), pace_(pace) {
  const auto takesTaps = [&] {
    // Tested on every poll, and only when this card is the sole popup, so that the back key does
    // not close anything else.
    if (driver.Popups() == std::vector<std::string>{"BoosterDetail"}) driver.Back();
    controller_ = PlayController(driver);
    return controller_ && !controller_->RefusesTaps() && GameManagerBase::completeCount < GameManagerBase::target;
  };
  if (!driver.WaitUntil(takesTaps, kLongestIntro)) throw PlanFailure("no stage takes taps in scene " + driver.Scene());
  stage_ = {GameManagerBase::level, driver.Scene() != "Game"};
  // Seeding by the stage number makes a stage's sequence of paces the same on every run.
  jitter_.seed(stage_.number + 1);
  startTick_ = driver.engine().TickCount();
}

void PlanPlayer::Win(const std::vector<Move>& moves) {
  for (const Move& move : moves) Play(move);
  if (!AwaitWin(kLongestLastFall)) {
    const int left = GameManagerBase::target - GameManagerBase::completeCount;
    Fail(fmt::format("{} {} left standing", left, left == 1 ? "board is" : "boards are"));
  }
}

void PlanPlayer::Play(Move move) {
  if (won_) return;
  // Counted before the checks, so that a failure message names the move being tried, starting from
  // 1.
  ++moves_;
  const auto& holes = GamePanelBase::holes;
  if (std::min(move.from, move.to) < 0 || std::max(move.from, move.to) >= std::ssize(holes)) Fail("no such hole");
  const Ref<Hole> from = holes[move.from], to = holes[move.to];
  if (!from->hasScrew) Fail(fmt::format("hole {} has no screw", move.from));
  if (to->hasScrew || to->hasRewardLock()) Fail(fmt::format("hole {} is not empty and unlocked", move.to));

  Tap(move.from);
  Run(TicksFor(kBetweenTaps));
  // Running out of time here is no failure yet: the tap is made all the same, and the check after
  // it reports a hole that took no screw.
  RunUntil(TicksFor(kLongestUncovering), [&] { return !to->wasHide; });
  Tap(move.to);
  if (!won_ && !to->hasScrew) Fail(fmt::format("hole {} refused the screw", move.to));

  constexpr int kTicksInTaps = 4;
  const double gap = std::lerp(pace_.quickest, pace_.slowest, jitter_() % 101 / 100.0);
  // With a pace of 1 to 2 seconds, a draw of 50 gives a gap of 1.5, of which 1.15 seconds less
  // four ticks are left to run. Time spent on uncovering is not deducted, and a negative count
  // runs no ticks.
  Run(TicksFor(gap - kBetweenTaps) - kTicksInTaps);
  Settle();
  if (!won_ && StandsInWood(*to, controller_->baseGP->blocks)) Fail("the screw is left inside a board");
}

bool PlanPlayer::AwaitWin(double seconds) {
  Run(TicksFor(seconds));
  return won_;
}

double PlanPlayer::Seconds() const {
  return static_cast<double>(driver_.engine().TickCount() - startTick_) / kTicksPerSecond;
}

template <class Condition>
void PlanPlayer::RunUntil(int ticks, Condition condition) {
  for (;; driver_.Tick()) {
    if (!controller_) Fail("the scene has ended");
    // The win is looked at before the clock, so a stage won on the very tick that ends the game
    // counts as won.
    won_ = won_ || GameManagerBase::completeCount == GameManagerBase::target;
    if (!won_ && controller_->gameover) Fail("a clock has run out");
    // Tested before the first tick, so a count of 0 only looks at the present state.
    if (won_ || ticks-- <= 0 || condition()) return;
  }
}

void PlanPlayer::Run(int ticks) {
  RunUntil(ticks, [] { return false; });
}

void PlanPlayer::Settle() {
  int calmTicks = 0;
  RunUntil(TicksFor(kLongestSettling), [&] {
    // One moving board starts the count again, so the calm must be unbroken. Boards that never
    // rest end the wait at its time limit without a failure.
    calmTicks = std::ranges::all_of(controller_->baseGP->blocks, IsCalm) ? calmTicks + 1 : 0;
    return calmTicks > TicksFor(kCalmSeconds);
  });
}

void PlanPlayer::Tap(int index) {
  if (won_) return;
  TapHole(driver_, index);
  // Runs no tick, but picks up a win or a failure that the tap itself brought about.
  Run(0);
}

void PlanPlayer::Fail(const std::string& reason) const {
  throw PlanFailure(fmt::format("at move {}, {}", moves_, reason));
}

const Plan& StoredPlan(StageId stage) {
  // Read once, on the first call, so later changes to the files are not seen by this process.
  static const PlanBook book = PlanBook::Load();
  if (!book.plans.contains(stage)) throw PlanFailure(stage.Name() + " has no plan");
  return book.Of(stage);
}

void Solve(Driver& driver, Pace pace) {
  // The player must come first, because the stage whose plan is needed is known only after its
  // constructor has waited.
  PlanPlayer player(driver, pace);
  player.Win(StoredPlan(player.Stage()).moves);
}

}  // namespace quillon
