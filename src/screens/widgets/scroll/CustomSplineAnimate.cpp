/*
 * Moves a node along a spline in a task that OnEnable starts, advancing time_, the share of the
 * lap covered, frame by frame. time_ belongs to the component, so a newly started lap continues
 * from the place last reached.
 */
#include "screens/widgets/scroll/CustomSplineAnimate.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Spline.h"

namespace quillon {

void CustomSplineAnimate::OnEnable() {
  if (spline && duration > 0) Start(Lap());
}

Task CustomSplineAnimate::Lap() {
  std::vector<bool> passed;
  // Stops behind the starting place wait for the next lap; one exactly at it is still to come.
  for (const StopPoint& stop : stopPoints) passed.push_back(stop.time < time_);
  while (true) {
    float overrun = 0;
    for (std::size_t i = 0; i < stopPoints.size(); ++i) {
      if (passed[i] || time_ <= stopPoints[i].time) continue;
      passed[i] = true;
      // The node goes back onto the stop, and the excess is added after the pause: 0.52 with a
      // stop at 0.5 keeps 0.02.
      overrun = time_ - stopPoints[i].time;
      time_ = stopPoints[i].time;
      PlayAnimation(stopPoints[i]);
      SetPositionAndRotation(time_);
      co_await Seconds(stopPoints[i].duration);
    }
    time_ += overrun + kTickSeconds / duration;
    if (time_ > 1) {
      // The part beyond 1 carries into the new lap, where every stop counts again.
      time_ = std::fmod(time_, 1.0f);
      passed.assign(passed.size(), false);
    }
    SetPositionAndRotation(time_);
    co_await NextFrame();
  }
}

void CustomSplineAnimate::PlayAnimation(const StopPoint& stop) {
  if (stop.animationType == AnimationType::Animator) {
    if (stop.animator) stop.animator->Play(stop.animationName);
  } else if (stop.animation) {
    stop.animation->Play();
  }
}

void CustomSplineAnimate::SetPositionAndRotation(float time) {
  constexpr Vec3 kUp{0, 1, 0};
  node().SetPosition(spline->PositionAt(time));
  // Straight up or down there is no way to keep upright, so the last rotation stays.
  const Vec3 forward = spline->TangentAt(time);
  if (glm::length(glm::cross(kUp, forward)) > 1e-2f) node().SetRotation(glm::quatLookAtLH(forward, kUp));
}

}  // namespace quillon
