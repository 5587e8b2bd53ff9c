#pragma once

#include "stages/layout/Dice.h"
#include "stages/play/Trial.h"

namespace quillon::stages {

/// Looks for moves that win the stage at the quickest pace, trying about `effort` of them at most.
std::optional<std::vector<Move>> SearchPlan(const Venue& venue, int effort, Dice& dice);

}  // namespace quillon::stages
