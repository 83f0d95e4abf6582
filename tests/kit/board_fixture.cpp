// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/board_fixture.h"

#include <QTest>
#include <QWindow>
#include <string>

#include "core/peg_marks.h"
#include "platform/image_control.h"
#include "platform/board_view.h"

namespace kelvorn::test {

// Starts the game window from settings written to the test's folder, drives it with mouse events
// sent to its native window, and reads results back from the view's picture. Open comes before any
// clicking or reading. Part boxes are shifted from view to window coordinates, which the mouse
// helpers take.
void BoardFixture::Open(int pegCount, int colorCount, int clientWidth, int clientHeight,
                        const std::vector<int>& secret) {
  dir.MakeDir("Skins");
  dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=" + std::to_string(pegCount) + "\r\nCOLORS=" + std::to_string(colorCount) +
                               "\r\nWIDTH=" + std::to_string(clientWidth) + "\r\nHEIGHT=" +
                               std::to_string(clientHeight) + "\r\n");
  window.fixedDraws = true;
  // Queued before the window starts, because the first combination is drawn from these values
  // during the start.
  DrawNext(secret);
  window.StartShown(clientWidth, clientHeight);
  // Drops boxes shown during the start, so a test sees only later ones.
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

void BoardFixture::Click(const Part& part, Qt::MouseButton button) {
  const QPoint at = Centre(part);
  Press(at, button);
  Release(at, button);
}

// geometry() is relative to the parent, so this is a window position only for a direct child of
// the window.
QPoint BoardFixture::Centre(const QWidget* w) { return w->geometry().center(); }

QPoint BoardFixture::Centre(const Part& part) { return Box(part).center(); }

Color BoardFixture::Fill(const Part& part) { return board::FillOf(View().Picture(), part); }

QRect BoardFixture::Box(const Part& part) { return View().BoxOf(part).translated(View().pos()); }

board::Input BoardFixture::InputOf(const Part& part) { return board::InputOf(View().Picture(), part); }

bool BoardFixture::OnBoard(const Part& part) { return board::OnBoard(View().Picture(), part); }

void BoardFixture::FillRow(int row, const std::vector<int>& paletteIndexes) {
  for (std::size_t i = 0; i < paletteIndexes.size(); ++i) {
    const int p = paletteIndexes[i];
    if (p == 0) continue;
    // A disc is clicked only when the colour changes: with disc 1 picked, {3, 3, 0, 5} clicks disc
    // 3, holes 1 and 2, disc 5, then hole 4.
    if (PickedColor() != PegPalette[static_cast<std::size_t>(p)]) Click(Disc(p));
    Click(Hole(row, static_cast<int>(i) + 1));
  }
}

void BoardFixture::Score() { Click(ExecButton()); }

// Appends behind draws still queued: {1, 4} adds 0 and 3. Indexes must start at 1, as 0 would
// queue -1.
void BoardFixture::DrawNext(const std::vector<int>& paletteIndexes) {
  // The draws count from 0, the palette from 1.
  for (const int p : paletteIndexes) random.values.push_back(p - 1);
}

std::vector<Color> BoardFixture::RowColors(int row) {
  std::vector<Color> out;
  for (int c = 1; c <= Game().PegCount; ++c) out.push_back(Fill(Hole(row, c)));
  return out;
}

std::vector<Color> BoardFixture::KeyColors(int row) {
  std::vector<Color> out;
  for (int c = 1; c <= Game().PegCount; ++c) out.push_back(Fill(Key(row, c)));
  return out;
}

std::vector<int> BoardFixture::Fills(int row) {
  std::vector<int> out;
  for (Color c : RowColors(row)) out.push_back(c == EmptyHoleColor ? 0 : marks::PegIndexOf(c));
  return out;
}

std::string BoardFixture::Keyed(int row) {
  std::string out;
  // One letter per column, in column order: black, red and two other holes give "BR--".
  for (Color c : KeyColors(row)) out += c == KeyBlack ? 'B' : c == KeyRed ? 'R' : '-';
  return out;
}

}  // namespace kelvorn::test
