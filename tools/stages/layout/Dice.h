/*
 * Turns the raw output of one 64-bit Mersenne Twister into numbers, picks and shuffles by plain
 * arithmetic. Every draw advances the same engine, so a seed repeats its results only while the
 * calls keep their kind and order. Adding one draw shifts all that follow.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

namespace quillon::stages {

/// Seeded choices that come out the same with every standard library, unlike the standard distributions.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  /// From `low` to `high`, both included.
  int Int(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
  // The top 24 bits convert to float without rounding, so the share of the range stays below 1.
  float Real(float low, float high) { return low + (high - low) * static_cast<float>(engine_() >> 40) / (1 << 24); }
  bool Chance(float share = 0.5f) { return Real(0, 1) < share; }
  float Sign() { return Chance() ? 1 : -1; }
  std::uint64_t Seed() { return engine_(); }

  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Index(choices.size())];
  }

  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Index(choices.size())];
  }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Index(left)]);
  }

 private:
  // `size` must not be zero: picking from an empty list would divide by it.
  std::size_t Index(std::size_t size) { return engine_() % size; }

  std::mt19937_64 engine_;
};

}  // namespace quillon::stages
