#include "stages/Designer.h"

#include "engine/platform/Log.h"
#include "play/stage/DailyTarget.h"
#include "stages/Curriculum.h"
#include "stages/Library.h"
#include "stages/Soundness.h"
#include "stages/StageText.h"
#include "stages/play/CarelessPlayer.h"
#include "stages/play/Proof.h"
#include "stages/play/Search.h"

namespace quillon::stages {
namespace {

constexpr int kMostLayouts = 120;
constexpr int kEffortPerScrew = 5;
/// A hard stage must beat the careless player this often in a row.
constexpr int kCarelessLosses = 4;

/// Every screw has to move once and few move twice, so their number tells whether a plan can suit the daily target.
bool MaySuitDaily(const LevelData& layout) {
  const std::size_t screws = layout.screwIndexs.size();
  return screws < kDailyThreeStar && screws + 8 >= kDailyThreeStar;
}

bool IsTooEasy(const Venue& venue, Dice& dice) {
  for (int play = 0; play < kCarelessLosses; ++play) {
    if (CarelessPlayerWins(venue, dice)) return true;
  }
  return false;
}

}  // namespace

Design DesignStage(StageId stage, const std::set<std::uint64_t>& taken) {
  Dice dice(Dice(stage.number * 2 + stage.listed).Seed());
  int setbacks = 0;
  for (int attempt = 0; attempt < kMostLayouts; ++attempt) {
    const Order order = OrderFor(stage, setbacks / (IsHard(stage) ? 3 : 2));
    const std::optional<LevelData> layout = Compose(order, dice);
    if (!layout || taken.contains(Fingerprint(*layout)) || (stage.listed && !MaySuitDaily(*layout))) {
      setbacks += !layout || attempt % 4 == 3;
      continue;
    }
    const std::string text = StageText(*layout);
    const Draft draft(stage, text);
    const auto moves = FindProvenPlan(draft.venue(), 2, kEffortPerScrew * std::ssize(layout->screwIndexs), dice);
    Log::Info("{}: {} of {} boards and {} screws in {} holes, {} moves", stage.Name(), order.family->name,
              layout->blocks.size(), layout->screwIndexs.size(), layout->holes.size(), moves ? moves->size() : 0);
    if (!moves) {
      ++setbacks;
    } else if (IsHard(stage) && attempt < kMostLayouts / 10 && IsTooEasy(draft.venue(), dice)) {
      setbacks = std::max(setbacks - 3, -9);
    } else {
      return {text, {std::string(order.family->name), *moves}};
    }
  }
  throw std::runtime_error("no layout could be proven");
}

std::optional<std::vector<Move>> FindProvenPlan(const Venue& venue, int searches, int effort, Dice& dice) {
  for (int search = 0; search < searches; ++search) {
    const auto moves = SearchPlan(venue, effort, dice);
    if (!moves) break;
    try {
      // The slow pace first: the search has played the quick one, which is the least likely to fail.
      const Pace paces[] = {kProofPaces[1], kProofPaces[2], kProofPaces[0]};
      Prove(venue, *moves, paces);
      return moves;
    } catch (const PlanFailure& failure) {
      Log::Info("{}: {}", venue.stage.Name(), failure.what());
    }
  }
  return {};
}

}  // namespace quillon::stages
