// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/colour_names.h"

#include <array>

#include "core/peg_marks.h"

namespace kelvorn {

namespace {

// In palette order; the core's names, which the translations follow.
constexpr std::array<const char*, 13> Names = {
    "",
    QT_TRANSLATE_NOOP("ColourNames", "aqua"),
    QT_TRANSLATE_NOOP("ColourNames", "red"),
    QT_TRANSLATE_NOOP("ColourNames", "lime"),
    QT_TRANSLATE_NOOP("ColourNames", "yellow"),
    QT_TRANSLATE_NOOP("ColourNames", "blue"),
    QT_TRANSLATE_NOOP("ColourNames", "fuchsia"),
    QT_TRANSLATE_NOOP("ColourNames", "green"),
    QT_TRANSLATE_NOOP("ColourNames", "navy"),
    QT_TRANSLATE_NOOP("ColourNames", "teal"),
    QT_TRANSLATE_NOOP("ColourNames", "purple"),
    QT_TRANSLATE_NOOP("ColourNames", "maroon"),
    QT_TRANSLATE_NOOP("ColourNames", "black"),
};

}  // namespace

// The table only marks the words for translation; tr looks them up at each call, so a change of
// language shows at the next one. Both use the context "ColourNames", which must stay the same.
// Of(1) gives aqua; 0, 13 and negative numbers give an empty text.
QString ColourNames::Of(int pegIndex) {
  if (pegIndex < 1 || pegIndex >= static_cast<int>(Names.size())) return {};
  return tr(Names[static_cast<std::size_t>(pegIndex)]);
}

QString ColourNames::Capitalised(int pegIndex) {
  QString name = Of(pegIndex);
  // Indexing an empty name would be out of range. The capital is made after translation, so one
  // form per colour is enough.
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace kelvorn
