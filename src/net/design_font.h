#pragma once
// The network windows' designed font: MS Sans Serif at 11 pixels, or the
// nearest metric-compatible sans serif where it is missing, so that every
// caption fits the space the design gives it.

#include <QFont>
#include <QStringList>

namespace kelvorn {

inline QFont DesignFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
  font.setPixelSize(11);
  return font;
}

}  // namespace kelvorn
