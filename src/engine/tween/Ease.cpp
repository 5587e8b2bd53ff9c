/*
 * Maps linear progress onto eased progress. The linear ease, the in eases and the bounce have
 * formulas of their own; the other out eases and the in-out ones are derived from the in eases by
 * calling the same function again.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace quillon {
namespace {

/// A fall to 1 and three ever lower bounces, each a parabola.
float Bounce(float t) {
  // The pieces meet at height 1: at x = 2 the second gives 0.75 + 0.25 and the third 15/16 + 1/16.
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
  if (x < 1) return x * x;
  if (x < 2) return arc(1.5f, 1 / 4.0f);
  return x < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // Answering the ends here makes them exact; the formula of InExpo would give 2^-10 at t = 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The in ease run backwards and upside down: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
  const auto mirrored = [&](Ease in) { return 1 - Evaluate(in, 1 - t, overshoot); };
  // The in ease at half size, then its mirror image: InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
  const auto inOut = [&](Ease in) { return t < 0.5f ? Evaluate(in, 2 * t) / 2 : 1 - Evaluate(in, 2 - 2 * t) / 2; };
  switch (ease) {
    // clang-format off
    case Ease::Linear:     return t;
    case Ease::InSine:     return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::InQuad:     return t * t;
    case Ease::InCubic:    return t * t * t;
    case Ease::InQuart:    return t * t * t * t;
    case Ease::InQuint:    return t * t * t * t * t;
    case Ease::InExpo:     return std::exp2(10 * (t - 1));
    case Ease::InCirc:     return 1 - std::sqrt(1 - t * t);
    // Negative while t is below overshoot / (overshoot + 1), about 0.63 by default; this is the
    // pull back before the start.
    case Ease::InBack:     return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutSine:    return mirrored(Ease::InSine);
    case Ease::OutQuad:    return mirrored(Ease::InQuad);
    case Ease::OutCubic:   return mirrored(Ease::InCubic);
    case Ease::OutQuart:   return mirrored(Ease::InQuart);
    case Ease::OutQuint:   return mirrored(Ease::InQuint);
    case Ease::OutBack:    return mirrored(Ease::InBack);
    case Ease::OutBounce:  return Bounce(t);
    case Ease::InOutSine:  return inOut(Ease::InSine);
    case Ease::InOutQuad:  return inOut(Ease::InQuad);
    case Ease::InOutCubic: return inOut(Ease::InCubic);
      // clang-format on
  }
  return t;
}

}  // namespace quillon
