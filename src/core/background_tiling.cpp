// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/background_tiling.h"

namespace kelvorn {

std::vector<TilePoint> TileOrigins(int tileWidth, int tileHeight, int boundWidth, int boundHeight) {
  std::vector<TilePoint> origins;
  if (tileWidth <= 0 || tileHeight <= 0 || boundWidth <= 0 || boundHeight <= 0) return origins;
  // Rounds up so that a partly visible last tile still counts: a bound of 250 with tiles of 100
  // gives (250 + 99) / 100 = 3. The sum is taken in long long because it can exceed int.
  const long long across = (static_cast<long long>(boundWidth) + tileWidth - 1) / tileWidth;
  const long long down = (static_cast<long long>(boundHeight) + tileHeight - 1) / tileHeight;
  origins.reserve(static_cast<std::size_t>(across * down));
  for (long long y = 0; y < boundHeight; y += tileHeight)
    for (long long x = 0; x < boundWidth; x += tileWidth) origins.push_back({static_cast<int>(x), static_cast<int>(y)});
  return origins;
}

}  // namespace kelvorn
