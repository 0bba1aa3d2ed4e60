#pragma once
// A small deterministic random source (SplitMix64): the same seed gives the same numbers on
// every platform and build, so the generated files are the same bytes every time.

#include <cstdint>

namespace courtyard {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  /// The next 64 random bits.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  /// Uniform in [low, high).
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  /// Uniform integer in [0, n).
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

}  // namespace courtyard
