#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "stages/layout/Dice.h"
#include "stages/play/Trial.h"

namespace quillon::stages {

/// A proven stage.
struct Design {
  std::string text;
  Plan plan;
};

/// Composes layouts for a stage until one is proven and hard enough, easing the order step by step while none is.
/// Layouts with a `taken` fingerprint are passed over. Throws if it comes to nothing.
Design DesignStage(StageId stage, const std::set<std::uint64_t>& taken);

/// Searches up to `searches` times for moves that pass the proof.
std::optional<std::vector<Move>> FindProvenPlan(const Venue& venue, int searches, int effort, Dice& dice);

}  // namespace quillon::stages
