// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/focus_order.h"

#include <algorithm>
#include <array>

namespace kelvorn::board {

// Moves the focus round two rings, the window's zones and the discs inside the palette, by modular
// steps.
FocusZone NextZone(FocusZone from, bool backward, bool rowPlayable) {
  constexpr std::array<FocusZone, 4> Order = {FocusZone::Palette, FocusZone::Row, FocusZone::ExecButton,
                                              FocusZone::MenuButton};
  int at = static_cast<int>(std::find(Order.begin(), Order.end(), from) - Order.begin());
  for (int i = 0; i < 4; ++i) {
    // Adding 3 modulo 4 is one step back: from Palette at 0 it reaches MenuButton at 3.
    at = (at + (backward ? 3 : 1)) % 4;
    if (Order[static_cast<std::size_t>(at)] != FocusZone::Row || rowPlayable) break;
  }
  return Order[static_cast<std::size_t>(at)];
}

int MovePaletteFocus(int disc, int colorCount, int step, bool toEnd) {
  if (colorCount < 1) return 1;
  if (step == 0) return toEnd ? colorCount : 1;
  disc = std::clamp(disc, 1, colorCount);
  // Adding colorCount avoids a negative remainder: of 6 discs, step -1 from disc 1 gives (0 - 1 +
  // 6) % 6 + 1 = 6.
  return (disc - 1 + step + colorCount) % colorCount + 1;
}

}  // namespace kelvorn::board
