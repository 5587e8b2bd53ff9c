/*
 * Replays a finished plan in the real game at each pace and throws PlanFailure at the first check
 * that does not hold. The checks of the stage itself run once, before the first move, because
 * CheckUntouched needs a panel that nobody has tapped. Returning normally is the only sign of
 * success.
 */
#include "stages/play/Proof.h"

#include <fmt/format.h>

#include "core/GameData.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/stage/DailyTarget.h"
#include "stages/Curriculum.h"
#include "stages/Soundness.h"

namespace quillon::stages {
namespace {

void CheckListed(const Venue& venue, const std::vector<Move>& moves) {
  const LevelData& stage = GameData::levels().at(venue.stage.number);
  if (stage.cameraSize != LevelData::kReferenceCameraSize) throw PlanFailure("it does not fit the standard camera");
  if (!stage.rewardIndexs.empty()) throw PlanFailure("it has a locked hole");
  if (!IsTeaching(venue.stage) && !SuitsDailyTarget(moves.size())) {
    throw PlanFailure(fmt::format("{} moves do not suit a three-star target of {}", moves.size(), kDailyThreeStar));
  }
}

void CheckUntouched(PlanPlayer& player) {
  if (const auto flaw = FindFlaw(GameManagerBase::levelData)) throw PlanFailure(*flaw);
  if (player.AwaitWin(0.5) || GameManagerBase::completeCount > 0) throw PlanFailure("boards fall untouched");
  for (const Ref<Block>& board : player.controller().baseGP->blocks) {
    if (board->isDynamic()) throw PlanFailure("a board is loose before the first tap");
  }
}

}  // namespace

void Prove(const Venue& venue, const std::vector<Move>& moves, std::span<const Pace> paces) {
  for (const Pace& pace : paces) {
    // Built inside the loop, so that each trial is gone before the next one starts.
    Trial trial(venue, pace);
    PlanPlayer& player = trial.player();
    // Comparing addresses works only while `pace` is a reference into the span.
    if (&pace == &paces.front()) {
      CheckUntouched(player);
      if (venue.stage.listed) CheckListed(venue, moves);
    }
    try {
      player.Win(moves);
      // Only paces no slower than the first proof pace are held to kLongestPlan; the others just
      // have to win.
      if (pace.slowest <= kProofPaces[0].slowest && player.Seconds() > kLongestPlan) {
        throw PlanFailure(fmt::format("the plan takes {:.0f} s", player.Seconds()));
      }
    } catch (const PlanFailure& failure) {
      throw PlanFailure(fmt::format("{} (pace {} to {} s)", failure.what(), pace.quickest, pace.slowest));
    }
    // Callback errors are counted here, not thrown, so a plan can win and still fail.
    if (trial.driver().ErrorCount() > 0) throw PlanFailure("a callback threw: " + trial.driver().engine().LastError());
  }
}

}  // namespace quillon::stages
