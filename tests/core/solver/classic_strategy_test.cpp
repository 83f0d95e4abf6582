// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/classic_strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/solver/solver.h"
#include "solver_test_support.h"

namespace kelvorn::solver {
namespace {

PlayedGame PlayComputer(const Code& secret) {
  SuggestOptions computer;
  computer.probes = true;
  return PlayGame(ClassicSpace, secret, 1, RowCount, computer);
}

// The computer finishing a classic game plays the table: over every
// combination it takes 5,626 rows in all (4.3410 a game), and none takes
// more than five.
TEST(ClassicStrategy, EveryCombinationWithinFiveRowsAndLeastTotal) {
  int total = 0;
  int worst = 0;
  std::array<int, 6> games{};
  for (const Code& secret : test::AllCodes(ClassicSpace)) {
    const PlayedGame game = PlayComputer(secret);
    ASSERT_TRUE(game.won);
    ASSERT_EQ(game.rows.back().guess, secret);
    const int rows = static_cast<int>(game.rows.size());
    total += rows;
    worst = std::max(worst, rows);
    ++games[static_cast<std::size_t>(std::min(rows, 5))];
  }
  EXPECT_EQ(total, 5626);
  EXPECT_EQ(worst, 5);
  EXPECT_EQ(TheClassicTable().total, total);
  EXPECT_EQ(TheClassicTable().worst, worst);
  EXPECT_EQ(games[1], 1);  // only the opening itself
}

// Once a row is not the table's own (a player's row, another board), the
// table has nothing to say, and the solver's own play takes over.
TEST(ClassicStrategy, OnlyForItsOwnRowsOnItsBoard) {
  const std::optional<Code> opening = ClassicStrategyGuess(ClassicSpace, {});
  ASSERT_TRUE(opening);
  EXPECT_EQ(*opening, (Code{1, 1, 2, 3}));
  EXPECT_FALSE(ClassicStrategyGuess({4, 6, false}, {}));
  EXPECT_FALSE(ClassicStrategyGuess({5, 8, true}, {}));
  const ScoredRow players[] = {{{1, 2, 3, 4}, 0, 1}};
  EXPECT_FALSE(ClassicStrategyGuess(ClassicSpace, players));
  const ScoredRow won[] = {{{1, 1, 2, 3}, 4, 0}};
  EXPECT_FALSE(ClassicStrategyGuess(ClassicSpace, won));
  const ScoredRow impossible[] = {{{1, 1, 2, 3}, 3, 1}};
  EXPECT_FALSE(ClassicStrategyGuess(ClassicSpace, impossible));
  // After a player's own row the computer still finds the combination.
  SuggestOptions computer;
  computer.probes = true;
  const Code secret{6, 5, 4, 4};
  std::vector<ScoredRow> rows{test::ScoredAgainst(ClassicSpace, {1, 2, 3, 4}, secret)};
  for (int r = 0; r < 8 && rows.back().blacks != 4; ++r) {
    const std::optional<Code> g = SuggestGuess(ClassicSpace, rows, 3, computer);
    ASSERT_TRUE(g);
    rows.push_back(test::ScoredAgainst(ClassicSpace, *g, secret));
  }
  EXPECT_EQ(rows.back().blacks, 4);
}

}  // namespace
}  // namespace kelvorn::solver
