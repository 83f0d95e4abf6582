// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seeded combinations and brute force for the solver's tests.

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/solver/code_space.h"
#include "core/solver/seeded_random.h"

namespace kelvorn::solver {
// Test names and failures show a board as "8x12 repeats".
inline void PrintTo(const CodeSpace& s, std::ostream* os) {
  *os << s.pegs << "x" << s.colors << (s.repeats ? " repeats" : " no repeats");
}
}  // namespace kelvorn::solver

namespace kelvorn::solver::test {

// A guess as a player may score it: any colours in play, repeated or not,
// now and then an empty hole.
inline Code RandomGuess(const CodeSpace& space, SeededRandom& random, bool allowEmpty) {
  Code code{};
  for (int i = 0; i < space.pegs; ++i)
    code[static_cast<std::size_t>(i)] =
        static_cast<int>(random.Below(static_cast<std::uint64_t>(space.colors) + (allowEmpty ? 1 : 0))) +
        (allowEmpty ? 0 : 1);
  return code;
}

inline ScoredRow ScoredAgainst(const CodeSpace& space, const Code& guess, const Code& secret) {
  const Score s = ScoreCodes(space.pegs, guess, secret);
  return {guess, s.Blacks, s.Reds};
}

// Every combination of the space, in lexicographic order.
inline std::vector<Code> AllCodes(const CodeSpace& space) {
  std::vector<Code> out;
  Code code{};
  for (int i = 0; i < space.pegs; ++i) code[static_cast<std::size_t>(i)] = 1;
  while (true) {
    bool distinct = true;
    for (int i = 0; i < space.pegs && distinct; ++i)
      for (int j = 0; j < i; ++j)
        if (code[static_cast<std::size_t>(i)] == code[static_cast<std::size_t>(j)]) distinct = false;
    if (space.repeats || distinct) out.push_back(code);
    int i = space.pegs - 1;
    while (i >= 0 && code[static_cast<std::size_t>(i)] == space.colors) code[static_cast<std::size_t>(i--)] = 1;
    if (i < 0) break;
    ++code[static_cast<std::size_t>(i)];
  }
  return out;
}

}  // namespace kelvorn::solver::test
