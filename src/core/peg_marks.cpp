// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/peg_marks.h"

#include <array>
#include <cmath>

namespace kelvorn::marks {

namespace {

struct PegMarks {
  std::string_view Name;
  PegSymbol Symbol;
};

// Index 0 unused. Colours that a red-blind eye confuses (lime and yellow,
// red and green) carry shapes that differ most: a triangle and a cross, a
// plus and a target. No two symbols differ only in their corners (a ring
// and a square outline), which the smallest hole would blur together.
constexpr std::array<PegMarks, MaxColors + 1> Table = {{
    {"", PegSymbol::None},
    {"aqua", PegSymbol::Dot},
    {"red", PegSymbol::Plus},
    {"lime", PegSymbol::TriangleUp},
    {"yellow", PegSymbol::Cross},
    {"blue", PegSymbol::Square},
    {"fuchsia", PegSymbol::Slash},
    {"green", PegSymbol::Target},
    {"navy", PegSymbol::Bar},
    {"teal", PegSymbol::Column},
    {"purple", PegSymbol::TriangleDown},
    {"maroon", PegSymbol::Backslash},
    {"black", PegSymbol::HollowSquare},
}};

double Linear(unsigned channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

int PegIndexOf(Color color) {
  for (int i = 1; i <= MaxColors; ++i)
    if (PegPalette[static_cast<std::size_t>(i)] == color) return i;
  return 0;
}

std::string_view PegColorName(int pegIndex) {
  if (pegIndex < 1 || pegIndex > MaxColors) return {};
  return Table[static_cast<std::size_t>(pegIndex)].Name;
}

PegSymbol SymbolFor(int pegIndex) {
  if (pegIndex < 1 || pegIndex > MaxColors) return PegSymbol::None;
  return Table[static_cast<std::size_t>(pegIndex)].Symbol;
}

PegSymbol SymbolForColor(Color color) { return SymbolFor(PegIndexOf(color)); }

KeyMark KeyMarkFor(Color keyFill) {
  if (keyFill == KeyBlack) return KeyMark::Hit;
  if (keyFill == KeyRed) return KeyMark::Near;
  return KeyMark::None;
}

int LuminanceMilli(Color color) {
  const double y = 0.2126 * Linear(color & 0xFF) + 0.7152 * Linear((color >> 8) & 0xFF) +
                   0.0722 * Linear((color >> 16) & 0xFF);
  return static_cast<int>(std::lround(y * 1000));
}

bool IsDark(Color color) {
  // White and black read equally at a luminance of about 0.179: below it
  // white has the larger contrast ratio, (1.05) / (y + 0.05) > (y + 0.05) / 0.05.
  return LuminanceMilli(color) < 179;
}

Color InkOn(Color fill) { return IsDark(fill) ? LightInk : DarkInk; }

}  // namespace kelvorn::marks
