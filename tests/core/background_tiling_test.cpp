// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/background_tiling.h"

#include <gtest/gtest.h>

namespace kelvorn {
namespace {

TEST(BackgroundTiling, A64PixelTileFillsADesignedWindowEightByEight) {
  const std::vector<TilePoint> origins = TileOrigins(64, 64, 478, 512);
  ASSERT_EQ(origins.size(), 64u);
  // Row by row from the top, each row from the left.
  for (std::size_t i = 0; i < origins.size(); ++i) {
    EXPECT_EQ(origins[i].X, static_cast<int>(i % 8) * 64);
    EXPECT_EQ(origins[i].Y, static_cast<int>(i / 8) * 64);
  }
  EXPECT_EQ(origins.back(), (TilePoint{448, 448}));
}

TEST(BackgroundTiling, CountsTilesThatOnlyStartInsideTheBounds) {
  const struct {
    int w, h, boundW, boundH;
    std::size_t across, down;
  } cases[] = {
      {50, 50, 478, 512, 10, 11},  // the last column starts at 450, the last row at 500
      {50, 50, 500, 500, 10, 10},  // a tile starting exactly on the bound is not drawn
      {400, 300, 400, 300, 1, 1},  // a skin's background at its own size: drawn once
      {800, 600, 478, 512, 1, 1},  // larger than the window
      {1, 1, 3, 2, 3, 2},
  };
  for (const auto& c : cases) {
    const std::vector<TilePoint> origins = TileOrigins(c.w, c.h, c.boundW, c.boundH);
    EXPECT_EQ(origins.size(), c.across * c.down) << c.w << "x" << c.h << " in " << c.boundW << "x" << c.boundH;
    if (!origins.empty()) {
      EXPECT_EQ(origins.back(), (TilePoint{static_cast<int>(c.across - 1) * c.w, static_cast<int>(c.down - 1) * c.h}));
    }
  }
}

TEST(BackgroundTiling, AnEmptyTileOrBoundGivesNoTiles) {
  EXPECT_TRUE(TileOrigins(0, 0, 478, 512).empty());
  EXPECT_TRUE(TileOrigins(64, 0, 478, 512).empty());
  EXPECT_TRUE(TileOrigins(0, 64, 478, 512).empty());
  EXPECT_TRUE(TileOrigins(64, 64, 0, 512).empty());
  EXPECT_TRUE(TileOrigins(-5, 64, 478, 512).empty());
}

}  // namespace
}  // namespace kelvorn
