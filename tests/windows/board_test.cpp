// SPDX-License-Identifier: GPL-3.0-or-later
// The board on the real main window: what BuildBoard creates, where the
// layout puts it, what survives a rebuild, and the two image buttons.

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "kit/board_fixture.h"
#include "platform/image_control.h"
#include "core/layout.h"
#include "platform/board_view.h"
#include "platform/frame_control.h"
#include "windows/view_controller.h"
#include "platform/layout_rect.h"

namespace kelvorn {
namespace {

using test::BoardFixture;

// Runs `open`, which opens the popup menu and waits in it; records where the
// menu stood and what `whileOpen` saw, and closes it.
struct OpenedMenu {
  // Tells a menu that did not open from one that opened at the origin, since `at` is (0, 0) by
  // default.
  bool opened = false;
  QPoint at;
};
// The `open` call does not return while the menu is up, so the work is done by a zero-interval
// timer that fires inside the menu's own event loop. Without it the test would hang in `open`. If
// no menu appears, `open` returns by itself and `opened` stays false.
OpenedMenu WhileMenuOpen(TForm1& form, const std::function<void()>& open,
                         const std::function<void()>& whileOpen = {}) {
  OpenedMenu seen;
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    // Ticks that come before the menu is on the screen do nothing; the timer fires again.
    if (!test::PopupMenu(form)->isVisible()) return;
    seen.opened = true;
    seen.at = test::PopupMenu(form)->pos();
    // Must run before the close below, since it looks at states that hold just while the menu is
    // up.
    if (whileOpen) whileOpen();
    // Closing the menu ends its event loop and lets `open` return.
    test::PopupMenu(form)->close();
    closer.stop();
  });
  closer.start();
  open();
  return seen;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class BoardTest : public BoardFixture {};

TEST_F(BoardTest, WorkedExampleOnTheWindowObjectByObject) {
  Open(8, 12, 470, 485);
  TForm1& f = Form();
  // The arguments are width, height, pegs, colours and current row. Parts are compared with this
  // result, while the literal rectangles below pin the layout's own numbers, so a change in
  // ComputeLayout cannot pass unnoticed.
  const layout::BoardLayout l = layout::ComputeLayout({470, 485, 8, 12, 1});

  EXPECT_EQ(Box(Shape3()), QRect(439, 462, 19, 15));
  EXPECT_EQ(f.Play().MenuButton()->geometry(), QRect(427, 6, 21, 22));
  EXPECT_EQ(f.Play().ExecButton()->geometry(), QRect(287, 367, 21, 22));
  EXPECT_EQ(Fill(Shape3()), PegPalette[1]) << "aqua picked at start-up";

  for (int p = 1; p <= 12; ++p) {
    ASSERT_TRUE(OnBoard(Disc(p))) << p;
    EXPECT_EQ(Box(Disc(p)), ToQRect(l.PaletteShapes[p])) << "disc " << p;
    EXPECT_EQ(Fill(Disc(p)), PegPalette[p]);
    EXPECT_EQ(InputOf(Disc(p)), board::Input::Source);
  }
  EXPECT_EQ(Box(Disc(1)), QRect(0, 445, 45, 35));
  EXPECT_EQ(Box(Disc(12)), QRect(270, 403, 45, 35));

  for (int r = 1; r <= 12; ++r) {
    for (int c = 1; c <= 8; ++c) {
      EXPECT_EQ(Box(Hole(r, c)), ToQRect(l.GuessHoles[r][c])) << "guess " << r << "," << c;
      EXPECT_EQ(Box(Key(r, c)), ToQRect(l.KeyHoles[r][c])) << "key " << r << "," << c;
      // An empty guess hole has a colour of its own and accepts a peg, whereas an unscored key
      // hole holds NoColor and takes no input.
      EXPECT_EQ(Fill(Hole(r, c)), EmptyHoleColor);
      EXPECT_EQ(InputOf(Hole(r, c)), board::Input::Target);
      EXPECT_EQ(Fill(Key(r, c)), NoColor);
      EXPECT_EQ(InputOf(Key(r, c)), board::Input::None);
    }
  }
  EXPECT_EQ(Box(Hole(1, 1)), QRect(0, 366, 21, 29));
  EXPECT_EQ(Box(Hole(12, 8)), QRect(252, 58, 21, 29));
  EXPECT_EQ(Box(Key(1, 1)), QRect(322, 370, 17, 13));
  EXPECT_EQ(Box(Key(12, 8)), QRect(448, 62, 17, 13));
  for (int c = 1; c <= 8; ++c) {
    // The combination shares the guess columns, 36 pixels apart: peg 8 stands at 36 * 7 = 252, the
    // same x as hole 8 of row 12.
    EXPECT_EQ(Box(Secret(c)), QRect(36 * (c - 1), 28, 21, 29)) << c;
    EXPECT_EQ(Fill(Secret(c)), EmptyHoleColor);
    EXPECT_EQ(InputOf(Secret(c)), board::Input::None);
  }
  EXPECT_EQ(InputOf(Shape3()), board::Input::None);
  EXPECT_FALSE(OnBoard(Hole(1, 9))) << "nothing beyond the board's size";
}

TEST_F(BoardTest, TheBoardViewLiesUnderTheButtonsAndOverTheFrames) {
  Open(8, 12);
  TForm1& f = Form();
  // A widget later in the parent's child list is drawn over its earlier siblings, so the indexes
  // give the stacking order. The list is read anew on each call, because a new game could change
  // it.
  auto stacked = [&] {
    const QObjectList kids = f.children();
    const qsizetype view = kids.indexOf(&View());
    const qsizetype exec = kids.indexOf(f.Play().ExecButton());
    const qsizetype menu = kids.indexOf(f.Play().MenuButton());
    const qsizetype frame = kids.indexOf(f.View().GuessFrame());
    return frame < view && view < exec && exec < menu && View().geometry() == f.rect();
  };
  EXPECT_TRUE(stacked()) << "at start-up";
  Item("NewGame1")->trigger();
  EXPECT_TRUE(stacked()) << "after a new game";
}

TEST_F(BoardTest, EveryResizeLaysTheBoardOutAgain) {
  Open(8, 12);
  TForm1& f = Form();
  f.resize(504, 378);
  // The new size may arrive through the event loop, so the test waits for it before reading the
  // layout.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.size() == QSize(504, 378); }));
  EXPECT_EQ(f.Play().ExecButton()->width(), 23);
  EXPECT_EQ(f.Play().MenuButton()->width(), 23);
  EXPECT_EQ(Box(Hole(3, 2)).size(), QSize(23, 23));
  EXPECT_EQ(Box(Secret(8)).size(), QSize(23, 23));
  const layout::BoardLayout l = layout::ComputeLayout({504, 378, 8, 12, 1});
  EXPECT_EQ(Box(Key(7, 5)), ToQRect(l.KeyHoles[7][5]));
  EXPECT_EQ(Box(Disc(9)), ToQRect(l.PaletteShapes[9]));
  EXPECT_EQ(Box(Shape3()), ToQRect(l.Shape3));
}

TEST_F(BoardTest, LayoutPutsExecButtonLevelWithCurrentRow) {
  Open(4, 6);
  TForm1& f = Form();
  // No holes are filled: scoring empty rows is enough to move the current row from 1 to 5.
  for (int r = 1; r <= 4; ++r) Score();
  ASSERT_EQ(f.Play().Game().CurrentRow, 5);
  f.resize(470, 500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.height() == 500; }));
  EXPECT_EQ(f.Play().ExecButton()->geometry(), ToQRect(layout::ComputeLayout({470, 500, 4, 6, 5}).ExecButton));
  // Row 5 lies four row steps above row 1. 500 / 1.32 rounds to 379 and 500 / 17.5 to 29, so the
  // button's top is 379 - 116 = 263.
  EXPECT_EQ(f.Play().ExecButton()->y(), 379 - 4 * 29) << "round(500 / 1.32) - 4 round(500 / 17.5)";
  EXPECT_FALSE(f.Play().Game().GameOver);
}

TEST_F(BoardTest, LayoutClosesAGameLeftOnRowThirteen) {
  Open(4, 6);
  TForm1& f = Form();
  // Twelve scorings without a win leave CurrentRow at 13, one past the last row, with GameOver
  // still false.
  for (int r = 1; r <= 12; ++r) Score();
  ASSERT_EQ(f.Play().Game().CurrentRow, 13);
  ASSERT_FALSE(f.Play().Game().GameOver) << "lost, but not yet closed";
  // Drops the messages of the play so far, so that the check at the end sees only what the last
  // Score adds.
  ui.informations.clear();
  // One pixel of width is enough to start a layout. The height stays at 485, which keeps the row
  // step of 28 used below.
  f.resize(471, 485);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.width() == 471; }));
  // The layout itself brings the row back to 12 and ends the game. The button then stands at 367 -
  // 308 = 59, level with row 12.
  EXPECT_EQ(f.Play().Game().CurrentRow, 12);
  EXPECT_TRUE(f.Play().Game().GameOver);
  EXPECT_EQ(f.Play().ExecButton()->y(), 367 - 11 * 28);

  Score();
  EXPECT_TRUE(ui.informations.isEmpty()) << "a closed game scores nothing";
  EXPECT_EQ(f.Play().Game().CurrentRow, 12);
}

TEST_F(BoardTest, RebuildFromEightToFourPegsMakesANewBoardAndKeepsThePickAndTheButtons) {
  Open(8, 12);
  TForm1& f = Form();
  // Leaves guesses and a scored row behind, so the rebuild has something to clear.
  FillRow(1, {1, 2, 3, 4});
  Score();
  Click(Disc(5));
  ASSERT_EQ(Fill(Shape3()), PegPalette[5]);
  // The addresses are kept to show that the rebuild goes on using the same buttons and does not
  // create new ones.
  ImageControl* exec = f.Play().ExecButton();
  ImageControl* menu = f.Play().MenuButton();
  const BoardView* view = &View();

  // The menu item starts the new board at once, without a further New Game.
  Item("N4Pegs1")->trigger();

  EXPECT_EQ(&View(), view) << "one view for every board";
  EXPECT_EQ(Fill(Shape3()), PegPalette[5]);
  EXPECT_EQ(f.Play().ExecButton(), exec);
  EXPECT_EQ(f.Play().MenuButton(), menu);
  EXPECT_TRUE(exec->isVisible());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(f.Play().Game().PegCount, 4);
  EXPECT_TRUE(Item("N4Pegs1")->isChecked());
  EXPECT_FALSE(Item("N8Pegs1")->isChecked());
  for (int r = 1; r <= 12; ++r) {
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(Fill(Hole(r, c)), EmptyHoleColor) << "the old guesses are gone";
      EXPECT_EQ(Fill(Key(r, c)), NoColor);
      EXPECT_EQ(InputOf(Hole(r, c)), board::Input::Target);
    }
    // Columns 5 to 8 may still be asked about: they answer as off the board with an empty box.
    for (int c = 5; c <= 8; ++c) {
      EXPECT_FALSE(OnBoard(Hole(r, c)));
      EXPECT_FALSE(OnBoard(Key(r, c)));
      EXPECT_TRUE(Box(Hole(r, c)).isEmpty());
    }
  }
  EXPECT_FALSE(OnBoard(Secret(5)));
  // Where a fifth column's hole stood, a press hits nothing.
  const layout::BoardLayout eight = layout::ComputeLayout({470, 485, 8, 12, 1});
  EXPECT_EQ(View().PartAt(ToQRect(eight.GuessHoles[3][6]).center()).Kind, board::PartKind::None);
  // Scoring had moved OK up to row 2; the new board brings it back down.
  EXPECT_EQ(f.Play().ExecButton()->geometry(), QRect(287, 367, 21, 22)) << "level with row 1";
  EXPECT_EQ(Box(Hole(12, 4)), QRect(108, 58, 21, 29)) << "laid out at once";
}

TEST_F(BoardTest, ExecButtonShowsItsPressedPictureForAnyButton) {
  Open(4, 6);
  TForm1& f = Form();
  // With a null pressed picture the comparisons below would prove little, so the test stops here.
  ASSERT_FALSE(f.Look().ExecPressedBitmap().isNull());
  EXPECT_EQ(f.Play().ExecButton()->Picture(), f.Look().ExecBitmap());

  QPoint at = Centre(f.Play().ExecButton());
  Press(at, Qt::LeftButton);
  EXPECT_EQ(f.Play().ExecButton()->Picture(), f.Look().ExecPressedBitmap());
  Release(at, Qt::LeftButton);
  EXPECT_EQ(f.Play().ExecButton()->Picture(), f.Look().ExecBitmap());
  EXPECT_EQ(f.Play().Game().CurrentRow, 2) << "a left click scores";

  // Taken again because the scoring moved OK up by one row; the old point would miss it.
  at = Centre(f.Play().ExecButton());
  Press(at, Qt::RightButton);
  EXPECT_EQ(f.Play().ExecButton()->Picture(), f.Look().ExecPressedBitmap());
  bool normalWhileMenuOpen = false;
  // The release blocks while the popup is open, so the picture has to be read from inside. OK is
  // back to normal by then, unlike the Menu button, which stays pressed.
  const OpenedMenu menu = WhileMenuOpen(f, [&] { Release(at, Qt::RightButton); },
                                        [&] { normalWhileMenuOpen = f.Play().ExecButton()->Picture() == f.Look().ExecBitmap(); });
  EXPECT_TRUE(menu.opened) << "the right release opens the popup menu";
  EXPECT_TRUE(normalWhileMenuOpen);
  EXPECT_EQ(f.Play().Game().CurrentRow, 2) << "a right click scores nothing";
}

TEST_F(BoardTest, MenuButtonShowsItsPressedPictureOnlyForTheLeftButton) {
  Open(4, 6);
  TForm1& f = Form();
  const QPoint at = Centre(f.Play().MenuButton());
  Press(at, Qt::RightButton);
  EXPECT_EQ(f.Play().MenuButton()->Picture(), f.Look().MenuBitmap());
  // The result does not matter here; the helper is used so that a popup opened by the right
  // release is closed again.
  WhileMenuOpen(f, [&] { Release(at, Qt::RightButton); });
  EXPECT_EQ(f.Play().MenuButton()->Picture(), f.Look().MenuBitmap());

  Press(at, Qt::LeftButton);
  EXPECT_EQ(f.Play().MenuButton()->Picture(), f.Look().MenuPressedBitmap());
  bool pressedWhileOpen = false;
  const OpenedMenu menu = WhileMenuOpen(f, [&] { Release(at, Qt::LeftButton); },
                                        [&] { pressedWhileOpen = f.Play().MenuButton()->Picture() == f.Look().MenuPressedBitmap(); });
  EXPECT_TRUE(menu.opened);
  EXPECT_TRUE(pressedWhileOpen) << "pressed for as long as the menu is open";
  // Once the menu has closed, the normal picture is back.
  EXPECT_EQ(f.Play().MenuButton()->Picture(), f.Look().MenuBitmap());
}

TEST_F(BoardTest, MenuButtonOpensThePopupBelowItself) {
  Open(4, 6, 470, 485);
  TForm1& f = Form();
  f.move(100, 50);
  // The popup point is in screen coordinates, so the expected (529, 100) holds only with the
  // frame's corner at (100, 50).
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.frameGeometry().topLeft() == QPoint(100, 50); }));
  ASSERT_EQ(f.Play().MenuButton()->geometry(), QRect(427, 6, 21, 22));
  EXPECT_EQ(f.MenuPopupPoint(), QPoint(529, 100));

  const OpenedMenu menu = WhileMenuOpen(f, [&] { Click(f.Play().MenuButton()); });
  EXPECT_TRUE(menu.opened);
  EXPECT_EQ(menu.at, QPoint(529, 100));
}

TEST_F(BoardTest, RightClickOnBoardObjectsOpensThePopupAtThePointer) {
  Open(8, 12);
  TForm1& f = Form();
  f.move(0, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.frameGeometry().topLeft() == QPoint(0, 0); }));
  // One part of each kind: guess hole, key hole, combination peg, palette disc and Shape3.
  for (const board::Part& part : {Hole(12, 3), Key(12, 2), Secret(1), Disc(8), Shape3()}) {
    const QPoint at = Centre(part);
    Press(at, Qt::RightButton);
    const OpenedMenu menu = WhileMenuOpen(f, [&] { Release(at, Qt::RightButton); });
    EXPECT_TRUE(menu.opened) << static_cast<int>(part.Kind);
    // Qt may shift a popup to keep it on the screen. Parts low on the board, such as Shape3 at the
    // bottom, are therefore checked for opening but not for position.
    if (Box(part).y() < 200) {
      EXPECT_EQ(menu.at, f.mapToGlobal(at)) << "the menu fits below the pointer";
    }
  }
  // Disc 8 was among the parts pressed, yet the pick is still colour 1 from start-up.
  EXPECT_EQ(f.Play().PickedColor(), PegPalette[1]) << "a right press picks nothing";
}

TEST_F(BoardTest, ThePickedColoursDiscIsMarkedAndTheMarkFollowsThePick) {
  Open(8, 12);
  // The 4 pixel margin takes in a mark drawn outside the disc's box, and one fixed format makes
  // the images comparable.
  const auto around = [&](int disc) {
    return Form().grab(Box(Disc(disc)).adjusted(-4, -4, 4, 4)).toImage().convertToFormat(QImage::Format_RGB32);
  };
  // At this point disc 1 is picked and disc 5 is not; the click swaps the two, so both images must
  // change.
  const QImage firstPicked = around(1);
  const QImage fifthPlain = around(5);
  Click(Disc(5));
  EXPECT_NE(around(5), fifthPlain) << "the new pick is marked";
  EXPECT_NE(around(1), firstPicked) << "the old one no longer";
  // Picking from a scored row marks the palette's disc of that colour.
  FillRow(1, {3, 3, 3, 3, 3, 3, 3, 3});
  Score();
  // Filling the row left colour 3 picked. Picking 7 first takes the mark off disc 3, so that its
  // plain look can be recorded.
  Click(Disc(7));
  const QImage thirdPlain = around(3);
  // Row 1 is already scored, so a click on its hole does not paint it but picks the colour it
  // holds.
  Click(Hole(1, 2));
  EXPECT_EQ(PickedColor(), PegPalette[3]);
  EXPECT_NE(around(3), thirdPlain);
}

}  // namespace
}  // namespace kelvorn
