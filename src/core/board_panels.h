// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panels a skin may ask for (its "Skin.ini"): one under the palette, one
// under the guess holes and the reveal row, one under the key holes. Each is
// the bounding box of its objects in the layout plus a margin that scales with
// the client area, so the panels follow the board at any window size.

#include "core/layout.h"

namespace kelvorn::layout {

struct BoardPanels {
  Rect Palette;
  Rect Guesses;  // the guess holes of all twelve rows and the reveal row above them
  Rect Keys;
  friend bool operator==(const BoardPanels&, const BoardPanels&) = default;
};

// The margins around the objects: round(CW / 100) across, round(CH / 150)
// up and down. The vertical one is the smaller because the palette's upper
// row stands closest to the first guess row (about CH / 60 apart).
int PanelMarginX(int clientWidth);
int PanelMarginY(int clientHeight);

// The three panels for the layout of this input (CurrentRow plays no part),
// kept inside the client area. Where rounding would make the palette and the
// guesses panels meet, they part in the middle of the gap between their
// objects.
BoardPanels PanelLayout(const LayoutInput& input);
// The same from a layout already made for the client area it holds.
BoardPanels PanelLayout(const BoardLayout& board, int pegCount, int colorCount);

}  // namespace kelvorn::layout
