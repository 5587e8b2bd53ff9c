/*
 * Evaluates a piecewise cubic through the keys, finding the span around the time and bending it by
 * the slopes at its two ends.
 */
#include "engine/tween/Curve.h"

namespace quillon {

float Curve::Evaluate(float time) const {
  // A lone key is caught by one of these two tests, so the search below has at least two.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  std::size_t next = 1;
  while (keys_[next].time < time) ++next;

  const Key a = keys_[next - 1];
  const Key b = keys_[next];
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  // The Hermite form of the cubic. Between (0, 0) and (1, 1) both slopes are 1; at t = 0.25 the
  // sum is 0.15625 + 0.09375 = 0.25, a straight line.
  const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
  return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

// The harmonic mean of the slopes on both sides is what keeps each span monotonic.
float Curve::SlopeAt(std::size_t index) const {
  const auto chord = [this](std::size_t i) {
    return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
  };
  if (index == 0) return chord(0);
  if (index + 1 == keys_.size()) return chord(index - 1);
  const float before = chord(index - 1);
  const float after = chord(index);
  // Slopes of 1 and 3 give 1.5. Opposite signs or a flat side give 0, which also avoids dividing
  // by a sum of zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace quillon
