#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace quillon {

/// Makes its node breathe between two multiples of the scale that it had when enabled.
class DoScale : public Component {
 public:
  float minScale = 1.05f;
  float maxScale = 0.95f;
  float loopTime = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Goes to one multiple in `leadIn` seconds, then back and forth between it and the other.
  void Breathe(float from, double leadIn, float to);
  void StopBreathing();

  Vec3 oriScle_{1};
};

}  // namespace quillon
