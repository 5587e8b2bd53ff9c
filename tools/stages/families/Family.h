#pragma once

#include <string_view>
#include <vector>

#include "stages/layout/Dice.h"
#include "stages/layout/Sketch.h"

namespace quillon::stages {

/// One idea for a layout, drawn differently at each throw of the dice, about 8 by 10 units in size. A family need
/// not be careful: drawings that cannot be built, or have the wrong number of boards, are thrown away.
struct Family {
  enum class Kind { Pattern, Figure };

  std::string_view name;
  Kind kind;
  int fewestBoards, mostBoards;  ///< The range in which it looks good, trims included.
  void (*draw)(Sketch& s, Dice& dice);
};

std::vector<Family> Lattices();
std::vector<Family> Rosettes();
std::vector<Family> Creatures();
std::vector<Family> Things();
std::vector<Family> Letters();

/// All of the above.
const std::vector<Family>& Families();

/// A shape for `Sketch::Link`, mostly a plain bar.
inline const char* AnyLink(Dice& dice) { return dice.Pick({"bar", "bar", "bar", "leaf", "diamond", "arc"}); }

/// A shape for a petal or a wing.
inline const char* AnyPetal(Dice& dice) { return dice.Pick({"leaf", "drop", "diamond"}); }

/// Stamps some compact shape, pinned left and right of `centre`.
void AnyBadge(Sketch& s, Dice& dice, Point centre, float scale);

}  // namespace quillon::stages
