/*
 * Joins the lists of the family sources into one, built at the first call and kept from then on,
 * and stamps a badge of random shape for drawings that want a filler.
 */
#include "stages/families/Family.h"

namespace quillon::stages {

const std::vector<Family>& Families() {
  static const std::vector<Family> all = [] {
    std::vector<Family> families;
    for (const auto& group : {Lattices(), Rosettes(), Creatures(), Things(), Letters()}) {
      families.insert(families.end(), group.begin(), group.end());
    }
    return families;
  }();
  return all;
}

void AnyBadge(Sketch& s, Dice& dice, Point centre, float scale) {
  // Pin numbers belong to the shape, so a new shape needs its own pair.
  switch (dice.Int(0, 4)) {
    case 0:
      s.Stamp("disc", centre, scale, 0, {0, 2});
      break;
    case 1:
      s.Stamp("heart", centre, 0.85f * scale, 0, {0, 1});
      break;
    case 2:
      s.Stamp("star", centre, 0.75f * scale, 0, {1, 4});
      break;
    case 3:
      s.Stamp("square", centre, scale, 45, {1, 3});
      break;
    default:
      s.Stamp("hexagon", centre, scale, 0, {0, 3});
  }
}

}  // namespace quillon::stages
