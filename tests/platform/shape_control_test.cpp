// SPDX-License-Identifier: GPL-3.0-or-later
// The shape control on its own: how each kind is drawn, and the automatic
// drag mode driven through the window system's mouse path.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/shape_control.h"

#include "kit/stage.h"

namespace kelvorn {
namespace {

// Places ShapeControl widgets on a 300 by 200 window of one plain colour and checks them in two
// ways. The drawing tests render the window to an image and compare single pixels with the
// backdrop, fill or outline colour. The drag tests send mouse events to the shown window, and the
// shapes' handlers record each report in lists that are compared afterwards. The points used are
// window coordinates worked out from the boxes given to AddShape, so moving a box means moving the
// points that test it.
constexpr QRgb Backdrop = 0xFF336699;

// A window with a plain backdrop that the shapes are drawn over.
// The controls' backdrop, of one colour.
class Stage : public test::Stage {
 public:
  Stage() : test::Stage(Backdrop, QSize(300, 200)) {}
};

// The stage becomes the shape's Qt parent and frees it, so callers keep the pointer only to borrow
// it. A pen left out is 0, which draws a black outline.
ShapeControl* AddShape(Stage& stage, QRect box, ShapeControl::Kind kind, Color fill, Color pen = 0) {
  auto* s = new ShapeControl(&stage);
  s->setGeometry(box);
  s->SetShape(kind);
  s->SetBrushColor(fill);
  s->SetPenColor(pen);
  return s;
}

// Color keeps red in its low byte while QRgb keeps blue there, so the two can't be compared
// directly: 0x000000FF becomes 0xFFFF0000. rgb() also sets full alpha, as the pixels read from the
// image have.
QRgb Rgb(Color c) { return ToQColor(c).rgb(); }

TEST(ShapeControlDrawing, EachKindFillsItsFigureAndLeavesTheRestOfItsBox) {
  Stage stage;
  AddShape(stage, {10, 10, 21, 29}, ShapeControl::Kind::Circle, 0x00FFFF00);
  AddShape(stage, {50, 10, 40, 40}, ShapeControl::Kind::RoundSquare, 0x00FFFFFF, 0x000000FF);
  AddShape(stage, {100, 10, 30, 20}, ShapeControl::Kind::Rectangle, 0x0000FF00);
  const QImage shot = stage.Shot();

  // Circle: the largest that fits (20 across), centred in the taller box.
  EXPECT_EQ(shot.pixel(20, 24), Rgb(0x00FFFF00)) << "centre filled";
  EXPECT_EQ(shot.pixel(10, 10), Backdrop) << "box corner not drawn";
  // The box is 21 wide and 29 high, which leaves 8 rows over, 4 of them above the circle. The
  // circle thus starts near row 14, and row 12 is bare though the box itself begins at row 10.
  EXPECT_EQ(shot.pixel(20, 12), Backdrop) << "above the centred circle";
  // Rounded square: the corner lies outside the rounding, the edge's middle
  // is outline.
  EXPECT_EQ(shot.pixel(50, 10), Backdrop);
  EXPECT_EQ(shot.pixel(70, 30), Rgb(0x00FFFFFF));
  EXPECT_EQ(qRed(shot.pixel(70, 10)), 255) << "red outline";
  // White and red both have 255 in the red channel, so it is the low green that tells outline from
  // fill. The bound of 128 leaves room for smoothing between them.
  EXPECT_LT(qGreen(shot.pixel(70, 10)), 128);
  // Rectangle: the whole box, black outline on its edge.
  EXPECT_EQ(shot.pixel(100, 10), qRgb(0, 0, 0));
  // The last pixel inside the box: 100 + 30 - 1 across and 10 + 20 - 1 down.
  EXPECT_EQ(shot.pixel(129, 29), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(115, 20), Rgb(0x0000FF00));
}

TEST(ShapeControlDrawing, NoColourDrawsTheOutlineOnly) {
  Stage stage;
  AddShape(stage, {10, 10, 40, 40}, ShapeControl::Kind::Circle, NoColor);
  const QImage shot = stage.Shot();
  EXPECT_EQ(shot.pixel(30, 30), Backdrop) << "the backdrop shows through";
  EXPECT_LT(qGray(shot.pixel(30, 10)), 100) << "black outline at the top";
  EXPECT_LT(qGray(shot.pixel(10, 30)), 100) << "black outline at the left";
}

// Shapes of one size and kind share their drawn figure: each must still show
// its own colours, and a change of colour, outline or size must show at once.
TEST(ShapeControlDrawing, AChangedColourOrSizeIsDrawnAnewWhileTwinsKeepTheirOwn) {
  Stage stage;
  ShapeControl* a = AddShape(stage, {10, 10, 40, 40}, ShapeControl::Kind::Circle, 0x000000FF);
  // Same size, kind and colours as a, so a change to one that leaked through a shared figure would
  // show on the other.
  ShapeControl* b = AddShape(stage, {60, 10, 40, 40}, ShapeControl::Kind::Circle, 0x000000FF);
  ShapeControl* c = AddShape(stage, {110, 10, 40, 40}, ShapeControl::Kind::Circle, 0x0000FF00);
  EXPECT_EQ(stage.Shot().pixel(30, 30), Rgb(0x000000FF));
  EXPECT_EQ(stage.Shot().pixel(130, 30), Rgb(0x0000FF00));

  a->SetBrushColor(0x00FF0000);
  QImage shot = stage.Shot();
  EXPECT_EQ(shot.pixel(30, 30), Rgb(0x00FF0000)) << "recoloured";
  EXPECT_EQ(shot.pixel(80, 30), Rgb(0x000000FF)) << "its twin keeps its colour";

  b->SetPenColor(0x00FFFFFF);
  shot = stage.Shot();
  // The red fill has a grey value of about 87 and white has 255, so only the new outline can pass
  // 200.
  EXPECT_GT(qGray(shot.pixel(80, 10)), 200) << "a white outline now";
  EXPECT_LT(qGray(shot.pixel(30, 10)), 100) << "the other keeps its black one";

  c->resize(80, 80);
  shot = stage.Shot();
  // One pixel past the old box, which ended at (149, 49): a figure kept from before the resize
  // would leave the backdrop here.
  EXPECT_EQ(shot.pixel(150, 50), Rgb(0x0000FF00)) << "the centre of the larger circle";
  EXPECT_EQ(shot.pixel(112, 12), Backdrop) << "its box corner stays undrawn";

  c->SetShape(ShapeControl::Kind::RoundSquare);
  // The point is 34 pixels from the centre (150, 50) both across and down, about 48 in a straight
  // line, so the circle of radius 40 can't reach it.
  EXPECT_EQ(stage.Shot().pixel(116, 16), Rgb(0x0000FF00)) << "inside the rounded square, outside the circle";
}

// Three shapes in a row: a source, and two targets that record their reports.
class DragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = AddShape(stage, {10, 10, 30, 30}, ShapeControl::Kind::Circle, 0x000000FF);
    a = AddShape(stage, {60, 10, 30, 30}, ShapeControl::Kind::Circle, 0x00FFFFFF);
    b = AddShape(stage, {110, 10, 30, 30}, ShapeControl::Kind::Circle, 0x00FFFFFF);
    source->SetDragMode(ShapeControl::DragModes::Automatic);
    source->SetOnStartDrag([this](ShapeControl& s) { starts.push_back(&s); });
    for (ShapeControl* t : {a, b}) {
      t->SetDragMode(ShapeControl::DragModes::Automatic);
      // The handler leaves accept as it came, so both targets accept. The source gets no such
      // handler and therefore never counts as a target.
      t->SetOnDragOver([this](ShapeControl& target, ShapeControl& from, QPoint, ShapeControl::DragState state,
                              bool& accept) {
        EXPECT_TRUE(accept) << "preset to accepted";
        sources.push_back(&from);
        reports.push_back({&target, state});
      });
    }
    // The mouse events go to the native window, which windowHandle() returns only once the stage
    // has been shown.
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
  }
  QWindow* W() { return stage.windowHandle(); }

  // The defaulted comparison lets a test compare the whole list of reports, order included, in one
  // check.
  struct Report {
    ShapeControl* target;
    ShapeControl::DragState state;
    bool operator==(const Report&) const = default;
  };
  Stage stage;
  ShapeControl* source = nullptr;
  ShapeControl* a = nullptr;
  ShapeControl* b = nullptr;
  std::vector<ShapeControl*> starts;
  std::vector<Report> reports;
  std::vector<ShapeControl*> sources;
};

using S = ShapeControl::DragState;

TEST_F(DragTest, PressStartsAtOnceAndEveryTargetCrossedIsReported) {
  QTest::mousePress(W(), Qt::LeftButton, {}, {25, 25});
  ASSERT_EQ(starts.size(), 1u) << "no movement needed";
  EXPECT_TRUE(source->Dragging());
  EXPECT_TRUE(reports.empty()) << "the source accepts nothing";
  QTest::mouseMove(W(), {70, 25});
  QTest::mouseMove(W(), {75, 26});
  EXPECT_EQ(source->cursor().shape(), Qt::DragMoveCursor) << "over a target that accepts";
  // Column 100 lies in the gap between a, which ends at 89, and b, which starts at 110, so a is
  // left before b is entered.
  QTest::mouseMove(W(), {100, 25});
  EXPECT_EQ(source->cursor().shape(), Qt::ForbiddenCursor) << "over the backdrop";
  QTest::mouseMove(W(), {120, 25});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {120, 25});
  EXPECT_FALSE(source->Dragging());
  // The release over b ends the drag with a Leave of its own, after the same report that crossing
  // out of a gave.
  const std::vector<Report> expected = {{a, S::Enter}, {a, S::Move}, {a, S::Leave}, {b, S::Enter}, {b, S::Leave}};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(sources, std::vector<ShapeControl*>(5, source));
  EXPECT_NE(source->cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(DragTest, PressOnATargetReportsThatTargetFirst) {
  QTest::mousePress(W(), Qt::LeftButton, {}, {75, 25});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {75, 25});
  const std::vector<Report> expected = {{a, S::Enter}, {a, S::Leave}};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(sources, std::vector<ShapeControl*>(2, a)) << "the drag's source is the pressed hole";
  // Only source has a start handler; a does start a drag here, as its two reports show.
  EXPECT_TRUE(starts.empty());
}

TEST_F(DragTest, ManualShapesAndOtherButtonsStartNothing) {
  source->SetDragMode(ShapeControl::DragModes::Manual);
  QTest::mousePress(W(), Qt::LeftButton, {}, {25, 25});
  QTest::mouseMove(W(), {75, 25});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {75, 25});
  // Automatic again, so in the second half the right button alone is what prevents a drag.
  source->SetDragMode(ShapeControl::DragModes::Automatic);
  QTest::mousePress(W(), Qt::RightButton, {}, {25, 25});
  QTest::mouseMove(W(), {75, 25});
  QTest::mouseRelease(W(), Qt::RightButton, {}, {75, 25});
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(DragTest, ATargetThatStopsAcceptingMidDragIsLeftQuietly) {
  QTest::mousePress(W(), Qt::LeftButton, {}, {25, 25});
  QTest::mouseMove(W(), {75, 25});
  a->SetOnDragOver(nullptr);
  QTest::mouseMove(W(), {120, 25});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {120, 25});
  // No Leave for a: its handler was gone by the time the pointer moved on.
  const std::vector<Report> expected = {{a, S::Enter}, {b, S::Enter}, {b, S::Leave}};
  EXPECT_EQ(reports, expected);
}

TEST_F(DragTest, ADragWhoseReleaseAPopupTookEndsWhenThePointerComesBack) {
  QTest::mousePress(W(), Qt::LeftButton, {}, {25, 25});
  QTest::mouseMove(W(), {75, 25});
  ASSERT_EQ(source->cursor().shape(), Qt::DragMoveCursor);
  // A popup opens mid-drag and takes the left release with it.
  QMenu menu;
  menu.addAction(QStringLiteral("item"));
  // exec() blocks, so the release is queued beforehand and runs inside the menu's own loop. It
  // goes to the menu's window, and the source never sees it.
  QTimer::singleShot(0, &menu, [&] {
    QTest::mouseRelease(menu.windowHandle(), Qt::LeftButton, {}, {5, 5});
    menu.close();
  });
  menu.exec(stage.mapToGlobal(QPoint(200, 100)));
  // Drops what was reported so far, so the last check covers only the pointer's return.
  reports.clear();
  // The first move over the stage with no button held is what ends the drag.
  QTest::mouseMove(W(), {25, 25});
  EXPECT_FALSE(source->Dragging());
  EXPECT_NE(source->cursor().shape(), Qt::ForbiddenCursor) << "no drag cursor left behind";
  EXPECT_NE(source->cursor().shape(), Qt::DragMoveCursor);
  EXPECT_TRUE(reports.empty());
}

TEST_F(DragTest, ATargetDestroyedMidDragIsForgotten) {
  QTest::mousePress(W(), Qt::LeftButton, {}, {25, 25});
  QTest::mouseMove(W(), {75, 25});
  delete a;
  a = nullptr;
  QTest::mouseMove(W(), {120, 25});
  QTest::mouseRelease(W(), Qt::LeftButton, {}, {120, 25});
  // Enter for a, then Enter and Leave for b. The first entry still holds the address of the freed
  // shape and must not be followed.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[1], (Report{b, S::Enter}));
}

}  // namespace
}  // namespace kelvorn
