// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/design_layout.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace kelvorn {

namespace {
// Turns design measures into pixels for a screen, centres windows and builds their read-only text
// fields. A DesignScale holds one factor, fixed when it is made. Without a screen it assumes this
// density, and CentreOnScreen leaves the window where it is.
constexpr double StandardDpi = 96.0;
}

DesignScale::DesignScale(const QScreen* screen, int designDpi)
    : DesignScale(screen ? screen->logicalDotsPerInch() : StandardDpi, designDpi) {}

int DesignScale::operator()(int designValue) const {
  // From 96 to 120 dpi the factor is 1.25: 10 becomes 12.5 and rounds to 13, and -10 becomes -13.
  return static_cast<int>(std::lround(designValue * factor_));
}

QRect DesignScale::Rect(int left, int top, int width, int height) const {
  // Each value is rounded by itself, so edges can drift by a pixel: at 1.25, left 2 and width 2
  // give 3 + 3 = 6, while 4 alone scales to 5.
  return {(*this)(left), (*this)(top), (*this)(width), (*this)(height)};
}

const QScreen* ScreenFor(const QWidget* owner) {
  if (owner && owner->screen()) return owner->screen();
  return QGuiApplication::primaryScreen();
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QMargins frame;
  // The margins are read only from a window already shown; before that they stay zero and the
  // client area alone is centred.
  if (window.isVisible() && window.windowHandle()) frame = window.windowHandle()->frameMargins();
  const QRect area = screen->availableGeometry();
  const int outerWidth = window.width() + frame.left() + frame.right();
  const int outerHeight = window.height() + frame.top() + frame.bottom();
  // move() places the frame's corner, hence the outer size.
  window.move(area.x() + (area.width() - outerWidth) / 2, area.y() + (area.height() - outerHeight) / 2);
}

QColor MenuColor() { return QApplication::palette("QMenu").color(QPalette::Window); }

QPlainTextEdit* CreateMemo(QWidget* parent, const char* name, const QRect& geometry, const QStringList& lines,
                           bool verticalScrollBar) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setGeometry(geometry);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setReadOnly(true);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->document()->setDocumentMargin(MemoMargin);
  QPalette palette = memo->palette();
  // Base is the role a text edit fills its background with.
  palette.setColor(QPalette::Base, MenuColor());
  memo->setPalette(palette);
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  return memo;
}

}  // namespace kelvorn
