#pragma once

#include <initializer_list>
#include <vector>

namespace quillon {

/// A smooth curve through keyframes, level at its peaks and dips so that it never overshoots a key.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  /// The straight line from (0, 0) to (1, 1).
  Curve() : Curve({{0, 0}, {1, 1}}) {}
  /// At least one key, in order of time.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  /// Holds the first and last values outside the keys.
  float Evaluate(float time) const;
  float Duration() const { return keys_.back().time; }

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> keys_;
};

}  // namespace quillon
