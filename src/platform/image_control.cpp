// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace kelvorn {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

QImage ImageControl::TransparentCopy(const QImage& picture) {
  if (picture.isNull()) return {};
  const bool oneBit = picture.depth() == 1;
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = oneBit ? qRgb(255, 255, 255) : (out.pixel(0, out.height() - 1) | 0xFF000000u);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  return out;
}

void ImageControl::SetPicture(const QImage& picture) {
  picture_ = picture.copy();
  drawn_ = TransparentCopy(picture_);
  update();
}

QRect ImageControl::PictureBox(QSize picture, QSize box) {
  if (picture.isEmpty() || box.isEmpty()) return {};
  const QSize fitted = picture.scaled(box, Qt::KeepAspectRatio);
  return {QPoint((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted};
}

void ImageControl::paintEvent(QPaintEvent*) {
  if (drawn_.isNull() || width() <= 0 || height() <= 0) return;
  const QRect target = PictureBox(drawn_.size(), size());
  if (target.isEmpty()) return;
  if (scaled_.size() != target.size() || scaledFrom_ != drawn_.cacheKey()) {
    // Shrinking averages the pixels, so that one-pixel strokes (the
    // letters of the built-in pictures) stay visible at a button's usual
    // 21 by 22; enlarging keeps the pixels sharp.
    const bool shrinks = target.width() < drawn_.width() || target.height() < drawn_.height();
    scaled_ = drawn_.scaled(target.size(), Qt::IgnoreAspectRatio,
                            shrinks ? Qt::SmoothTransformation : Qt::FastTransformation);
    // Kept premultiplied, as a shrunk copy already is: the window's buffer
    // blends such a picture directly, where an enlarged one of another
    // format would be converted at every paint (on worker threads, at a
    // large size).
    if (scaled_.hasAlphaChannel()) scaled_.convertTo(QImage::Format_ARGB32_Premultiplied);
    scaledFrom_ = drawn_.cacheKey();
  }
  QPainter p(this);
  // A button with nothing to do shows it: faded.
  if (!isEnabled()) p.setOpacity(DisabledOpacity);
  p.drawImage(target.topLeft(), scaled_);
}

void ImageControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  // The hand offers a click; a disabled button takes none.
  if (isEnabled())
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
  update();
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
  // Every press is kept, so that its release comes back here too.
  if (onMouseDown_) onMouseDown_(*this, event->button(), event->buttons() | event->button(), event->position().toPoint());
}

void ImageControl::Click() {
  if (onClick_) onClick_(*this);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  QPointer<ImageControl> self(this);
  const Qt::MouseButton button = event->button();
  const QPoint pos = event->position().toPoint();
  const Qt::MouseButtons held = event->buttons();
  if (button == Qt::LeftButton && rect().contains(pos) && onClick_) onClick_(*this);
  if (self && onMouseUp_) onMouseUp_(*this, button, held, pos);
  // A right release goes on to the window, which opens its popup menu.
  if (button == Qt::RightButton) event->ignore();
}

}  // namespace kelvorn
