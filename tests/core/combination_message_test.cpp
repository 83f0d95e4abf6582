// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/protocol.h"

namespace kelvorn {
namespace {

TEST(CombinationMessage, EveryIndexIsFollowedByAComma) {
  const std::vector<int> four = {3, 1, 6, 2};
  // The numbers are the pegs, the colours, then the indexes in row order; the last one has its
  // comma too.
  EXPECT_EQ(BuildCombinationMessage(4, 6, four), "COMB|4,6,3,1,6,2,");
  const std::vector<int> eight = {12, 1, 7, 7, 3, 10, 2, 11};
  EXPECT_EQ(BuildCombinationMessage(8, 12, eight), "COMB|8,12,12,1,7,7,3,10,2,11,");
}

TEST(CombinationMessage, OnlyThePegCountsIndexesAreSent) {
  // Eight indexes for a five-peg game: the three trailing sixes must be left out.
  const std::vector<int> stale = {5, 4, 3, 2, 1, 6, 6, 6};
  EXPECT_EQ(BuildCombinationMessage(5, 6, stale), "COMB|5,6,5,4,3,2,1,");
}

}  // namespace
}  // namespace kelvorn
