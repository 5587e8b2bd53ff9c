#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace quillon {

/// Turns, blinks or pulses its node for ever. The `Fq` fields are the seconds of one round.
class TweenBySelf : public Component {
 public:
  float Delay = 0;

  bool isRoate = false;
  float rotateFq = 1;

  /// Fades the node's graphic, or else its canvas group.
  bool isFade = false;
  float fadeFq = 1;
  float fadeTop = 1;
  float fadeBot = 0;

  bool isScale = false;
  float scaleFq = 1;
  float scaleNux = 1;
  Curve scaleCurve;

 private:
  void OnCreate() override;
};

}  // namespace quillon
