// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The combinations a solver reasons about: a board size, a combination as
// colour indexes, a scored row, and the scoring of one combination against
// another. Colour indexes run 1 to colors (palette order); 0 stands for an
// empty hole or a colour that is not in play, and matches nothing.

#include <array>
#include <cstdint>
#include <span>

#include "core/rules.h"
#include "core/solver/seeded_random.h"

namespace kelvorn::solver {

struct CodeSpace {
  int pegs = 4;
  int colors = 6;
  bool repeats = true;
  friend bool operator==(const CodeSpace&, const CodeSpace&) = default;
};

// Positions 0 to pegs - 1 are used; the rest stay 0.
using Code = std::array<int, MaxPegs>;

struct ScoredRow {
  Code guess{};
  int blacks = 0;
  int reds = 0;
};

// 4 to 8 pegs, 6 to 12 colours (any count, not only the even ones the menu
// offers), and without repeats at least as many colours as pegs.
bool IsValid(const CodeSpace& space);

// Number of combinations of the space: 12^8 = 429,981,696 at most. 0 for an
// invalid space.
std::uint64_t SpaceSize(const CodeSpace& space);

// The rules' scoring on colour indexes: blacks for right colour in the right
// place, reds for right colour elsewhere. Index 0 matches nothing.
Score ScoreCodes(int pegs, const Code& guess, const Code& secret);

// True when secret is a combination of the space (indexes 1..colors, no
// colour twice without repeats) and scores every row as it was scored.
bool Fits(const CodeSpace& space, std::span<const ScoredRow> rows, const Code& secret);

// Palette conversions for the window: a hole's colour to its index (0 for
// an empty hole or a colour not among the first `colors` of PegPalette),
// and back.
int ColorIndex(Color color, int colors);
Code CodeFromColors(std::span<const Color> holes, int colors);
Color ColorOfIndex(int index);
// A row of the board as the solver takes it: the holes' colours in position
// order and the row's score.
ScoredRow RowFromColors(std::span<const Color> holes, int colors, const Score& score);

// A uniformly drawn combination of a valid space, as the game's own draw
// would hold it: for the benchmark's secrets and the tests' games.
Code RandomCode(const CodeSpace& space, SeededRandom& random);

}  // namespace kelvorn::solver
