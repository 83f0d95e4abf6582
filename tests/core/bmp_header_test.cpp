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
  EXPECT_EQ(h.PixelOffset, 54u);
  EXPECT_EQ(h.PixelBytes, 3 * bmp::RowBytes(5, 24));
  EXPECT_EQ(bmp::RowBytes(5, 24), 16u);
}

TEST(BmpHeader, ReadsAShortColourTableOfACoreHeader) {
  BmpRecipe recipe;
  recipe.Info = BmpInfo::Core;
  recipe.Bits = 8;
  recipe.Palette.assign(256, 0);
  recipe.Palette[1] = 0x123456;
  const bmp::Header h = bmp::ParseHeader(Bytes(WriteBmp(recipe)));
  ASSERT_EQ(h.Palette.size(), 256u);
  EXPECT_EQ(h.Palette[1], 0x123456u);
}

TEST(BmpHeader, AcceptsAMissingPaddingOfTheLastRowOnly) {
  BmpRecipe recipe;
  recipe.Width = 5;  // 15 bytes of pixels, one byte of padding per row
  const std::string whole = WriteBmp(recipe);
  EXPECT_NO_THROW(bmp::ParseHeader(Bytes(whole.substr(0, whole.size() - 1))));
  EXPECT_THROW(bmp::ParseHeader(Bytes(whole.substr(0, whole.size() - 2))), bmp::FormatError);
}

TEST(BmpHeader, RefusesFilesThatAreNotReadableBitmaps) {
  BmpRecipe plain;
  const std::string good = WriteBmp(plain);
  auto patched = [&](std::size_t at, std::string bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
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
  topDownRle.replace(22, 4, std::string("\xFC\xFF\xFF\xFF", 4));  // height -4
  EXPECT_THROW(bmp::ParseHeader(Bytes(topDownRle)), bmp::FormatError);

  BmpRecipe indexed;
  indexed.Bits = 8;
  indexed.Palette.assign(16, 0);
  std::string shortTable = WriteBmp(indexed);
  EXPECT_THROW(bmp::ParseHeader(Bytes(shortTable.substr(0, 54 + 30))), bmp::FormatError);
}

TEST(BmpHeader, NamesTheMissingBytesOfATruncatedFile) {
  BmpRecipe recipe;
  recipe.Width = 4;
  recipe.Height = 4;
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
    shortFile.replace(34, 4, std::string("\0\0\0\0", 4));
    const bmp::Header h = bmp::ParseHeader(Bytes(shortFile));
    EXPECT_THROW(bmp::DecodeRle(Bytes(shortFile), h), bmp::FormatError) << "cut at " << cut;
  }
  // A stated stream size longer than the file is caught by the header.
  EXPECT_THROW(bmp::ParseHeader(Bytes(file.substr(0, file.size() - 2))), bmp::FormatError);
  // Every row ended, only the end-of-picture mark missing: complete.
  std::string noEnd = file.substr(0, file.size() - 2);
  noEnd.replace(34, 4, std::string("\0\0\0\0", 4));
  EXPECT_NO_THROW(bmp::DecodeRle(Bytes(noEnd), bmp::ParseHeader(Bytes(noEnd))));
}

}  // namespace
}  // namespace kelvorn
