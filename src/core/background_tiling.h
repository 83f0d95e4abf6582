// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the background picture is drawn: copies of it, unscaled, row by row
// from the window's top-left corner, bounded by the window's outer size.

#include <vector>

namespace kelvorn {

struct TilePoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TilePoint&, const TilePoint&) = default;
};

// Top-left corners for y = 0, h, 2h, ... while y < boundHeight and, within
// each row, x = 0, w, 2w, ... while x < boundWidth; rows from the top, each
// from the left. None when the tile has no width or no height.
std::vector<TilePoint> TileOrigins(int tileWidth, int tileHeight, int boundWidth, int boundHeight);

}  // namespace kelvorn
