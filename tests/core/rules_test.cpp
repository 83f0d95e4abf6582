// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "core/rules.h"
#include "kit/fixed_random.h"

namespace kelvorn {
namespace {

// Checks the rules of the game: scoring a guess, drawing the secret, when duplicates are forced
// and which board sizes are legal. The random source is passed in, so FixedRandom can feed a
// scripted list of draws and record how it was asked, while ClockRandom serves the tests that
// check only properties of the result. A GameState keeps the secret both as palette indexes and as
// colours, in rows that count from 1. These short names stand for palette entries and keep the
// tables readable.
constexpr Color Aqua = PegPalette[1], Red = PegPalette[2], Lime = PegPalette[3], Yellow = PegPalette[4],
                Blue = PegPalette[5];

using test::FixedRandom;

struct ScoreCase {
  const char* name;
  std::vector<Color> secret;
  std::vector<Color> guess;
  // Blacks first, then reds: right colour in the right place, and right colour in another place.
  Score expected;
};
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }


class ScoreGuessTest : public ::testing::TestWithParam<ScoreCase> {};

// Each secret peg answers for one guess peg at most, and blacks are settled first. In "pairs" the
// second peg is black; of the rest, the secret has red, blue, blue and the guess blue, red, lime,
// which makes two reds.
TEST_P(ScoreGuessTest, CountsBlacksAndReds) {
  const ScoreCase& c = GetParam();
  EXPECT_EQ(ScoreGuess(c.guess, c.secret), c.expected) << c.name;
}

// In "eight_pegs_mixed" positions 1, 4, 6 and 8 match. That leaves red, blue, lime, yellow against
// blue, red, yellow, aqua, so three reds; the second aqua finds no free partner. Empty holes match
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreGuessTest,
    ::testing::Values(
        ScoreCase{"exact", {Red, Blue, Lime, Yellow}, {Red, Blue, Lime, Yellow}, {4, 0}},
        ScoreCase{"pairs", {Red, Red, Blue, Blue}, {Blue, Red, Red, Lime}, {1, 2}},
        ScoreCase{"one_colour_guess", {Red, Blue, Lime, Yellow}, {Red, Red, Red, Red}, {1, 0}},
        ScoreCase{"reds_only_once_per_secret_peg", {Red, Blue, Lime, Yellow}, {Blue, Red, Red, Red}, {0, 2}},
        ScoreCase{"empty_row", {Red, Blue, Lime, Yellow}, {EmptyHoleColor, EmptyHoleColor, EmptyHoleColor,
                                                           EmptyHoleColor}, {0, 0}},
        ScoreCase{"all_misplaced", {Red, Blue, Lime, Yellow}, {Yellow, Lime, Blue, Red}, {0, 4}},
        ScoreCase{"colour_not_in_play", {Aqua, Aqua, Aqua, Aqua, Aqua, Aqua, Aqua, Aqua},
                  {PegPalette[12], Aqua, Aqua, Aqua, Aqua, Aqua, Aqua, Aqua}, {7, 0}},
        ScoreCase{"eight_pegs_mixed", {Red, Red, Blue, Blue, Lime, Lime, Yellow, Aqua},
                  {Red, Blue, Red, Blue, Yellow, Lime, Aqua, Aqua}, {4, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreGuess, GameOverloadUsesPositionsOneToPegCount) {
  GameState game;
  game.PegCount = 4;
  // The secret starts at element 1, while the guess below starts at 0. Element 0 and the aquas
  // after position 4 must not affect the score.
  game.SecretColors = {0, Red, Blue, Lime, Yellow, Aqua, Aqua, Aqua, Aqua};
  const std::vector<Color> guess = {Red, Blue, Lime, Yellow};
  const Score s = ScoreGuess(guess, game);
  EXPECT_EQ(s, (Score{4, 0}));
  EXPECT_TRUE(IsWin(s, game.PegCount));
  // All four pegs have the right colour here, but a win needs as many blacks as there are pegs.
  EXPECT_FALSE(IsWin(Score{3, 1}, game.PegCount));
}

TEST(GenerateSecret, ReseedsAndDrawsIndexesAndColours) {
  GameState game;
  game.PegCount = 4;
  game.ColorCount = 6;
  game.SecretIndexes[5] = 99;  // beyond PegCount: untouched
  // Draws count from 0 and indexes from 1, so 2, 0, 5, 2 become 3, 1, 6, 3; the repeated 3 is kept
  // because duplicates are allowed.
  FixedRandom random({2, 0, 5, 2});
  GenerateSecret(game, /*duplicates=*/true, random);
  EXPECT_EQ(random.reseeds, 1);
  EXPECT_EQ(game.SecretIndexes[1], 3);
  EXPECT_EQ(game.SecretIndexes[2], 1);
  EXPECT_EQ(game.SecretIndexes[3], 6);
  EXPECT_EQ(game.SecretIndexes[4], 3);
  EXPECT_EQ(game.SecretColors[3], PegPalette[6]);
  EXPECT_EQ(game.SecretIndexes[5], 99);
  // Every draw asks for a number below the colour count; a wider bound would give colours that are
  // not in play.
  EXPECT_TRUE(std::all_of(random.bounds.begin(), random.bounds.end(), [](int b) { return b == 6; }));
}

TEST(GenerateSecret, WithoutDuplicatesRedrawsUntilDistinct) {
  GameState game;
  game.PegCount = 4;
  game.ColorCount = 6;
  // Position 2 draws 0 twice (taken by position 1), position 4 meets 1 then 2.
  FixedRandom random({0, 0, 0, 1, 2, 1, 2, 3});
  GenerateSecret(game, /*duplicates=*/false, random);
  EXPECT_EQ(game.SecretIndexes[1], 1);
  EXPECT_EQ(game.SecretIndexes[2], 2);
  EXPECT_EQ(game.SecretIndexes[3], 3);
  EXPECT_EQ(game.SecretIndexes[4], 4);
  // One draw for position 1, three for position 2, one for position 3 and three for position 4: a
  // rejected value costs one new draw and earlier positions stay as they are.
  EXPECT_EQ(random.bounds.size(), 8u);
}

// The tightest case that can be solved: the last position accepts just one of eight colours. With
// fewer colours than pegs no distinct row exists, which is why DuplicatesRule forces duplicates
// there.
TEST(GenerateSecret, EightOfEightWithoutDuplicatesIsAPermutation) {
  GameState game;
  game.PegCount = 8;
  game.ColorCount = 8;
  ClockRandom random;
  for (int round = 0; round < 200; ++round) {
    GenerateSecret(game, false, random);
    // Skips the unused element 0; with 8 pegs the rest of the row is in use to its end.
    std::set<int> seen(game.SecretIndexes.begin() + 1, game.SecretIndexes.end());
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 8);
  }
}

TEST(GenerateSecret, ClockRandomCoversTheRangeUniformly) {
  ClockRandom random;
  std::vector<int> counts(12);
  for (int i = 0; i < 12000; ++i) {
    const int v = random.Next(12);
    // These two stop the test before a value out of range could index the vector below.
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 12);
    ++counts[v];
  }
  // Each value is expected 12000 / 12 = 1000 times. The standard deviation is about 30, so a fair
  // source practically never strays by 200.
  for (int c : counts) EXPECT_NEAR(c, 1000, 200);
}

TEST(DuplicatesRule, ForcedWhileColoursAreFewerThanPegs) {
  // The arguments are colours, pegs and the present state of the check. Six colours cannot fill
  // eight pegs without a repeat, so the check is set and locked.
  EXPECT_EQ(DuplicatesRule(6, 8, false).Checked, true);
  EXPECT_EQ(DuplicatesRule(6, 8, false).Enabled, false);
  // Enough colours again: enabled, and the forced check stays.
  EXPECT_EQ(DuplicatesRule(6, 6, true).Checked, true);
  EXPECT_EQ(DuplicatesRule(6, 6, true).Enabled, true);
  EXPECT_EQ(DuplicatesRule(12, 8, false).Checked, false);
}

TEST(GameSize, AcceptsOnlyFourToEightPegsAndEvenSixToTwelveColours) {
  EXPECT_TRUE(IsValidGameSize(4, 6));
  EXPECT_TRUE(IsValidGameSize(8, 12));
  // Pegs come first. This size fails by its pegs alone; the 7 and 11 below fail for being odd, the
  // 14 and 4 for lying outside the range.
  EXPECT_FALSE(IsValidGameSize(9, 8));
  EXPECT_FALSE(IsValidGameSize(3, 8));
  EXPECT_FALSE(IsValidGameSize(8, 7));
  EXPECT_FALSE(IsValidGameSize(8, 11));
  EXPECT_FALSE(IsValidGameSize(8, 14));
  EXPECT_FALSE(IsValidGameSize(8, 4));
}

}  // namespace
}  // namespace kelvorn
