#pragma once

#include "stages/layout/Composer.h"

namespace quillon::stages {

/// Adds symmetric extras to a drawing centred on the origin until it has the boards ordered, as far as they fit:
/// braces behind a pattern; a frame, a fence or ornaments around a figure.
void Trim(Sketch& sketch, const Order& order, Dice& dice);

}  // namespace quillon::stages
