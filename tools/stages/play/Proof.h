#pragma once

#include <span>

#include "stages/play/Trial.h"

namespace quillon::stages {

/// A brisk player, a slow one, and one who wavers between them.
inline constexpr Pace kProofPaces[] = {{1.0}, {1.6}, {1.0, 1.6}};
/// At the quickest pace a plan leaves a third of the clock unused.
inline constexpr double kLongestPlan = 120;

/// Checks that the stage is soundly built, stands still until it is touched, and is won by the moves at each pace.
/// Throws the reason if not.
void Prove(const Venue& venue, const std::vector<Move>& moves, std::span<const Pace> paces = kProofPaces);

}  // namespace quillon::stages
