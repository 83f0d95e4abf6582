// SPDX-License-Identifier: GPL-3.0-or-later
// The image control keeps its picture's proportions: a round button stays
// round in a box that the layout makes wider or taller than it is.

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "platform/image_control.h"

namespace kelvorn {
namespace {

constexpr QRgb Backdrop = 0xFFFF00FF;

TEST(ImageControlBox, FitsThePictureWithItsProportionsAndCentresIt) {
  struct Case {
    QSize picture, box;
    QRect expected;
    const char* why;
  } cases[] = {
      {{32, 32}, {21, 22}, {0, 0, 21, 21}, "the base skin's button: one spare row, left below"},
      {{40, 40}, {63, 45}, {9, 0, 45, 45}, "a wide box at 1400 x 1000: centred across"},
      {{40, 40}, {36, 60}, {0, 12, 36, 36}, "a tall box: centred up and down"},
      {{40, 20}, {40, 40}, {0, 10, 40, 20}, "a wide picture in a square box"},
      {{32, 32}, {32, 32}, {0, 0, 32, 32}, "its own size"},
      {{32, 32}, {0, 10}, {}, "no box"},
      {{0, 0}, {10, 10}, {}, "no picture"},
  };
  for (const Case& c : cases) EXPECT_EQ(ImageControl::PictureBox(c.picture, c.box), c.expected) << c.why;
}

// A black disc on a white ground: white, the bottom-left pixel's colour, is
// the transparent one.
QImage Disc(int side) {
  QImage img(side, side, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(0, 0, side, side);
  return img;
}

QImage DrawnIn(const QImage& picture, QSize box, bool enabled = true) {
  QWidget backdrop;
  backdrop.setAutoFillBackground(true);
  QPalette pal = backdrop.palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(Backdrop));
  backdrop.setPalette(pal);
  backdrop.resize(box);
  auto* control = new ImageControl(&backdrop);
  control->setGeometry(QRect(QPoint(0, 0), box));
  control->SetPicture(picture);
  control->setEnabled(enabled);
  return backdrop.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The drawn disc's extent: the columns and rows holding ink.
QRect InkBox(const QImage& shot) {
  QRect box;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (qRed(shot.pixel(x, y)) < 128 && qBlue(shot.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(ImageControlDrawing, ARoundPictureStaysRoundInAWideBox) {
  const QImage shot = DrawnIn(Disc(40), {90, 45});
  const QRect ink = InkBox(shot);
  EXPECT_NEAR(ink.width(), ink.height(), 1) << "a circle, not an oval";
  EXPECT_NEAR(ink.center().x(), 45, 1) << "centred across";
  EXPECT_EQ(shot.pixel(5, 22), Backdrop) << "the box beside the picture shows what lies under it";
  EXPECT_EQ(shot.pixel(85, 22), Backdrop);
}

TEST(ImageControlDrawing, ARoundPictureStaysRoundInATallBox) {
  const QImage shot = DrawnIn(Disc(40), {30, 80});
  const QRect ink = InkBox(shot);
  EXPECT_NEAR(ink.width(), ink.height(), 1);
  EXPECT_NEAR(ink.center().y(), 40, 1) << "centred up and down";
  EXPECT_EQ(shot.pixel(15, 5), Backdrop);
}

// A picture with half-transparent pixels, enlarged (a button at a large
// window size), enabled and disabled: each pixel is the picture's pixel laid
// over what lies under it, as the straight blend of that pixel gives it.
TEST(ImageControlDrawing, AnEnlargedHalfTransparentPictureBlendsOverTheBackdropExactly) {
  QImage picture(8, 8, QImage::Format_ARGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) picture.setPixel(x, y, qRgba(30 * x, 255 - 30 * y, 90, 32 * y + 3 * x));
  picture.setPixel(0, 7, qRgba(0, 0, 0, 255));  // the transparent colour, used nowhere else
  const QSize box(64, 64);
  for (const bool enabled : {true, false}) {
    const QImage shot = DrawnIn(picture, box, enabled);

    QImage expected(box, QImage::Format_RGB32);
    expected.fill(Backdrop);
    QPainter p(&expected);
    if (!enabled) p.setOpacity(ImageControl::DisabledOpacity);
    p.drawImage(0, 0, ImageControl::TransparentCopy(picture).scaled(box));
    p.end();
    int differing = 0;
    for (int y = 0; y < box.height(); ++y)
      for (int x = 0; x < box.width(); ++x) differing += shot.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0) << (enabled ? "enabled" : "disabled");
    EXPECT_EQ(shot.pixel(3, 60), Backdrop) << "the transparent colour shows what lies under it";
    EXPECT_NE(shot.pixel(60, 60), Backdrop) << "a nearly opaque pixel shows";
  }
}

}  // namespace
}  // namespace kelvorn
