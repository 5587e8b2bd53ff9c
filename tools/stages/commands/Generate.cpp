#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "stages/Curriculum.h"
#include "stages/Designer.h"
#include "stages/Soundness.h"
#include "stages/Workers.h"
#include "stages/commands/Commands.h"
#include "stages/play/Proof.h"

namespace quillon {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Move, from, to)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Plan, family, moves)

namespace stages {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Design, text, plan)

namespace {

constexpr int kSaveEvery = 50;

/// The stage as it stands, with its own plan if that still proves or else a new one.
std::optional<Design> Keep(const Library& library, StageId stage) {
  if (!library.Has(stage) || (!library.HasPlan(stage) && !IsHandMade(stage))) return {};
  Design design{library.Text(stage), library.HasPlan(stage) ? library.PlanOf(stage) : Plan{"hand-made"}};
  const Venue venue = library.VenueOf(stage);
  try {
    Prove(venue, design.plan.moves);
    return design;
  } catch (const PlanFailure&) {
    Dice dice(stage.number);
    const auto moves = IsHandMade(stage) ? FindProvenPlan(venue, 30, 3000, dice) : FindProvenPlan(venue, 2, 150, dice);
    if (!moves) return {};
    design.plan.moves = *moves;
    return design;
  }
}

/// Returns how many failed.
int Make(const Batch& batch, bool mend, const std::set<std::uint64_t>& taken) {
  int finished = 0, failed = 0;
  RunJobs(
      "generating", std::ssize(batch.stages), batch.workers,
      [&](int job) {
        const StageId stage = batch.stages[job];
        std::optional<Design> design = mend || IsHandMade(stage) ? Keep(batch.library, stage) : std::nullopt;
        if (!design && IsHandMade(stage)) throw std::runtime_error("it is hand-made, and no plan was found");
        return nlohmann::json(design ? *design : DesignStage(stage, taken)).dump();
      },
      [&](int job, const JobResult& result) {
        if (!result.ok) {
          ++failed;
          return fmt::print(stderr, "{}: {}\n", batch.stages[job].Name(), result.text);
        }
        const auto design = nlohmann::json::parse(result.text).get<Design>();
        batch.library.Put(batch.stages[job], design.text, design.plan);
        if (++finished % kSaveEvery == 0) batch.library.Save();
      });
  batch.library.Save();
  return failed;
}

/// The stages of the batch that look like another one. Every fingerprint met goes into `taken`.
std::vector<StageId> Repeats(const Batch& batch, std::set<std::uint64_t>& taken) {
  const std::set<StageId> inBatch(batch.stages.begin(), batch.stages.end());
  const std::map<StageId, LevelData> all = batch.library.Read(AllStages());
  std::set<std::uint64_t> seen;
  std::vector<StageId> repeats;
  // Stages that are not to be touched have the first claim.
  for (bool changeable : {false, true}) {
    for (const auto& [stage, layout] : all) {
      if ((inBatch.contains(stage) && !IsHandMade(stage)) != changeable) continue;
      if (!seen.insert(Fingerprint(layout)).second && changeable) repeats.push_back(stage);
    }
  }
  taken.merge(seen);
  return repeats;
}

}  // namespace

bool Generate(const Batch& batch, bool mend) {
  // Deals out the families now, once, instead of in every worker.
  for (StageId stage : batch.stages) LessonFor(stage);
  std::set<std::uint64_t> taken;
  int failed = Make(batch, mend, taken);
  // The workers know nothing of each other, so repeats are found afterwards, and made again.
  for (Batch again = batch; failed == 0 && !(again.stages = Repeats(again, taken)).empty();) {
    failed = Make(again, false, taken);
  }
  fmt::print("{} made, {} failed\n", batch.stages.size() - failed, failed);
  return failed == 0;
}

}  // namespace stages
}  // namespace quillon
