// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for windows laid out at a fixed density: every position, size and
// font height is scaled to the screen's density when the window is made,
// and the window is centred on its screen.

#include <QColor>
#include <QRect>
#include <QStringList>

class QPlainTextEdit;
class QScreen;
class QWidget;

namespace kelvorn {

class DesignScale {
 public:
  // Scales from designDpi to the density of logical pixels on the screen.
  DesignScale(const QScreen* screen, int designDpi);
  // Scales by screenDpi / designDpi.
  DesignScale(double screenDpi, int designDpi) : factor_(screenDpi / designDpi) {}

  double Factor() const { return factor_; }
  // Rounds halves away from zero, as the design tools always have.
  int operator()(int designValue) const;
  QRect Rect(int left, int top, int width, int height) const;

 private:
  double factor_;
};

// The screen a window made for owner will show on.
const QScreen* ScreenFor(const QWidget* owner);

// Moves a top-level window so that it stands in the middle of its screen's
// available area (its frame included when the frame is known).
void CentreOnScreen(QWidget& window);

// The background colour of menus, which the memos of these windows wear.
QColor MenuColor();

// A memo of these windows: no border, the menu colour behind the text,
// read-only, one paragraph per line; a vertical scroll bar only when asked.
QPlainTextEdit* CreateMemo(QWidget* parent, const char* name, const QRect& geometry, const QStringList& lines,
                           bool verticalScrollBar);
// The blank kept between a memo's edge and its text.
inline constexpr int MemoMargin = 2;

}  // namespace kelvorn
