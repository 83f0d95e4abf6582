// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bmp_header.h"

#include <algorithm>
#include <limits>

namespace kelvorn::bmp {

namespace {

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t V4HeaderSize = 108;
constexpr std::uint32_t V5HeaderSize = 124;
constexpr std::uint32_t MasksAfterInfoHeader = 12;

// Reads two bytes, low byte first, without a bounds check; the caller must already know that at +
// 1 lies inside the span. U32 and I32 build on this and need at + 3 inside.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

[[noreturn]] void Fail(const std::string& why) { throw FormatError(why); }

bool DepthFits(Compression kind, int bpp) {
  switch (kind) {
    case Compression::Rgb:
      return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case Compression::Rle8:
      return bpp == 8;
    case Compression::Rle4:
      return bpp == 4;
    case Compression::BitFields:
      return bpp == 16 || bpp == 32;
  }
  return false;
}

std::string Truncated(std::uint64_t wanted, std::uint64_t present) {
  return "the file is shorter than its header says (" + std::to_string(wanted) + " bytes of pixel data, " +
         std::to_string(present) + " present)";
}

}  // namespace

// The floor wins for short streams: 10 bytes would give 2,550, so 4,096 is returned, while 100
// bytes give 25,500.
std::uint64_t MaxRlePixels(std::uint64_t streamBytes) {
  return std::max<std::uint64_t>(MinRleAllowance, streamBytes * 255);
}

// Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) /
// 32 = 4 words, 16 bytes. The product is 64-bit so that it cannot overflow.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
  const std::uint64_t bits = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitsPerPixel);
  return static_cast<std::uint32_t>((bits + 31) / 32 * 4);
}

// Works forward through the file, checking each size before the reads that depend on it:
// signature, info header, dimensions and depth, colour table, then the extent of the pixel data.
// Every failed check throws through Fail, so a returned Header has passed them all.
Header ParseHeader(std::span<const std::uint8_t> file) {
  // 18 bytes are the 14-byte file header plus the 4-byte info size, the furthest field read before
  // the next length check.
  if (file.size() < 18) Fail("the file is too short to be a bitmap");
  if (file[0] != 'B' || file[1] != 'M') Fail("the file does not start as a bitmap does");

  Header h;
  h.PixelOffset = U32(file, 10);
  h.InfoSize = U32(file, 14);
  if (h.InfoSize != CoreHeaderSize && h.InfoSize != InfoHeaderSize && h.InfoSize != V4HeaderSize &&
      h.InfoSize != V5HeaderSize)
    Fail("unknown bitmap header of " + std::to_string(h.InfoSize) + " bytes");
  // Covers the fixed offsets read below: a 12-byte header ends at 26, past the depth at 24, and a
  // 40-byte one at 54, past the colour count at 46.
  if (file.size() < h.FileHeaderSize + h.InfoSize) Fail("the file is shorter than its bitmap header");

  std::int64_t height = 0;
  std::uint32_t planes = 0;
  std::uint32_t colorsUsed = 0;
  std::uint32_t imageSize = 0;
  // The 12-byte header has unsigned 16-bit sides and no fields for compression, image size or
  // colour count, so Kind stays Rgb and the other two stay 0.
  if (h.InfoSize == CoreHeaderSize) {
    h.Width = static_cast<int>(U16(file, 18));
    height = U16(file, 20);
    planes = U16(file, 22);
    h.BitsPerPixel = static_cast<int>(U16(file, 24));
  } else {
    const std::int32_t width = I32(file, 18);
    if (width <= 0 || width > MaxSide) Fail("a picture width of " + std::to_string(width) + " pixels");
    h.Width = width;
    height = I32(file, 22);
    planes = U16(file, 26);
    h.BitsPerPixel = static_cast<int>(U16(file, 28));
    const std::uint32_t kind = U32(file, 30);
    // Checked before the cast, so Kind only ever holds one of the named enumerators.
    if (kind > static_cast<std::uint32_t>(Compression::BitFields))
      Fail("a compression this program cannot read (kind " + std::to_string(kind) + ")");
    h.Kind = static_cast<Compression>(kind);
    imageSize = U32(file, 34);
    colorsUsed = U32(file, 46);
  }

  h.TopDown = height < 0;
  // The height is held in 64 bits, so negating even the lowest 32-bit value cannot overflow.
  height = height < 0 ? -height : height;
  if (h.Width <= 0 || h.Width > MaxSide) Fail("a picture width of " + std::to_string(h.Width) + " pixels");
  if (height == 0 || height > MaxSide) Fail("a picture height of " + std::to_string(height) + " pixels");
  h.Height = static_cast<int>(height);
  // Each side can pass alone and the area still fail: 8192 by 8192 is exactly the limit of
  // 67,108,864, and one more row is refused.
  if (static_cast<std::int64_t>(h.Width) * h.Height > MaxPixels) Fail("a picture too large to show");
  if (planes != 1) Fail("a bitmap of " + std::to_string(planes) + " colour planes");
  if (!DepthFits(h.Kind, h.BitsPerPixel))
    Fail("a bitmap of " + std::to_string(h.BitsPerPixel) + " bits per pixel with compression kind " +
         std::to_string(static_cast<std::uint32_t>(h.Kind)));
  const bool rle = h.Kind == Compression::Rle8 || h.Kind == Compression::Rle4;
  if (rle && h.TopDown) Fail("a compressed bitmap stored top-down");

  // The colour table follows the header (and the bit masks of a 40-byte
  // header); pictures above 8 bits per pixel may carry one that is unused.
  std::uint64_t tableAt = h.FileHeaderSize + h.InfoSize;
  // With a 40-byte header the masks push the table from offset 54 to 66; the longer headers hold
  // the masks within their own size.
  if (h.Kind == Compression::BitFields && h.InfoSize == InfoHeaderSize) tableAt += MasksAfterInfoHeader;
  const std::uint32_t entrySize = h.InfoSize == CoreHeaderSize ? 3 : 4;
  std::uint64_t entries = colorsUsed;
  if (h.BitsPerPixel <= 8) {
    const std::uint32_t full = 1u << h.BitsPerPixel;
    // A count of 0 means the full table, 16 entries at 4 bits. Any other count up to 256 is taken
    // as it stands, so Palette may be shorter or longer than the depth's full table.
    if (entries == 0) entries = full;
    if (entries > MaxPaletteEntries) Fail("a colour table of " + std::to_string(entries) + " entries");
  } else if (entries > MaxPaletteEntries) {
    entries = 0;  // an unused table of a size no writer makes: not read
  }
  const std::uint64_t tableEnd = tableAt + entries * entrySize;
  if (tableEnd > file.size()) Fail("the file is shorter than its colour table");
  if (h.BitsPerPixel <= 8) {
    h.Palette.reserve(static_cast<std::size_t>(entries));
    for (std::uint64_t i = 0; i < entries; ++i) {
      const std::size_t at = static_cast<std::size_t>(tableAt + i * entrySize);
      // Entries are stored blue, green, red: bytes 10 20 30 in hex become 0x00302010. A fourth
      // byte, where there is one, is stepped over by entrySize.
      h.Palette.push_back(static_cast<std::uint32_t>(file[at]) | static_cast<std::uint32_t>(file[at + 1]) << 8 |
                          static_cast<std::uint32_t>(file[at + 2]) << 16);
    }
  }

  // The upper bound also keeps the subtraction below from wrapping round.
  if (h.PixelOffset < tableEnd || h.PixelOffset > file.size()) Fail("the pixel data is not where the header says");
  const std::uint64_t present = file.size() - h.PixelOffset;
  if (rle) {
    if (imageSize > present) Fail(Truncated(imageSize, present));
    // An image size of 0 means the stream runs to the end of the file.
    h.PixelBytes = imageSize != 0 ? imageSize : static_cast<std::uint32_t>(present);
    if (static_cast<std::uint64_t>(h.Width) * h.Height > MaxRlePixels(h.PixelBytes))
      Fail("a picture larger than its compressed data can describe (" + std::to_string(h.Width) + " by " +
           std::to_string(h.Height) + " pixels from " + std::to_string(h.PixelBytes) + " bytes)");
  } else {
    // The last row's padding is not needed to show the picture.
    const std::uint64_t row = RowBytes(h.Width, h.BitsPerPixel);
    const std::uint64_t lastRow = (static_cast<std::uint64_t>(h.Width) * h.BitsPerPixel + 7) / 8;
    // Three full rows' worth of rules in one example: 5 by 2 pixels at 24 bits have 16-byte rows
    // of which 15 hold pixels, so 16 + 15 = 31 bytes suffice, and PixelBytes becomes 31 rather
    // than 32 if the last padding byte is absent.
    const std::uint64_t wanted = row * (h.Height - 1) + lastRow;
    if (wanted > present) Fail(Truncated(row * h.Height, present));
    h.PixelBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(row * h.Height, present));
  }
  return h;
}

std::vector<std::uint8_t> DecodeRle(std::span<const std::uint8_t> file, const Header& header) {
  const bool four = header.Kind == Compression::Rle4;
  if (!four && header.Kind != Compression::Rle8) Fail("the picture is not run-length encoded");
  const int w = header.Width;
  const int h = header.Height;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  // Rows are stored from the bottom; y counts stored rows.
  std::int64_t x = 0;
  std::int64_t y = 0;
  // Turns the stored row into one counted from the top: with h = 3, y = 0 lands in row 2. Pixels
  // outside the picture are dropped but still advance x, so a malformed stream cannot write
  // outside the buffer.
  auto put = [&](std::uint8_t index) {
    if (x < w && y < h) out[static_cast<std::size_t>((h - 1 - y) * w + x)] = index;
    ++x;
  };

  std::size_t pos = header.PixelOffset;
  const std::size_t end = std::min<std::size_t>(file.size(), std::size_t{header.PixelOffset} + header.PixelBytes);
  // Called when the data runs out. It returns only if every row has been ended; otherwise it
  // throws, so the return after each call is reached only with y at or past h.
  auto ended = [&] {
    if (y >= h) return;
    Fail("the file is shorter than its header says (the picture's data ends at row " + std::to_string(y + 1) + " of " +
         std::to_string(h) + ")");
  };
  while (true) {
    if (pos + 2 > end) {
      ended();
      return out;
    }
    const std::uint8_t count = file[pos];
    const std::uint8_t value = file[pos + 1];
    pos += 2;
    if (count > 0) {
      // A run stops at the right edge. In RLE4 the two nibbles alternate, high first: count 3 with
      // value 0xAB writes A, B, A.
      for (int i = 0; i < count && x < w; ++i) put(four ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of picture
        return out;
      case 2:  // jump
        if (pos + 2 > end) {
          ended();
          return out;
        }
        x += file[pos];
        y += file[pos + 1];
        pos += 2;
        break;
      default: {  // literal run, padded to an even number of bytes
        // RLE4 packs two pixels a byte, so 5 pixels take 3 bytes, and the padding below moves pos
        // by 4. Only the 3 are required here; if the pad byte is missing, pos passes end and the
        // check at the loop's top catches it.
        const std::size_t bytes = four ? (value + 1u) / 2u : value;
        if (pos + bytes > end) {
          ended();
          return out;
        }
        for (int i = 0; i < value; ++i) {
          const std::uint8_t b = file[pos + (four ? i / 2 : i)];
          put(four ? (i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
        }
        pos += bytes + (bytes & 1u);
        break;
      }
    }
  }
}

}  // namespace kelvorn::bmp
