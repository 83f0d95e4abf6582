// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's play on the classic board (4 pegs, 6 colours, repeats):
// a strategy with the least total number of rows over all 1,296
// combinations, every game within five rows, found by an exact search
// (tools/optimal_strategy.cpp) and shipped as a table.

#include <optional>
#include <span>

#include "core/solver/code_space.h"

namespace kelvorn::solver {

// The strategy tree in preorder: a node's guess as four digits 1 to 6, then
// its children by ascending score (blacks, then reds). A child that leaves
// one or two combinations is not written: its guess is the first of them,
// counting a combination's position 1 as its least significant digit.
struct ClassicTable {
  int total;  // rows over all 1,296 combinations
  int worst;  // rows of the longest game
  const char* preorder;
};
const ClassicTable& TheClassicTable();

inline constexpr CodeSpace ClassicSpace{4, 6, true};

// The table's next guess after rows, when every row so far is the table's
// own guess; nullopt on another board, after a row the table would not
// have played, or once the rows leave nothing (or have won).
std::optional<Code> ClassicStrategyGuess(const CodeSpace& space, std::span<const ScoredRow> rows);

}  // namespace kelvorn::solver
