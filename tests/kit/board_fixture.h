#pragma once
// A shown main window at a chosen client size and game size, with boxes
// answered by FakeUi, a fixed source of combinations, and a pointer that
// goes through the window system's mouse path (implicit grab included), as a
// person's mouse does.

#include <gtest/gtest.h>

#include <QPoint>
#include <deque>
#include <memory>
#include <vector>

#include "windows/form1.h"
#include "core/rules.h"
#include "kit/fake_ui.h"
#include "kit/temp_app_dir.h"

class QWidget;

namespace kelvorn {
class ImageControl;
class ShapeControl;
}  // namespace kelvorn

namespace kelvorn::test {

// Gives the draws a test asks for, then zeros.
class FixedRandom : public RandomSource {
 public:
  void Reseed() override { ++reseeds; }
  int Next(int bound) override {
    ++draws;
    if (values.empty()) return 0;
    const int v = values.front();
    values.pop_front();
    return v < bound ? v : 0;
  }
  std::deque<int> values;
  int reseeds = 0;
  int draws = 0;
};

class BoardFixture : public ::testing::Test {
 protected:
  // Opens the window with this game size and client size.
  void Open(int pegCount, int colorCount, int clientWidth = 470, int clientHeight = 485);
  TForm1& Form() { return *form_; }
  const Board& B() { return form_->board; }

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

  TempAppDir dir;
  FakeUi ui;
  FixedRandom random;

 private:
  std::unique_ptr<TForm1> form_;
};

}  // namespace kelvorn::test
