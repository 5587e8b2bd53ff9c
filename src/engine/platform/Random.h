#pragma once

#include <cstdint>

namespace quillon {

/// A seeded random source (SplitMix64). The standard distributions differ between libraries; this gives the same
/// numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  /// A whole number from `low` up to, but without, `highExcluded`; `low` when that range is empty.
  int Range(int low, int highExcluded) {
    if (highExcluded <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{highExcluded} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
  }

  /// A number between the two bounds, which may come in either order.
  float Range(float from, float to) { return from + (to - from) * Value(); }

  /// A number in [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

 private:
  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace quillon
