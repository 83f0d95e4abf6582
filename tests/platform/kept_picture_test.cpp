// SPDX-License-Identifier: GPL-3.0-or-later
// The board's kept picture of the window: what the window shows after each
// change is what the same board drawn straight shows, whether the copy is
// small or is spread over threads straight into the window's buffer, and
// the copy never paints over what stands above the board; and a strip left
// out of a first frame comes in the next. This file is
// built twice: at the screen's own scale and at twice it.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstring>

#include "kit/stage.h"
#include "platform/board_view.h"
#include "platform/layout_rect.h"
#include "platform/peg_painter.h"

namespace kelvorn {
namespace {

constexpr QRgb Backdrop = 0xFF336699;

QRgb Rgb(Color c) { return ToQColor(c).rgb(); }

// What the window's buffer holds, as the screen shows it, in device pixels
// (a grab of the screen gives a scaled window only in part).
QImage Shown(QWidget& stage, bool settle = true) {
  if (settle) QCoreApplication::processEvents();
  QPaintDevice* buffer = stage.backingStore() ? stage.backingStore()->paintDevice() : nullptr;
  if (buffer && buffer->devType() == QInternal::Image)
    return static_cast<const QImage*>(buffer)->copy().convertToFormat(QImage::Format_RGB32);
  return stage.screen()->grabWindow(stage.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

int Differing(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) differing += ra[x] != rb[x];
  }
  return differing;
}

// Where the parts stand, spread over a window of the given size.
layout::BoardLayout SpreadLayout(QSize size) {
  const int side = std::max(20, size.height() / 8);
  layout::BoardLayout l;
  l.PaletteShapes[1] = {10, 10, side, side};
  l.GuessHoles[1][1] = {size.width() / 3, 10, side, side};
  l.GuessHoles[1][2] = {size.width() / 3 + side + 10, 10, side, side};
  l.KeyHoles[1][1] = {size.width() - side, size.height() - side - 10, side * 2 / 3, side * 2 / 3};
  return l;
}

// A small window's copy stays on one thread; a large one's (4 MiB and more)
// is spread over threads and written straight into the window's buffer.
class KeptPicture : public ::testing::TestWithParam<QSize> {};

// The board over a backdrop that the view keeps in its picture of the
// window shows, pixel for pixel, what the same board drawn straight over the
// same backdrop shows: at its first paint, at a repaint that copies the
// picture, and after a part, the status strip and the backdrop changed.
TEST_P(KeptPicture, TheWindowShowsAsDrawnStraightAfterEveryChange) {
  const QSize size = GetParam();
  const layout::BoardLayout l = SpreadLayout(size);
  board::Picture picture = board::NewPicture(2, 1, PegPalette[1]);
  QRgb ground = Backdrop;

  test::Stage straightStage(ground, size);
  test::Stage keptStage(0xFF000000, size);
  auto* straight = new BoardView(&straightStage);
  auto* kept = new BoardView(&keptStage);
  kept->SetBackdrop([&ground, size](QPainter& p) { p.fillRect(QRect(QPoint(), size), QColor::fromRgb(ground)); });
  const QRect strip(10, size.height() - 50, 200, 30);
  for (BoardView* view : {straight, kept}) {
    view->setGeometry(QRect(QPoint(), size));
    view->SetBoardLayout(l);
    view->SetPicture(picture);
    view->SetStatus(QStringLiteral("Row 1 of 12"), strip);
  }
  for (test::Stage* stage : {&straightStage, &keptStage}) {
    stage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stage));
  }
  const QPoint disc = ToQRect(l.PaletteShapes[1]).center();
  auto same = [&](const char* when) {
    straight->repaint();
    kept->repaint();
    const QImage a = Shown(straightStage), b = Shown(keptStage);
    ASSERT_EQ(a.size(), b.size()) << when;
    ASSERT_EQ(b.size(), size * kept->devicePixelRatioF()) << when;
    EXPECT_EQ(Differing(a, b), 0) << when;
    EXPECT_EQ(b.pixel(disc * kept->devicePixelRatioF()), Rgb(picture.Palette[1])) << when << ": the disc shows";
  };
  same("first paint");
  same("a repaint without a change");
  picture.Guesses[1][2] = PegPalette[2];
  for (BoardView* view : {straight, kept}) {
    view->SetPicture(picture);
    view->SetStatus(QStringLiteral("Row 2 of 12"), strip);
  }
  same("a hole painted and a new status text");
  EXPECT_EQ(Shown(keptStage).pixel(ToQRect(l.GuessHoles[1][2]).center() * kept->devicePixelRatioF()), Rgb(PegPalette[2]));
  ground = 0xFF993366;
  QPalette pal = straightStage.palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(ground));
  straightStage.setPalette(pal);
  kept->BackdropChanged();
  same("a new backdrop");
  for (BoardView* view : {straight, kept}) view->SetStatus(QString(), std::nullopt);
  same("the status strip gone");
}

// A widget that paints all of itself, standing over the board: the window
// does not paint it again when only the board repaints, so the board's copy
// must leave its pixels alone.
TEST_P(KeptPicture, AnOpaqueWidgetAboveTheBoardKeepsItsPixels) {
  const QSize size = GetParam();
  test::Stage stage(0xFF000000, size);
  auto* kept = new BoardView(&stage);
  kept->setGeometry(QRect(QPoint(), size));
  kept->SetBoardLayout(SpreadLayout(size));
  kept->SetPicture(board::NewPicture(2, 1, PegPalette[1]));
  kept->SetBackdrop([size](QPainter& p) { p.fillRect(QRect(QPoint(), size), QColor::fromRgb(Backdrop)); });
  test::Stage above(0xFFFFCC00, QSize(size.width() / 2, size.height() / 2));
  above.setParent(&stage);  // a plain fill of one colour: opaque to the window
  above.move(size.width() / 4, size.height() / 4);
  stage.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
  Shown(stage);
  kept->repaint();
  const QImage shot = Shown(stage);
  const qreal dpr = kept->devicePixelRatioF();
  const QRect inside = above.geometry().adjusted(1, 1, -1, -1);
  for (const QPoint at : {inside.topLeft(), inside.center(), inside.bottomRight()})
    EXPECT_EQ(shot.pixel(at * dpr), 0xFFFFCC00) << "at " << at.x() << "," << at.y() << ": the widget above";
  EXPECT_EQ(shot.pixel(QPoint(size.width() - 2, 2) * dpr), Backdrop) << "the board beside it";
}

// Drawn into a picture of one's own at an offset (as a grab draws it), in
// the kept picture's format or another: the same as drawn straight.
TEST_P(KeptPicture, ARenderAtAnOffsetShowsTheBoard) {
  const QSize size = GetParam();
  const layout::BoardLayout l = SpreadLayout(size);
  const board::Picture picture = board::NewPicture(2, 1, PegPalette[3]);
  test::Stage keptStage(0xFF000000, size);
  test::Stage straightStage(Backdrop, size);
  auto* kept = new BoardView(&keptStage);
  auto* straight = new BoardView(&straightStage);
  kept->SetBackdrop([size](QPainter& p) { p.fillRect(QRect(QPoint(), size), QColor::fromRgb(Backdrop)); });
  for (BoardView* view : {straight, kept}) {
    view->setGeometry(QRect(QPoint(), size));
    view->SetBoardLayout(l);
    view->SetPicture(picture);
  }
  for (test::Stage* stage : {&straightStage, &keptStage}) {
    stage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stage));
    Shown(*stage);
  }
  const qreal dpr = kept->devicePixelRatioF();
  const QPoint offset(7, 5);
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    auto render = [&](QWidget& widget) {
      QImage out((size + QSize(offset.x(), offset.y())) * dpr, format);
      out.setDevicePixelRatio(dpr);
      out.fill(0xFF00FF00);
      widget.render(&out, offset);
      return out.convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = render(straightStage), b = render(keptStage);
    EXPECT_EQ(Differing(a, b), 0) << "format " << format;
    EXPECT_EQ(b.pixel((ToQRect(l.PaletteShapes[1]).center() + offset) * dpr), Rgb(picture.Palette[1])) << "format " << format;
    EXPECT_EQ(b.pixel(QPoint(2, 2)), 0xFF00FF00) << "format " << format << ": nothing drawn outside the board";
  }
}

// Dark plate pixels within the strip's box, as the window shows it.
int PlatePixels(QWidget& stage, const QRect& box, qreal dpr, bool settle = true) {
  const QImage shot = Shown(stage, settle);
  int dark = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) dark += qGray(shot.pixel(QPoint(x, y) * dpr)) < 150;  // the plate darkens the light ground to about 92
  return dark;
}

// A first frame may come without the strip, which must not wait for it: the
// next frame, asked for at once, brings it. With a kept picture and without.
TEST_P(KeptPicture, AStripLeftToTheNextFrameComesWithIt) {
  const QSize size = GetParam();
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "a kept picture" : "drawn straight");
    test::Stage stage(0xFFE0E0E0, size);  // light, as under a dark plate
    auto* view = new BoardView(&stage);
    view->setGeometry(QRect(QPoint(), size));
    view->SetBoardLayout(SpreadLayout(size));
    view->SetPicture(board::NewPicture(2, 1, PegPalette[1]));
    if (kept) view->SetBackdrop([size](QPainter& p) { p.fillRect(QRect(QPoint(), size), QColor(0xE0, 0xE0, 0xE0)); });
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    Shown(stage);
    const QRect strip(10, size.height() - 50, 200, 30);
    view->SetStatus(QStringLiteral("Row 1 of 12"), strip);
    view->LeaveStatusToNextFrame();
    view->repaint();
    // The frame just painted, before anything else is done: the board
    // without its strip.
    EXPECT_EQ(PlatePixels(stage, strip, view->devicePixelRatioF(), /*settle=*/false), 0) << "no plate in that frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return PlatePixels(stage, strip, view->devicePixelRatioF()) > 200; }, 2000))
        << "the next frame brings the plate";
    view->repaint();
    EXPECT_GT(PlatePixels(stage, strip, view->devicePixelRatioF()), 200) << "and it stays";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeptPicture, ::testing::Values(QSize(300, 200), QSize(1600, 900)),
                         [](const auto& info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace kelvorn
