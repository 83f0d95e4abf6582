// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A combination packed for fast scoring: one nibble per position and one
// 5-bit lane per colour holding how often it occurs. Scoring two packed
// combinations is a dozen word operations, no loops; the solver spends
// most of its time here.

#include <bit>
#include <cstdint>

#include "core/solver/code_space.h"

namespace kelvorn::solver {

struct PackedCode {
  std::uint32_t places = 0;  // nibble i = colour index at position i, 0 empty
  std::uint64_t counts = 0;  // lane c - 1 (5 bits) = occurrences of colour c
};

inline PackedCode Pack(const Code& code, int pegs) {
  PackedCode p;
  for (int i = 0; i < pegs; ++i) {
    const int c = code[static_cast<std::size_t>(i)];
    if (c < 1 || c > MaxColors) continue;
    p.places |= static_cast<std::uint32_t>(c) << (4 * i);
    p.counts += std::uint64_t{1} << (5 * (c - 1));
  }
  return p;
}

inline Code Unpack(const PackedCode& p, int pegs) {
  Code code{};
  for (int i = 0; i < pegs; ++i) code[static_cast<std::size_t>(i)] = static_cast<int>((p.places >> (4 * i)) & 0xF);
  return code;
}

// Scores are bucketed as blacks * ScoreStride + reds.
inline constexpr int ScoreStride = MaxPegs + 1;
inline constexpr int ScoreBuckets = ScoreStride * ScoreStride;

inline int WinBucket(int pegs) { return pegs * ScoreStride; }

// The bucket of the guess's score against the secret. The secret must hold
// no empty position (an empty guess position then never counts as black).
inline int ScoreBucket(const PackedCode& guess, const PackedCode& secret, std::uint32_t placeMask) {
  constexpr std::uint64_t Lanes = 0x0084210842108421ULL;  // bit 0 of lanes 0..11
  constexpr std::uint64_t Guards = Lanes << 4;
  // Colour matches: the sum over colours of the smaller count.
  const std::uint64_t ge = (((guess.counts | Guards) - secret.counts) & Guards) >> 4;
  const std::uint64_t mask = (ge << 4) - ge;  // 0xF in the lanes where guess >= secret
  const std::uint64_t low = (secret.counts & mask) | (guess.counts & ~mask);
  const int matches = static_cast<int>(((low * Lanes) >> 55) & 0x1F);
  // Blacks: nibbles that agree.
  std::uint32_t x = guess.places ^ secret.places;
  x = (x | (x >> 1) | (x >> 2) | (x >> 3)) & 0x11111111u & placeMask;
  const int differ = std::popcount(x);
  const int pegs = std::popcount(placeMask);
  const int blacks = pegs - differ;
  return blacks * ScoreStride + (matches - blacks);
}

inline std::uint32_t PlaceMask(int pegs) {
  return pegs >= 8 ? 0x11111111u : (0x11111111u & ((1u << (4 * pegs)) - 1));
}

}  // namespace kelvorn::solver
