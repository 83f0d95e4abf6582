// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/peg_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "platform/shape_control.h"

namespace kelvorn {

namespace {

// Strokes no thinner than this, so that a symbol keeps its shape at the
// smallest hole.
constexpr qreal MinStroke = 1.5;

qreal Stroke(const QRectF& box) { return std::max(MinStroke, box.width() / 3.6); }

QRectF Scaled(const QRectF& box, qreal k) {
  const qreal w = box.width() * k;
  const qreal h = box.height() * k;
  return {box.center().x() - w / 2, box.center().y() - h / 2, w, h};
}

void FillPolygon(QPainter& p, const QPolygonF& polygon, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(polygon);
}

}  // namespace

QRectF SymbolBox(QPointF centre, qreal side) {
  // On whole pixels, so that a small symbol keeps sharp edges.
  const int s = std::max(5, static_cast<int>(std::lround(side * 0.58)));
  const auto left = static_cast<int>(std::lround(centre.x() - s / 2.0));
  const auto top = static_cast<int>(std::lround(centre.y() - s / 2.0));
  return {static_cast<qreal>(left), static_cast<qreal>(top), static_cast<qreal>(s), static_cast<qreal>(s)};
}

qreal RingWidth(qreal side) { return std::max<qreal>(1.5, side / 10.0); }

void DrawPegSymbol(QPainter& p, marks::PegSymbol symbol, const QRectF& box, const QColor& ink) {
  using S = marks::PegSymbol;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const qreal t = Stroke(box);
  const QPointF c = box.center();
  const qreal l = box.left(), r = box.right(), top = box.top(), b = box.bottom();
  switch (symbol) {
    case S::None:
      break;
    case S::Dot:
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawEllipse(Scaled(box, 0.72));
      break;
    case S::Plus:
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawRect(QRectF(l, c.y() - t / 2, box.width(), t));
      p.drawRect(QRectF(c.x() - t / 2, top, t, box.height()));
      break;
    case S::TriangleUp:
      FillPolygon(p, QPolygonF({QPointF(c.x(), top), QPointF(r, b), QPointF(l, b)}), ink);
      break;
    case S::TriangleDown:
      FillPolygon(p, QPolygonF({QPointF(l, top), QPointF(r, top), QPointF(c.x(), b)}), ink);
      break;
    case S::Cross: {
      p.setPen(QPen(ink, t, Qt::SolidLine, Qt::SquareCap));
      const QRectF in = Scaled(box, 0.8);
      p.drawLine(in.topLeft(), in.bottomRight());
      p.drawLine(in.topRight(), in.bottomLeft());
      break;
    }
    case S::Square:
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawRect(Scaled(box, 0.86));
      break;
    case S::Slash: {
      p.setPen(QPen(ink, t * 1.15, Qt::SolidLine, Qt::SquareCap));
      const QRectF in = Scaled(box, 0.8);
      p.drawLine(in.bottomLeft(), in.topRight());
      break;
    }
    case S::Target: {
      const qreal w = std::max(MinStroke, t * 0.75);
      p.setPen(QPen(ink, w));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(box.adjusted(w / 2, w / 2, -w / 2, -w / 2));
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawEllipse(Scaled(box, 0.3));
      break;
    }
    case S::Bar:
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawRect(QRectF(l, c.y() - t * 0.65, box.width(), t * 1.3));
      break;
    case S::Column:
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawRect(QRectF(c.x() - t * 0.65, top, t * 1.3, box.height()));
      break;
    case S::Backslash: {
      p.setPen(QPen(ink, t * 1.15, Qt::SolidLine, Qt::SquareCap));
      const QRectF in = Scaled(box, 0.8);
      p.drawLine(in.topLeft(), in.bottomRight());
      break;
    }
    case S::HollowSquare: {
      const qreal w = std::max(MinStroke, t * 0.8);
      p.setPen(QPen(ink, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.setBrush(Qt::NoBrush);
      p.drawRect(box.adjusted(w / 2, w / 2, -w / 2, -w / 2));
      break;
    }
  }
  p.restore();
}

void DrawKeyMark(QPainter& p, marks::KeyMark mark, const QRectF& square) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c = square.center();
  const qreal side = square.width();
  switch (mark) {
    case marks::KeyMark::None:
      break;
    case marks::KeyMark::Hit: {
      // A light dot in the middle of the black peg.
      const qreal d = std::max<qreal>(3.0, side * 0.4);
      p.setPen(Qt::NoPen);
      p.setBrush(ToQColor(marks::LightInk));
      p.drawEllipse(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
      break;
    }
    case marks::KeyMark::Near: {
      // A dark ring inside the red peg.
      const qreal d = std::max<qreal>(4.5, side * 0.56);
      const qreal w = std::max<qreal>(1.2, side / 9.0);
      p.setPen(QPen(ToQColor(marks::DarkInk), w));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(c.x() - d / 2, c.y() - d / 2, d, d).adjusted(w / 2, w / 2, -w / 2, -w / 2));
      break;
    }
  }
  p.restore();
}

void DrawScoredDash(QPainter& p, const QRectF& square, const QColor& ink) {
  // On whole pixels: a crisp line reads at the smallest key hole.
  const QPointF c = square.center();
  const int length = std::max(3, static_cast<int>(std::lround(square.width() * 0.46)));
  const int thick = std::max(2, static_cast<int>(std::lround(square.width() / 7.0)));
  const int left = static_cast<int>(std::lround(c.x() - length / 2.0));
  const int top = static_cast<int>(std::lround(c.y() - thick / 2.0));
  p.fillRect(QRect(left, top, length, thick), ink);
}

}  // namespace kelvorn
