// SPDX-License-Identifier: GPL-3.0-or-later
// The four built-in button pictures, pixel by pixel where the design fixes
// them, and how the image control draws them.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>

#include "kit/board_fixture.h"
#include "platform/image_control.h"

namespace kelvorn {
namespace {

QImage Load(int n) { return QImage(QStringLiteral(":/bitmaps/Bitmap%1.bmp").arg(n)); }

bool Black(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// Bounding box of the black pixels strictly inside [x0..x1] x [y0..y1].
QRect BlackBox(const QImage& img, int x0, int y0, int x1, int y1, bool ink) {
  QRect box;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (Black(img, x, y) == ink) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(BuiltInPictures, AreThirtyTwoSquareTwoColourBitmaps) {
  for (int n = 1; n <= 4; ++n) {
    const QImage img = Load(n);
    ASSERT_FALSE(img.isNull()) << "Bitmap" << n << " is compiled into the program";
    EXPECT_EQ(img.size(), QSize(32, 32)) << n;
    EXPECT_EQ(img.depth(), 1) << n;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb c = img.pixel(x, y) & 0xFFFFFF;
        ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << n << " at " << x << "," << y;
      }
  }
}

TEST(BuiltInPictures, MenuPictureIsTwoNestedSquareOutlines) {
  const QImage img = Load(4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Distance from the nearest edge picks the ring: 0-1 frame, 2-5 band,
      // 6-7 inner outline, 8 and more the white inside.
      const int ring = std::min({x, y, 31 - x, 31 - y});
      const bool black = ring <= 1 || ring == 6 || ring == 7;
      ASSERT_EQ(Black(img, x, y), black) << x << "," << y;
    }
}

TEST(BuiltInPictures, PressedMenuPictureIsTheExactNegative) {
  const QImage normal = Load(4);
  const QImage pressed = Load(2);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_NE(Black(pressed, x, y), Black(normal, x, y)) << x << "," << y;
  EXPECT_EQ(BlackBox(pressed, 8, 8, 23, 23, true), QRect(8, 8, 16, 16)) << "the solid middle square";
  EXPECT_FALSE(Black(pressed, 1, 1)) << "white margin";
  EXPECT_TRUE(Black(pressed, 2, 2)) << "black frame";
  EXPECT_FALSE(Black(pressed, 6, 6)) << "white gap";
}

struct OkPicture {
  int n;
  bool ink;  // the colour of the border and the letters
  int shadowLine;
  int firstLetterRow;
};

class OkPictures : public ::testing::TestWithParam<OkPicture> {};

TEST_P(OkPictures, BorderShadowAndLetters) {
  const OkPicture p = GetParam();
  const QImage img = Load(p.n);
  // The border one pixel wide, its four corner pixels in the face's colour.
  for (int i = 0; i < 32; ++i) {
    const bool corner = i == 0 || i == 31;
    EXPECT_EQ(Black(img, i, 0), corner ? !p.ink : p.ink) << "top " << i;
    EXPECT_EQ(Black(img, i, 31), corner ? !p.ink : p.ink) << "bottom " << i;
    EXPECT_EQ(Black(img, 0, i), corner ? !p.ink : p.ink) << "left " << i;
    EXPECT_EQ(Black(img, 31, i), corner ? !p.ink : p.ink) << "right " << i;
  }
  // The dotted shadow one pixel inside two borders: every other pixel inked.
  int inked = 0;
  for (int i = 2; i <= 28; ++i) {
    EXPECT_NE(Black(img, p.shadowLine, i), Black(img, p.shadowLine, i + 1)) << "column " << i;
    EXPECT_NE(Black(img, i, p.shadowLine), Black(img, i + 1, p.shadowLine)) << "row " << i;
    inked += Black(img, p.shadowLine, i) == p.ink;
  }
  EXPECT_GE(inked, 13);
  // The letters: inked pixels of the face stand in columns 7 to 24 and ten rows.
  const QRect letters = BlackBox(img, 2, 2, 29, 29, p.ink);
  EXPECT_EQ(letters, QRect(7, p.firstLetterRow, 18, 10));
}

INSTANTIATE_TEST_SUITE_P(Exec, OkPictures,
                         ::testing::Values(OkPicture{1, true, 30, 10}, OkPicture{3, false, 1, 11}),
                         [](const auto& info) { return info.param.n == 1 ? "Normal" : "Pressed"; });

TEST(BuiltInPictures, PressedOkIsTheNormalOneInvertedWithLettersOnePixelLower) {
  const QImage normal = Load(1);
  const QImage pressed = Load(3);
  for (int y = 10; y <= 19; ++y)
    for (int x = 7; x <= 24; ++x)
      ASSERT_NE(Black(pressed, x, y + 1), Black(normal, x, y)) << x << "," << y;
}

TEST(BuiltInPictures, OnlyTheBlackPixelsAreDrawn) {
  for (int n = 1; n <= 4; ++n) {
    const QImage img = Load(n);
    const QImage drawn = ImageControl::TransparentCopy(img);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if (Black(img, x, y))
          ASSERT_EQ(drawn.pixel(x, y), qRgba(0, 0, 0, 255)) << n << " at " << x << "," << y;
        else
          ASSERT_EQ(qAlpha(drawn.pixel(x, y)), 0) << n << " at " << x << "," << y;
      }
  }
}

// An image control over a plain magenta backdrop, grabbed as drawn.
QImage DrawnAt(const QImage& picture, QSize size) {
  QWidget backdrop;
  backdrop.setAutoFillBackground(true);
  QPalette pal = backdrop.palette();
  pal.setColor(QPalette::Window, QColor(255, 0, 255));
  backdrop.setPalette(pal);
  backdrop.resize(size);
  auto* control = new ImageControl(&backdrop);
  control->setGeometry(QRect(QPoint(0, 0), size));
  control->SetPicture(picture);
  return backdrop.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ImageControlDrawing, ShrunkToAButtonTheLettersKeepEveryStroke) {
  // 32 to 21 pixels across drops a third of the columns when pixels are
  // merely picked; averaging keeps the O's left stroke.
  const QImage drawn = DrawnAt(Load(1), {21, 22});
  EXPECT_EQ(drawn.pixel(10, 4), qRgb(255, 0, 255)) << "the white face is not drawn";
  // The O's left stroke is source column 7, rows 13 to 16: here about
  // column 4.6, rows 9 to 10.
  for (int y = 9; y <= 10; ++y) {
    int leftmostInk = 99;
    for (int x = 2; x <= 18; ++x)
      if (qRed(drawn.pixel(x, y)) < 230) leftmostInk = std::min(leftmostInk, x);
    EXPECT_LE(leftmostInk, 5) << "row " << y << ": the O's left stroke is drawn";
  }
}

TEST(ImageControlDrawing, EnlargedThePixelsStaySharp) {
  const QImage drawn = DrawnAt(Load(4), {64, 64});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const QRgb c = drawn.pixel(x, y);
      ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 0, 255)) << x << "," << y;
    }
  EXPECT_EQ(drawn.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(drawn.pixel(6, 6), qRgb(255, 0, 255));
}

class StartupPictures : public test::BoardFixture {};

TEST_F(StartupPictures, ButtonsStartWithTheBuiltInPictures) {
  Open(4, 6);
  EXPECT_EQ(Form().Look().ExecBitmap(), Load(1));
  EXPECT_EQ(Form().Look().MenuBitmap(), Load(4));
  EXPECT_EQ(Form().Look().ExecPressedBitmap(), Load(3));
  EXPECT_EQ(Form().Look().MenuPressedBitmap(), Load(2));
  EXPECT_EQ(ExecButton()->Picture(), Load(1));
  EXPECT_EQ(MenuButton()->Picture(), Load(4));
}

TEST_F(StartupPictures, ReleasedPicturesLeaveTheButtonsTheirCopies) {
  Open(4, 6);
  Form().Look().ReleaseButtonPictures();
  EXPECT_TRUE(Form().Look().ExecBitmap().isNull());
  EXPECT_TRUE(Form().Look().MenuPressedBitmap().isNull());
  EXPECT_EQ(ExecButton()->Picture(), Load(1));
}

}  // namespace
}  // namespace kelvorn
