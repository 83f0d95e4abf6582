#pragma once
// The smallest client area the main window accepts. Below it the board's
// objects stop being usable, for the layout divides the client size:
//  - width 280: from here ExecButton and MenuButton are 13 pixels across
//    (CW / 22.4), the least size at which the built-in "OK" still reads, and
//    the guess holes, the drop targets, are 13 pixels wide too;
//  - height 300: the key holes are 8 pixels high (CH / 37.34), enough to
//    tell a black key peg from a red one, the buttons 13 pixels high, and a
//    skin picture of 400 by 300, the smallest of the original design, still
//    fits.
// A stored or asked-for size below it opens at it instead.

#include <algorithm>

#include "core/layout.h"

namespace kelvorn::layout {

inline constexpr int MinClientWidth = 280;
inline constexpr int MinClientHeight = 300;

constexpr Size AtLeastMinimum(Size client) {
  return {std::max(client.Width, MinClientWidth), std::max(client.Height, MinClientHeight)};
}

}  // namespace kelvorn::layout
