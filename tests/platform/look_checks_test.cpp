// SPDX-License-Identifier: GPL-3.0-or-later
// The look checker of the window and desktop tests must fail where a person
// would see a fault: missing panels, a background not tiled from the corner,
// a seam where two tiles meet.

#include "kit/look_checks.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "core/board_panels.h"
#include "platform/panel_painter.h"

namespace kelvorn {
namespace {

const PanelStyle Style{{0xBC, 0x9A, 0x6C}, {0xC8, 0xA6, 0x76}, {0xE4, 0xCF, 0xA4}, {0x3A, 0x22, 0x12}, 6};

// A smooth tile that wraps around (a sine over whole periods), or one with a
// hard left-to-right ramp that jumps back at its edge.
QImage Tile(bool seamless) {
  QImage tile(120, 90, QImage::Format_RGB32);
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x) {
      const int shade = seamless ? 100 + static_cast<int>(20 * std::sin(x * 2 * M_PI / 120) +
                                                          20 * std::cos(y * 2 * M_PI / 90))
                                 : 40 + x * 150 / 119;
      tile.setPixel(x, y, qRgb(shade, shade / 2, shade / 3));
    }
  return tile;
}

// A board drawn over the tiled background: the panels (when asked) and
// nothing else, the objects' boxes left as the checker skips them.
QImage Board(QSize size, const QImage& tile, bool panels) {
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  for (int y = 0; y < size.height(); y += tile.height())
    for (int x = 0; x < size.width(); x += tile.width()) p.drawImage(x, y, tile);
  if (panels) PaintBoardPanels(p, layout::PanelLayout({size.width(), size.height(), 8, 12, 1}), Style);
  return img;
}

test::LookExpectation Expect(const QImage& tile, bool panels) {
  test::LookExpectation e;
  e.Back = tile;
  if (panels) e.Panels = Style;
  return e;
}

TEST(LookChecks, APaintedBoardOverASeamlessTilePasses) {
  const QImage tile = Tile(true);
  for (const QSize size : {QSize(478, 512), QSize(800, 600)}) {
    const auto faults = test::CheckLook(Board(size, tile, true), Expect(tile, true));
    EXPECT_TRUE(faults.empty()) << size.width() << "x" << size.height() << ": " << faults.front();
  }
}

TEST(LookChecks, MissingPanelsAreFound) {
  const QImage tile = Tile(true);
  const auto faults = test::CheckLook(Board({800, 600}, tile, false), Expect(tile, true));
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults.front().find("panel"), std::string::npos) << faults.front();
}

TEST(LookChecks, ABackgroundNotTiledFromTheCornerIsFound) {
  const QImage tile = Tile(true);
  const QImage shifted = Board({800, 600}, tile, false).copy(7, 0, 800, 600);
  const auto faults = test::CheckLook(shifted, Expect(tile, false));
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults.front().find("tiled picture"), std::string::npos) << faults.front();
}

TEST(LookChecks, ASeamBetweenTilesIsFound) {
  const QImage tile = Tile(false);
  const auto faults = test::CheckLook(Board({800, 600}, tile, false), Expect(tile, false));
  bool seam = false;
  for (const std::string& f : faults) seam = seam || f.find("seam at x = 120") != std::string::npos;
  EXPECT_TRUE(seam) << (faults.empty() ? "no fault" : faults.front());
}

}  // namespace
}  // namespace kelvorn
