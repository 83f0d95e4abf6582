// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel_painter.h"

#include <algorithm>

namespace kelvorn {

QColor ToQColor(const PanelColor& color) { return QColor(color.Red, color.Green, color.Blue); }

namespace {

void PaintPanel(QPainter& painter, const layout::Rect& r, const QColor& fill, const QColor& border, int radius) {
  if (r.Width <= 1 || r.Height <= 1) return;
  // The outline runs along the outermost pixels: a one-pixel pen on the
  // pixel centres half a pixel inside the box.
  const QRectF box(r.Left + 0.5, r.Top + 0.5, r.Width - 1, r.Height - 1);
  const qreal corner = std::min<qreal>(radius, std::min(box.width(), box.height()) / 2);
  painter.setPen(QPen(border, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, corner, corner);
}

}  // namespace

void PaintBoardPanels(QPainter& painter, const layout::BoardPanels& panels, const PanelStyle& style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, style.Radius > 0);
  const QColor border = ToQColor(style.Border);
  PaintPanel(painter, panels.Palette, ToQColor(style.Palette), border, style.Radius);
  PaintPanel(painter, panels.Guesses, ToQColor(style.Guesses), border, style.Radius);
  PaintPanel(painter, panels.Keys, ToQColor(style.Keys), border, style.Radius);
  painter.restore();
}

}  // namespace kelvorn
