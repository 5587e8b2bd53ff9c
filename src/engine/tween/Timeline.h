#pragma once

#include <optional>

#include "engine/tween/Tween.h"

namespace quillon {

/// The state behind a `Tween`: a stretch of time with an ease, loops and callbacks, and either a step or parts.
class Timeline {
 public:
  Timeline(const Object* target, double duration) : target(target), duration(duration) {}

  /// Shows the state at `time` seconds since the tween was made, and runs the callbacks passed on the way.
  void Seek(double time);
  void Kill(bool complete);
  /// Delay and all loops; infinite when it loops for ever.
  double Length() const;
  bool IsActive() const { return !over_ && target; }

  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  Ref<const Object> target;
  double duration;
  double delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::optional<Curve> curve;
  bool reversed = false;
  Action onStart, onComplete, onKill;

  std::function<tween::Step()> begin;
  tween::Step step;

  std::vector<Part> parts;
  double lastAppendedAt = 0;
  /// It is part of a sequence, which seeks it in place of the runner.
  bool adopted = false;
  std::int64_t ticks = 0;

 private:
  void Show(int lap, float t);
  void ShowParts(double time);
  void Rewind(bool keepStartValues);

  int lap_ = 0;
  bool started_ = false;
  bool over_ = false;
};

}  // namespace quillon
