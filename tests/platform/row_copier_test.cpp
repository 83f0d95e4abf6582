// SPDX-License-Identifier: GPL-3.0-or-later
// The row copier on its own: every row of every block arrives, and nothing
// around them is written, on one thread or spread over several.

#include "platform/row_copier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace kelvorn {
namespace {

struct CopyCase {
  const char* name;
  int helpers;
  std::vector<std::pair<int, int>> blocks;  // rows, bytes per row
};

// Every byte of every block arrives, and nothing around the blocks is
// written, whether the copy is one thread's or spread over several.
TEST(RowCopier, CopiesEveryRowOfEveryBlockAndNothingElse) {
  const std::size_t spread = RowCopier::SpreadFrom;
  const CopyCase cases[] = {
      {"small, one thread", 3, {{7, 100}}},
      {"large, spread, rows not a multiple of the threads", 3, {{1001, static_cast<int>(spread / 1000)}}},
      {"several blocks, one of no rows", 2, {{600, 8000}, {0, 500}, {333, 6000}}},
      {"fewer rows than threads", 3, {{2, static_cast<int>(spread)}}},
      {"no helpers", 0, {{1001, static_cast<int>(spread / 1000)}}},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    RowCopier copier(c.helpers);
    std::vector<std::vector<std::uint8_t>> from, to;
    std::vector<RowCopier::Block> blocks;
    constexpr int Margin = 3;  // bytes each row's stride leaves beyond it
    for (const auto& [rows, bytes] : c.blocks) {
      const std::size_t stride = static_cast<std::size_t>(bytes) + Margin;
      from.emplace_back(stride * static_cast<std::size_t>(rows) + 1);
      to.emplace_back(stride * static_cast<std::size_t>(rows) + 1, std::uint8_t{0xEE});
      for (std::size_t i = 0; i < from.back().size(); ++i) from.back()[i] = static_cast<std::uint8_t>(i * 7 + rows);
    }
    for (std::size_t b = 0; b < c.blocks.size(); ++b) {
      const auto [rows, bytes] = c.blocks[b];
      const auto stride = static_cast<std::ptrdiff_t>(bytes + Margin);
      blocks.push_back({to[b].data(), stride, from[b].data(), stride, static_cast<std::size_t>(bytes), rows});
    }
    // Twice: the second copy reuses the workers the first started.
    for (int round = 0; round < 2; ++round) copier.Copy(blocks);
    for (std::size_t b = 0; b < c.blocks.size(); ++b) {
      const auto [rows, bytes] = c.blocks[b];
      const std::size_t stride = static_cast<std::size_t>(bytes) + Margin;
      int wrong = 0, touched = 0;
      for (std::size_t i = 0; i < to[b].size(); ++i) {
        const bool inside = i < stride * static_cast<std::size_t>(rows) && i % stride < static_cast<std::size_t>(bytes);
        if (inside) wrong += to[b][i] != from[b][i];
        else touched += to[b][i] != 0xEE;
      }
      EXPECT_EQ(wrong, 0) << "block " << b << ": bytes not copied";
      EXPECT_EQ(touched, 0) << "block " << b << ": bytes written outside it";
    }
  }
}

// Copy after copy on the same workers, each with blocks of its own that are
// freed as it ends: every copy is whole when Copy returns, whoever took its
// pieces. (A worker that took a piece of a copy already ended would touch
// freed blocks, which the address-sanitized run reports when it happens.)
TEST(RowCopier, CopyAfterCopyEachIsWholeAndNoneTouchesOneThatEnded) {
  RowCopier copier(3);
  // Large enough that the workers take pieces before the caller is done.
  constexpr int Rows = 256;
  const std::size_t rowBytes = 4 * RowCopier::SpreadFrom / Rows;
  std::vector<std::uint8_t> from(rowBytes * Rows), to(rowBytes * Rows);
  for (int round = 0; round < 60; ++round) {
    const auto mark = static_cast<std::uint8_t>(round + 1);
    std::fill(from.begin(), from.end(), mark);
    auto blocks = std::make_unique<std::vector<RowCopier::Block>>();
    blocks->push_back({to.data(), static_cast<std::ptrdiff_t>(rowBytes), from.data(),
                       static_cast<std::ptrdiff_t>(rowBytes), rowBytes, Rows});
    copier.Copy(*blocks);
    blocks.reset();
    ASSERT_EQ(std::count(to.begin(), to.end(), mark), static_cast<std::ptrdiff_t>(to.size())) << "copy " << round;
  }
}

}  // namespace
}  // namespace kelvorn
