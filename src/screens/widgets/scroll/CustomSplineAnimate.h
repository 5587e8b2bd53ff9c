#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quillon {

class Animator;
class Spline;

/// Carries its node round a spline, its z axis pointing the way, and pauses at stops to play an animation.
class CustomSplineAnimate : public Component {
 public:
  enum class AnimationType {
    Animation,  ///< The default clip of `animation`.
    Animator,   ///< The clip `animationName` of `animator`.
  };
  struct StopPoint {
    /// A share of the lap.
    float time = 0;
    /// Seconds.
    float duration = 0;
    AnimationType animationType = AnimationType::Animation;
    Ref<Animator> animation;
    Ref<Animator> animator;
    std::string animationName;
  };

  Ref<Spline> spline;
  /// Seconds for one lap, without its stops.
  float duration = 1;
  /// The share of the lap at which it starts.
  float startOffset = 0;
  std::vector<StopPoint> stopPoints;

  static void PlayAnimation(const StopPoint& stop);
  void SetPositionAndRotation(float time);

 private:
  void OnCreate() override { time_ += startOffset; }
  void OnEnable() override;
  Task Lap();

  float time_ = 0;
};

}  // namespace quillon
