// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bmp_header.h"

#include <gtest/gtest.h>

#include <span>

#include "kit/bmp_writer.h"

namespace kelvorn {
namespace {

using test::BmpInfo;
using test::BmpKind;
using test::BmpRecipe;
using test::WriteBmp;

// The span only points into the string, so the string must outlive it. A temporary, as in
// Bytes(WriteBmp(recipe)), lasts until the call that takes the span has returned.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

BmpRecipe Rle8Recipe() {
  BmpRecipe recipe;
  recipe.Width = 7;
  recipe.Height = 4;
  recipe.Bits = 8;
  recipe.Kind = BmpKind::Rle8;
  recipe.Palette = test::PlainColors;
  // Each row starts with three equal pixels, which suit a run, and goes on with pixels that differ
  // from their neighbours, which suit a literal. Row 0 is 2 2 2 3 4 5 6. All values stay below 8
  // and so fit four bits as well.
  recipe.Pixel = [](int x, int y) { return static_cast<std::uint32_t>(x < 3 ? 2 : (x + y) % 8); };
  return recipe;
}

TEST(BmpHeader, ReadsTheFieldsOfAnInfoHeader) {
  BmpRecipe recipe;
  recipe.Width = 5;
  recipe.Height = 3;
  recipe.TopDown = true;
  const bmp::Header h = bmp::ParseHeader(Bytes(WriteBmp(recipe)));
  EXPECT_EQ(h.Width, 5);
  EXPECT_EQ(h.Height, 3);
  EXPECT_TRUE(h.TopDown);
  EXPECT_EQ(h.BitsPerPixel, 24);
  // 14 bytes of file header and 40 of info header; there is no colour table at 24 bits.
  EXPECT_EQ(h.PixelOffset, 54u);
  // Five pixels of three bytes make 15, padded to a multiple of four: 16 a row, 48 for the three
  // rows.
  EXPECT_EQ(h.PixelBytes, 3 * bmp::RowBytes(5, 24));
  EXPECT_EQ(bmp::RowBytes(5, 24), 16u);
}

TEST(BmpHeader, ReadsAShortColourTableOfACoreHeader) {
  BmpRecipe recipe;
  recipe.Info = BmpInfo::Core;
  recipe.Bits = 8;
  recipe.Palette.assign(256, 0);
  // A core header's table has three bytes an entry, not four. Entry 1 shows that the reader steps
  // by the right width, which entry 0 could not.
  recipe.Palette[1] = 0x123456;
  const bmp::Header h = bmp::ParseHeader(Bytes(WriteBmp(recipe)));
  ASSERT_EQ(h.Palette.size(), 256u);
  EXPECT_EQ(h.Palette[1], 0x123456u);
}

TEST(BmpHeader, AcceptsAMissingPaddingOfTheLastRowOnly) {
  BmpRecipe recipe;
  recipe.Width = 5;  // 15 bytes of pixels, one byte of padding per row
  const std::string whole = WriteBmp(recipe);
  // One byte less takes only the padding; two bytes less also take the last byte of a pixel.
  EXPECT_NO_THROW(bmp::ParseHeader(Bytes(whole.substr(0, whole.size() - 1))));
  EXPECT_THROW(bmp::ParseHeader(Bytes(whole.substr(0, whole.size() - 2))), bmp::FormatError);
}

TEST(BmpHeader, RefusesFilesThatAreNotReadableBitmaps) {
  BmpRecipe plain;
  const std::string good = WriteBmp(plain);
  // Overwrites bytes in place without changing the length, so every other field stays where it was
  // and each case breaks one thing. The offsets used are 10 for the pixel offset, 14 the header
  // size, 18 the width, 22 the height, 26 the planes, 28 the bits and 30 the compression.
  auto patched = [&](std::size_t at, std::string bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  // The fields are little-endian: the bytes 0 0 1 0 make a width of 65536. Strings with zero bytes
  // carry an explicit length, since they would otherwise end at the first zero.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"text", "this is not a picture at all, only some words"},
      {"other magic", patched(0, "PK")},
      {"unknown header size", patched(14, std::string("\x41\0\0\0", 4))},
      {"zero width", patched(18, std::string("\0\0\0\0", 4))},
      {"zero height", patched(22, std::string("\0\0\0\0", 4))},
      {"huge width", patched(18, std::string("\0\0\1\0", 4))},
      {"two planes", patched(26, std::string("\2\0", 2))},
      {"seven bits", patched(28, std::string("\7\0", 2))},
      {"jpeg inside", patched(30, std::string("\4\0\0\0", 4))},
      {"rle8 at 24 bits", patched(30, std::string("\1\0\0\0", 4))},
      {"offset past the end", patched(10, std::string("\0\1\0\0", 4))},
      {"offset inside the header", patched(10, std::string("\x10\0\0\0", 4))},
      {"half the rows", good.substr(0, 54 + 16 + 8)},
      {"header only", good.substr(0, 54)},
      {"header cut", good.substr(0, 30)},
      {"claims 1000 by 1000", patched(18, std::string("\xE8\3\0\0\xE8\3\0\0", 8))},
  };
  for (const auto& c : cases) EXPECT_THROW(bmp::ParseHeader(Bytes(c.file)), bmp::FormatError) << c.what;

  BmpRecipe rle = Rle8Recipe();
  std::string topDownRle = WriteBmp(rle);
  // A negative height means rows stored from the top, which the format does not allow for
  // run-length data.
  topDownRle.replace(22, 4, std::string("\xFC\xFF\xFF\xFF", 4));  // height -4
  EXPECT_THROW(bmp::ParseHeader(Bytes(topDownRle)), bmp::FormatError);

  BmpRecipe indexed;
  indexed.Bits = 8;
  indexed.Palette.assign(16, 0);
  std::string shortTable = WriteBmp(indexed);
  // Sixteen entries need 64 bytes, and only 30 of them are left.
  EXPECT_THROW(bmp::ParseHeader(Bytes(shortTable.substr(0, 54 + 30))), bmp::FormatError);
}

TEST(BmpHeader, NamesTheMissingBytesOfATruncatedFile) {
  BmpRecipe recipe;
  recipe.Width = 4;
  recipe.Height = 4;
  // Four pixels of three bytes need no padding, so the picture has 4 rows of 12 bytes, 48 in all;
  // the cut keeps two rows.
  const std::string file = WriteBmp(recipe).substr(0, 54 + 24);
  try {
    bmp::ParseHeader(Bytes(file));
    FAIL() << "a truncated file was accepted";
  } catch (const bmp::FormatError& e) {
    EXPECT_STREQ(e.what(), "the file is shorter than its header says (48 bytes of pixel data, 24 present)");
  }
}

TEST(BmpRle, DecodesRunsAndLiteralsOfBothDepths) {
  for (BmpKind kind : {BmpKind::Rle8, BmpKind::Rle4}) {
    BmpRecipe recipe = Rle8Recipe();
    recipe.Kind = kind;
    recipe.Bits = kind == BmpKind::Rle8 ? 8 : 4;
    recipe.Palette.resize(kind == BmpKind::Rle8 ? 8 : 16);
    const std::string file = WriteBmp(recipe);
    const bmp::Header h = bmp::ParseHeader(Bytes(file));
    const std::vector<std::uint8_t> px = bmp::DecodeRle(Bytes(file), h);
    // 7 by 4 pixels at one byte each: the decoder gives a whole byte per index for the four-bit
    // kind too.
    ASSERT_EQ(px.size(), 28u);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 7; ++x) EXPECT_EQ(px[y * 7 + x], recipe.Pixel(x, y)) << x << "," << y;
  }
}

TEST(BmpRle, JumpsAndAnEarlyEndLeaveIndexZero) {
  BmpRecipe recipe = Rle8Recipe();
  recipe.Width = 4;
  recipe.Height = 3;
  std::string file = WriteBmp(recipe);
  // Bottom row: two pixels of 5, jump 1 right and 1 up, one pixel of 6, end.
  const std::string stream("\x02\x05\x00\x02\x01\x01\x01\x06\x00\x01", 10);
  // The stream starts after 54 bytes of headers and 8 colours of 4 bytes. The run ends at column 2
  // of the bottom row, the jump leads to column 3 of the middle row, and the 6 lands there. Pixels
  // that the stream passes over stay 0.
  file.replace(54 + 32, std::string::npos, stream);
  file.replace(34, 4, std::string("\0\0\0\0", 4));  // no stated stream size
  const bmp::Header h = bmp::ParseHeader(Bytes(file));
  const std::vector<std::uint8_t> px = bmp::DecodeRle(Bytes(file), h);
  const std::vector<std::uint8_t> want = {0, 0, 0, 0,  //
                                          0, 0, 0, 6,  //
                                          5, 5, 0, 0};
  EXPECT_EQ(px, want);
}

TEST(BmpRle, AStreamCutBeforeItsLastRowIsUnreadable) {
  const std::string file = WriteBmp(Rle8Recipe());
  const std::size_t streamStart = 54 + 32;
  for (std::size_t cut : {streamStart, streamStart + 3, file.size() - 6}) {
    std::string shortFile = file.substr(0, cut);
    // With the stated size at zero the header has no length to compare, so the cut is left for
    // DecodeRle to find. ParseHeader must still accept these files: a throw there would fail the
    // test.
    shortFile.replace(34, 4, std::string("\0\0\0\0", 4));
    const bmp::Header h = bmp::ParseHeader(Bytes(shortFile));
    EXPECT_THROW(bmp::DecodeRle(Bytes(shortFile), h), bmp::FormatError) << "cut at " << cut;
  }
  // A stated stream size longer than the file is caught by the header.
  EXPECT_THROW(bmp::ParseHeader(Bytes(file.substr(0, file.size() - 2))), bmp::FormatError);
  // Every row ended, only the end-of-picture mark missing: complete.
  std::string noEnd = file.substr(0, file.size() - 2);
  // The stated size would still count the two bytes that were cut off, and the header would refuse
  // the file for that.
  noEnd.replace(34, 4, std::string("\0\0\0\0", 4));
  EXPECT_NO_THROW(bmp::DecodeRle(Bytes(noEnd), bmp::ParseHeader(Bytes(noEnd))));
}

// A 40-byte header, a colour table of one entry and the stream: 58 bytes
// before the stream.
std::string RleFileDeclaring(int width, int height, const std::string& stream) {
  // The smallest picture serves only for its headers and its single colour; its own stream is cut
  // away and the given one put in its place.
  BmpRecipe recipe;
  recipe.Width = 1;
  recipe.Height = 1;
  recipe.Bits = 8;
  recipe.Kind = BmpKind::Rle8;
  recipe.Palette = {0x123456};
  std::string file = WriteBmp(recipe);
  file.resize(54 + 4);
  file += stream;
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(v >> (8 * i));
  };
  // The lengths are made to match the new contents, so that a refusal is due to the declared width
  // and height or to the stream itself, not to a wrong size field.
  put32(2, static_cast<std::uint32_t>(file.size()));
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  put32(34, static_cast<std::uint32_t>(stream.size()));
  return file;
}

TEST(BmpRle, APictureLargerThanItsStreamCouldDescribeIsRefused) {
  const std::string endNow("\x00\x01", 2);
  // Two bytes of stream claim 67,108,864 pixels, which would take as many bytes once decoded.
  const std::string hostile = RleFileDeclaring(8192, 8192, endNow);
  ASSERT_EQ(hostile.size(), 60u);
  EXPECT_THROW(bmp::ParseHeader(Bytes(hostile)), bmp::FormatError);
  // Ends of line and jumps skip as much as the header claims: no help.
  std::string skips;
  for (int i = 0; i < 20; ++i) skips += std::string("\x00\x00", 2);
  // Each of these jumps moves 255 columns and 255 rows with four bytes and draws nothing.
  for (int i = 0; i < 20; ++i) skips += std::string("\x00\x02\xFF\xFF", 4);
  EXPECT_THROW(bmp::ParseHeader(Bytes(RleFileDeclaring(8192, 8192, skips + endNow))), bmp::FormatError);
  EXPECT_THROW(bmp::ParseHeader(Bytes(RleFileDeclaring(32767, 2000, skips + endNow))), bmp::FormatError);
}

// What the most frugal encoder can make of a stream of this many bytes: a
// run of 255 pixels in every two bytes.
std::uint64_t MostPixelsARealStreamHolds(std::uint64_t bytes) { return bytes * 255 / 2; }

TEST(BmpRle, ASmallFileNeverDecodesToMoreThanAFewTimesWhatItCouldHold) {
  // Hostile streams of every kind that reach far with few bytes, declaring
  // every size from tiny to the largest allowed; what is accepted decodes to
  // a buffer of at most twice what a real stream of the file's size fills,
  // or of at most 64 by 64 pixels.
  std::string eol;
  for (int i = 0; i < 40; ++i) eol += std::string("\x00\x00", 2);
  std::string jumps;
  for (int i = 0; i < 40; ++i) jumps += std::string("\x00\x02\xFF\xFF", 4);
  // The last stream is 200 runs of 255 pixels, 51,000 in all; the others draw no pixel at all.
  const std::string streams[] = {std::string("\x00\x01", 2), eol + std::string("\x00\x01", 2),
                                 jumps + std::string("\x00\x01", 2), std::string(400, '\xFF')};
  int accepted = 0;
  int refused = 0;
  for (const std::string& stream : streams) {
    for (int side = 1; side <= 8192; side *= 2) {
      for (int aspect : {1, 4, 64}) {
        // The width is held at 32767: a side of 1024 with aspect 64 would ask for 65536.
        const std::string file = RleFileDeclaring(side * aspect > 32767 ? 32767 : side * aspect, side, stream);
        bmp::Header h;
        try {
          h = bmp::ParseHeader(Bytes(file));
        } catch (const bmp::FormatError&) {
          ++refused;
          continue;
        }
        std::size_t decoded = 0;
        try {
          decoded = bmp::DecodeRle(Bytes(file), h).size();
        } catch (const bmp::FormatError&) {
          continue;  // the stream ended before the picture: refused too
        }
        ++accepted;
        // For the 60-byte file the limit is 60 * 255 / 2 = 7650 pixels, doubled to 15,300.
        EXPECT_LE(decoded, std::max<std::uint64_t>(64 * 64, 2 * MostPixelsARealStreamHolds(file.size())))
            << side * aspect << "x" << side << ", " << stream.size() << " bytes of stream";
      }
    }
  }
  // Without a file of each kind the loop would prove nothing: the limit on the buffer is checked
  // only for accepted files.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

TEST(BmpRle, RealPicturesOfEverySizeStillOpen) {
  // The picture a real encoder packs tightest: one colour, runs of 255.
  const struct {
    int width;
    int height;
  } sizes[] = {{1920, 1080}, {3840, 2160}, {32767, 2}, {255, 255}, {1, 1}};
  // These guard the other side of the size check: a limit set too tight would refuse them. A row
  // of 1920 pixels in one colour takes only eight runs, seven of 255 and one of 135.
  for (const auto& size : sizes) {
    BmpRecipe recipe;
    recipe.Width = size.width;
    recipe.Height = size.height;
    recipe.Bits = 8;
    recipe.Kind = BmpKind::Rle8;
    recipe.Palette = test::PlainColors;
    const std::string file = WriteBmp(recipe);
    bmp::Header h;
    ASSERT_NO_THROW(h = bmp::ParseHeader(Bytes(file))) << size.width << "x" << size.height;
    EXPECT_EQ(bmp::DecodeRle(Bytes(file), h).size(), std::size_t(size.width) * size.height);
  }
  // Four bits a pixel packs no tighter than eight.
  BmpRecipe four;
  four.Width = 3840;
  four.Height = 2160;
  four.Bits = 4;
  four.Kind = BmpKind::Rle4;
  four.Palette.assign(16, 0);
  EXPECT_NO_THROW(bmp::ParseHeader(Bytes(WriteBmp(four))));
}

TEST(BmpHeader, PixelDataInsideTheColourTableIsRefused) {
  BmpRecipe indexed;
  indexed.Width = 8;
  indexed.Height = 8;
  indexed.Bits = 8;
  indexed.Palette.assign(256, 0x00FF00);
  std::string file = WriteBmp(indexed);
  // The untouched file has to pass first, so that the refusals below come from the changed offset
  // alone.
  ASSERT_NO_THROW(bmp::ParseHeader(Bytes(file)));
  // The table takes 256 * 4 = 1024 bytes after the headers, so pixels may start at 1078. The
  // offsets tried are its first entry, its second and its last, at 1074.
  for (std::uint32_t offset : {54u, 54u + 4u, 54u + 1020u}) {
    std::string inside = file;
    for (int i = 0; i < 4; ++i) inside[10 + i] = static_cast<char>(offset >> (8 * i));
    EXPECT_THROW(bmp::ParseHeader(Bytes(inside)), bmp::FormatError) << "offset " << offset;
  }
  // A short table stated by its colour count ends sooner.
  indexed.Palette.assign(16, 0x00FF00);
  file = WriteBmp(indexed);
  EXPECT_EQ(bmp::ParseHeader(Bytes(file)).PixelOffset, 54u + 64u);
  // With 16 colours the table ends at 118, and 114 still points at its last entry. The limit
  // follows the stated count, not the 256 colours that eight bits allow.
  for (int i = 0; i < 4; ++i) file[10 + i] = static_cast<char>((54u + 60u) >> (8 * i));
  EXPECT_THROW(bmp::ParseHeader(Bytes(file)), bmp::FormatError);
}

}  // namespace
}  // namespace kelvorn
