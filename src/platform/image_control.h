// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control: shows a copy of its picture as large as its own box
// allows with the picture's proportions kept, centred (a round picture stays
// round in a box that is not square), drawn transparently (in a 1-bit picture the white pixels are not drawn; in
// any other the pixels of the bottom-left pixel's colour are not drawn), with
// the hand-pointer cursor. Reports click (left button), mouse-down and
// mouse-up; on a left release the click comes first, then the mouse-up.
// Disabled, it is drawn faded and takes no clicks.

#include <QImage>
#include <QWidget>
#include <functional>

namespace kelvorn {

class ImageControl : public QWidget {
  Q_OBJECT
 public:
  // A disabled control is drawn this opaque, with the arrow cursor.
  static constexpr qreal DisabledOpacity = 0.35;

  using ClickHandler = std::function<void(ImageControl& sender)>;
  using MouseHandler =
      std::function<void(ImageControl& sender, Qt::MouseButton button, Qt::MouseButtons held, QPoint pos)>;

  explicit ImageControl(QWidget* parent = nullptr);

  // Keeps a copy: later changes to the caller's image do not show.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

  void SetOnClick(ClickHandler handler) { onClick_ = std::move(handler); }
  void SetOnMouseDown(MouseHandler handler) { onMouseDown_ = std::move(handler); }
  void SetOnMouseUp(MouseHandler handler) { onMouseUp_ = std::move(handler); }
  // A click from the keyboard or an assistive tool: the click handler runs
  // as for a left click.
  void Click();

  // The picture with its transparent pixels cleared, as drawn.
  static QImage TransparentCopy(const QImage& picture);

  // Where a picture of that size is drawn in a box of that size: scaled to
  // fit with its proportions, centred; empty when either is empty.
  static QRect PictureBox(QSize picture, QSize box);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  QImage drawn_;
  // drawn_ at the control's size, made again when either changes.
  QImage scaled_;
  qint64 scaledFrom_ = 0;
  ClickHandler onClick_;
  MouseHandler onMouseDown_;
  MouseHandler onMouseUp_;
};

}  // namespace kelvorn
