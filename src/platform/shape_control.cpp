// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shape_control.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/peg_marks.h"
#include "platform/peg_painter.h"

namespace kelvorn {

QColor ToQColor(Color color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent) {
  // Shapes take no focus and draw only their figure over the window's back.
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void ShapeControl::SetShape(Kind kind) {
  shape_ = kind;
  update();
}

void ShapeControl::SetBrushColor(Color color) {
  brush_ = color;
  update();
}

void ShapeControl::SetPenColor(Color color) {
  pen_ = color;
  update();
}

void ShapeControl::SetRole(Role role) {
  role_ = role;
  update();
}

void ShapeControl::SetShowSymbol(bool on) {
  if (symbols_ == on) return;
  symbols_ = on;
  update();
}

void ShapeControl::SetHighContrast(bool on) {
  if (contrast_ == on) return;
  contrast_ = on;
  update();
}

void ShapeControl::SetScored(bool scored) {
  if (scored_ == scored) return;
  scored_ = scored;
  update();
}

namespace {

// Draws the figure of a shape into a painter on a box of the given size.
void DrawFigure(QPainter& p, ShapeControl::Kind kind, QSize size, Color brush, Color pen) {
  p.setRenderHint(QPainter::Antialiasing, true);
  QPen outline(ToQColor(pen));
  outline.setWidth(1);
  p.setPen(outline);
  if (brush == NoColor)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(ToQColor(brush));
  // Half a pixel in, so a one-pixel outline falls on whole pixels.
  const QRectF box = QRectF(QRect(QPoint(0, 0), size)).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal side = std::min(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  switch (kind) {
    case ShapeControl::Kind::Circle:
      p.drawEllipse(square);
      break;
    case ShapeControl::Kind::RoundSquare:
      // Corners rounded by an ellipse a quarter of the side wide and high.
      p.drawRoundedRect(square, side / 8, side / 8);
      break;
    case ShapeControl::Kind::Rectangle:
      p.setRenderHint(QPainter::Antialiasing, false);
      p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
      break;
  }
}

// The figures drawn so far, by kind, size and colours. A board holds a few
// hundred shapes but only a handful of distinct figures (one size per kind
// of hole, a dozen colours), and copying a drawn figure costs a fraction of
// drawing a smoothed outline again on every repaint.
class FigureCache {
 public:
  // The figure of a circle or rounded square of a box of the given size,
  // cut to the pixels it can touch (the centred square and its smoothed
  // edge); `at` is where that piece lies in the box.
  const QImage& Get(ShapeControl::Kind kind, QSize size, Color brush, Color pen, qreal dpr, QPoint& at) {
    const Key key{static_cast<int>(kind), size.width(), size.height(), brush, pen, dpr};
    for (Entry& e : entries_)
      if (e.key == key) {
        e.used = ++clock_;
        at = e.at;
        return e.image;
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
      DrawFigure(p, kind, size, brush, pen);
    }
    entries_.push_back({key, std::move(image), piece.topLeft(), ++clock_});
    at = piece.topLeft();
    return entries_.back().image;
  }

 private:
  struct Key {
    int kind;
    int width;
    int height;
    Color brush;
    Color pen;
    qreal dpr;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Key key;
    QImage image;
    QPoint at;
    std::uint64_t used;
  };
  // Enough for every figure of the largest board at two sizes.
  static constexpr std::size_t Capacity = 96;
  std::vector<Entry> entries_;
  std::uint64_t clock_ = 0;
};

FigureCache& Figures() {
  static FigureCache cache;
  return cache;
}

}  // namespace

void ShapeControl::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter p(this);
  if (shape_ == Kind::Rectangle) {
    // Two lines and a fill: cheaper drawn than copied.
    DrawFigure(p, shape_, size(), brush_, pen_);
  } else {
    QPoint at;
    const QImage& figure = Figures().Get(shape_, size(), brush_, pen_, devicePixelRatioF(), at);
    p.drawImage(at, figure);
  }
  if (role_ == Role::Plain) return;
  // The marks go over the figure, in the box it was drawn in.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal side = std::min(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  p.setRenderHint(QPainter::Antialiasing, true);
  PaintMarks(p, shape_ == Kind::Rectangle ? box : square);
}

void ShapeControl::PaintMarks(QPainter& p, const QRectF& figure) {
  const bool filled = brush_ != NoColor;
  const qreal side = std::min(figure.width(), figure.height());
  if (contrast_ && filled && (marks::IsDark(brush_) || role_ == Role::KeyPeg)) {
    // A light ring just inside the outline, so the peg's edge shows on a
    // dark board.
    const qreal w = RingWidth(side);
    const qreal in = 0.5 + w / 2;
    const QRectF ring = figure.adjusted(in, in, -in, -in);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, shape_ != Kind::Rectangle);
    p.setPen(QPen(ToQColor(marks::RingColor), w));
    p.setBrush(Qt::NoBrush);
    switch (shape_) {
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
  if (role_ == Role::KeyPeg) {
    if (!filled) {
      if (scored_) DrawScoredDash(p, figure, ToQColor(pen_));
    } else if (symbols_) {
      DrawKeyMark(p, marks::KeyMarkFor(brush_), figure);
    }
    return;
  }
  if (symbols_ && filled) {
    const marks::PegSymbol symbol = marks::SymbolForColor(brush_);
    if (symbol != marks::PegSymbol::None)
      DrawPegSymbol(p, symbol, SymbolBox(figure.center(), side), ToQColor(marks::InkOn(brush_)));
  }
}

ShapeControl* ShapeControl::TargetAt(QPoint globalPos) const {
  QWidget* top = window();
  QWidget* w = top->childAt(top->mapFromGlobal(globalPos));
  return qobject_cast<ShapeControl*>(w);
}

void ShapeControl::ReportOver(QPoint globalPos) {
  ShapeControl* target = TargetAt(globalPos);
  if (target && !target->HasDragOver()) target = nullptr;
  if (over_ && over_ != target) {
    bool accept = true;
    ShapeControl* previous = over_;
    // Its handler may have been taken away meanwhile (a scored row).
    if (previous->onDragOver_)
      previous->onDragOver_(*previous, *this, previous->mapFromGlobal(globalPos), DragState::Leave, accept);
  }
  const bool entering = target && over_ != target;
  over_ = target;
  if (target) {
    bool accept = true;
    target->onDragOver_(*target, *this, target->mapFromGlobal(globalPos), entering ? DragState::Enter : DragState::Move,
                        accept);
    setCursor(accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
  } else {
    setCursor(Qt::ForbiddenCursor);
  }
}

void ShapeControl::EndDrag(QPoint globalPos) {
  if (over_) {
    bool accept = true;
    ShapeControl* previous = over_;
    over_ = nullptr;
    if (previous->onDragOver_)
      previous->onDragOver_(*previous, *this, previous->mapFromGlobal(globalPos), DragState::Leave, accept);
  }
  dragging_ = false;
  unsetCursor();
}

void ShapeControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && onMiddleClick_ && !dragging_) {
    if (onMiddleClick_(*this)) {
      event->accept();
      return;
    }
  }
  StartDrag(event);
}

void ShapeControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: reported, or else a press as any.
  if (event->button() == Qt::LeftButton && onDoubleClick_ && !dragging_) {
    const QPointer<ShapeControl> self(this);
    if (onDoubleClick_(*this)) {
      event->accept();
      return;
    }
    if (!self) return;
  }
  mousePressEvent(event);
}

void ShapeControl::StartDrag(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragMode_ != DragModes::Automatic) {
    event->ignore();
    return;
  }
  event->accept();
  dragging_ = true;
  over_ = nullptr;
  const QPoint global = event->globalPosition().toPoint();
  // The handler may rebuild the board, and this control be gone after it.
  QPointer<ShapeControl> self(this);
  if (onStartDrag_) onStartDrag_(*this);
  // The first report concerns the pressed object itself: a press on an
  // unscored hole paints it at once.
  if (self && dragging_) ReportOver(global);
}

void ShapeControl::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) {
    event->ignore();
    return;
  }
  ReportOver(event->globalPosition().toPoint());
}

void ShapeControl::enterEvent(QEnterEvent* event) {
  // A popup opened mid-drag took the left release with it: the drag ended
  // there. It ends here quietly, and no drag cursor stays on this control.
  if (dragging_ && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
    over_ = nullptr;
    EndDrag(event->globalPosition().toPoint());
  }
  QWidget::enterEvent(event);
}

void ShapeControl::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  EndDrag(event->globalPosition().toPoint());
}

}  // namespace kelvorn
