// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the marks that tell pegs apart without their hue: the symbol of
// each peg colour, the marks of the two key pegs, the dash of an empty key
// hole in a scored row, and the high-contrast ring. Each fits a box given
// in the painter's coordinates; the shape control and the help window's
// legend draw with the same code.

#include <QColor>
#include <QRectF>

#include "core/peg_marks.h"

class QPainter;

namespace kelvorn {

// The box that a symbol takes inside a figure whose side is `side`,
// centred on `centre`.
QRectF SymbolBox(QPointF centre, qreal side);

void DrawPegSymbol(QPainter& p, marks::PegSymbol symbol, const QRectF& box, const QColor& ink);
// In the circle of a key peg whose bounding square is `square`.
void DrawKeyMark(QPainter& p, marks::KeyMark mark, const QRectF& square);
void DrawScoredDash(QPainter& p, const QRectF& square, const QColor& ink);

// The width of the high-contrast ring on a figure of this side.
qreal RingWidth(qreal side);

}  // namespace kelvorn
