// SPDX-License-Identifier: GPL-3.0-or-later
// The board view on its own: how each figure is drawn, and presses and
// sweeps driven through the window system's mouse path, hit-tested by the
// layout's rectangles.

#include "platform/board_view.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "kit/stage.h"
#include "platform/frame_control.h"
#include "platform/peg_painter.h"

namespace kelvorn {
namespace {

// Checks the board's drawing at two levels. The figure tests call DrawPeg straight into an image
// filled with this colour and read single pixels back, so an undrawn place is recognised by the
// colour itself. The ViewTest fixture puts a BoardView on a shown stage of the same colour, sends
// presses and moves to the stage's window, and collects what the view's handlers report in vectors
// that the tests compare. Further on come the frame laid over the board and the shaded and picked
// looks, these last drawn by a helper that also takes a device pixel ratio.
constexpr QRgb Backdrop = 0xFF336699;

using Kind = PegLook::Kind;

// QColor::rgb() gives alpha 0xFF, and so does pixel() on an RGB32 image, so the two can be
// compared as whole values.
QRgb Rgb(Color c) { return ToQColor(c).rgb(); }

// Figures drawn over a plain backdrop, as the view draws them.
QImage Paint(const std::vector<std::pair<QRect, PegLook>>& figures, QSize canvas = {300, 200}) {
  QImage out(canvas, QImage::Format_RGB32);
  out.fill(Backdrop);
  QPainter p(&out);
  for (const auto& [box, look] : figures) DrawPeg(p, box, look, 1.0);
  return out;
}

TEST(BoardFigures, EachKindFillsItsFigureAndLeavesTheRestOfItsBox) {
  // Colours hold red in the lowest byte, the reverse of QRgb: 0x000000FF is red, as the outline
  // check on the square shows, and 0x00FFFF00 is cyan.
  const QImage shot = Paint({
      {{10, 10, 21, 29}, {.Figure = Kind::Circle, .Fill = 0x00FFFF00}},
      {{50, 10, 40, 40}, {.Figure = Kind::RoundSquare, .Fill = 0x00FFFFFF, .Pen = 0x000000FF}},
      {{100, 10, 30, 20}, {.Figure = Kind::Rectangle, .Fill = 0x0000FF00}},
  });
  // Circle: the largest that fits (20 across), centred in the taller box.
  EXPECT_EQ(shot.pixel(20, 24), Rgb(0x00FFFF00)) << "centre filled";
  EXPECT_EQ(shot.pixel(10, 10), Backdrop) << "box corner not drawn";
  // The box is 29 high and the circle 20 across, which leaves 9 rows over, about 4 of them above
  // it. The circle starts near y = 14, so y = 12 is still backdrop.
  EXPECT_EQ(shot.pixel(20, 12), Backdrop) << "above the centred circle";
  // Rounded square: the corner lies outside the rounding, the edge's middle
  // is outline.
  EXPECT_EQ(shot.pixel(50, 10), Backdrop);
  EXPECT_EQ(shot.pixel(70, 30), Rgb(0x00FFFFFF));
  EXPECT_EQ(qRed(shot.pixel(70, 10)), 255) << "red outline";
  // Green has to be low as well, because the white fill would also give a red of 255.
  EXPECT_LT(qGreen(shot.pixel(70, 10)), 128);
  // Rectangle: the whole box, black outline on its edge.
  EXPECT_EQ(shot.pixel(100, 10), qRgb(0, 0, 0));
  // The last column is 100 + 30 - 1 = 129 and the last row 10 + 20 - 1 = 29, so the outline lies
  // inside the box.
  EXPECT_EQ(shot.pixel(129, 29), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(115, 20), Rgb(0x0000FF00));
}

TEST(BoardFigures, NoColourDrawsTheOutlineOnly) {
  const QImage shot = Paint({{{10, 10, 40, 40}, {.Figure = Kind::Circle, .Fill = NoColor}}});
  EXPECT_EQ(shot.pixel(30, 30), Backdrop) << "the backdrop shows through";
  EXPECT_LT(qGray(shot.pixel(30, 10)), 100) << "black outline at the top";
  EXPECT_LT(qGray(shot.pixel(10, 30)), 100) << "black outline at the left";
}

// Figures of one size and kind share their drawing: each must still show
// its own colours, and a change of colour, outline or size must show.
TEST(BoardFigures, TwinsKeepTheirOwnColoursAndOutlinesAndSizes) {
  const QImage shot = Paint({
      {{10, 10, 40, 40}, {.Figure = Kind::Circle, .Fill = 0x00FF0000}},
      {{60, 10, 40, 40}, {.Figure = Kind::Circle, .Fill = 0x000000FF, .Pen = 0x00FFFFFF}},
      {{110, 10, 80, 80}, {.Figure = Kind::Circle, .Fill = 0x0000FF00}},
      {{10, 100, 40, 40}, {.Figure = Kind::Circle, .Fill = 0x000000FF}},
  });
  EXPECT_EQ(shot.pixel(30, 30), Rgb(0x00FF0000));
  EXPECT_EQ(shot.pixel(80, 30), Rgb(0x000000FF));
  EXPECT_GT(qGray(shot.pixel(80, 10)), 200) << "a white outline";
  // The fourth circle has the size and the red fill of the second and differs only in its outline.
  // A drawing reused by size and fill alone would show white here.
  EXPECT_LT(qGray(shot.pixel(30, 100)), 100) << "its twin keeps a black one";
  EXPECT_EQ(shot.pixel(150, 50), Rgb(0x0000FF00)) << "the centre of the larger circle";
  EXPECT_EQ(shot.pixel(112, 12), Backdrop) << "its box corner stays undrawn";
}

// A board of one palette disc and two holes in a row, over a plain backdrop.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = new BoardView(&stage);
    view->setGeometry(stage.rect());
    layout::BoardLayout l;
    // Indexes start at 1. The disc takes x 10 to 39, the holes 60 to 89 and 110 to 139, the key
    // hole 160 to 179, so x = 50 and x = 100 fall in gaps that belong to no part.
    l.PaletteShapes[1] = {10, 10, 30, 30};
    l.GuessHoles[1][1] = {60, 10, 30, 30};
    l.GuessHoles[1][2] = {110, 10, 30, 30};
    l.KeyHoles[1][1] = {160, 10, 20, 20};
    view->SetBoardLayout(l);
    picture = board::NewPicture(2, 1, PegPalette[1]);
    view->SetPicture(picture);
    BoardView::Handlers h;
    h.Pick = [this](const board::Part& p) { picks.push_back(p); };
    h.Paint = [this](const board::Part& p) { paints.push_back(p); };
    // The result tells the view whether the report was taken; after false, a double click goes on
    // to act as a press.
    h.Empty = [this](const board::Part& p) {
      empties.push_back(p);
      return takeEmpty;
    };
    view->SetHandlers(h);
    stage.show();
    // The tests send their events to the native window, and windowHandle() is null until there is
    // one, so no test body may run before the stage is up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
  }
  QWindow* W() { return stage.windowHandle(); }
  QImage Shot() { return stage.Shot(); }

  test::Stage stage{Backdrop, QSize(300, 200)};
  BoardView* view = nullptr;
  // A test changes this member and calls SetPicture again to have the change shown.
  board::Picture picture;
  std::vector<board::Part> picks, paints, empties;
  bool takeEmpty = true;
};

TEST_F(ViewTest, DrawsEachPartAtItsBoxInItsColour) {
  picture.Guesses[1][2] = PegPalette[2];
  view->SetPicture(picture);
  const QImage shot = Shot();
  EXPECT_EQ(shot.pixel(25, 25), Rgb(PegPalette[1])) << "the disc";
  EXPECT_EQ(shot.pixel(75, 25), Rgb(EmptyHoleColor)) << "an empty hole";
  EXPECT_EQ(shot.pixel(125, 25), Rgb(PegPalette[2])) << "a painted hole";
  EXPECT_EQ(shot.pixel(170, 20), Backdrop) << "an empty key hole shows the board";
  EXPECT_EQ(shot.pixel(50, 25), Backdrop) << "nothing between the parts";
}

TEST_F(ViewTest, APressPicksAtOnceAndASweepReportsEveryTargetItCrosses) {
  // The path runs from the disc (x = 25) over the first hole (70), the gap (100) and the second
  // hole (120) to the key hole (170). Crossing the gap changes the cursor but does not end the
  // sweep, so the second hole is still reported.
  QTest::mousePress(W(), Qt::LeftButton, {}, {25, 25});
  ASSERT_EQ(picks, std::vector<board::Part>{board::Disc(1)}) << "no movement needed";
  EXPECT_TRUE(view->Sweeping());
  EXPECT_TRUE(paints.empty()) << "the disc takes no colour";
  QTest::mouseMove(W(), {70, 25});
  EXPECT_EQ(view->cursor().shape(), Qt::DragMoveCursor) << "over a target";
  QTest::mouseMove(W(), {100, 25});
  EXPECT_EQ(view->cursor().shape(), Qt::ForbiddenCursor) << "over the backdrop";
  QTest::mouseMove(W(), {120, 25});
  QTest::mouseMove(W(), {170, 20});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {170, 20});
  EXPECT_FALSE(view->Sweeping());
  EXPECT_EQ(paints, (std::vector<board::Part>{board::Hole(1, 1), board::Hole(1, 2)}))
      << "both holes, not the key hole";
  EXPECT_NE(view->cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(ViewTest, APressOnATargetPaintsItAndAScoredRowIsASource) {
  QTest::mousePress(W(), Qt::LeftButton, {}, {75, 25});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {75, 25});
  EXPECT_EQ(paints, std::vector<board::Part>{board::Hole(1, 1)});
  EXPECT_TRUE(picks.empty());

  // Marking row 1 as a source turns the same press from a paint into a pick. The sweep then
  // crosses to the second hole of that same row, which is no target any more.
  picture.Sources[1] = true;
  view->SetPicture(picture);
  paints.clear();
  QTest::mousePress(W(), Qt::LeftButton, {}, {75, 25});
  QTest::mouseMove(W(), {125, 25});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {125, 25});
  EXPECT_EQ(picks, std::vector<board::Part>{board::Hole(1, 1)});
  EXPECT_TRUE(paints.empty()) << "a scored row takes no colour";
}

TEST_F(ViewTest, DisplayPartsTheBackdropAndOtherButtonsStartNothing) {
  // Each press lands on a place that starts nothing, and the move after it ends on the first hole,
  // which a sweep begun by mistake would paint.
  for (QPoint at : {QPoint(170, 20), QPoint(250, 150)}) {
    QTest::mousePress(W(), Qt::LeftButton, {}, at);
    QTest::mouseMove(W(), {75, 25});
    QTest::mouseRelease(W(), Qt::LeftButton, {}, {75, 25});
  }
  QTest::mousePress(W(), Qt::RightButton, {}, {25, 25});
  QTest::mouseMove(W(), {75, 25});
  QTest::mouseRelease(W(), Qt::RightButton, {}, {75, 25});
  EXPECT_TRUE(picks.empty());
  EXPECT_TRUE(paints.empty());
}

TEST_F(ViewTest, ASweepWhoseReleaseAPopupTookEndsWhenThePointerComesBack) {
  QTest::mousePress(W(), Qt::LeftButton, {}, {25, 25});
  QTest::mouseMove(W(), {75, 25});
  ASSERT_EQ(view->cursor().shape(), Qt::DragMoveCursor);
  // A popup opens mid-sweep and takes the left release with it.
  QMenu menu;
  menu.addAction(QStringLiteral("item"));
  // exec() runs its own event loop and returns only when the menu closes, so the release and the
  // close must be queued before it. The zero timer fires inside that loop, when the menu has a
  // window to receive the release.
  QTimer::singleShot(0, &menu, [&] {
    QTest::mouseRelease(menu.windowHandle(), Qt::LeftButton, {}, {5, 5});
    menu.close();
  });
  menu.exec(stage.mapToGlobal(QPoint(200, 100)));
  // The move to (75, 25) has already painted the first hole. Clearing the record makes the last
  // check speak only for the move onto the second hole, which comes with no button held.
  paints.clear();
  QTest::mouseMove(W(), {125, 25});
  EXPECT_FALSE(view->Sweeping());
  EXPECT_NE(view->cursor().shape(), Qt::ForbiddenCursor) << "no sweep cursor left behind";
  EXPECT_NE(view->cursor().shape(), Qt::DragMoveCursor);
  EXPECT_TRUE(paints.empty());
}

TEST_F(ViewTest, AMiddlePressOnAHoleIsReportedAndStartsNoSweep) {
  QTest::mousePress(W(), Qt::MiddleButton, {}, {75, 25});
  QTest::mouseRelease(W(), Qt::MiddleButton, {}, {75, 25});
  EXPECT_EQ(empties, std::vector<board::Part>{board::Hole(1, 1)});
  EXPECT_TRUE(paints.empty());
  EXPECT_FALSE(view->Sweeping());
  // The disc is no hole, so a middle press on it adds nothing and the count stays at one.
  QTest::mousePress(W(), Qt::MiddleButton, {}, {25, 25});
  QTest::mouseRelease(W(), Qt::MiddleButton, {}, {25, 25});
  EXPECT_EQ(empties.size(), 1u) << "only holes are emptied";
}

TEST_F(ViewTest, ADoubleClickIsReportedInPlaceOfItsSecondPress) {
  // mouseDClick sends press, release, press, release. The first press paints the hole; the second
  // goes to Empty, which returns true, so each list ends with one entry.
  QTest::mouseDClick(W(), Qt::LeftButton, {}, {75, 25});
  EXPECT_EQ(empties.size(), 1u);
  EXPECT_EQ(paints.size(), 1u) << "only the first press painted";
  EXPECT_FALSE(view->Sweeping());
}

TEST_F(ViewTest, ADoubleClickNotTakenActsAsAPress) {
  takeEmpty = false;
  QTest::mouseDClick(W(), Qt::LeftButton, {}, {75, 25});
  EXPECT_EQ(empties.size(), 1u);
  // One paint comes from the first press and one from the second, which Empty declined.
  EXPECT_EQ(paints.size(), 2u);
  BoardView::Handlers paintOnly;
  paintOnly.Paint = [this](const board::Part& p) { paints.push_back(p); };
  // The new set replaces the old one whole, so Empty is now unset. The next double click adds two
  // paints to the two already recorded, which makes four.
  view->SetHandlers(paintOnly);
  QTest::mouseDClick(W(), Qt::LeftButton, {}, {75, 25});
  EXPECT_EQ(paints.size(), 4u) << "without a handler both presses paint";
}

TEST_F(ViewTest, AFrameAboveLetsPressesThroughToTheBoard) {
  auto* frame = new FrameControl(&stage);
  // The frame covers x 50 to 149 and y 0 to 49, so it lies over the first hole, where the press
  // lands. As a child added after the stage was shown, it needs its own show().
  frame->setGeometry(50, 0, 100, 50);
  frame->show();
  QTest::mousePress(W(), Qt::LeftButton, {}, {75, 25});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {75, 25});
  EXPECT_EQ(paints.size(), 1u);
}

// ---- The frame

TEST(FrameControl, DrawsTwoTonesAlongItsEdge) {
  test::Stage stage(Backdrop, QSize(200, 100));
  auto* frame = new FrameControl(&stage);
  frame->setGeometry(20, 20, 120, 40);
  // The ring's box is in the frame's own coordinates. In the stage its left edge is 20 + 18 = 38
  // and its middle row 20 + 8 + 12 = 40, where the last two checks read.
  frame->SetRing(QRect(18, 8, 24, 24));
  stage.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));

  const QImage shot = stage.Shot();
  // Four pixels at the designed size: two dark outside, two light inside.
  EXPECT_EQ(shot.pixel(80, 20), qRgb(0, 0, 0)) << "dark outer tone on the top edge";
  EXPECT_EQ(shot.pixel(80, 21), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(80, 22), FrameControl::LightTone().rgb()) << "light inner tone";
  EXPECT_EQ(shot.pixel(80, 23), FrameControl::LightTone().rgb());
  EXPECT_EQ(shot.pixel(80, 40), Backdrop) << "nothing inside";
  EXPECT_EQ(shot.pixel(80, 59), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(20, 40), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(139, 40), qRgb(0, 0, 0));
  // The ring, antialiased: around where the hole stands.
  EXPECT_LT(qGray(shot.pixel(38, 40)), 60) << "dark outside";
  EXPECT_GE(qGray(shot.pixel(40, 40)), 200) << "white inside";
}

}  // namespace
}  // namespace kelvorn

namespace kelvorn {
namespace {

// ---- The shaded look

QImage PaintAt(qreal dpr, const QRect& box, const PegLook& look) {
  QImage out(QSize(60, 60) * dpr, QImage::Format_RGB32);
  // With the ratio set before the painter starts, drawing is in logical units: the box stays the
  // same at each scale, while pixel() reads device pixels, 120 by 120 of them at 2.0.
  out.setDevicePixelRatio(dpr);
  out.fill(Backdrop);
  QPainter p(&out);
  DrawPeg(p, box, look, dpr);
  return out;
}

TEST(ShadedPegs, EveryColoursCentreIsExactAtOneAndTwiceTheScale) {
  for (qreal dpr : {1.0, 2.0}) {
    for (int i = 1; i <= MaxColors; ++i) {
      const Color fill = PegPalette[static_cast<std::size_t>(i)];
      for (const PegLook::Role role : {PegLook::Role::Peg, PegLook::Role::KeyPeg}) {
        const QImage shot = PaintAt(dpr, {10, 10, 29, 29}, {.Fill = fill, .Part = role, .Shaded = true});
        // In a box of 29 starting at 10 the middle pixel is 10 + 14 = 24, which becomes 48 at
        // twice the scale.
        const QPoint centre = QPoint(24, 24) * dpr;
        EXPECT_EQ(shot.pixel(centre), Rgb(fill)) << "colour " << i << " at " << dpr << "x";
        EXPECT_EQ(shot.pixel(centre + QPoint(3, 2) * dpr), Rgb(fill)) << "colour " << i << ": the middle is flat";
      }
    }
  }
}

TEST(ShadedPegs, DarkerTowardsTheRimLitUpAndLeftAndSmoothEdged) {
  const Color fill = PegPalette[5];  // blue
  const QImage shot = PaintAt(1.0, {10, 10, 40, 40}, {.Fill = fill, .Shaded = true});
  const QImage flat = PaintAt(1.0, {10, 10, 40, 40}, {.Fill = fill});
  const QRgb centre = shot.pixel(30, 30);
  const QRgb nearRim = shot.pixel(30, 47);  // below the centre, two pixels inside the circle
  EXPECT_LT(qBlue(nearRim), qBlue(centre) - 40) << "darker towards the rim";
  const QRgb lit = shot.pixel(23, 22);
  // The highlight is measured in red and green because the peg is blue, and its own channel says
  // little about a lighter spot.
  EXPECT_GT(qRed(lit) + qGreen(lit), qRed(centre) + qGreen(centre) + 60) << "a highlight up and to the left";
  // The rim: darker than the peg, and smoothed.
  EXPECT_LT(qGray(shot.pixel(30, 10)), qGray(centre)) << "rim at the top";
  int between = 0;
  for (int x = 10; x < 50; ++x) {
    const QRgb p = shot.pixel(x, 20);
    // Row 20 crosses the circle from side to side. A pixel counts when its blue is neither the
    // backdrop's 0x99 nor close to full.
    if (p != Backdrop && qBlue(p) != qBlue(Backdrop) && qBlue(p) != 255 && qBlue(p) < 250) ++between;
  }
  EXPECT_GT(between, 2) << "anti-aliased edge pixels";
  EXPECT_NE(shot, flat) << "shading shows";
  // The flat look is the plain disc with a one-pixel black outline.
  EXPECT_EQ(flat.pixel(30, 47), Rgb(fill));
  EXPECT_EQ(flat.pixel(23, 22), Rgb(fill));
}

TEST(ShadedPegs, AnEmptyKeyHoleAndTheRevealRowStayAsTheyWere) {
  for (const PegLook& look : {PegLook{.Fill = NoColor, .Part = PegLook::Role::KeyPeg},
                              PegLook{.Figure = PegLook::Kind::RoundSquare, .Fill = EmptyHoleColor, .Pen = PegPalette[2]},
                              PegLook{.Figure = PegLook::Kind::Rectangle, .Fill = PegPalette[3]}}) {
    PegLook shaded = look;
    shaded.Shaded = true;
    // Whole images are compared, so for these three looks Shaded may not change a single pixel.
    EXPECT_EQ(PaintAt(1.0, {10, 10, 30, 24}, look), PaintAt(1.0, {10, 10, 30, 24}, shaded));
  }
}

TEST(PickedDisc, CarriesARingOutsideItThatShowsOnLightAndDarkBoards) {
  const QImage plain = PaintAt(1.0, {15, 15, 30, 30}, {.Fill = PegPalette[1]});
  const QImage picked = PaintAt(1.0, {15, 15, 30, 30}, {.Fill = PegPalette[1], .Picked = true});
  EXPECT_EQ(picked.pixel(30, 30), plain.pixel(30, 30)) << "the disc itself unchanged";
  // Left of the disc, outward: the disc's outline, a white ring, a dark one.
  EXPECT_GE(qGray(picked.pixel(14, 30)), 200) << "white next to the disc";
  EXPECT_LE(qGray(picked.pixel(11, 30)), 60) << "dark outside it";
  EXPECT_EQ(plain.pixel(11, 30), Backdrop);
}

}  // namespace
}  // namespace kelvorn
