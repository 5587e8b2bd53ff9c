/*
 * Turns elapsed time into a lap and a fraction of it, eases the fraction and hands it to a step or
 * to nested timelines. Seek starts, shows and completes the timeline; Kill can pass through it to
 * reach the end. The started and over flags keep callbacks from repeating until a parent rewinds
 * its parts.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <limits>

namespace quillon {
namespace {

/// Lets a duration that is a hair above a whole number of ticks end on that tick.
constexpr double kSlack = 1e-5;

}  // namespace

double Timeline::Length() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Timeline::Seek(double time) {
  if (!IsActive() || time + kSlack < delay) return;
  if (!std::exchange(started_, true)) {
    // A step that From has already taken must stay, as a second begin would read the value From
    // has changed.
    if (begin && !step) step = begin();
    onStart();
    if (!IsActive()) return;
  }

  if (time + kSlack < Length()) {
    // With duration 0.5 and no delay, 0.6 s is 1.2 laps: lap 1 at t 0.2, which Yoyo turns into
    // 0.8.
    const double laps = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    Show(static_cast<int>(laps), static_cast<float>(laps - static_cast<int>(laps)));
    return;
  }
  Show(loops - 1, 1);
  if (!std::exchange(over_, true)) onComplete();
}

void Timeline::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete && loops != kForever) Seek(Length());
  over_ = true;
  onKill();
}

void Timeline::Show(int lap, float t) {
  const bool backwards = loop == Loop::Yoyo && lap % 2 == 1;
  if (backwards) t = 1 - t;
  float progress = curve ? curve->Evaluate(t) : Evaluate(ease, t, overshoot);

  if (step) {
    if (loop == Loop::Incremental) progress += static_cast<float>(lap);
    step(reversed ? 1 - progress : progress);
    return;
  }
  const bool newLap = std::exchange(lap_, lap) != lap;
  // Plays the lap being left to its end, so that parts the tick jumped over still complete before
  // they are rewound.
  if (newLap) ShowParts(duration);
  // Parts only run forwards, so a backward leg plays each of its moments from the start.
  if (newLap || backwards) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->timeline->Rewind(loop != Loop::Incremental);
  }
  ShowParts(progress * duration);
}

void Timeline::ShowParts(double time) {
  for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) parts[i].timeline->Seek(time - parts[i].start);
}

void Timeline::Rewind(bool keepStartValues) {
  if (!started_ || !target) return;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->timeline->Rewind(keepStartValues);
  // Without a step, the next start calls begin again and so builds on the values the last lap
  // left.
  if (!keepStartValues) step = nullptr;
  if (step) step(reversed ? 1 : 0);
  started_ = over_ = false;
  lap_ = 0;
}

}  // namespace quillon
