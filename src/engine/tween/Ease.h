#pragma once

namespace quillon {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InQuint,
  OutQuint,
  InExpo,
  InCirc,
  InBack,
  OutBack,
  OutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress for `t` from 0 to 1; only the back eases use the overshoot.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace quillon
