// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/code_space.h"

#include <algorithm>

namespace kelvorn::solver {

// Defines which boards are valid, scores one combination against another and converts between
// palette colours and colour indexes. Scoring and Fits share the convention that index 0 matches
// nothing, so incomplete guesses can be scored like full ones. The other space functions build on
// the limits checked here.
bool IsValid(const CodeSpace& space) {
  if (space.pegs < 4 || space.pegs > MaxPegs) return false;
  if (space.colors < 6 || space.colors > MaxColors) return false;
  return space.repeats || space.colors >= space.pegs;
}

// Without repeats each position has one colour fewer to choose from: 4 pegs and 6 colours give 6 *
// 5 * 4 * 3 = 360 instead of 1296.
std::uint64_t SpaceSize(const CodeSpace& space) {
  if (!IsValid(space)) return 0;
  std::uint64_t n = 1;
  for (int i = 0; i < space.pegs; ++i)
    n *= static_cast<std::uint64_t>(space.repeats ? space.colors : space.colors - i);
  return n;
}

// Exact matches are taken out first, so a peg never counts twice; the rest are compared by colour
// totals. Guess 1 1 2 2 against secret 1 2 1 3 scores 1 black, then min(1, 1) + min(2, 1) = 2
// reds.
Score ScoreCodes(int pegs, const Code& guess, const Code& secret) {
  std::array<int, MaxColors + 1> inGuess{};
  std::array<int, MaxColors + 1> inSecret{};
  Score score;
  for (int i = 0; i < pegs; ++i) {
    const int g = guess[static_cast<std::size_t>(i)];
    const int s = secret[static_cast<std::size_t>(i)];
    const bool gIn = g >= 1 && g <= MaxColors;
    if (gIn && g == s) {
      ++score.Blacks;
      continue;
    }
    if (gIn) ++inGuess[static_cast<std::size_t>(g)];
    if (s >= 1 && s <= MaxColors) ++inSecret[static_cast<std::size_t>(s)];
  }
  for (int c = 1; c <= MaxColors; ++c)
    score.Reds += std::min(inGuess[static_cast<std::size_t>(c)], inSecret[static_cast<std::size_t>(c)]);
  return score;
}

bool Fits(const CodeSpace& space, std::span<const ScoredRow> rows, const Code& secret) {
  if (!IsValid(space)) return false;
  // Bit c is set once colour c has been seen in secret.
  unsigned used = 0;
  for (int i = 0; i < space.pegs; ++i) {
    const int c = secret[static_cast<std::size_t>(i)];
    if (c < 1 || c > space.colors) return false;
    if (!space.repeats && (used & (1u << c))) return false;
    used |= 1u << c;
  }
  for (const ScoredRow& row : rows) {
    Code guess = row.guess;
    for (int& c : guess)
      if (c < 1 || c > space.colors) c = 0;
    const Score s = ScoreCodes(space.pegs, guess, secret);
    if (s.Blacks != row.blacks || s.Reds != row.reds) return false;
  }
  return true;
}

int ColorIndex(Color color, int colors) {
  // Starts at 1 because palette slot 0 is not a playable colour index.
  for (int i = 1; i <= colors && i <= MaxColors; ++i)
    if (PegPalette[static_cast<std::size_t>(i)] == color) return i;
  return 0;
}

Code CodeFromColors(std::span<const Color> holes, int colors) {
  Code code{};
  for (std::size_t i = 0; i < holes.size() && i < code.size(); ++i) code[i] = ColorIndex(holes[i], colors);
  return code;
}

ScoredRow RowFromColors(std::span<const Color> holes, int colors, const Score& score) {
  return {CodeFromColors(holes, colors), score.Blacks, score.Reds};
}

Color ColorOfIndex(int index) {
  if (index < 1 || index > MaxColors) return EmptyHoleColor;
  return PegPalette[static_cast<std::size_t>(index)];
}

// Colours already used are drawn again. The space must be valid: without repeats, fewer colours
// than pegs would leave the inner loop with nothing to accept.
Code RandomCode(const CodeSpace& space, SeededRandom& random) {
  Code code{};
  unsigned used = 0;
  for (int i = 0; i < space.pegs; ++i) {
    int c;
    do {
      c = 1 + static_cast<int>(random.Below(static_cast<std::uint64_t>(space.colors)));
    } while (!space.repeats && (used & (1u << c)));
    used |= 1u << c;
    code[static_cast<std::size_t>(i)] = c;
  }
  return code;
}

}  // namespace kelvorn::solver
