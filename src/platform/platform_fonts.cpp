// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <utility>

namespace kelvorn {

// Turns ordered lists of family names into fonts and measures text to choose a size. PixelFont
// looks its list up in the font database at once, while DeferredFamilyFont stores the whole list
// in the font and leaves the lookup to Qt. Background preparation draws a throwaway text so that
// the lookup happens on a pool thread. FittingPixelSize repeats the LinesFit test as it shrinks a
// trial font.
QStringList SansSerifFamilies() {
  return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
          QStringLiteral("Arimo"),         QStringLiteral("Arial"),                QStringLiteral("Helvetica"),
          QStringLiteral("DejaVu Sans")};
}

QStringList SerifFamilies() {
  return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
          QStringLiteral("Times"),           QStringLiteral("Nimbus Roman"),     QStringLiteral("DejaVu Serif")};
}

QString FirstPresentFamily(const QStringList& wanted) {
  const QStringList present = QFontDatabase::families();
  // The order of the wanted list decides, not the database's, and the name returned keeps the
  // list's spelling. An empty list falls through to the general font.
  for (const QString& family : wanted)
    if (present.contains(family, Qt::CaseInsensitive)) return family;
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont DeferredFamilyFont(const QStringList& families) {
  QFont font;
  font.setFamilies(families);
  return font;
}

void PrepareFontInBackground(const QFont& font) {
  static bool started = false;
  if (std::exchange(started, true)) return;
  // A font of its own for the worker, made here: a font's data is not to be
  // shared between threads while one of them resolves it.
  QFont own;
  own.setFamilies(font.families());
  // pixelSize() is -1 for a font sized in points, so the size is carried over in whichever unit it
  // was set.
  if (font.pixelSize() > 0) {
    own.setPixelSize(font.pixelSize());
  } else {
    own.setPointSizeF(font.pointSizeF());
  }
  // A QImage can be painted off the window's thread, and drawing text forces Qt to resolve the
  // family.
  QThreadPool::globalInstance()->start([own] {
    QImage image(64, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(own);
    p.drawText(QPoint(0, 12), QStringLiteral("Row 1 of 12"));
  });
}

QFont PixelFont(const QStringList& families, int pixelSize, bool bold, bool italic) {
  QFont font(FirstPresentFamily(families));
  font.setPixelSize(std::max(1, pixelSize));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

bool LinesFit(const QFont& font, const QStringList& lines, int width, int height) {
  const QFontMetrics metrics(font);
  // Each line takes a full line spacing, the last included: three lines at a spacing of 15 need a
  // height of 45.
  if (lines.size() * metrics.lineSpacing() > height) return false;
  for (const QString& line : lines) {
    // A wrapped line may end in blanks past the edge: only the rest counts.
    QString text = line;
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    if (metrics.horizontalAdvance(text) > width) return false;
  }
  return true;
}

int FittingPixelSize(const QFont& font, const QStringList& lines, int width, int height, int minPixelSize) {
  QFont trial = font;
  // From 14 down to a minimum of 9 this tests 14 to 10, then returns 9 untested. A font sized in
  // points skips the loop.
  for (int size = font.pixelSize(); size > minPixelSize; --size) {
    trial.setPixelSize(size);
    if (LinesFit(trial, lines, width, height)) return size;
  }
  return minPixelSize;
}

}  // namespace kelvorn
