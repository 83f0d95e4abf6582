// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/layout.h"

namespace kelvorn::layout {
namespace {

struct RoundCase {
  int x;
  // Held as a whole number of hundredths, so 22.4 is 2240 and the division can be done on
  // integers.
  Divisor d;
  int expected;
  const char* why;
};

TEST(LayoutRound, ExactHalvesGoToTheEvenNeighbourExceptForThreeDivisors) {
  // The halves are exact: 504 * 100 = 50400 = 22.5 * 2240. The even rule would give 22 there, but
  // 22.4, 16.8 and 24.8 round up to 23; 483 / 14 = 34.5 follows the even rule and gives 34.
  const RoundCase cases[] = {
      {504, 22.4_div, 23, "22.5 rounds up for 22.4"},
      {378, 16.8_div, 23, "22.5 rounds up for 16.8"},
      {62, 24.8_div, 3, "2.5 rounds up for 24.8"},
      {56, 22.4_div, 3, "2.5 rounds up for 22.4, not to the even 2"},
      {42, 16.8_div, 3, "2.5 rounds up for 16.8"},
      {483, 14_div, 34, "34.5 goes to the even 34"},
      {462, 28_div, 16, "16.5 goes to the even 16"},
      {42, 28_div, 2, "1.5 goes to the even 2"},
      {7, 14_div, 0, "0.5 goes to the even 0"},
      {485, 17.5_div, 28, "27.71..."},
      {470, 1.64_div, 287, "286.59..."},
      {485, 1.32_div, 367, "367.42..."},
      {485, 32.95_div, 15, "14.72..."},
      {470, 13.13_div, 36, "35.79..."},
      {0, 1.07_div, 0, "an empty client"},
      {3840, 1.1_div, 3491, "3490.909..."},
  };
  for (const RoundCase& c : cases)
    EXPECT_EQ(Round(c.x, c.d), c.expected) << c.x << " / " << c.d.Hundredths << "/100: " << c.why;
}

TEST(LayoutRound, DivisorLiteralsKeepTheirDecimalDigits) {
  EXPECT_EQ((17.5_div).Hundredths, 1750);
  // 1.1 has no exact binary form; a literal that cut the scaled value short could end up at 109.
  EXPECT_EQ((1.1_div).Hundredths, 110);
  EXPECT_EQ((32.95_div).Hundredths, 3295);
  EXPECT_EQ((85_div).Hundredths, 8500);
}

TEST(LayoutRound, AgreesWithExactRationalRoundingOverAWideSweep) {
  // Against an independent form: compare 2 * 100x with (2q +/- 1) * D.
  const Divisor divisors[] = {1.07_div, 1.05_div, 24.8_div, 32.95_div, 85_div,   1.1_div,  22.4_div,
                              1.64_div, 1.32_div, 17.5_div, 10.5_div,  14_div,   1.09_div, 11.67_div,
                              8.75_div, 16.8_div, 1.23_div, 13.13_div, 28_div,   37.34_div, 1.22_div,
                              26.25_div, 1.46_div, 1.03_div, 24.7_div, 32.94_div};
  for (const Divisor d : divisors) {
    // The three divisors whose exact halves go up, in hundredths.
    const bool halfUp = d.Hundredths == 1680 || d.Hundredths == 2240 || d.Hundredths == 2480;
    for (int x = 0; x <= 4000; ++x) {
      const std::int64_t twice = 200LL * x;
      const int r = Round(x, d);
      // The result r is right when x / d lies within half of it, that is, when 200x lies between
      // (2r - 1) * D and (2r + 1) * D. Using whole numbers keeps the halves exact.
      const std::int64_t low = (2LL * r - 1) * d.Hundredths;
      const std::int64_t high = (2LL * r + 1) * d.Hundredths;
      ASSERT_GE(twice, low) << x << " / " << d.Hundredths;
      ASSERT_LE(twice, high) << x << " / " << d.Hundredths;
      // Equality here is an exact half that was rounded up. For 504 / 22.4, 200 * 504 = 100800 =
      // 45 * 2240 with r 23, allowed as 22.4 rounds up.
      if (twice == low) {
        ASSERT_TRUE(halfUp || r % 2 == 0) << x << " / " << d.Hundredths;
      }
      // This is an exact half that was rounded down. For 483 / 14, 96600 = 69 * 1400 with r 34,
      // allowed because 34 is even and 14 is not one of the three.
      if (twice == high) {
        ASSERT_TRUE(!halfUp && r % 2 == 0) << x << " / " << d.Hundredths;
      }
    }
  }
}

// Client area 470 x 485, 12 colours, 8 pegs, row 1.
TEST(LayoutWorkedExample, EveryObjectStandsWhereTheExampleSays) {
  const BoardLayout l = ComputeLayout({470, 485, 8, 12, 1});
  EXPECT_EQ(l.Shape3, (Rect{439, 462, 19, 15}));
  EXPECT_EQ(l.MenuButton, (Rect{427, 6, 21, 22}));
  EXPECT_EQ(l.ExecButton, (Rect{287, 367, 21, 22}));
  EXPECT_EQ(l.RowStep, 28);
  EXPECT_EQ(l.Row.CurrentRow, 1);
  EXPECT_FALSE(l.Row.ClosesGame);

  const int lefts[] = {0, 54, 108, 162, 216, 270};
  // The first half of the colours stands in the lower row, the second half above it, with the same
  // left edges.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(l.PaletteShapes[1 + k], (Rect{lefts[k], 445, 45, 35})) << "lower disc " << 1 + k;
    EXPECT_EQ(l.PaletteShapes[7 + k], (Rect{lefts[k], 403, 45, 35})) << "upper disc " << 7 + k;
  }
  for (int r = 1; r <= 12; ++r) {
    for (int c = 1; c <= 8; ++c) {
      // Row 1 is the lowest, so the top falls as the row number grows: 394 - 28 = 366 for row 1
      // and 394 - 336 = 58 for row 12. The step is 28 but the height 29, so neighbouring rows
      // share one line of pixels.
      EXPECT_EQ(l.GuessHoles[r][c], (Rect{36 * (c - 1), 394 - 28 * r, 21, 29})) << "guess " << r << "," << c;
      EXPECT_EQ(l.KeyHoles[r][c], (Rect{322 + 18 * (c - 1), 398 - 28 * r, 17, 13})) << "key " << r << "," << c;
    }
  }
  // Plain numbers for the corner rows and columns, independent of the loop's formulas.
  EXPECT_EQ(l.GuessHoles[1][1].Top, 366);
  EXPECT_EQ(l.GuessHoles[2][1].Top, 338);
  EXPECT_EQ(l.GuessHoles[12][1].Top, 58);
  EXPECT_EQ(l.GuessHoles[1][8].Left, 252);
  EXPECT_EQ(l.KeyHoles[1][1].Top, 370);
  EXPECT_EQ(l.KeyHoles[12][1].Top, 62);
  EXPECT_EQ(l.KeyHoles[1][8].Left, 448);
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(l.SecretShapes[c], (Rect{36 * (c - 1), 28, 21, 29})) << "secret " << c;
}

TEST(LayoutWorkedExample, StartupValuesBeforeTheFirstLayout) {
  // Shape3 starts 9 pixels further right and down than the full layout puts it, at the same size.
  // The buttons already have their later places and sizes.
  EXPECT_EQ(Shape3AtStartup(470, 485), (Rect{448, 471, 19, 15}));
  EXPECT_EQ(ButtonSizeAtStartup(470, 485), (Size{21, 22}));
  EXPECT_EQ(ExecButtonAtRow1(470, 485), (Point{287, 367}));
  EXPECT_EQ(MenuButtonPosition(470, 485), (Point{427, 6}));
}

TEST(LayoutRounding, ClientOf504By378RoundsItsHalvesUp) {
  // 504 / 22.4 and 378 / 16.8 are both exactly 22.5, so widths and heights meet the upward rule at
  // once.
  const BoardLayout l = ComputeLayout({504, 378, 8, 12, 1});
  EXPECT_EQ(l.ExecButton.Width, 23);
  EXPECT_EQ(l.MenuButton.Width, 23);
  EXPECT_EQ(l.GuessHoles[1][1].Width, 23);
  EXPECT_EQ(l.SecretShapes[1].Width, 23);
  EXPECT_EQ(l.GuessHoles[1][1].Height, 23);
  EXPECT_EQ(l.SecretShapes[1].Height, 23);
}

TEST(LayoutRounding, HalvesOfOtherDivisorsGoToTheEvenNeighbour) {
  // 483 / 14 is 34.5 and, below, 462 / 28 is 16.5; both go down to the even number.
  EXPECT_EQ(ComputeLayout({470, 483, 8, 12, 1}).PaletteShapes[1].Height, 34);
  EXPECT_EQ(ComputeLayout({462, 485, 8, 12, 1}).KeyHoles[1][1].Width, 16);
}

TEST(LayoutPalette, SixColoursStandInTwoRowsOfThree) {
  const BoardLayout l = ComputeLayout({470, 485, 8, 6, 1});
  const int s = 54;
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(l.PaletteShapes[1 + k], (Rect{k * s, 445, 45, 35})) << 1 + k;
    EXPECT_EQ(l.PaletteShapes[4 + k], (Rect{k * s, 403, 45, 35})) << 4 + k;
  }
  // Entries past the colour count keep the zero rectangle.
  for (int p = 7; p <= 12; ++p) EXPECT_EQ(l.PaletteShapes[p], Rect{}) << "no disc " << p;
}

TEST(LayoutPalette, EveryColourCountSplitsAtItsHalf) {
  for (const int count : {6, 8, 10, 12}) {
    const auto discs = PaletteLayout(470, 485, count);
    for (int p = 1; p <= count; ++p) {
      const bool lower = p <= count / 2;
      // The place is counted anew in each half: of eight colours, disc 4 is the last below with k
      // 3, and disc 5 the first above with k 0.
      const int k = lower ? p - 1 : p - 1 - count / 2;
      EXPECT_EQ(discs[p].Top, lower ? 445 : 403) << count << " colours, disc " << p;
      EXPECT_EQ(discs[p].Left, 54 * k) << count << " colours, disc " << p;
    }
  }
}

TEST(LayoutRows, ExecButtonFollowsCurrentRow) {
  const BoardLayout l = ComputeLayout({470, 485, 8, 12, 5});
  // Four row steps above row 1, at 367 - 112 = 255.
  EXPECT_EQ(l.ExecButton.Top, 367 - 4 * 28);
  EXPECT_EQ(l.Row.CurrentRow, 5);
  EXPECT_FALSE(l.Row.ClosesGame);
}

TEST(LayoutRows, AClosedGameIsClampedToRowTwelve) {
  // Row 13 comes after the twelfth score. The button stays at row 12, and ClosesGame tells this
  // apart from a real row 12.
  const BoardLayout l = ComputeLayout({470, 485, 8, 12, 13});
  EXPECT_EQ(l.Row.CurrentRow, 12);
  EXPECT_TRUE(l.Row.ClosesGame);
  EXPECT_EQ(l.ExecButton.Top, 367 - 11 * 28);
  EXPECT_FALSE(ClampRow(12).ClosesGame);
}

TEST(LayoutRows, FewerPegsLeaveTheOtherColumnsEmpty) {
  const BoardLayout l = ComputeLayout({470, 485, 4, 12, 1});
  // Column 4 is still at 36 * 3 = 108: fewer pegs do not spread the columns out.
  EXPECT_EQ(l.GuessHoles[1][4], (Rect{108, 366, 21, 29}));
  EXPECT_EQ(l.GuessHoles[1][5], Rect{});
  EXPECT_EQ(l.KeyHoles[12][5], Rect{});
  EXPECT_EQ(l.SecretShapes[5], Rect{});
}

TEST(LayoutPopup, MenuOpensNearTheButtonsLowerLeftCorner) {
  // The first point is an offset added to the button's place. x is 100 + 427 + 2 = 529; the
  // button's lower edge is at 50 + 6 + 22 = 78, and the menu opens 22 below it, at 100.
  EXPECT_EQ(MenuPopupPoint({100, 50}, {427, 6, 21, 22}), (Point{529, 100}));
}

}  // namespace
}  // namespace kelvorn::layout
