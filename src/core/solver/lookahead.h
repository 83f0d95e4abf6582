// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of a guess when the fitting combinations can all be listed:
// every candidate is weighed by the split it makes, then the best of them
// by a look-ahead of one more guess, under a bound on how many more rows
// the game may take. The bound is the smallest that the look-ahead can
// prove (exactly up to three rows ahead), so the worst case comes first and
// the average second.

#include <cstdint>
#include <span>

#include "core/solver/packed_code.h"

namespace kelvorn::solver {

struct LookaheadInput {
  int pegs = 4;
  std::span<const PackedCode> fitting;  // the combinations that still fit
  std::span<const PackedCode> probes;   // further guesses allowed; may be empty
  int rowsLeft = RowCount;              // guesses the game still has, this one included
  std::uint64_t evaluations = 0;        // score evaluations to spend
  int lookaheadWidth = 20;              // candidates weighed by the look-ahead
};

struct LookaheadChoice {
  PackedCode guess;
  bool fits = true;  // the guess is one of the fitting combinations
  int rowsBound = 0;  // rows within which every combination is found (0: no proof)
};

LookaheadChoice ChooseByLookahead(const LookaheadInput& input);

// The estimated number of guesses, summed over the combinations of a set of
// n, that it takes to find each of them: exact for n <= 2.
double EstimatedCost(std::size_t n, int pegs);

}  // namespace kelvorn::solver
