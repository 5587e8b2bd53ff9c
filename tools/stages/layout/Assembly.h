#pragma once

#include <optional>

#include "stages/layout/Dice.h"
#include "stages/layout/Sketch.h"

namespace quillon::stages {

/// Whether every pin can be drilled, also through the other boards that lie over it, with room between the screws.
bool CanBuild(const Sketch& sketch);

/// Drills and stacks the boards and stands a screw in every pin, if that can be done. The stage has no free hole yet.
std::optional<LevelData> Assemble(const Sketch& sketch, Dice& dice);

/// Adds an empty hole and returns its index.
int AddHole(LevelData& stage, Point place);

}  // namespace quillon::stages
