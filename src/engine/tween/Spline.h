#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace quillon {

/// A smooth path through knots in its node's space. The parameter runs from 0 to 1, evenly from knot to knot.
class Spline : public Component {
 public:
  /// At least two.
  std::vector<Vec3> knots;
  bool closed = true;

  /// In the world.
  Vec3 PositionAt(float t) const;
  /// The unit direction of travel in the world.
  Vec3 TangentAt(float t) const;
};

}  // namespace quillon
