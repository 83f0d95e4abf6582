// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel_painter.h"

#include <gtest/gtest.h>

#include <QImage>

namespace kelvorn {
namespace {

// Paints board panels on a plain ground and reads single pixels back to check fill, outline,
// rounded corners and the handling of empty panels. Each test gets its picture from Painted, which
// fills the image before painting, so a pixel that still has this colour was not drawn on. The
// colour is opaque because pixel() on an RGB32 image returns full alpha.
constexpr QRgb Ground = 0xFF102030;

const PanelStyle Style{{0xBC, 0x9A, 0x6C}, {0xC8, 0xA6, 0x76}, {0xE4, 0xCF, 0xA4}, {0x3A, 0x22, 0x12}, 6};

QImage Painted(const layout::BoardPanels& panels, const PanelStyle& style) {
  QImage img(200, 120, QImage::Format_RGB32);
  img.fill(Ground);
  QPainter p(&img);
  PaintBoardPanels(p, panels, style);
  return img;
}

// Palette, guesses and keys, each as x, y, width and height. The gaps between them leave ground to
// test.
const layout::BoardPanels Panels{{0, 80, 100, 40}, {0, 0, 100, 75}, {120, 10, 70, 60}};

TEST(PanelPainter, FillsEachPanelInItsColourInsideABorder) {
  const QImage img = Painted(Panels, Style);
  EXPECT_EQ(img.pixel(50, 100), ToQColor(Style.Palette).rgb());
  EXPECT_EQ(img.pixel(50, 40), ToQColor(Style.Guesses).rgb());
  EXPECT_EQ(img.pixel(155, 40), ToQColor(Style.Keys).rgb());
  // The outline: the outermost pixels of each side's middle.
  EXPECT_EQ(img.pixel(120, 40), ToQColor(Style.Border).rgb()) << "keys, left edge";
  // The last column inside the keys panel: 120 + 70 - 1 = 189. The bottom row is likewise 10 + 60
  // - 1 = 69.
  EXPECT_EQ(img.pixel(189, 40), ToQColor(Style.Border).rgb()) << "keys, right edge";
  EXPECT_EQ(img.pixel(155, 10), ToQColor(Style.Border).rgb()) << "keys, top edge";
  EXPECT_EQ(img.pixel(155, 69), ToQColor(Style.Border).rgb()) << "keys, bottom edge";
  // Outside every panel the ground is untouched.
  EXPECT_EQ(img.pixel(110, 40), Ground) << "between guesses and keys";
  EXPECT_EQ(img.pixel(50, 77), Ground) << "between guesses and palette";
  EXPECT_EQ(img.pixel(195, 5), Ground);
}

TEST(PanelPainter, TheRadiusRoundsTheCornersAndZeroKeepsThemSquare) {
  const QImage rounded = Painted(Panels, Style);
  EXPECT_EQ(rounded.pixel(120, 10), Ground) << "a corner of 6 pixels leaves the very corner out";
  PanelStyle square = Style;
  square.Radius = 0;
  const QImage sharp = Painted(Panels, square);
  EXPECT_EQ(sharp.pixel(120, 10), ToQColor(Style.Border).rgb());
}

TEST(PanelPainter, AnEmptyPanelDrawsNothing) {
  const QImage img = Painted({{0, 80, 100, 40}, {}, {120, 10, 1, 60}}, Style);
  EXPECT_EQ(img.pixel(0, 0), Ground);
  EXPECT_EQ(img.pixel(120, 40), Ground) << "a panel one pixel wide is no panel";
}

}  // namespace
}  // namespace kelvorn
