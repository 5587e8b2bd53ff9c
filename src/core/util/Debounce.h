#pragma once

namespace quillon {

/// Lets an action through at most once in so many whole seconds of the local day.
class Debounce {
 public:
  explicit Debounce(int seconds) : seconds_(seconds) {}

  /// True, and the wait starts anew, unless the last accepted action was too recent.
  bool Accept();
  /// The next action is accepted whenever it comes.
  void Reset() { lastTime_ = kNever; }
  /// The second of the day of the last accepted action, or -1.
  int LastTime() const { return lastTime_; }

 private:
  static constexpr int kNever = -1;

  int seconds_;
  int lastTime_ = kNever;
};

}  // namespace quillon
