// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/contradiction.h"

#include <gtest/gtest.h>

namespace kelvorn::modes {
namespace {

using solver::Code;
using solver::CodeSpace;
using solver::ScoredRow;

// The expected value names the first row that cannot be right, counted from 0, and the earlier
// rows it clashes with. An empty list means the row is impossible by itself, as 3 and 1 on four
// pegs; nullopt means that some combination fits all rows.
struct Case {
  const char* what;
  CodeSpace space;
  std::vector<ScoredRow> rows;
  std::optional<Contradiction> expected;
};

TEST(Contradiction, WhichRowCannotBeRight) {
  const CodeSpace classic{4, 6, true};
  // In the fourth-row case, row 0 rules out colour 1 and row 2 rules out colour 6, so 1,6,6,6
  // cannot score a peg; row 1 plays no part and is not listed. The third-row case has no clash,
  // since 6,2,6,6 fits all its scores. Without repeats, ruling out 1 to 4 of eight colours forces
  // 5 to 8, which must score 4 in total, not 3.
  const Case cases[] = {
      {"no rows", classic, {}, std::nullopt},
      {"honest scores", classic, {{{1, 1, 2, 2}, 1, 1}, {{3, 4, 1, 1}, 2, 2}, {{3, 1, 1, 4}, 2, 2}}, std::nullopt},
      {"a score no row can have", classic, {{{1, 1, 2, 2}, 0, 1}, {{1, 2, 3, 4}, 3, 1}}, Contradiction{1, {}}},
      {"more keys than the colours allow", classic, {{{1, 1, 1, 1}, 0, 2}}, Contradiction{0, {}}},
      {"one colour left, honestly", classic, {{{1, 1, 2, 2}, 0, 0}, {{1, 3, 4, 5}, 1, 0}, {{6, 6, 6, 6}, 0, 0}},
       std::nullopt},
      {"every colour ruled out", classic, {{{1, 1, 2, 2}, 0, 0}, {{3, 4, 5, 6}, 0, 0}}, Contradiction{1, {0}}},
      {"the third row against the first only",
       classic,
       {{{1, 1, 1, 1}, 0, 0}, {{2, 3, 4, 5}, 0, 1}, {{1, 2, 3, 4}, 1, 0}},
       std::nullopt},
      {"the fourth row against the first only",
       classic,
       {{{1, 1, 1, 1}, 0, 0}, {{2, 3, 4, 5}, 1, 0}, {{6, 6, 6, 6}, 0, 0}, {{1, 6, 6, 6}, 1, 0}},
       Contradiction{3, {0, 2}}},
      {"all four colours found, then a fifth",
       classic,
       {{{1, 2, 3, 4}, 0, 4}, {{5, 5, 5, 5}, 1, 0}},
       Contradiction{1, {0}}},
      {"a win, then a row that disagrees", classic, {{{1, 2, 3, 4}, 4, 0}, {{1, 2, 3, 5}, 2, 0}},
       Contradiction{1, {0}}},
      {"no repeats: a colour twice", CodeSpace{4, 6, false}, {{{1, 1, 2, 3}, 2, 0}}, std::nullopt},
      {"no repeats: four colours out, four in", CodeSpace{4, 8, false}, {{{1, 2, 3, 4}, 0, 0}, {{5, 6, 7, 8}, 0, 3}},
       Contradiction{1, {0}}},
      {"no repeats: two colours left for four pegs", CodeSpace{4, 6, false}, {{{3, 4, 5, 6}, 0, 0}},
       Contradiction{0, {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindContradiction(c.space, c.rows), c.expected) << c.what;
}

}  // namespace
}  // namespace kelvorn::modes
