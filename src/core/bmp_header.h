// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows bitmap file format (".bmp"), read strictly: the file header,
// the info header (BITMAPCOREHEADER, BITMAPINFOHEADER, V4 and V5), the colour
// table, the bit masks and the run-length encoded pixel streams. A file whose
// header promises more bytes than it holds is refused, so that no picture is
// ever shown with rows that were never read.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvorn::bmp {

// Why a file is not a readable bitmap.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// Limits that keep a hostile header from asking for a huge picture.
inline constexpr int MaxSide = 32767;
inline constexpr std::int64_t MaxPixels = std::int64_t{1} << 26;
inline constexpr int MaxPaletteEntries = 256;

// The most pixels a run-length picture may declare for a stream of this
// many bytes, so that a few bytes never make the decoder allocate a large
// picture. A stream that writes every pixel holds fewer than 128 a byte: a
// run gives at most 255 pixels for its two bytes, and every row costs two
// more for its end. Jumps and an early end-of-picture mark may leave pixels
// unwritten (they show index 0); twice the densest real stream, 255 pixels a
// byte, allows for pictures that leave up to half their area so. Below 64 by
// 64 pixels any stream is accepted: such a picture costs nothing to decode.
inline constexpr std::uint64_t MinRleAllowance = 64 * 64;
std::uint64_t MaxRlePixels(std::uint64_t streamBytes);

struct Header {
  std::uint32_t FileHeaderSize = 14;
  std::uint32_t InfoSize = 0;  // 12, 40, 108 or 124
  int Width = 0;
  int Height = 0;  // always positive; see TopDown
  bool TopDown = false;
  int BitsPerPixel = 0;  // 1, 4, 8, 16, 24 or 32
  Compression Kind = Compression::Rgb;
  std::uint32_t PixelOffset = 0;  // where the pixel data starts in the file
  std::uint32_t PixelBytes = 0;   // bytes of pixel data the file must hold
  // The colour table, each entry 0x00RRGGBB, for 1, 4 and 8 bits per pixel.
  std::vector<std::uint32_t> Palette;
};

// Bytes of one stored row of an uncompressed picture (padded to 4 bytes).
std::uint32_t RowBytes(int width, int bitsPerPixel);

// Reads and checks the headers against the file's own size; throws
// FormatError naming the fault. For uncompressed pictures it also checks that
// every row is present; run-length streams are checked by DecodeRle.
Header ParseHeader(std::span<const std::uint8_t> file);

// Decodes an RLE8 or RLE4 stream into palette indexes, one byte per pixel,
// rows from the top. Pixels the stream skips (by a jump or an early end)
// take index 0. Throws FormatError when the stream runs past the end of the
// file before its end-of-picture mark (and before its last row has ended).
std::vector<std::uint8_t> DecodeRle(std::span<const std::uint8_t> file, const Header& header);

}  // namespace kelvorn::bmp
