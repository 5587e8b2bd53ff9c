#include "stages/Designer.h"

#include "engine/platform/Log.h"
#include "stages/Curriculum.h"
#include "stages/Library.h"
#include "stages/Soundness.h"
#include "stages/StageText.h"
#include "stages/play/CarelessPlayer.h"
#include "stages/play/Proof.h"
#include "stages/play/Search.h"

namespace quillon::stages {
namespace {

constexpr int kMostFigures = 40;
/// After so many figures a hard stage may be as easy as its family insists on being.
constexpr int kFiguresForHardness = 20;
constexpr int kEffortPerScrew = 7;

/// One figure, which can be laid out with any number of empty holes.
class Candidate {
 public:
  Candidate(StageId stage, const Order& order, std::uint64_t seed) : stage_(stage), order_(order), seed_(seed) {}

  std::optional<LevelData> With(int emptyHoles) const {
    Order order = order_;
    order.emptyHoles = emptyHoles;
    Dice dice(seed_);
    return Compose(order, dice);
  }

  /// Whether the careless player wins any of so many plays.
  bool IsEasy(int emptyHoles, int plays, Dice& dice) const {
    const Draft draft(stage_, StageText(*With(emptyHoles)));
    while (plays-- > 0) {
      if (CarelessPlayerWins(draft.venue(), dice)) return true;
    }
    return false;
  }

  std::optional<Design> Finish(int emptyHoles, Dice& dice) const {
    const LevelData layout = *With(emptyHoles);
    const std::string text = StageText(layout);
    const Draft draft(stage_, text);
    const auto moves = FindProvenPlan(draft.venue(), 2, kEffortPerScrew * std::ssize(layout.screwIndexs), dice);
    Log::Info("{}: {} of {} boards and {} screws in {} holes, {} moves", stage_.Name(), order_.family->name,
              layout.blocks.size(), layout.screwIndexs.size(), layout.holes.size(), moves ? moves->size() : 0);
    if (!moves) return {};
    return Design{text, {std::string(order_.family->name), *moves}};
  }

 private:
  StageId stage_;
  Order order_;
  std::uint64_t seed_;
};

}  // namespace

Design DesignStage(StageId stage, const std::set<std::uint64_t>& taken) {
  // A stage that is made again because it repeated another starts from other throws.
  Dice dice(Dice(stage.number * 2 + stage.listed).Seed() + taken.size());
  for (int figure = 0; figure < kMostFigures; ++figure) {
    const Lesson lesson = LessonFor(stage, figure / (IsHard(stage) ? 3 : 2));
    const Candidate candidate(stage, lesson.order, dice.Seed());
    const std::optional<LevelData> layout = candidate.With(lesson.fewestEmptyHoles);
    if (!layout || taken.contains(Fingerprint(*layout))) continue;

    const int generous = 3 + static_cast<int>(layout->screwIndexs.size()) / 10;
    int empty = generous;
    while (empty > lesson.fewestEmptyHoles && candidate.IsEasy(empty, lesson.carelessLosses, dice)) --empty;
    const bool mustBeHard = IsHard(stage) && figure < kFiguresForHardness;
    if (mustBeHard && empty == lesson.fewestEmptyHoles && candidate.IsEasy(empty, lesson.carelessLosses, dice))
      continue;
    if (auto design = candidate.Finish(empty + lesson.slack, dice)) return *design;
    if (mustBeHard && empty < generous) continue;
    if (auto design = candidate.Finish(empty + lesson.slack + 1, dice)) return *design;
  }
  throw std::runtime_error("no layout could be proven");
}

std::optional<std::vector<Move>> FindProvenPlan(const Venue& venue, int searches, int effort, Dice& dice) {
  for (int search = 0; search < searches; ++search) {
    auto moves = SearchPlan(venue, effort, dice);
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
