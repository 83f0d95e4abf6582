// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/two_players.h"

#include <gtest/gtest.h>

namespace kelvorn::modes {
namespace {

TEST(TwoPlayers, RolesSwapAndRowsAddUp) {
  TwoPlayers p;
  EXPECT_EQ(p.Setter(), 0);
  EXPECT_EQ(p.Guesser(), 1);
  EXPECT_EQ(p.State(), TwoPlayers::Phase::Setting);
  p.RoundEnded(true, 3);  // nothing to count before the combination is set
  EXPECT_EQ(p.Rows(1), 0);
  p.CombinationSet();
  EXPECT_EQ(p.State(), TwoPlayers::Phase::Guessing);
  p.RoundEnded(true, 5);
  EXPECT_EQ(p.State(), TwoPlayers::Phase::RoundOver);
  EXPECT_EQ(p.Rows(1), 5);
  EXPECT_EQ(p.Leader(), -1);  // player 0 has not guessed yet
  p.Swap();
  EXPECT_EQ(p.Setter(), 1);
  EXPECT_EQ(p.Guesser(), 0);
  p.CombinationSet();
  p.RoundEnded(false, 12);  // not found: thirteen
  EXPECT_EQ(p.Rows(0), 13);
  EXPECT_EQ(p.Leader(), 1);
  p.Swap();
  p.CombinationSet();
  p.RoundEnded(true, 9);
  p.Swap();
  p.CombinationSet();
  p.RoundEnded(true, 1);
  EXPECT_EQ(p.Rows(0), 14);
  EXPECT_EQ(p.Rows(1), 14);
  EXPECT_EQ(p.Rounds(0), 2);
  EXPECT_EQ(p.Leader(), -1);  // a tie
  p.Reset();
  EXPECT_EQ(p.Rows(0) + p.Rows(1), 0);
  EXPECT_EQ(p.Setter(), 0);
}

}  // namespace
}  // namespace kelvorn::modes
