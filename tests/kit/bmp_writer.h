// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes Windows bitmap files of every kind the game reads, for fixtures:
// each header size, 1 to 32 bits per pixel, RLE8/RLE4, bit fields and
// top-down rows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelvorn::test {

enum class BmpInfo { Core, V3, V4, V5 };
enum class BmpKind { Rgb, Rle8, Rle4, BitFields };

struct BmpRecipe {
  int Width = 5;
  int Height = 3;
  int Bits = 24;
  BmpInfo Info = BmpInfo::V3;
  BmpKind Kind = BmpKind::Rgb;
  bool TopDown = false;
  // Colour table entries 0x00RRGGBB (1, 4 and 8 bits per pixel); the file
  // states their number when it is not the full table.
  std::vector<std::uint32_t> Palette;
  // Red, green, blue and alpha masks of bit-field pictures.
  std::uint32_t Masks[4] = {0, 0, 0, 0};
  // The pixel at (x, y), y from the top: a palette index, or 0x00RRGGBB.
  std::function<std::uint32_t(int x, int y)> Pixel = [](int, int) { return 0u; };
};

std::string WriteBmp(const BmpRecipe& recipe);

// A 24-bit picture of one colour, given as 0x00BBGGRR (the game's colour
// layout), as file bytes.
std::string MakeBmp24(int width, int height, unsigned color = 0x00808080);

// Colours whose every component is 0 or 255, exact at every depth.
inline const std::vector<std::uint32_t> PlainColors = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
                                                       0x000000, 0xFFFF00, 0x00FFFF, 0xFF00FF};

}  // namespace kelvorn::test
