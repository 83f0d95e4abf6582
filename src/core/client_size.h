// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The smallest client area the main window accepts. Below it the board's
// objects stop being usable, for the layout divides the client size:
//  - width 280: the least at which ExecButton and MenuButton are 13 pixels
//    across (CW / 22.4), the smallest size at which the built-in "OK" still
//    reads; the guess holes, the drop targets, are 13 pixels wide too;
//  - height 281: the least at which the key holes are 8 pixels high
//    (CH / 37.34), enough to tell a black key peg from a red one; the
//    buttons are 13 pixels high from 280 up.
// A stored or asked-for size below it opens at it instead.

#include <algorithm>

#include "core/layout.h"

namespace kelvorn::layout {

inline constexpr int MinClientWidth = 280;
inline constexpr int MinClientHeight = 281;

constexpr Size AtLeastMinimum(Size client) {
  return {std::max(client.Width, MinClientWidth), std::max(client.Height, MinClientHeight)};
}

}  // namespace kelvorn::layout
