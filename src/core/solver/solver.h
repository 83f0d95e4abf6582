// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's entry points for the window: how many combinations still fit
// the scored rows, and the next guess to play. Both are exact and Qt-free;
// a suggestion repeats exactly under the same seed, and its work is bounded
// by a count of score evaluations, not by the clock, so it is the same on
// every machine.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/solver/code_space.h"

namespace kelvorn::solver {

// How a candidate is judged by the way it splits a sample of the fitting
// combinations, when there are too many to list.
enum class SplitMeasure {
  ExpectedSize,  // least expected number left after its score
  Entropy,       // most information
  MostParts,     // most different scores
};

struct SuggestOptions {
  // Score evaluations one suggestion may spend choosing among candidates.
  std::uint64_t evaluations = 6'000'000;
  // Up to this many fitting combinations they are listed and weighed with a
  // look-ahead; above it, this many samples stand in for them.
  std::uint64_t listLimit = 1500;
  // Candidates the look-ahead weighs one guess further.
  int lookaheadWidth = 20;
  SplitMeasure largeMeasure = SplitMeasure::Entropy;
  // Let the guess be any combination of the space, fitting or not, where
  // the space is small enough to weigh them all. A guess that cannot be
  // the answer sometimes splits better; the player's hint never uses one.
  // On the classic board this also plays the optimal table
  // (classic_strategy.h) while the rows are its own.
  bool probes = false;
};

// The number of combinations of the space that fit every row; 0 for an
// invalid space or rows that contradict each other. Throws
// std::invalid_argument for more than 16 distinct rows.
std::uint64_t CountConsistent(const CodeSpace& space, std::span<const ScoredRow> rows);

// The next guess: a combination that fits every row (unless
// options.probes), so the player may fill the row with it as it is.
// nullopt when nothing fits (or the space is invalid).
std::optional<Code> SuggestGuess(const CodeSpace& space, std::span<const ScoredRow> rows, std::uint64_t seed,
                                 const SuggestOptions& options = {});

// The guess the solver opens with on an empty board.
Code OpeningGuess(const CodeSpace& space);

// A whole game played by the solver against a known combination: the rows
// it scored, the last one winning unless maxRows ran out first.
struct PlayedGame {
  std::vector<ScoredRow> rows;
  bool won = false;
};
PlayedGame PlayGame(const CodeSpace& space, const Code& secret, std::uint64_t seed, int maxRows = RowCount,
                    const SuggestOptions& options = {});

}  // namespace kelvorn::solver
