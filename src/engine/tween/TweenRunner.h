#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace quillon {

/// Owns the running tweens and advances them, oldest first.
class TweenRunner {
 public:
  std::shared_ptr<Timeline> Add(const Object* target, double seconds);
  void Advance();
  void Kill(const Object* target, bool complete);
  bool IsTweening(const Object* target) const;
  void Clear() { running_.clear(); }

 private:
  std::vector<std::shared_ptr<Timeline>> running_;
};

}  // namespace quillon
