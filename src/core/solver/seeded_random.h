// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's own random numbers: splitmix64 from a seed, so that a
// suggestion, a sample or a whole game repeats exactly under the same seed.

#include <cstdint>

namespace kelvorn::solver {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform in 0 .. bound - 1; bound >= 1. Rejection keeps it unbiased.
  std::uint64_t Below(std::uint64_t bound) {
    if (bound <= 1) return 0;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t v;
    do {
      v = Next();
    } while (v >= limit);
    return v % bound;
  }

 private:
  std::uint64_t state_;
};

// Two seeds combined into one, for per-row streams of a seeded game.
inline std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
  SeededRandom r(a ^ (b * 0xD1B54A32D192ED03ULL));
  return r.Next();
}

}  // namespace kelvorn::solver
