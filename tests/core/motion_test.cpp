// SPDX-License-Identifier: GPL-3.0-or-later
// The board's motions as arithmetic: how many key pegs show, how far the
// combination has faded in, and that a row is whole within 400 ms.

#include "core/motion.h"

#include <gtest/gtest.h>

#include "core/rules.h"

namespace kelvorn::board {
namespace {

TEST(Motion, KeyPegsComeOneByOneAndAWholeRowWithin400Ms) {
  const struct {
    int ms, pegs, shown;
  } cases[] = {{0, 4, 0},   {44, 4, 0},  {45, 4, 1},  {100, 4, 2}, {180, 4, 4},
               {5000, 4, 4}, {-10, 8, 0}, {359, 8, 7}, {360, 8, 8}, {10, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(KeyPegsShownAt(c.ms, c.pegs), c.shown) << c.ms << " ms, " << c.pegs;
  for (int pegs = 1; pegs <= MaxPegs; ++pegs) {
    EXPECT_LT(KeyPegsDoneMs(pegs), 400) << pegs;
    EXPECT_EQ(KeyPegsShownAt(KeyPegsDoneMs(pegs), pegs), pegs);
  }
}

TEST(Motion, TheRevealFadesInWithinItsTimeAndNeverBacks) {
  EXPECT_EQ(RevealOpacityAt(0), 0.0);
  EXPECT_EQ(RevealOpacityAt(RevealFadeMs), 1.0);
  EXPECT_EQ(RevealOpacityAt(10 * RevealFadeMs), 1.0);
  double last = 0;
  for (int ms = 0; ms <= RevealFadeMs; ms += 10) {
    EXPECT_GE(RevealOpacityAt(ms), last);
    last = RevealOpacityAt(ms);
  }
  EXPECT_LT(RevealFadeMs, 400);
}

}  // namespace
}  // namespace kelvorn::board
