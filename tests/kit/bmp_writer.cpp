// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/bmp_writer.h"

#include <bit>

namespace kelvorn::test {

namespace {

// Writes the low byte first, as the BMP format requires: 0x1234 becomes 34 12. Bits above the
// lowest 16 are dropped.
void Put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// Takes one 8-bit component out of 0xRRGGBB, keeps its top bits and moves them under the mask. For
// mask 0x03E0 a green of 0xFF becomes 0xFF >> 3 = 31, then 31 << 5 = 0x03E0. The mask must be one
// unbroken group of at most 8 bits, or the shift by 8 - bits goes negative.
std::uint32_t Pack(std::uint32_t rgb, std::uint32_t mask, int shiftFromTop) {
  // countr_zero gives 32 for an empty mask, and shifting a 32-bit value by that much is undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const std::uint32_t component = (rgb >> shiftFromTop) & 0xFF;
  return (component >> (8 - bits)) << shift;
}

// One stored row of an uncompressed picture, padded to 4 bytes.
std::string PlainRow(const BmpRecipe& recipe, int y) {
  std::string row;
  if (recipe.Bits <= 8) {
    unsigned acc = 0;
    int used = 0;
    for (int x = 0; x < recipe.Width; ++x) {
      // The leftmost pixel ends up in the highest bits: at 4 bits, indices 3 and 10 give 0x3A. The
      // mask stops an index that is too large from spilling into its neighbour. The depth must
      // divide 8, since a byte is written only when exactly 8 bits are in use.
      acc = (acc << recipe.Bits) | (recipe.Pixel(x, y) & ((1u << recipe.Bits) - 1));
      used += recipe.Bits;
      if (used == 8) {
        row += static_cast<char>(acc);
        acc = 0;
        used = 0;
      }
    }
    // A width that does not fill the last byte leaves its pixels in the low bits, so they are
    // moved up. Three pixels at 4 bits leave one over, shifted by 4.
    if (used > 0) row += static_cast<char>(acc << (8 - used));
  } else {
    for (int x = 0; x < recipe.Width; ++x) {
      const std::uint32_t c = recipe.Pixel(x, y);
      if (recipe.Bits == 24) {
        // Stored as blue, green, red, the reverse of how 0xRRGGBB reads.
        row += static_cast<char>(c & 0xFF);
        row += static_cast<char>((c >> 8) & 0xFF);
        row += static_cast<char>((c >> 16) & 0xFF);
        continue;
      }
      // A copy, because plain RGB replaces the three colour masks with the fixed 5-5-5 or 8-8-8
      // layout. The fourth mask is kept from the recipe in either case.
      std::uint32_t masks[4] = {recipe.Masks[0], recipe.Masks[1], recipe.Masks[2], recipe.Masks[3]};
      if (recipe.Kind == BmpKind::Rgb)
        recipe.Bits == 16 ? (masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F)
                          : (masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF);
      std::uint32_t v = Pack(c, masks[0], 16) | Pack(c, masks[1], 8) | Pack(c, masks[2], 0);
      if (masks[3] != 0) v |= masks[3];  // opaque
      recipe.Bits == 16 ? Put16(row, v) : Put32(row, v);
    }
  }
  // Rounds up to a multiple of 4: 5 bytes become 8, and 4 stay 4.
  row.resize((row.size() + 3) / 4 * 4, '\0');
  return row;
}

// A run-length stream: runs of equal pixels as counted pairs, other stretches
// of three or more as literal runs, each row closed by an end-of-line mark.
std::string RleStream(const BmpRecipe& recipe) {
  const bool four = recipe.Kind == BmpKind::Rle4;
  std::string s;
  for (int stored = 0; stored < recipe.Height; ++stored) {
    // Rows are written from the bottom up, whatever the recipe's TopDown says.
    const int y = recipe.Height - 1 - stored;
    std::vector<std::uint8_t> px;
    for (int x = 0; x < recipe.Width; ++x) px.push_back(static_cast<std::uint8_t>(recipe.Pixel(x, y)));
    std::size_t i = 0;
    while (i < px.size()) {
      std::size_t run = 1;
      while (i + run < px.size() && px[i + run] == px[i] && run < 255) ++run;
      if (run >= 2) {
        s += static_cast<char>(run);
        // In the 4-bit form a run alternates between the two halves of this byte, so an even run
        // needs the same index in both.
        s += static_cast<char>(four ? (px[i] << 4 | px[i]) : px[i]);
        i += run;
        continue;
      }
      std::size_t lit = 1;
      while (i + lit < px.size() && lit < 254 && !(i + lit + 1 < px.size() && px[i + lit] == px[i + lit + 1])) ++lit;
      // After a zero byte the counts 0, 1 and 2 are commands (end of line, end of picture, move),
      // so a literal run needs at least three pixels. Shorter stretches become runs of one: 1, 2,
      // 3, 3 gives 01 01, 01 02, 02 03.
      if (lit < 3) {
        for (std::size_t k = 0; k < lit; ++k) {
          s += '\x01';
          s += static_cast<char>(four ? (px[i + k] << 4) : px[i + k]);
        }
      } else {
        s += '\0';
        s += static_cast<char>(lit);
        std::string bytes;
        for (std::size_t k = 0; k < lit; ++k) {
          if (!four) {
            bytes += static_cast<char>(px[i + k]);
          } else if (k % 2 == 0) {
            bytes += static_cast<char>(px[i + k] << 4);
          } else {
            bytes.back() = static_cast<char>(bytes.back() | px[i + k]);
          }
        }
        // Literal data must fill an even number of bytes. The count written before it still gives
        // pixels, without the padding.
        if (bytes.size() % 2) bytes += '\0';
        s += bytes;
      }
      i += lit;
    }
    // The length is given because the constructor would otherwise stop at the first zero byte and
    // add nothing.
    s += std::string("\0\0", 2);
  }
  s += std::string("\0\1", 2);
  return s;
}

}  // namespace

// Builds palette, masks and pixels first, because the headers at the front need their sizes. The
// parts are then joined in file order: file header, info header, masks, palette, pixels.
std::string WriteBmp(const BmpRecipe& recipe) {
  const std::uint32_t infoSize = recipe.Info == BmpInfo::Core ? 12
                                 : recipe.Info == BmpInfo::V3 ? 40
                                 : recipe.Info == BmpInfo::V4 ? 108
                                                              : 124;
  const bool fields = recipe.Kind == BmpKind::BitFields;
  std::string table;
  for (std::uint32_t c : recipe.Palette) {
    Put16(table, c & 0xFFFF);  // blue, green
    table += static_cast<char>((c >> 16) & 0xFF);
    if (recipe.Info != BmpInfo::Core) table += '\0';
  }
  std::string masks;
  // The 40-byte header has no room for masks, so they follow it. The longer headers carry them
  // inside, and writing them here too would shift the palette.
  if (fields && recipe.Info == BmpInfo::V3)
    for (int i = 0; i < 3; ++i) Put32(masks, recipe.Masks[i]);

  std::string pixels;
  if (recipe.Kind == BmpKind::Rle8 || recipe.Kind == BmpKind::Rle4) {
    pixels = RleStream(recipe);
  } else {
    for (int stored = 0; stored < recipe.Height; ++stored)
      pixels += PlainRow(recipe, recipe.TopDown ? stored : recipe.Height - 1 - stored);
  }

  // Where the pixels start, counted from the start of the file. A 40-byte header with 256
  // four-byte palette entries gives 14 + 40 + 1024 = 1078.
  const std::uint32_t offset = 14 + infoSize + static_cast<std::uint32_t>(masks.size() + table.size());
  std::string s = "BM";
  Put32(s, offset + static_cast<std::uint32_t>(pixels.size()));
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, infoSize);
  if (recipe.Info == BmpInfo::Core) {
    Put16(s, static_cast<std::uint32_t>(recipe.Width));
    Put16(s, static_cast<std::uint32_t>(recipe.Height));
    Put16(s, 1);
    Put16(s, static_cast<std::uint32_t>(recipe.Bits));
  } else {
    Put32(s, static_cast<std::uint32_t>(recipe.Width));
    // A negative height marks rows stored from the top down. The conversion to unsigned keeps its
    // two's complement bits.
    Put32(s, static_cast<std::uint32_t>(recipe.TopDown ? -recipe.Height : recipe.Height));
    Put16(s, 1);
    Put16(s, static_cast<std::uint32_t>(recipe.Bits));
    // The enum value goes into the file as the compression code, so the values of BmpKind must
    // match the format's own numbers.
    Put32(s, static_cast<std::uint32_t>(recipe.Kind));
    Put32(s, static_cast<std::uint32_t>(pixels.size()));
    Put32(s, 2835);
    Put32(s, 2835);
    const bool fullTable = recipe.Bits <= 8 && recipe.Palette.size() == (std::size_t{1} << recipe.Bits);
    // Zero means the full table for this depth, so only a shorter palette states its length.
    Put32(s, fullTable ? 0 : static_cast<std::uint32_t>(recipe.Palette.size()));
    Put32(s, 0);
    if (recipe.Info != BmpInfo::V3) {
      for (std::uint32_t m : recipe.Masks) Put32(s, m);
      Put32(s, 0x73524742);                                // "sRGB"
      // Completes the header: 40 + 16 for the masks + 4 + 48 = 108 bytes, and 16 more for V5 make
      // 124. These must agree with infoSize, or the pixel offset is wrong.
      s.append(36 + 12, '\0');                             // end points and gamma
      if (recipe.Info == BmpInfo::V5) s.append(16, '\0');  // intent and profile
    }
  }
  return s + masks + table + pixels;
}

std::string MakeBmp24(int width, int height, unsigned color) {
  BmpRecipe recipe;
  recipe.Width = width;
  recipe.Height = height;
  // The colour comes in with red in the lowest byte, while the recipe wants red on top, so the
  // outer bytes change places: 0x0000FF becomes 0xFF0000.
  const std::uint32_t rgb = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
  recipe.Pixel = [rgb](int, int) { return rgb; };
  return WriteBmp(recipe);
}

}  // namespace kelvorn::test
