// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the marks that tell pegs apart without their hue: the symbol of
// each peg colour, the marks of the two key pegs, the dash of an empty key
// hole in a scored row, and the high-contrast ring. Each fits a box given
// in the painter's coordinates; the board view and the help window's
// legend draw with the same code.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRectF>

#include "core/peg_marks.h"
#include "core/rules.h"

class QPainter;

namespace kelvorn {

// 0x00BBGGRR to a Qt colour.
QColor ToQColor(Color color);

// One figure of the board as it is drawn: its kind, colours and marks.
struct PegLook {
  enum class Kind { Circle, RoundSquare, Rectangle };
  // Palette discs, guess holes, the reveal row and the picked-colour
  // indicator are pegs; key holes key pegs.
  enum class Role { Peg, KeyPeg };
  Kind Figure = Kind::Circle;
  Color Fill = EmptyHoleColor;
  Color Pen = 0x00000000;
  Role Part = Role::Peg;
  bool Symbols = false;
  bool Contrast = false;
  // A key hole of a scored row.
  bool Scored = false;
  // A round peg drawn with soft shading and a rim, its centre in its exact
  // colour; otherwise flat with a one-pixel outline.
  bool Shaded = false;
  // The palette disc of the picked colour: a ring around it.
  bool Picked = false;
};

// Draws the figure into `box` (the painter's coordinates, whole pixels) and
// its marks over it. Figures are cached by kind, size, colours and device
// pixel ratio: a board holds a few hundred but only a handful differ.
void DrawPeg(QPainter& p, const QRect& box, const PegLook& look, qreal devicePixelRatio);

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

namespace kelvorn {

// The keyboard focus around a part's or a button's box: a two-tone rounded
// frame just outside it, dark outside and white inside, so that it shows on
// light and dark boards.
void DrawFocusMark(QPainter& p, const QRect& box);

}  // namespace kelvorn

namespace kelvorn {

// One line of status text on a dark see-through plate that fits the box,
// white, cut with an ellipsis where it is too long: it reads on every skin.
void DrawStatus(QPainter& p, const QRect& box, const QString& text);
// How wide the plate of that text is in a box of that height, at most
// maxWidth: the box's width matters only to a text that does not fit.
int StatusPlateWidth(const QFont& font, int height, const QString& text, int maxWidth);
// The plate and its text for a box of that size, on a see-through image as
// wide as the plate: what the board view keeps and draws.
QImage StatusImage(const QFont& font, QSize box, const QString& text, qreal devicePixelRatio);

}  // namespace kelvorn
