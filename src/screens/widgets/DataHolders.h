#pragma once

#include <vector>
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Button.h"

namespace quillon {

/// A button like any other.
class BtnColor : public Button {};

/// Marks a node as a screw.
class Screw1 : public Component {};

/// A node's anchors without and with the ad banner.
class LayoutAdaptive : public Component {
 public:
  Vec2 anchorsMax{0}, anchorsMin{0};
  Vec2 anchorsMaxAD{0}, anchorsMinAD{0};
};

/// Eases for a way there and a way back.
struct CurveAsset {
  std::vector<Curve> goCurves;
  std::vector<Curve> backCurves;
};

}  // namespace quillon
