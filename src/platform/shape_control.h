// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shape control: a circle, a rounded square or a rectangle with a fill and
// an outline colour, placed on the main window. In automatic drag mode a left
// press starts a drag at once (no movement threshold, no click): the start
// handler runs, and while the button is held every shape under the pointer
// that has a drag-over handler gets enter, move and leave reports. Releasing
// ends the drag and drops nothing. Built on the pressed control's mouse grab,
// not on the platform's drag and drop, so tests can drive it with mouse events.
//
// A shape that plays a part on the board (a peg or a key peg) can also carry
// the View options' marks: its colour's symbol, a light ring on dark fills,
// and, on a key hole of a scored row that holds no key peg, a dash that says
// "scored". A plain shape, and every shape with the options off, draws as
// before. A middle click and a double click can be reported as well.

#include <QPointer>
#include <QWidget>

class QPainter;
#include <functional>

#include "core/rules.h"

namespace kelvorn {

class ShapeControl : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Circle, RoundSquare, Rectangle };
  enum class DragModes { Manual, Automatic };
  enum class DragState { Enter, Move, Leave };
  // What the marks mean on this shape: a palette disc, guess hole, reveal
  // shape or the picked-colour indicator is a Peg; a key hole a KeyPeg.
  enum class Role { Plain, Peg, KeyPeg };

  using StartDragHandler = std::function<void(ShapeControl& source)>;
  using DragOverHandler =
      std::function<void(ShapeControl& target, ShapeControl& source, QPoint pos, DragState state, bool& accept)>;
  // Returns whether the click was taken; one that was not acts as a press.
  using ClickReport = std::function<bool(ShapeControl& shape)>;

  explicit ShapeControl(QWidget* parent = nullptr);

  Kind Shape() const { return shape_; }
  void SetShape(Kind kind);
  Color BrushColor() const { return brush_; }
  void SetBrushColor(Color color);
  Color PenColor() const { return pen_; }
  void SetPenColor(Color color);

  DragModes DragMode() const { return dragMode_; }
  void SetDragMode(DragModes mode) { dragMode_ = mode; }
  void SetOnStartDrag(StartDragHandler handler) { onStartDrag_ = std::move(handler); }
  void SetOnDragOver(DragOverHandler handler) { onDragOver_ = std::move(handler); }
  bool HasStartDrag() const { return static_cast<bool>(onStartDrag_); }
  bool HasDragOver() const { return static_cast<bool>(onDragOver_); }

  // True while a drag that started on this control is under way.
  bool Dragging() const { return dragging_; }

  Role Part() const { return role_; }
  void SetRole(Role role);
  bool ShowsSymbol() const { return symbols_; }
  void SetShowSymbol(bool on);
  bool HighContrast() const { return contrast_; }
  void SetHighContrast(bool on);
  // A key hole of a scored row.
  bool Scored() const { return scored_; }
  void SetScored(bool scored);

  // A middle press; a left double click (its second press).
  void SetOnMiddleClick(ClickReport handler) { onMiddleClick_ = std::move(handler); }
  void SetOnDoubleClick(ClickReport handler) { onDoubleClick_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  ShapeControl* TargetAt(QPoint globalPos) const;
  void ReportOver(QPoint globalPos);
  void EndDrag(QPoint globalPos);
  void StartDrag(QMouseEvent* event);
  void PaintMarks(QPainter& p, const QRectF& square);

  Kind shape_ = Kind::Rectangle;
  Color brush_ = 0x00FFFFFF;
  Color pen_ = 0x00000000;
  DragModes dragMode_ = DragModes::Manual;
  StartDragHandler onStartDrag_;
  DragOverHandler onDragOver_;
  ClickReport onMiddleClick_;
  ClickReport onDoubleClick_;
  Role role_ = Role::Plain;
  bool symbols_ = false;
  bool contrast_ = false;
  bool scored_ = false;
  bool dragging_ = false;
  QPointer<ShapeControl> over_;
};

// 0x00BBGGRR to a Qt colour.
QColor ToQColor(Color color);

}  // namespace kelvorn
