// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown main window at a chosen client size and game size, with boxes
// answered by FakeUi, a fixed source of combinations, and a pointer that
// goes through the window system's mouse path (implicit grab included), as a
// person's mouse does.

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "core/board_parts.h"
#include "core/rules.h"
#include "windows/form1.h"
#include "kit/window_under_test.h"

class QAction;
class QWidget;

namespace kelvorn {
class BoardView;
class ImageControl;
}  // namespace kelvorn

namespace kelvorn::test {

class BoardFixture : public ::testing::Test {
 protected:
  // Opens the window with this game size and client size; its first
  // combination is drawn from `secret` (palette indexes, position 1 first)
  // when one is given.
  void Open(int pegCount, int colorCount, int clientWidth = 470, int clientHeight = 485,
            const std::vector<int>& secret = {});
  void OpenWithSecret(int pegCount, int colorCount, const std::vector<int>& secret) {
    Open(pegCount, colorCount, 470, 485, secret);
  }
  TForm1& Form() { return window.Form(); }
  PlayController& Play() { return window.Form().Play(); }
  const GameState& Game() { return Play().Game(); }
  Color PickedColor() { return Play().PickedColor(); }
  // The board's parts, as the view hit-tests and draws them.
  using Part = board::Part;
  static Part Disc(int p) { return board::Disc(p); }
  static Part Hole(int row, int column) { return board::Hole(row, column); }
  static Part Key(int row, int column) { return board::KeyHole(row, column); }
  static Part Secret(int position) { return board::SecretShape(position); }
  static Part Shape3() { return board::PickedIndicator(); }
  BoardView& View() { return *Play().View(); }
  // What a part shows, where it stands (in the window) and what a press on
  // it does; an empty box for a part not on the board.
  Color Fill(const Part& part);
  QRect Box(const Part& part);
  board::Input InputOf(const Part& part);
  bool OnBoard(const Part& part);
  ImageControl* ExecButton() { return Play().ExecButton(); }
  ImageControl* MenuButton() { return Play().MenuButton(); }
  // A design component of the window, by its name.
  QAction* Item(const char* name) { return test::Item(Form(), name); }

  // The pointer, in client coordinates of the main window.
  void Press(QPoint pos, Qt::MouseButton button = Qt::LeftButton);
  void MoveTo(QPoint pos);
  void Release(QPoint pos, Qt::MouseButton button = Qt::LeftButton);
  void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton);
  void Click(const Part& part, Qt::MouseButton button = Qt::LeftButton);
  static QPoint Centre(const QWidget* w);
  QPoint Centre(const Part& part);

  // Presses on palette disc p (picking its colour), then on each hole of the
  // row in turn (painting it); index 0 leaves a hole as it is.
  void FillRow(int row, const std::vector<int>& paletteIndexes);
  // A left click on ExecButton.
  void Score();
  // The next combination drawn, as palette indexes, position 1 first.
  void DrawNext(const std::vector<int>& paletteIndexes);

  std::vector<Color> RowColors(int row);
  std::vector<Color> KeyColors(int row);
  // A row's fills as palette indexes, 0 for an empty hole.
  std::vector<int> Fills(int row);
  // A row's key holes: B black, R red, - none.
  std::string Keyed(int row);

  WindowUnderTest window;
  TestDir& dir = window.dir;
  FakeUi& ui = window.ui;
  FixedRandom& random = window.random;
};

}  // namespace kelvorn::test
