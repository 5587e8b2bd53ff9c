#pragma once

#include "stages/layout/Dice.h"
#include "stages/play/Trial.h"

namespace quillon::stages {

/// Plays once with random legal moves that favour freeing a board, and never looks ahead. How often this player wins
/// is the measure of how easy a stage is.
bool CarelessPlayerWins(const Venue& venue, Dice& dice);

}  // namespace quillon::stages
