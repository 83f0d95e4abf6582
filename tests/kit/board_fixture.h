#pragma once
// A shown main window at a chosen client size and game size, with boxes
// answered by FakeUi, a fixed source of combinations, and a pointer that
// goes through the window system's mouse path (implicit grab included), as a
// person's mouse does.

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <vector>

#include "windows/form1.h"
#include "core/rules.h"
#include "kit/window_under_test.h"

class QWidget;

namespace kelvorn {
class ImageControl;
class ShapeControl;
}  // namespace kelvorn

namespace kelvorn::test {

class BoardFixture : public ::testing::Test {
 protected:
  // Opens the window with this game size and client size.
  void Open(int pegCount, int colorCount, int clientWidth = 470, int clientHeight = 485);
  TForm1& Form() { return window.Form(); }
  const Board& B() { return window.Form().board; }

  // The pointer, in client coordinates of the main window.
  void Press(QPoint pos, Qt::MouseButton button = Qt::LeftButton);
  void MoveTo(QPoint pos);
  void Release(QPoint pos, Qt::MouseButton button = Qt::LeftButton);
  void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton);
  static QPoint Centre(const QWidget* w);

  // Presses on palette disc p (picking its colour), then on each hole of the
  // row in turn (painting it); index 0 leaves a hole as it is.
  void FillRow(int row, const std::vector<int>& paletteIndexes);
  // A left click on ExecButton.
  void Score();
  // The combination, as palette indexes, position 1 first.
  void SetSecret(const std::vector<int>& paletteIndexes);

  std::vector<Color> RowColors(int row);
  std::vector<Color> KeyColors(int row);
  // Live shapes on the main window (Shape3 included).
  int LiveShapes();

  WindowUnderTest window;
  TestDir& dir = window.dir;
  FakeUi& ui = window.ui;
  FixedRandom& random = window.random;
};

}  // namespace kelvorn::test
