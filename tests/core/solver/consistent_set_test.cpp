// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/consistent_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/solver/solver.h"
#include "solver_test_support.h"

namespace kelvorn::solver {
namespace {

using test::AllCodes;
using test::RandomGuess;
using test::ScoredAgainst;

// Checks ConsistentSet, the combinations that agree with a list of scored rows, against answers
// found without its search. On small boards each combination is put to Fits, and count and listing
// must match; on the 8 by 12 board, which is too large for that, random draws estimate the count.
// Further tests cover an empty row list, contradictory rows, a repeated row, the row limit and
// seeded sampling. Fixed seeds make each run use the same rows.
std::string Name(const CodeSpace& s) {
  return std::to_string(s.pegs) + "x" + std::to_string(s.colors) + (s.repeats ? " repeats" : " no repeats");
}

// Rows scored against a hidden combination, as a game makes them; some
// guesses hold empty holes or, without repeats, a colour twice.
std::vector<ScoredRow> SomeRows(const CodeSpace& space, int count, SeededRandom& random) {
  // This combination fits all the rows made from it, so the resulting set is never empty. The
  // late-game test relies on that when it asserts a count above 0.
  const Code secret = RandomCode(space, random);
  std::vector<ScoredRow> rows;
  // The flag for the unusual guesses is set at i = 2, 5 and so on, so a list of one or two rows
  // has none.
  for (int i = 0; i < count; ++i)
    rows.push_back(ScoredAgainst(space, RandomGuess(space, random, i % 3 == 2), secret));
  return rows;
}

// Any rows at all, scored against nothing: mostly sets that are empty or
// nearly so.
std::vector<ScoredRow> ArbitraryRows(const CodeSpace& space, int count, SeededRandom& random) {
  std::vector<ScoredRow> rows;
  for (int i = 0; i < count; ++i) {
    ScoredRow row{RandomGuess(space, random, false), 0, 0};
    // Blacks run from 0 to the peg count and reds from 0 to what is left, so their sum never
    // exceeds the pegs. Impossible scores can still come up: with 4 pegs, 3 blacks and 1 red may
    // be drawn.
    row.blacks = static_cast<int>(random.Below(static_cast<std::uint64_t>(space.pegs) + 1));
    row.reds = static_cast<int>(random.Below(static_cast<std::uint64_t>(space.pegs - row.blacks) + 1));
    rows.push_back(row);
  }
  return rows;
}

class BruteForce : public ::testing::TestWithParam<CodeSpace> {};

// The search's set is exactly the combinations that a brute force finds
// fitting: the count, and the listing through the ranks.
TEST_P(BruteForce, CountAndListingMatchEveryCombinationTested) {
  const CodeSpace space = GetParam();
  const std::vector<Code> every = AllCodes(space);
  // Each size gets its own repeatable seed. Doubling the colours leaves room for the repeats flag:
  // 4 by 6 gives 413 with repeats and 412 without.
  SeededRandom random(static_cast<std::uint64_t>(space.pegs * 100 + space.colors * 2 + space.repeats));
  for (int trial = 0; trial < 16; ++trial) {
    // Cycles through one to five rows. Trials 3, 7, 11 and 15 take arbitrary rows instead.
    const int rowCount = 1 + trial % 5;
    const std::vector<ScoredRow> rows =
        trial % 4 == 3 ? ArbitraryRows(space, 1 + trial % 2, random) : SomeRows(space, rowCount, random);
    std::vector<Code> expected;
    for (const Code& c : every)
      if (Fits(space, rows, c)) expected.push_back(c);
    const ConsistentSet set(space, rows);
    // Checked before the listing, which is then asked for exactly this many combinations.
    ASSERT_EQ(set.Count(), expected.size()) << Name(space) << " trial " << trial;
    std::vector<Code> listed = set.All(expected.size());
    // The set lists in its own order, so the listing is sorted first. The expected list is not
    // sorted, so this relies on AllCodes giving ascending order.
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(listed, expected) << Name(space) << " trial " << trial;
  }
}

// GoogleTest does not accept spaces in a test name, so Name() cannot be used here; this yields
// names such as "4x6Repeats".
INSTANTIATE_TEST_SUITE_P(SmallSizes, BruteForce,
                         ::testing::Values(CodeSpace{4, 6, true}, CodeSpace{4, 6, false}, CodeSpace{5, 8, true},
                                           CodeSpace{5, 8, false}, CodeSpace{6, 6, true}, CodeSpace{6, 7, false}),
                         [](const auto& info) {
                           return std::to_string(info.param.pegs) + "x" + std::to_string(info.param.colors) +
                                  (info.param.repeats ? "Repeats" : "NoRepeats");
                         });

// At 8 pegs and 12 colours nothing can be listed: uniform random
// combinations of the space must fit in the proportion the count says,
// and every combination the set hands out must fit.
TEST(ConsistentSet, LargestBoardCountAgreesWithSampling) {
  SeededRandom random(812);
  for (const bool repeats : {true, false}) {
    const CodeSpace space{8, 12, repeats};
    for (int rowCount = 1; rowCount <= 2; ++rowCount) {
      for (int trial = 0; trial < 2; ++trial) {
        const std::vector<ScoredRow> rows = SomeRows(space, rowCount, random);
        const ConsistentSet set(space, rows);
        // The count as a share of the space, which is the chance that one uniform draw fits.
        const double p = static_cast<double>(set.Count()) / static_cast<double>(SpaceSize(space));
        constexpr int draws = 200000;
        int hits = 0;
        for (int i = 0; i < draws; ++i) hits += Fits(space, rows, RandomCode(space, random)) ? 1 : 0;
        // Five standard deviations of the binomial, plus one draw.
        const double sigma = std::sqrt(draws * p * (1 - p));
        // With p = 0.1, 20000 hits are expected and sigma is about 134, so roughly 672 either way
        // is allowed. The extra 1 keeps the tolerance above zero when p is 0 or 1 and sigma
        // vanishes.
        EXPECT_NEAR(hits, draws * p, 5 * sigma + 1) << Name(space) << " rows " << rowCount << " count " << set.Count();
        // The hit rate tests the count alone; this tests the combinations that the set itself
        // hands out.
        for (const Code& c : set.Sample(500, random)) ASSERT_TRUE(Fits(space, rows, c)) << Name(space);
      }
    }
  }
}

// Later in a game the set is small enough to list but the space is not: the
// listing holds distinct fitting combinations, as many as the count.
TEST(ConsistentSet, LargestBoardLateInAGameListsDistinctFittingCombinations) {
  SeededRandom random(8120);
  for (const bool repeats : {true, false}) {
    const CodeSpace space{8, 12, repeats};
    const std::vector<ScoredRow> rows = SomeRows(space, 6, random);
    const ConsistentSet set(space, rows);
    ASSERT_GT(set.Count(), 0u);
    // Asserted before All, so that a wrong, huge count ends the test instead of filling memory.
    ASSERT_LE(set.Count(), 200000u) << "six rows leave a set small enough to list";
    const std::vector<Code> all = set.All(set.Count());
    ASSERT_EQ(all.size(), set.Count());
    // A std::set drops duplicates, so equal sizes mean that no combination was listed twice.
    EXPECT_EQ(std::set<Code>(all.begin(), all.end()).size(), all.size());
    for (const Code& c : all) ASSERT_TRUE(Fits(space, rows, c));
    // Ranks start at 0 and follow the order of the listing, so the last rank is the count minus
    // one.
    EXPECT_EQ(set.At(set.Count() - 1), all.back());
  }
}

TEST(ConsistentSet, NoRowsIsTheWholeSpace) {
  // Without rows nothing is ruled out, so the search must arrive at the same number as the
  // formula, 429981696 for 8 by 12 with repeats.
  for (const CodeSpace& space : {CodeSpace{4, 6, true}, CodeSpace{8, 12, true}, CodeSpace{8, 12, false},
                                 CodeSpace{8, 6, true}, CodeSpace{7, 10, false}})
    EXPECT_EQ(CountConsistent(space, {}), SpaceSize(space)) << Name(space);
}

struct EmptyCase {
  const char* name;
  CodeSpace space;
  std::vector<ScoredRow> rows;
};

TEST(ConsistentSet, ContradictionsAndInvalidSpacesLeaveNothing) {
  // Some rows clash only when combined. In "rows that exclude each other", the first rules out
  // colour 1 and the third 2 to 5; only 6 is left, so 1 2 3 4 cannot score its black. Three blacks
  // and one red fail alone: the last peg has no other place to go.
  const EmptyCase cases[] = {
      {"same guess scored two ways", {4, 6, true}, {{{1, 1, 2, 2}, 1, 0}, {{1, 1, 2, 2}, 0, 1}}},
      {"all but one black and one red", {4, 6, true}, {{{1, 2, 3, 4}, 3, 1}}},
      {"more pegs than the row has", {4, 6, true}, {{{1, 2, 3, 4}, 3, 2}}},
      {"negative count", {4, 6, true}, {{{1, 2, 3, 4}, -1, 0}}},
      {"rows that exclude each other", {4, 6, true}, {{{1, 1, 1, 1}, 0, 0}, {{1, 2, 3, 4}, 1, 0}, {{2, 3, 4, 5}, 0, 0}}},
      {"blacks on empty holes", {5, 8, true}, {{{1, 0, 0, 0, 0}, 2, 0}}},
      {"a repeat without repeats", {4, 6, false}, {{{1, 1, 2, 3}, 2, 0}, {{1, 4, 5, 6}, 0, 0}, {{2, 3, 4, 5}, 0, 0}}},
      {"pegs above colours without repeats", {8, 6, false}, {}},
      {"too few pegs", {3, 6, true}, {}},
  };
  for (const EmptyCase& c : cases) {
    // A contradiction is an ordinary result, a count of 0, and not an exception; the solver
    // answers it with no guess.
    EXPECT_EQ(CountConsistent(c.space, c.rows), 0u) << c.name;
    EXPECT_EQ(SuggestGuess(c.space, c.rows, 1), std::nullopt) << c.name;
    EXPECT_TRUE(ConsistentSet(c.space, c.rows).All(10).empty()) << c.name;
  }
}

TEST(ConsistentSet, ARepeatedRowCountsOnce) {
  const CodeSpace space{4, 6, true};
  const ScoredRow once[] = {{{1, 1, 2, 2}, 1, 1}};
  const ScoredRow twice[] = {{{1, 1, 2, 2}, 1, 1}, {{1, 1, 2, 2}, 1, 1}};
  EXPECT_EQ(CountConsistent(space, twice), CountConsistent(space, once));
}

TEST(ConsistentSet, MoreDistinctRowsThanItTakesIsAnError) {
  const CodeSpace space{8, 12, true};
  std::vector<ScoredRow> rows;
  SeededRandom random(3);
  while (static_cast<int>(rows.size()) <= ConsistentSet::MaxRows) rows.push_back({RandomCode(space, random), 0, 0});
  // The loop ends with MaxRows + 1 rows. Taking one off leaves exactly MaxRows, which must still
  // be accepted, so the limit is inclusive.
  EXPECT_THROW(ConsistentSet(space, rows), std::invalid_argument);
  rows.pop_back();
  EXPECT_NO_THROW(ConsistentSet(space, rows));
}

TEST(ConsistentSet, SampleIsDistinctAndRepeatsUnderItsSeed) {
  const CodeSpace space{8, 12, true};
  const ScoredRow rows[] = {{{1, 1, 2, 2, 3, 3, 4, 4}, 1, 2}};
  const ConsistentSet set(space, rows);
  // Sampling advances its generator, so the repeat needs a second one with the same seed; using
  // the first again would continue its stream.
  SeededRandom a(5), b(5);
  const std::vector<Code> first = set.Sample(300, a);
  EXPECT_EQ(first, set.Sample(300, b));
  EXPECT_EQ(std::set<Code>(first.begin(), first.end()).size(), 300u);
  // A sample as large as the set is the set.
  const ScoredRow narrow[] = {{{1, 2, 3, 4}, 4, 0}};
  SeededRandom c(1);
  // Four blacks leave one combination. Asking for 10 must return just that one, without duplicates
  // to fill up the number.
  EXPECT_EQ(ConsistentSet({4, 6, true}, narrow).Sample(10, c), (std::vector<Code>{{1, 2, 3, 4}}));
}

}  // namespace
}  // namespace kelvorn::solver
