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
#include "platform/shape_control.h"
#include "platform/layout_rect.h"

namespace kelvorn {
namespace {

using test::BoardFixture;

// Runs `open`, which opens the popup menu and waits in it; records where the
// menu stood and what `whileOpen` saw, and closes it.
struct OpenedMenu {
  bool opened = false;
  QPoint at;
};
OpenedMenu WhileMenuOpen(TForm1& form, const std::function<void()>& open,
                         const std::function<void()>& whileOpen = {}) {
  OpenedMenu seen;
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (!test::PopupMenu(form)->isVisible()) return;
    seen.opened = true;
    seen.at = test::PopupMenu(form)->pos();
    if (whileOpen) whileOpen();
    test::PopupMenu(form)->close();
    closer.stop();
  });
  closer.start();
  open();
  return seen;
}

class BoardTest : public BoardFixture {};

TEST_F(BoardTest, WorkedExampleOnTheWindowObjectByObject) {
  Open(8, 12, 470, 485);
  TForm1& f = Form();
  const layout::BoardLayout l = layout::ComputeLayout({470, 485, 8, 12, 1});

  EXPECT_EQ(f.Play().Shape3()->geometry(), QRect(439, 462, 19, 15));
  EXPECT_EQ(f.Play().MenuButton()->geometry(), QRect(427, 6, 21, 22));
  EXPECT_EQ(f.Play().ExecButton()->geometry(), QRect(287, 367, 21, 22));
  EXPECT_EQ(f.Play().Shape3()->BrushColor(), PegPalette[1]) << "aqua picked at start-up";
  EXPECT_EQ(f.Play().Shape3()->objectName(), QString("Shape3"));

  for (int p = 1; p <= 12; ++p) {
    ShapeControl* disc = B().PaletteShapes[p];
    ASSERT_NE(disc, nullptr) << p;
    EXPECT_EQ(disc->geometry(), ToQRect(l.PaletteShapes[p])) << "disc " << p;
    EXPECT_EQ(disc->BrushColor(), PegPalette[p]);
    EXPECT_EQ(disc->Shape(), ShapeControl::Kind::Circle);
    EXPECT_EQ(disc->DragMode(), ShapeControl::DragModes::Automatic);
    EXPECT_TRUE(disc->HasStartDrag());
    EXPECT_FALSE(disc->HasDragOver());
  }
  EXPECT_EQ(B().PaletteShapes[1]->geometry(), QRect(0, 445, 45, 35));
  EXPECT_EQ(B().PaletteShapes[12]->geometry(), QRect(270, 403, 45, 35));

  for (int r = 1; r <= 12; ++r) {
    for (int c = 1; c <= 8; ++c) {
      ShapeControl* hole = B().GuessHoles[r][c];
      ShapeControl* key = B().KeyHoles[r][c];
      ASSERT_NE(hole, nullptr);
      ASSERT_NE(key, nullptr);
      EXPECT_EQ(hole->geometry(), ToQRect(l.GuessHoles[r][c])) << "guess " << r << "," << c;
      EXPECT_EQ(key->geometry(), ToQRect(l.KeyHoles[r][c])) << "key " << r << "," << c;
      EXPECT_EQ(hole->BrushColor(), EmptyHoleColor);
      EXPECT_EQ(hole->DragMode(), ShapeControl::DragModes::Automatic);
      EXPECT_TRUE(hole->HasDragOver());
      EXPECT_FALSE(hole->HasStartDrag());
      EXPECT_EQ(key->BrushColor(), NoColor);
      EXPECT_EQ(key->PenColor(), 0x00000000u);
      EXPECT_EQ(key->DragMode(), ShapeControl::DragModes::Manual);
    }
  }
  EXPECT_EQ(B().GuessHoles[1][1]->geometry(), QRect(0, 366, 21, 29));
  EXPECT_EQ(B().GuessHoles[12][8]->geometry(), QRect(252, 58, 21, 29));
  EXPECT_EQ(B().KeyHoles[1][1]->geometry(), QRect(322, 370, 17, 13));
  EXPECT_EQ(B().KeyHoles[12][8]->geometry(), QRect(448, 62, 17, 13));
  for (int c = 1; c <= 8; ++c) {
    ShapeControl* secret = B().SecretShapes[c];
    EXPECT_EQ(secret->geometry(), QRect(36 * (c - 1), 28, 21, 29)) << c;
    EXPECT_EQ(secret->Shape(), ShapeControl::Kind::RoundSquare);
    EXPECT_EQ(secret->BrushColor(), EmptyHoleColor);
    EXPECT_EQ(secret->PenColor(), PegPalette[2]);
    EXPECT_EQ(secret->DragMode(), ShapeControl::DragModes::Manual);
  }
  EXPECT_EQ(LiveShapes(), 12 + 96 + 96 + 8 + 1);
}

TEST_F(BoardTest, PickedColourAndButtonsAreDrawnAboveTheBoard) {
  Open(8, 12);
  TForm1& f = Form();
  auto stacked = [&] {
    const QObjectList kids = f.children();
    const qsizetype shape3 = kids.indexOf(f.Play().Shape3());
    const qsizetype exec = kids.indexOf(f.Play().ExecButton());
    const qsizetype menu = kids.indexOf(f.Play().MenuButton());
    qsizetype lastHole = -1;
    for (qsizetype i = 0; i < kids.size(); ++i)
      if (qobject_cast<ShapeControl*>(kids[i]) && kids[i] != f.Play().Shape3()) lastHole = i;
    return lastHole < shape3 && shape3 < exec && exec < menu;
  };
  EXPECT_TRUE(stacked()) << "at start-up";
  Item("NewGame1")->trigger();
  EXPECT_TRUE(stacked()) << "after a new game";
}

TEST_F(BoardTest, EveryResizeLaysTheBoardOutAgain) {
  Open(8, 12);
  TForm1& f = Form();
  f.resize(504, 378);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.size() == QSize(504, 378); }));
  EXPECT_EQ(f.Play().ExecButton()->width(), 23);
  EXPECT_EQ(f.Play().MenuButton()->width(), 23);
  EXPECT_EQ(B().GuessHoles[3][2]->size(), QSize(23, 23));
  EXPECT_EQ(B().SecretShapes[8]->size(), QSize(23, 23));
  const layout::BoardLayout l = layout::ComputeLayout({504, 378, 8, 12, 1});
  EXPECT_EQ(B().KeyHoles[7][5]->geometry(), ToQRect(l.KeyHoles[7][5]));
  EXPECT_EQ(B().PaletteShapes[9]->geometry(), ToQRect(l.PaletteShapes[9]));
  EXPECT_EQ(f.Play().Shape3()->geometry(), ToQRect(l.Shape3));
}

TEST_F(BoardTest, LayoutPutsExecButtonLevelWithCurrentRow) {
  Open(4, 6);
  TForm1& f = Form();
  for (int r = 1; r <= 4; ++r) Score();
  ASSERT_EQ(f.Play().Game().CurrentRow, 5);
  f.resize(470, 500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.height() == 500; }));
  EXPECT_EQ(f.Play().ExecButton()->geometry(), ToQRect(layout::ComputeLayout({470, 500, 4, 6, 5}).ExecButton));
  EXPECT_EQ(f.Play().ExecButton()->y(), 379 - 4 * 29) << "round(500 / 1.32) - 4 round(500 / 17.5)";
  EXPECT_FALSE(f.Play().Game().GameOver);
}

TEST_F(BoardTest, LayoutClosesAGameLeftOnRowThirteen) {
  Open(4, 6);
  TForm1& f = Form();
  for (int r = 1; r <= 12; ++r) Score();
  ASSERT_EQ(f.Play().Game().CurrentRow, 13);
  ASSERT_FALSE(f.Play().Game().GameOver) << "lost, but not yet closed";
  ui.informations.clear();
  f.resize(471, 485);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.width() == 471; }));
  EXPECT_EQ(f.Play().Game().CurrentRow, 12);
  EXPECT_TRUE(f.Play().Game().GameOver);
  EXPECT_EQ(f.Play().ExecButton()->y(), 367 - 11 * 28);

  Score();
  EXPECT_TRUE(ui.informations.isEmpty()) << "a closed game scores nothing";
  EXPECT_EQ(f.Play().Game().CurrentRow, 12);
}

TEST_F(BoardTest, RebuildFromEightToFourPegsReplacesOnlyTheBoardShapes) {
  Open(8, 12);
  TForm1& f = Form();
  Click(B().PaletteShapes[5]);
  ASSERT_EQ(f.Play().Shape3()->BrushColor(), PegPalette[5]);
  ShapeControl* shape3 = f.Play().Shape3();
  ImageControl* exec = f.Play().ExecButton();
  ImageControl* menu = f.Play().MenuButton();

  int destroyed = 0;
  bool spareDestroyed = false;
  // The counters live as long as this guard, not as long as the shapes.
  QObject guard;
  for (ShapeControl* s : f.findChildren<ShapeControl*>(Qt::FindDirectChildrenOnly)) {
    if (s == shape3) {
      QObject::connect(s, &QObject::destroyed, &guard, [&] { spareDestroyed = true; });
    } else {
      QObject::connect(s, &QObject::destroyed, &guard, [&] { ++destroyed; });
    }
  }
  Item("N4Pegs1")->trigger();

  EXPECT_EQ(destroyed, 12 + 96 + 96 + 8);
  EXPECT_FALSE(spareDestroyed);
  EXPECT_EQ(LiveShapes(), 12 + 48 + 48 + 4 + 1);
  EXPECT_EQ(f.Play().Shape3(), shape3);
  EXPECT_EQ(f.Play().Shape3()->BrushColor(), PegPalette[5]);
  EXPECT_EQ(f.Play().ExecButton(), exec);
  EXPECT_EQ(f.Play().MenuButton(), menu);
  EXPECT_TRUE(exec->isVisible());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(f.Play().Game().PegCount, 4);
  EXPECT_TRUE(Item("N4Pegs1")->isChecked());
  EXPECT_FALSE(Item("N8Pegs1")->isChecked());
  for (int r = 1; r <= 12; ++r)
    for (int c = 5; c <= 8; ++c) {
      EXPECT_EQ(B().GuessHoles[r][c], nullptr);
      EXPECT_EQ(B().KeyHoles[r][c], nullptr);
    }
  EXPECT_EQ(f.Play().ExecButton()->geometry(), QRect(287, 367, 21, 22)) << "level with row 1";
  EXPECT_EQ(B().GuessHoles[12][4]->geometry(), QRect(108, 58, 21, 29)) << "laid out at once";
}

TEST_F(BoardTest, ExecButtonShowsItsPressedPictureForAnyButton) {
  Open(4, 6);
  TForm1& f = Form();
  ASSERT_FALSE(f.Look().ExecPressedBitmap().isNull());
  EXPECT_EQ(f.Play().ExecButton()->Picture(), f.Look().ExecBitmap());

  QPoint at = Centre(f.Play().ExecButton());
  Press(at, Qt::LeftButton);
  EXPECT_EQ(f.Play().ExecButton()->Picture(), f.Look().ExecPressedBitmap());
  Release(at, Qt::LeftButton);
  EXPECT_EQ(f.Play().ExecButton()->Picture(), f.Look().ExecBitmap());
  EXPECT_EQ(f.Play().Game().CurrentRow, 2) << "a left click scores";

  at = Centre(f.Play().ExecButton());
  Press(at, Qt::RightButton);
  EXPECT_EQ(f.Play().ExecButton()->Picture(), f.Look().ExecPressedBitmap());
  bool normalWhileMenuOpen = false;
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
  WhileMenuOpen(f, [&] { Release(at, Qt::RightButton); });
  EXPECT_EQ(f.Play().MenuButton()->Picture(), f.Look().MenuBitmap());

  Press(at, Qt::LeftButton);
  EXPECT_EQ(f.Play().MenuButton()->Picture(), f.Look().MenuPressedBitmap());
  bool pressedWhileOpen = false;
  const OpenedMenu menu = WhileMenuOpen(f, [&] { Release(at, Qt::LeftButton); },
                                        [&] { pressedWhileOpen = f.Play().MenuButton()->Picture() == f.Look().MenuPressedBitmap(); });
  EXPECT_TRUE(menu.opened);
  EXPECT_TRUE(pressedWhileOpen) << "pressed for as long as the menu is open";
  EXPECT_EQ(f.Play().MenuButton()->Picture(), f.Look().MenuBitmap());
}

TEST_F(BoardTest, MenuButtonOpensThePopupBelowItself) {
  Open(4, 6, 470, 485);
  TForm1& f = Form();
  f.move(100, 50);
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
  for (QWidget* w : std::initializer_list<QWidget*>{B().GuessHoles[12][3], B().KeyHoles[12][2], B().SecretShapes[1],
                                                    B().PaletteShapes[8], f.Play().Shape3()}) {
    const QPoint at = Centre(w);
    Press(at, Qt::RightButton);
    const OpenedMenu menu = WhileMenuOpen(f, [&] { Release(at, Qt::RightButton); });
    EXPECT_TRUE(menu.opened) << w->metaObject()->className();
    if (w->y() < 200) {
      EXPECT_EQ(menu.at, f.mapToGlobal(at)) << "the menu fits below the pointer";
    }
  }
  EXPECT_EQ(f.Play().PickedColor(), PegPalette[1]) << "a right press picks nothing";
}

}  // namespace
}  // namespace kelvorn
