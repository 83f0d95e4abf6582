// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Tab and Shift+Tab take the keyboard's focus on the main window: the
// palette, the current row, the OK button and the menu button, and round
// again. A game with no row left to play skips the row.

namespace kelvorn::board {

enum class FocusZone { Palette, Row, ExecButton, MenuButton };

FocusZone NextZone(FocusZone from, bool backward, bool rowPlayable);

// The palette disc that Left, Right, Home and End move to from `disc` in a
// palette of `colorCount` discs (round at the ends); `step` -1 or +1, or 0
// with toEnd for Home (false) and End (true).
int MovePaletteFocus(int disc, int colorCount, int step, bool toEnd = false);

}  // namespace kelvorn::board
