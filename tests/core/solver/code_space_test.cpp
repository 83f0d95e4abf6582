// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/code_space.h"

#include <gtest/gtest.h>

#include "core/solver/packed_code.h"
#include "solver_test_support.h"

namespace kelvorn::solver {
namespace {

using test::RandomGuess;

// Checks the basic operations on combinations: scoring, packing, validity, counting, fitting
// against rows, and conversion between palette colours and indexes. The random tests run over
// these sizes and form a chain: ScoreCodes is held against the game's ScoreGuess, and the packed
// ScoreBucket against ScoreCodes. Their seeds are fixed, so a failure comes back on the next run.
// The remaining tests compare with values worked out by hand.
constexpr CodeSpace kSizes[] = {{4, 6, true}, {5, 8, false}, {6, 10, true}, {7, 12, false}, {8, 12, true},
                                {8, 8, false}};

// Places past the pegs keep a default Color, so a caller must pass on just the first pegs entries,
// or the unused ones would be scored too.
std::array<Color, MaxPegs> Colors(const Code& code, int pegs) {
  std::array<Color, MaxPegs> out{};
  for (int i = 0; i < pegs; ++i) out[static_cast<std::size_t>(i)] = ColorOfIndex(code[static_cast<std::size_t>(i)]);
  return out;
}

// The solver scores on indexes; the game scores on palette colours. They
// must never disagree, empty holes included.
TEST(CodeSpace, ScoringAgreesWithTheRulesOnPaletteColours) {
  SeededRandom random(11);
  for (const CodeSpace& space : kSizes) {
    for (int n = 0; n < 3000; ++n) {
      const Code secret = RandomCode(space, random);
      const Code guess = RandomGuess(space, random, true);
      const auto g = Colors(guess, space.pegs);
      const auto s = Colors(secret, space.pegs);
      const Score rules = ScoreGuess(std::span<const Color>(g).first(static_cast<std::size_t>(space.pegs)),
                                     std::span<const Color>(s).first(static_cast<std::size_t>(space.pegs)));
      // ASSERT stops at the first disagreement; EXPECT could report thousands of them.
      ASSERT_EQ(ScoreCodes(space.pegs, guess, secret), rules) << space.pegs << "x" << space.colors;
    }
  }
}

TEST(CodeSpace, PackedScoringAgreesWithPlainScoring) {
  SeededRandom random(12);
  for (const CodeSpace& space : kSizes) {
    // The mask depends on the peg count alone, so one per size is enough.
    const std::uint32_t mask = PlaceMask(space.pegs);
    for (int n = 0; n < 20000; ++n) {
      const Code secret = RandomCode(space, random);
      const Code guess = RandomGuess(space, random, n % 2 == 0);
      const Score s = ScoreCodes(space.pegs, guess, secret);
      // Both counts are folded into one number, blacks times ScoreStride plus reds. That number
      // identifies the score as long as the reds stay below ScoreStride.
      ASSERT_EQ(ScoreBucket(Pack(guess, space.pegs), Pack(secret, space.pegs), mask),
                s.Blacks * ScoreStride + s.Reds);
    }
  }
}

TEST(CodeSpace, PackingRoundTrips) {
  SeededRandom random(13);
  for (const CodeSpace& space : kSizes) {
    const Code code = RandomCode(space, random);
    EXPECT_EQ(Unpack(Pack(code, space.pegs), space.pegs), code);
  }
}

struct SizeCase {
  CodeSpace space;
  bool valid;
  std::uint64_t size;
};

TEST(CodeSpace, ValidSizesAndTheirCounts) {
  // With repeats the count is colours to the power of pegs: 6^4 = 1296. Without them it is a
  // falling product: 6*5*4*3 = 360, and 8 pegs from 8 colours give 8! = 40320. An invalid size
  // counts 0.
  const SizeCase cases[] = {
      {{4, 6, true}, true, 1296},
      {{4, 6, false}, true, 360},
      {{8, 12, true}, true, 429981696},
      {{8, 12, false}, true, 19958400},
      {{8, 8, false}, true, 40320},
      {{8, 6, false}, false, 0},  // fewer colours than pegs needs repeats
      {{8, 6, true}, true, 1679616},
      {{3, 6, true}, false, 0},
      {{9, 12, true}, false, 0},
      {{4, 5, true}, false, 0},
      {{4, 13, true}, false, 0},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(IsValid(c.space), c.valid) << c.space.pegs << "x" << c.space.colors << " " << c.space.repeats;
    EXPECT_EQ(SpaceSize(c.space), c.size) << c.space.pegs << "x" << c.space.colors << " " << c.space.repeats;
  }
}

TEST(CodeSpace, FitsOnlyCombinationsOfTheSpace) {
  const CodeSpace noRepeats{4, 6, false};
  // A score of 0 and 0 rules out colours 1 to 4. Thus 5 6 1 2 fails, while 5 6 6 5 fits once
  // repeats are allowed.
  const ScoredRow none[] = {{{1, 2, 3, 4}, 0, 0}};
  EXPECT_TRUE(Fits(noRepeats, {}, Code{5, 6, 1, 2}));
  EXPECT_FALSE(Fits(noRepeats, {}, Code{5, 5, 1, 2}));  // a colour twice
  EXPECT_FALSE(Fits(noRepeats, {}, Code{7, 6, 1, 2}));  // not in play
  EXPECT_FALSE(Fits(noRepeats, {}, Code{0, 6, 1, 2}));  // empty
  EXPECT_FALSE(Fits(noRepeats, none, Code{5, 6, 1, 2}));
  EXPECT_TRUE(Fits(CodeSpace{4, 6, true}, none, Code{5, 6, 6, 5}));
}

TEST(CodeSpace, PaletteColoursToIndexesAndBack) {
  EXPECT_EQ(ColorIndex(PegPalette[1], 6), 1);
  EXPECT_EQ(ColorIndex(PegPalette[12], 12), 12);
  // Index 0 stands both for an empty hole and for a colour outside the first N of the palette.
  EXPECT_EQ(ColorIndex(PegPalette[12], 10), 0);  // black is not in play with 10 colours
  EXPECT_EQ(ColorIndex(EmptyHoleColor, 12), 0);
  const Color holes[] = {PegPalette[3], EmptyHoleColor, PegPalette[8], PegPalette[1]};
  // The empty hole becomes a 0 in its own place, so the pegs after it do not move up.
  EXPECT_EQ(CodeFromColors(holes, 8), (Code{3, 0, 8, 1}));
  const ScoredRow row = RowFromColors(holes, 8, Score{1, 2});
  EXPECT_EQ(row.guess, (Code{3, 0, 8, 1}));
  EXPECT_EQ(row.blacks, 1);
  EXPECT_EQ(row.reds, 2);
  // Starts at 1 because 0 is no colour and has no palette entry to return to.
  for (int i = 1; i <= MaxColors; ++i) EXPECT_EQ(ColorIndex(ColorOfIndex(i), MaxColors), i);
}

}  // namespace
}  // namespace kelvorn::solver
