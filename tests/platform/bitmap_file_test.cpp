// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap_file.h"

#include <gtest/gtest.h>

#include "kit/bmp_writer.h"
#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::BmpInfo;
using test::BmpKind;
using test::BmpRecipe;

// Takes 0x00RRGGBB and gives an opaque QRgb, whose alpha is 255.
QRgb Rgb(std::uint32_t c) { return qRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Gives 0 to 7. A step right adds 3 and a step down adds 5, modulo 8, so neighbours differ and a
// picture shifted by a pixel or flipped does not match: (0,0), (1,0) and (0,1) give 0, 3 and 5.
std::uint32_t Pattern(int x, int y) { return static_cast<std::uint32_t>((x * 3 + y * 5) % 8); }

// The defaults describe an uncompressed, bottom-up picture with a V3 header, so a table row states
// only what differs. Rows are filled by position, so the order of these fields matters.
struct Kind {
  const char* name;
  int bits;
  BmpInfo info = BmpInfo::V3;
  BmpKind kind = BmpKind::Rgb;
  bool topDown = false;
  // Red, green, blue and alpha, in that order; zero where a kind has no such field.
  std::array<std::uint32_t, 4> masks{};
  int paletteSize = -1;  // -1: the full table
};

TEST(BitmapFile, LoadsEveryCommonKindPixelForPixel) {
  const Kind kinds[] = {
      {"1 bit", 1},
      {"1 bit, core header", 1, BmpInfo::Core},
      {"4 bits", 4},
      {"8 bits", 8},
      {"8 bits, short table", 8, BmpInfo::V3, BmpKind::Rgb, false, {}, 8},
      {"8 bits, V5 header", 8, BmpInfo::V5},
      {"RLE8", 8, BmpInfo::V3, BmpKind::Rle8},
      {"RLE4", 4, BmpInfo::V3, BmpKind::Rle4},
      {"16 bits 5-5-5", 16},
      {"16 bits 5-6-5 fields", 16, BmpInfo::V3, BmpKind::BitFields, false, {0xF800, 0x07E0, 0x001F, 0}},
      {"24 bits", 24},
      {"24 bits, top-down", 24, BmpInfo::V3, BmpKind::Rgb, true},
      {"24 bits, V4 header", 24, BmpInfo::V4},
      {"32 bits", 32},
      {"32 bits, top-down", 32, BmpInfo::V3, BmpKind::Rgb, true},
      {"32 bits fields, V4 header", 32, BmpInfo::V4, BmpKind::BitFields, false, {0xFF0000, 0xFF00, 0xFF, 0}},
      {"32 bits fields with alpha, V5",
       32,
       BmpInfo::V5,
       BmpKind::BitFields,
       false,
       {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
      {"32 bits fields, blue high", 32, BmpInfo::V3, BmpKind::BitFields, false, {0xFF00, 0xFF0000, 0xFF000000, 0}},
  };
  test::TestDir dir;
  for (const Kind& k : kinds) {
    BmpRecipe recipe;
    // An odd width leaves rows that need padding at several depths: 13 pixels take 39 bytes at 24
    // bits, padded to 40, and 7 bytes at 4 bits, padded to 8.
    recipe.Width = 13;
    recipe.Height = 6;
    recipe.Bits = k.bits;
    recipe.Info = k.info;
    recipe.Kind = k.kind;
    recipe.TopDown = k.topDown;
    std::copy(k.masks.begin(), k.masks.end(), recipe.Masks);
    const bool indexed = k.bits <= 8;
    if (indexed) {
      // A full table has 2, 16 or 256 entries, repeating the eight colours. The short one of 8
      // still covers every index that Pattern gives.
      const int size = k.paletteSize >= 0 ? k.paletteSize : 1 << k.bits;
      for (int i = 0; i < size; ++i) recipe.Palette.push_back(test::PlainColors[i % 8]);
      // The remainder matters only at 1 bit, where it leaves 0 or 1; at 4 and 8 bits the pattern
      // already fits. It captures `k` by reference, so the recipe must not outlive this pass.
      recipe.Pixel = [&](int x, int y) { return Pattern(x, y) % (1u << k.bits); };
    } else {
      recipe.Pixel = [](int x, int y) { return test::PlainColors[Pattern(x, y)]; };
    }
    const auto path = dir.Write("kind.bmp", test::WriteBmp(recipe));

    QImage image;
    ASSERT_NO_THROW(image = LoadBitmapFile(path)) << k.name;
    ASSERT_EQ(image.size(), QSize(13, 6)) << k.name;
    if (k.bits == 1) {
      EXPECT_EQ(image.depth(), 1) << k.name << ": a 1-bit picture keeps its depth";
    }
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 13; ++x) {
        // For indexed kinds Pixel gives a place in the table, for the others the colour itself.
        const std::uint32_t want = indexed ? recipe.Palette[recipe.Pixel(x, y)] : recipe.Pixel(x, y);
        // Five-bit components widen as the system does, by a shift: compare
        // the bits that were stored.
        const QRgb stored = k.bits == 16 ? 0xF8F8F8u : 0xFFFFFFu;
        // Both masks also clear the alpha byte, so only colour is compared, even for the kind with
        // an alpha field.
        ASSERT_EQ(image.pixel(x, y) & stored, Rgb(want) & stored) << k.name << " at " << x << "," << y;
      }
  }
}

// The common kinds (uncompressed 1, 4, 8 and 24 bits) have a decoder of
// their own: it must give what Qt's reader gives (its colour table made
// full), format included, for either row order and any row padding, none
// among it (4 and 8 pixels of 24 bits: the last pixel ends the file).
TEST(BitmapFile, TheCommonKindsLoadAsQtsReaderDecodesThem) {
  test::TestDir dir;
  for (const int bits : {1, 4, 8, 24}) {
    for (const bool topDown : {false, true}) {
      // At 24 bits, widths 1 to 4 need 1, 2, 3 and 0 bytes of padding. At 1 bit, 8 pixels fill a
      // byte and 9 begin another; at 4 bits, odd widths end in half a byte.
      for (const int width : {1, 2, 3, 4, 8, 9, 97}) {
        SCOPED_TRACE(std::to_string(bits) + " bits, " + std::to_string(width) + (topDown ? " wide, top-down" : " wide"));
        BmpRecipe recipe;
        recipe.Width = width;
        recipe.Height = 5;
        recipe.Bits = bits;
        recipe.TopDown = topDown;
        // Unsigned arithmetic wraps, so large products are well defined, and the same place gives
        // the same value on every call and every run.
        const auto mix = [](int x, int y) { return static_cast<std::uint32_t>((x * 2654435761u) ^ (y * 40503u)); };
        if (bits <= 8) {
          // A short table (three colours) at 4 and 8 bits: the rest black.
          const int colours = bits == 1 ? 2 : 3;
          for (int i = 0; i < colours; ++i) recipe.Palette.push_back(test::PlainColors[i + 1]);
          // The remainder keeps each index inside the short table, so no pixel uses an entry the
          // file does not state.
          recipe.Pixel = [=](int x, int y) { return mix(x, y) % static_cast<std::uint32_t>(colours); };
        } else {
          recipe.Pixel = [=](int x, int y) { return mix(x, y) & 0xFFFFFFu; };
        }
        const std::string bytes = test::WriteBmp(recipe);
        const QImage ours = LoadBitmapFile(dir.Write("pic.bmp", bytes));
        // Qt decodes the very same bytes, with the format named so that it need not be guessed.
        QImage qts = QImage::fromData(QByteArray::fromStdString(bytes), "BMP");
        ASSERT_FALSE(qts.isNull());
        EXPECT_EQ(ours.format(), qts.format());
        ASSERT_EQ(ours.size(), qts.size());
        if (bits <= 8) {
          // The size follows the decoded depth, not the file's: QImage has no 4-bit format, so
          // such a file is held at 8 bits and its full table has 256 entries.
          ASSERT_EQ(ours.colorCount(), 1 << qts.depth()) << "the table made full";
          for (int i = 0; i < qts.colorCount(); ++i) EXPECT_EQ(ours.color(i), qts.color(i)) << "entry " << i;
        }
        for (int y = 0; y < qts.height(); ++y)
          for (int x = 0; x < qts.width(); ++x) ASSERT_EQ(ours.pixel(x, y), qts.pixel(x, y)) << x << "," << y;
      }
    }
  }
}

// Pictures compiled into the program load the same way (any Qt file path
// does here); a missing or unreadable one is null.
TEST(BitmapFile, BuiltInPicturesLoadFromTheProgramsResources) {
  test::TestDir dir;
  const auto path = dir.Write("res.bmp", test::MakeBmp24(7, 3, 0x00112233));
  // An ordinary path stands in for a resource, so the result can be compared with what
  // LoadBitmapFile makes of the same file.
  const QImage picture = LoadBitmapResource(QString::fromStdString(path.string()));
  ASSERT_EQ(picture.size(), QSize(7, 3));
  EXPECT_EQ(picture, LoadBitmapFile(path));
  EXPECT_TRUE(LoadBitmapResource(":/no/such/picture.bmp").isNull());
  EXPECT_TRUE(LoadBitmapResource(QString::fromStdString(dir.Write("junk.bmp", "junk").string())).isNull());
}

TEST(BitmapFile, FindsTheFileWithoutRegardToCase) {
  test::TestDir dir;
  dir.Write("Skins/wood/kexec.bmp", test::MakeBmp24(3, 2, 0x00112233));
  // Both folders and the file name differ in case from what was written, so on a case-sensitive
  // file system each part of the path has to be looked up.
  const QImage image = LoadBitmapFile(dir.Path() / "skins" / "Wood" / "Kexec.bmp");
  ASSERT_EQ(image.size(), QSize(3, 2));
  // MakeBmp24 takes its colour as 0x00BBGGRR, so 0x00112233 has red 0x33 and blue 0x11.
  EXPECT_EQ(image.pixel(0, 0), qRgb(0x33, 0x22, 0x11));
}

TEST(BitmapFile, AFileThatIsNotAReadableBitmapThrowsWithItsName) {
  test::TestDir dir;
  // Each row is 40 * 3 = 120 bytes and needs no padding, so cutting 120 bytes below removes
  // exactly one row. Half the file still holds the whole 54-byte header.
  const std::string good = test::MakeBmp24(40, 30);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"garbage", "GIF89a and then some words that are no picture"},
      {"empty", ""},
      {"truncated rows", good.substr(0, good.size() / 2)},
      {"truncated by one row", good.substr(0, good.size() - 120)},
  };
  for (const auto& c : cases) {
    const auto path = dir.Write("Bad Picture.bmp", c.bytes);
    // Caught by hand because the message is checked too: it must name the file. An exception of
    // another type passes this handler and fails the test.
    try {
      LoadBitmapFile(path);
      ADD_FAILURE() << c.what << " loaded";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Bad Picture.bmp\" is not a readable bitmap"), std::string::npos) << message;
    }
  }
}

// Run-length rows have no fixed size, so the width and height alone do not tell how many bytes the
// file should hold.
TEST(BitmapFile, ATruncatedRunLengthPictureThrows) {
  test::TestDir dir;
  BmpRecipe recipe;
  recipe.Width = 20;
  recipe.Height = 10;
  recipe.Bits = 8;
  recipe.Kind = BmpKind::Rle8;
  recipe.Palette = test::PlainColors;
  recipe.Pixel = [](int x, int y) { return Pattern(x, y); };
  std::string file = test::WriteBmp(recipe);
  file.resize(file.size() / 2);
  // The image size field lies at offset 34, 20 bytes into the information header. The explicit
  // length is needed because the literal starts with a zero byte.
  file.replace(34, 4, std::string("\0\0\0\0", 4));  // no stated size to give it away
  EXPECT_THROW(LoadBitmapFile(dir.Write("cut.bmp", file)), std::runtime_error);
}

}  // namespace
}  // namespace kelvorn
