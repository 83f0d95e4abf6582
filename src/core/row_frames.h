// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the marks of the current row stand: a frame around its guess holes,
// another around its key holes, and the ring around the cursor hole. All are
// drawn beneath the holes, in the room between the circles, so no designed
// object moves or changes; they follow the layout at every size.

#include "core/layout.h"

namespace kelvorn::layout {

// The pixels that the circle drawn in a shape's box covers (the largest
// circle that fits, centred).
Rect CircleBounds(const Rect& box);

struct RowFrames {
  // Around the circles of the guess holes and of the key holes of the row,
  // whole inside the client area: beside the window's edge a frame's line
  // runs under the outer holes' boxes (the holes are drawn over it).
  Rect Guess;
  Rect Keys;
  // The width of the frames' line, and of the cursor ring, which fills the
  // room between its hole and the frame.
  int Line = 4;
  int Ring = 3;
};

// The frames of row `row` (1 to 12) of a layout for pegCount pegs.
RowFrames CurrentRowFrames(const BoardLayout& board, int row, int pegCount);

// The cursor ring: just outside the circle of a hole, `ring` wide.
Rect CursorRingBounds(const Rect& holeBox, int ring);

}  // namespace kelvorn::layout
