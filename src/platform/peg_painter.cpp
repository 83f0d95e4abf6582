// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/peg_painter.h"

#include <QPainter>
#include <QFontMetrics>
#include <QPainterPath>
#include <QRadialGradient>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kelvorn {

QColor ToQColor(Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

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

namespace kelvorn {

namespace {

using Kind = PegLook::Kind;

// A round peg with soft shading: its own colour over the middle (the centre
// exact), darker towards the edge, a soft highlight up and to the left that
// stays clear of the centre, and a rim darker than the peg.
void DrawShadedCircle(QPainter& p, const QRectF& square, Color brush, Color pen, bool highlight) {
  const QColor base = ToQColor(brush);
  const QPointF c = square.center();
  const qreal r = square.width() / 2;
  QRadialGradient body(c, r);
  body.setColorAt(0.0, base);
  body.setColorAt(0.55, base);
  body.setColorAt(1.0, base.darker(140));
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawEllipse(square);
  if (highlight && r >= 5) {
    const qreal hr = 0.34 * r;
    const QPointF hc = c + QPointF(-0.36 * r, -0.40 * r);
    QRadialGradient shine(hc, hr);
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(QRectF(hc.x() - hr, hc.y() - hr, 2 * hr, 2 * hr));
  }
  // The rim: the outline's colour when it has one of its own, else the
  // peg's colour much darker.
  QColor rim = ToQColor(pen);
  if (pen == 0x00000000)
    rim = QColor::fromRgbF(static_cast<float>(base.redF() * 0.3), static_cast<float>(base.greenF() * 0.3),
                           static_cast<float>(base.blueF() * 0.3));
  const qreal w = std::max<qreal>(1.0, square.width() / 16.0);
  p.setPen(QPen(rim, w));
  p.setBrush(Qt::NoBrush);
  const qreal in = (w - 1.0) / 2;
  p.drawEllipse(square.adjusted(in, in, -in, -in));
}

// Draws the figure of a shape into a painter on a box of the given size.
void DrawFigure(QPainter& p, Kind kind, QSize size, Color brush, Color pen, int shade) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // Half a pixel in, so a one-pixel outline falls on whole pixels.
  const QRectF box = QRectF(QRect(QPoint(0, 0), size)).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal side = std::min(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  if (shade != 0 && kind == Kind::Circle && brush != NoColor) {
    DrawShadedCircle(p, square, brush, pen, shade == 2);
    return;
  }
  QPen outline(ToQColor(pen));
  outline.setWidth(1);
  p.setPen(outline);
  if (brush == NoColor)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(ToQColor(brush));
  switch (kind) {
    case Kind::Circle:
      p.drawEllipse(square);
      break;
    case Kind::RoundSquare:
      // Corners rounded by an ellipse a quarter of the side wide and high.
      p.drawRoundedRect(square, side / 8, side / 8);
      break;
    case Kind::Rectangle:
      p.setRenderHint(QPainter::Antialiasing, false);
      p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
      break;
  }
}

// The figures drawn so far, by kind, size and colours. Copying a drawn
// figure costs a fraction of drawing a smoothed outline again on every
// repaint.
class FigureCache {
 public:
  // A drawn figure: the piece of the box it can touch (the centred square
  // and its smoothed edge), and inside it the largest centred square that
  // is wholly opaque, kept apart without an alpha channel: copying that is
  // far cheaper than blending it.
  struct Figure {
    QImage Piece;
    QPoint At;    // where the piece lies in the box
    QImage Core;  // null when too small to be worth it
    QRect CoreAt; // in the piece, logical pixels
  };

  // shade: 0 flat, 1 shaded, 2 shaded with a highlight.
  const Figure& Get(Kind kind, QSize size, Color brush, Color pen, int shade, qreal dpr) {
    const Key key{static_cast<int>(kind), size.width(), size.height(), brush, pen, shade, dpr};
    for (Entry& e : entries_)
      if (e.key == key) {
        e.used = ++clock_;
        return e.figure;
      }
    if (entries_.size() >= Capacity) {
      auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.used < b.used; });
      entries_.erase(oldest);
    }
    // The square's side, with a pixel's margin for the smoothed outline.
    const int side = std::min(size.width(), size.height());
    const QRect piece = QRect((size.width() - side) / 2 - 1, (size.height() - side) / 2 - 1, side + 2, side + 2)
                            .intersected(QRect(QPoint(0, 0), size));
    QImage image(piece.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.translate(-piece.topLeft());
      DrawFigure(p, kind, size, brush, pen, shade);
    }
    Figure figure{std::move(image), piece.topLeft(), {}, {}};
    FindCore(figure, dpr);
    entries_.push_back({key, std::move(figure), ++clock_});
    return entries_.back().figure;
  }

 private:
  struct Key {
    int kind;
    int width;
    int height;
    Color brush;
    Color pen;
    int shade;
    qreal dpr;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Key key;
    Figure figure;
    std::uint64_t used;
  };

  // The largest centred square of whole logical pixels that is opaque
  // throughout.
  static void FindCore(Figure& f, qreal dpr) {
    const QSize logical(static_cast<int>(f.Piece.width() / dpr), static_cast<int>(f.Piece.height() / dpr));
    const auto opaque = [&](const QRect& r) {
      const QRect dev(static_cast<int>(r.left() * dpr), static_cast<int>(r.top() * dpr),
                      static_cast<int>(r.width() * dpr), static_cast<int>(r.height() * dpr));
      for (int y = dev.top(); y <= dev.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(f.Piece.constScanLine(y));
        for (int x = dev.left(); x <= dev.right(); ++x)
          if (qAlpha(line[x]) != 255) return false;
      }
      return true;
    };
    const int cx = logical.width() / 2;
    const int cy = logical.height() / 2;
    QRect best;
    for (int half = 1; cx - half >= 0 && cy - half >= 0 && cx + half <= logical.width() &&
                       cy + half <= logical.height();
         ++half) {
      const QRect r(cx - half, cy - half, 2 * half, 2 * half);
      if (!opaque(r)) break;
      best = r;
    }
    // Small figures are blended whole: the split is not worth its calls.
    if (best.width() < 12) return;
    f.CoreAt = best;
    f.Core = f.Piece
                 .copy(QRect(static_cast<int>(best.left() * dpr), static_cast<int>(best.top() * dpr),
                             static_cast<int>(best.width() * dpr), static_cast<int>(best.height() * dpr)))
                 .convertToFormat(QImage::Format_RGB32);
    f.Core.setDevicePixelRatio(dpr);
  }
  // Enough for every figure of the largest board at two sizes.
  static constexpr std::size_t Capacity = 96;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};

FigureCache& Figures() {
  static FigureCache cache;
  return cache;
}

void PaintMarks(QPainter& p, const QRectF& figure, const PegLook& look) {
  const bool filled = look.Fill != NoColor;
  const qreal side = std::min(figure.width(), figure.height());
  const bool key = look.Part == PegLook::Role::KeyPeg;
  if (look.Contrast && key) {
    if (filled) {
      // Around the key peg, outside its outline: the peg keeps its own
      // colour whole, so a black one stays dark and a red one red.
      const qreal w = RingWidth(side);
      const qreal out = 0.5 + w / 2;
      p.save();
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(ToQColor(marks::RingColor), w));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(figure.adjusted(-out, -out, out, out));
      p.restore();
    } else {
      // An empty key hole is lighter than any key peg, on any board.
      p.save();
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(ToQColor(look.Pen), 1));
      p.setBrush(ToQColor(marks::EmptyKeyFill));
      p.drawEllipse(figure);
      p.restore();
    }
  } else if (look.Contrast && filled && marks::IsDark(look.Fill)) {
    // A light ring just inside the outline, so the peg's edge shows on a
    // dark board.
    const qreal w = RingWidth(side);
    const qreal in = 0.5 + w / 2;
    const QRectF ring = figure.adjusted(in, in, -in, -in);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, look.Figure != Kind::Rectangle);
    p.setPen(QPen(ToQColor(marks::RingColor), w));
    p.setBrush(Qt::NoBrush);
    switch (look.Figure) {
      case Kind::Circle:
        p.drawEllipse(ring);
        break;
      case Kind::RoundSquare: {
        const qreal radius = std::max<qreal>(0, side / 8 - in);
        p.drawRoundedRect(ring, radius, radius);
        break;
      }
      case Kind::Rectangle:
        p.drawRect(ring);
        break;
    }
    p.restore();
  }
  if (key) {
    if (!filled) {
      if (look.Scored) DrawScoredDash(p, figure, ToQColor(look.Pen));
    } else if (look.Symbols) {
      DrawKeyMark(p, marks::KeyMarkFor(look.Fill), figure);
    }
    return;
  }
  if (look.Symbols && filled) {
    const marks::PegSymbol symbol = marks::SymbolForColor(look.Fill);
    if (symbol != marks::PegSymbol::None)
      DrawPegSymbol(p, symbol, SymbolBox(figure.center(), side), ToQColor(marks::InkOn(look.Fill)));
  }
}

}  // namespace

void DrawPeg(QPainter& p, const QRect& box, const PegLook& look, qreal devicePixelRatio) {
  if (box.width() <= 0 || box.height() <= 0) return;
  p.save();
  p.translate(box.topLeft());
  if (look.Figure == Kind::Rectangle) {
    // Two lines and a fill: cheaper drawn than copied.
    DrawFigure(p, look.Figure, box.size(), look.Fill, look.Pen, 0);
  } else {
    // Key pegs are shaded without a highlight: a black one stays black.
    const int shade = !look.Shaded ? 0 : look.Part == PegLook::Role::KeyPeg ? 1 : 2;
    const auto& figure = Figures().Get(look.Figure, box.size(), look.Fill, look.Pen, shade, devicePixelRatio);
    if (figure.Core.isNull()) {
      p.drawImage(figure.At, figure.Piece);
    } else {
      // The opaque middle copied, the four bands around it blended.
      const QRect c = figure.CoreAt;
      const int w = static_cast<int>(figure.Piece.width() / devicePixelRatio);
      const int h = static_cast<int>(figure.Piece.height() / devicePixelRatio);
      p.drawImage(figure.At + c.topLeft(), figure.Core);
      const QRect bands[] = {{0, 0, w, c.top()},
                             {0, c.bottom() + 1, w, h - c.bottom() - 1},
                             {0, c.top(), c.left(), c.height()},
                             {c.right() + 1, c.top(), w - c.right() - 1, c.height()}};
      for (const QRect& band : bands) {
        if (band.isEmpty()) continue;
        const QRectF source(band.left() * devicePixelRatio, band.top() * devicePixelRatio,
                            band.width() * devicePixelRatio, band.height() * devicePixelRatio);
        p.drawImage(QRectF(figure.At + band.topLeft(), band.size()), figure.Piece, source);
      }
    }
  }
  // The marks go over the figure, in the box it was drawn in.
  const QRectF inner = QRectF(QRect(QPoint(0, 0), box.size())).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal side = std::min(inner.width(), inner.height());
  const QRectF square(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side);
  p.setRenderHint(QPainter::Antialiasing, true);
  PaintMarks(p, look.Figure == Kind::Rectangle ? inner : square, look);
  if (look.Picked) {
    // Lifted off the palette: a white ring just outside the disc, edged dark
    // so that it shows on light and dark boards alike.
    const qreal w = std::max<qreal>(2.0, side / 14.0);
    const qreal white = 0.5 + w / 2;
    const qreal dark = white + w;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), w));
    p.drawEllipse(square.adjusted(-dark, -dark, dark, dark));
    p.setPen(QPen(QColor(255, 255, 255), w));
    p.drawEllipse(square.adjusted(-white, -white, white, white));
  }
  p.restore();
}

}  // namespace kelvorn

namespace kelvorn {

void DrawFocusMark(QPainter& p, const QRect& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const qreal w = std::max<qreal>(2.0, std::min(box.width(), box.height()) / 10.0);
  const QRectF light = QRectF(box).adjusted(-w / 2 - 1, -w / 2 - 1, w / 2 + 1, w / 2 + 1);
  const QRectF dark = light.adjusted(-w, -w, w, w);
  const qreal r = std::min(box.width(), box.height()) / 4.0;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0), w));
  p.drawRoundedRect(dark, r + w, r + w);
  p.setPen(QPen(QColor(255, 255, 255), w));
  p.drawRoundedRect(light, r, r);
  p.restore();
}

}  // namespace kelvorn

namespace kelvorn {

namespace {
int StatusPad(int height) { return std::max(3, height / 3); }
// The band's font, made smaller (down to three fifths, never under 7
// pixels) for a line that would not fit: the line is cut only past that.
QFont StatusFont(QFont font, int height, const QString& text, int width) {
  const int full = std::max(7, static_cast<int>(std::lround(height * 0.62)));
  font.setPixelSize(full);
  const int room = width - 2 * StatusPad(height);
  const int advance = QFontMetrics(font).horizontalAdvance(text);
  if (advance > room && advance > 0) {
    const int fitted = static_cast<int>(std::floor(full * static_cast<double>(room) / advance));
    font.setPixelSize(std::max({7, (full * 3) / 5, fitted}));
  }
  return font;
}
}  // namespace

int StatusPlateWidth(const QFont& font, int height, const QString& text, int maxWidth) {
  const QFontMetrics metrics(StatusFont(font, height, text, maxWidth));
  const int pad = StatusPad(height);
  const QString shown = metrics.elidedText(text, Qt::ElideRight, maxWidth - 2 * pad);
  // One pixel more than the whole-pixel advance: a line that just fits is
  // not cut again when it is drawn at its fractional width.
  return std::min(maxWidth, metrics.horizontalAdvance(shown) + 2 * pad + 1);
}

QImage StatusImage(const QFont& font, QSize box, const QString& text, qreal dpr) {
  const QSize size(StatusPlateWidth(font, box.height(), text, box.width()), box.height());
  QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setFont(font);
  DrawStatus(p, QRect(QPoint(0, 0), size), text);
  return image;
}

void DrawStatus(QPainter& p, const QRect& box, const QString& text) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont font = StatusFont(p.font(), box.height(), text, box.width());
  p.setFont(font);
  const QFontMetrics metrics(font);
  const int pad = StatusPad(box.height());
  const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width() - 2 * pad);
  const int width = std::min(box.width(), metrics.horizontalAdvance(shown) + 2 * pad);
  const QRectF plate(box.left(), box.top(), width, box.height());
  const qreal r = box.height() / 3.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 150));
  p.drawRoundedRect(plate, r, r);
  p.setPen(QColor(255, 255, 255));
  p.drawText(plate.adjusted(pad, 0, -pad, 0), Qt::AlignVCenter | Qt::AlignLeft, shown);
  p.restore();
}

}  // namespace kelvorn
