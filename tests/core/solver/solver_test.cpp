// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/solver.h"

#include <gtest/gtest.h>

#include "core/solver/seeded_random.h"
#include "solver_test_support.h"

namespace kelvorn::solver {
namespace {

std::string Name(const CodeSpace& s) {
  return std::to_string(s.pegs) + "x" + std::to_string(s.colors) + (s.repeats ? " repeats" : " no repeats");
}

struct GamesCase {
  CodeSpace space;
  int games;
};

void PrintTo(const GamesCase& c, std::ostream* os) {
  PrintTo(c.space, os);
  *os << ", " << c.games << " games";
}

class SolverGames : public ::testing::TestWithParam<GamesCase> {};

// Seeded random games: every guess the solver makes fits all the rows
// scored before it, and every game is won within the twelve rows.
TEST_P(SolverGames, EverySuggestionFitsAndEveryGameIsWon) {
  const auto [space, games] = GetParam();
  SeededRandom random(static_cast<std::uint64_t>(space.pegs * 31 + space.colors + (space.repeats ? 7 : 0)));
  for (int g = 0; g < games; ++g) {
    const Code secret = RandomCode(space, random);
    const PlayedGame game = PlayGame(space, secret, random.Next());
    ASSERT_TRUE(game.won) << Name(space) << " game " << g;
    ASSERT_LE(game.rows.size(), static_cast<std::size_t>(RowCount));
    EXPECT_EQ(game.rows.back().guess, secret);
    for (std::size_t r = 0; r < game.rows.size(); ++r) {
      const std::span<const ScoredRow> before(game.rows.data(), r);
      ASSERT_TRUE(Fits(space, before, game.rows[r].guess)) << Name(space) << " game " << g << " row " << r + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SolverGames,
    ::testing::Values(GamesCase{{4, 6, true}, 40}, GamesCase{{4, 6, false}, 20}, GamesCase{{5, 8, true}, 20},
                      GamesCase{{6, 10, false}, 10}, GamesCase{{7, 12, true}, 6}, GamesCase{{8, 6, true}, 6},
                      GamesCase{{8, 12, true}, 8}, GamesCase{{8, 12, false}, 8}),
    [](const auto& info) {
      const CodeSpace& s = info.param.space;
      return std::to_string(s.pegs) + "x" + std::to_string(s.colors) + (s.repeats ? "Repeats" : "NoRepeats");
    });

// A suggestion from the middle of a game where the player made the
// guesses: odd ones, with empty holes and, without repeats, repeated
// colours. It still fits them all.
TEST(Solver, SuggestionFitsRowsThePlayerGuessed) {
  for (const bool repeats : {true, false}) {
    const CodeSpace space{8, 12, repeats};
    const Code secret = repeats ? Code{5, 5, 1, 12, 9, 9, 9, 2} : Code{5, 4, 1, 12, 9, 3, 7, 2};
    std::vector<ScoredRow> rows;
    for (const Code& guess : {Code{1, 1, 1, 1, 2, 2, 2, 2}, Code{0, 0, 3, 3, 4, 4, 0, 0}, Code{9, 10, 11, 12, 5, 6, 7, 8}}) {
      const Score s = ScoreCodes(space.pegs, guess, secret);
      rows.push_back({guess, s.Blacks, s.Reds});
      const std::optional<Code> next = SuggestGuess(space, rows, 42);
      ASSERT_TRUE(next.has_value()) << Name(space);
      EXPECT_TRUE(Fits(space, rows, *next)) << Name(space) << " after " << rows.size() << " rows";
    }
  }
}

TEST(Solver, OpeningIsACombinationOfTheSpace) {
  for (const CodeSpace& space : {CodeSpace{4, 6, true}, CodeSpace{8, 12, false}, CodeSpace{8, 8, false},
                                 CodeSpace{8, 6, true}, CodeSpace{5, 10, true}}) {
    const std::optional<Code> first = SuggestGuess(space, {}, 1);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(Fits(space, {}, *first)) << Name(space);
  }
}

// The opening is the shape whose score leaves the fewest combinations
// expected; checked by hand against the classic board, where 1123 leaves
// 185 expected against 188 for 1234 and more for the other shapes.
TEST(Solver, OpeningLeavesTheFewestExpected) {
  EXPECT_EQ(OpeningGuess({4, 6, true}), (Code{1, 1, 2, 3}));
  EXPECT_EQ(OpeningGuess({4, 12, true}), (Code{1, 2, 3, 4}));
  EXPECT_EQ(OpeningGuess({8, 12, true}), (Code{1, 1, 2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(OpeningGuess({8, 12, false}), (Code{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(OpeningGuess({8, 6, false}), Code{});  // no such board
}

// The computer finishing a game may play a guess that cannot be the
// answer where that splits better; every game is still won.
TEST(Solver, ProbingGamesAreWonToo) {
  SuggestOptions probing;
  probing.probes = true;
  for (const CodeSpace& space : {CodeSpace{4, 6, true}, CodeSpace{5, 8, true}}) {
    SeededRandom random(static_cast<std::uint64_t>(space.colors));
    for (int g = 0; g < 10; ++g) {
      const Code secret = RandomCode(space, random);
      const PlayedGame game = PlayGame(space, secret, random.Next(), RowCount, probing);
      EXPECT_TRUE(game.won) << Name(space);
      EXPECT_LE(game.rows.size(), space.pegs == 4 ? 5u : 8u) << Name(space);
    }
  }
}

TEST(Solver, TheLastFittingCombinationIsSuggested) {
  const CodeSpace space{4, 6, true};
  const Code secret{3, 1, 4, 1};
  const ScoredRow rows[] = {{{1, 1, 2, 2}, 1, 1}, {{3, 4, 1, 1}, 2, 2}, {{3, 1, 1, 4}, 2, 2}};
  ASSERT_EQ(CountConsistent(space, rows), 1u);
  EXPECT_EQ(SuggestGuess(space, rows, 9), secret);
}

TEST(Solver, SameSeedSameGameOtherSeedStillWins) {
  const CodeSpace space{8, 12, true};
  const Code secret{7, 7, 2, 11, 4, 4, 12, 1};
  const PlayedGame a = PlayGame(space, secret, 77);
  const PlayedGame b = PlayGame(space, secret, 77);
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t i = 0; i < a.rows.size(); ++i) EXPECT_EQ(a.rows[i].guess, b.rows[i].guess);
  EXPECT_TRUE(PlayGame(space, secret, 78).won);
}

TEST(Solver, GameStopsAtItsRowLimit) {
  const CodeSpace space{8, 12, true};
  const PlayedGame game = PlayGame(space, Code{1, 2, 3, 4, 5, 6, 7, 8}, 1, 2);
  EXPECT_FALSE(game.won);
  EXPECT_EQ(game.rows.size(), 2u);
}

}  // namespace
}  // namespace kelvorn::solver
