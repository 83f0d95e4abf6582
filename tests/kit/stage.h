// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain window of one colour that controls under test are drawn over.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace kelvorn::test {

class Stage : public QWidget {
 public:
  Stage(QRgb backdrop, QSize size) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(backdrop));
    setPalette(p);
    resize(size);
  }
  QImage Shot() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

}  // namespace kelvorn::test
