/*
 * Replays the stored plan of every stage in the batch at the default paces, or at the one given
 * instead, and succeeds only if none fails.
 */
#include <fmt/format.h>

#include "stages/Workers.h"
#include "stages/commands/Commands.h"
#include "stages/play/Proof.h"

namespace quillon::stages {

bool ProveAll(const Batch& batch, std::optional<double> pace, bool inPlace) {
  std::vector<Pace> paces(std::begin(kProofPaces), std::end(kProofPaces));
  if (pace) paces = {{*pace}};
  std::map<StageId, std::string> failures;
  RunJobs(
      "proving", std::ssize(batch.stages), batch.workers,
      [&](int job) {
        const StageId stage = batch.stages[job];
        Prove(batch.library.VenueOf(stage, inPlace), batch.library.PlanOf(stage).moves, paces);
        return std::string();
      },
      [&](int job, const JobResult& result) {
        // Collected here and printed afterwards, as the map puts the failures in stage order
        // whichever job ends first.
        if (!result.ok) failures[batch.stages[job]] = result.text;
      });
  for (const auto& [stage, reason] : failures) fmt::print("{}: {}\n", stage.Name(), reason);
  fmt::print("{} proven, {} failed\n", batch.stages.size() - failures.size(), failures.size());
  return failures.empty();
}

}  // namespace quillon::stages
