// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tells the peg colours apart besides their hue: a name, a symbol for
// each colour and a mark for each key peg, the ink they are drawn in, and
// which fills count as dark (those get the high-contrast ring).

#include <string>
#include <string_view>

#include "core/rules.h"

namespace kelvorn::marks {

// One symbol per peg colour. Shapes of different outline, not sizes of one
// shape, so that each still reads at the smallest hole.
enum class PegSymbol {
  None,
  Dot,           // a filled disc
  Plus,          // +
  TriangleUp,    // a filled triangle pointing up
  Cross,         // x
  Square,        // a filled square
  Slash,         // a thick stroke rising to the right
  Target,        // a hollow circle with a dot in its middle
  Bar,           // a thick horizontal bar
  Column,        // a thick vertical bar
  TriangleDown,  // a filled triangle pointing down
  Backslash,     // a thick stroke falling to the right
  HollowSquare,  // a square outline
};

enum class KeyMark {
  None,
  // A black key peg: a colour in its right place.
  Hit,
  // A red key peg: a colour in the wrong place.
  Near,
};

// 1 to 12 for a peg colour of PegPalette, 0 for any other colour.
int PegIndexOf(Color color);

// "aqua" ... "black" for 1 to 12; empty otherwise.
std::string_view PegColorName(int pegIndex);

PegSymbol SymbolFor(int pegIndex);
// The peg colour's symbol, None for the empty hole or any other colour.
PegSymbol SymbolForColor(Color color);

KeyMark KeyMarkFor(Color keyFill);

// Relative luminance in thousandths (0 black, 1000 white), from the sRGB
// channels.
int LuminanceMilli(Color color);
// A fill on which white reads better than black.
bool IsDark(Color color);
// The colour that symbols and marks are drawn in on this fill.
Color InkOn(Color fill);

inline constexpr Color LightInk = 0x00FFFFFF;
inline constexpr Color DarkInk = 0x00000000;
// The high-contrast ring.
inline constexpr Color RingColor = 0x00F0F0F0;
// An empty key hole with high contrast on: lighter than either key peg.
inline constexpr Color EmptyKeyFill = 0x00F0F0F0;

}  // namespace kelvorn::marks
