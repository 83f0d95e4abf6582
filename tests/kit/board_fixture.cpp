// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/board_fixture.h"

#include <QTest>
#include <QWindow>
#include <string>

#include "platform/image_control.h"
#include "platform/shape_control.h"

namespace kelvorn::test {

void BoardFixture::Open(int pegCount, int colorCount, int clientWidth, int clientHeight,
                        const std::vector<int>& secret) {
  dir.MakeDir("Skins");
  dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=" + std::to_string(pegCount) + "\r\nCOLORS=" + std::to_string(colorCount) +
                               "\r\nWIDTH=" + std::to_string(clientWidth) + "\r\nHEIGHT=" +
                               std::to_string(clientHeight) + "\r\n");
  window.fixedDraws = true;
  DrawNext(secret);
  window.StartShown(clientWidth, clientHeight);
  ui.informations.clear();
}

void BoardFixture::Press(QPoint pos, Qt::MouseButton button) {
  QTest::mousePress(Form().windowHandle(), button, {}, pos);
}

void BoardFixture::MoveTo(QPoint pos) { QTest::mouseMove(Form().windowHandle(), pos); }

void BoardFixture::Release(QPoint pos, Qt::MouseButton button) {
  QTest::mouseRelease(Form().windowHandle(), button, {}, pos);
}

void BoardFixture::Click(QWidget* w, Qt::MouseButton button) {
  const QPoint at = Centre(w);
  Press(at, button);
  Release(at, button);
}

QPoint BoardFixture::Centre(const QWidget* w) { return w->geometry().center(); }

void BoardFixture::FillRow(int row, const std::vector<int>& paletteIndexes) {
  for (std::size_t i = 0; i < paletteIndexes.size(); ++i) {
    const int p = paletteIndexes[i];
    if (p == 0) continue;
    if (PickedColor() != PegPalette[static_cast<std::size_t>(p)]) Click(B().PaletteShapes[p]);
    Click(B().GuessHoles[row][static_cast<int>(i) + 1]);
  }
}

void BoardFixture::Score() { Click(ExecButton()); }

void BoardFixture::DrawNext(const std::vector<int>& paletteIndexes) {
  // The draws count from 0, the palette from 1.
  for (const int p : paletteIndexes) random.values.push_back(p - 1);
}

std::vector<Color> BoardFixture::RowColors(int row) {
  std::vector<Color> out;
  for (int c = 1; c <= Game().PegCount; ++c) out.push_back(B().GuessHoles[row][c]->BrushColor());
  return out;
}

std::vector<Color> BoardFixture::KeyColors(int row) {
  std::vector<Color> out;
  for (int c = 1; c <= Game().PegCount; ++c) out.push_back(B().KeyHoles[row][c]->BrushColor());
  return out;
}

int BoardFixture::LiveShapes() {
  return static_cast<int>(Form().findChildren<ShapeControl*>(Qt::FindDirectChildrenOnly).size());
}

}  // namespace kelvorn::test
