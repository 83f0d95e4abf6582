// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board_panels.h"

#include <algorithm>

namespace kelvorn::layout {

namespace {

// Grows to the smallest box around the rectangles added. Right and Bottom are exclusive, so widths
// are plain differences.
struct Box {
  int Left = 0;
  int Top = 0;
  int Right = 0;   // one past the last column
  int Bottom = 0;  // one past the last row
  bool Empty = true;

  void Add(const Rect& r) {
    // The first rectangle replaces the zeros; merging with them would stretch the box to the
    // origin.
    if (Empty) {
      *this = {r.Left, r.Top, r.Left + r.Width, r.Top + r.Height, false};
      return;
    }
    Left = std::min(Left, r.Left);
    Top = std::min(Top, r.Top);
    Right = std::max(Right, r.Left + r.Width);
    Bottom = std::max(Bottom, r.Top + r.Height);
  }
  void Grow(int dx, int dy) {
    Left -= dx;
    Right += dx;
    Top -= dy;
    Bottom += dy;
  }
  void ClipTo(int width, int height) {
    // Left is clamped first because it is the lower bound for Right, which keeps the width from
    // going negative; Top and Bottom likewise.
    Left = std::clamp(Left, 0, width);
    Right = std::clamp(Right, Left, width);
    Top = std::clamp(Top, 0, height);
    Bottom = std::clamp(Bottom, Top, height);
  }
  Rect ToRect() const { return Empty ? Rect{} : Rect{Left, Top, Right - Left, Bottom - Top}; }
};

}  // namespace

int PanelMarginX(int clientWidth) { return Round(clientWidth, 100_div); }
int PanelMarginY(int clientHeight) { return Round(clientHeight, 150_div); }

BoardPanels PanelLayout(const LayoutInput& input) {
  return PanelLayout(ComputeLayout(input), input.PegCount, input.ColorCount);
}

BoardPanels PanelLayout(const BoardLayout& board, int pegCount, int colorCount) {
  // The counts index the board's arrays from 1, so they are clamped to the maximum before the
  // loops.
  const int pegs = std::clamp(pegCount, 0, MaxPegs);
  const int colors = std::clamp(colorCount, 0, MaxColors);
  const LayoutInput input{board.ClientWidth, board.ClientHeight, pegCount, colorCount, 1};

  Box palette, guesses, keys;
  for (int p = 1; p <= colors; ++p) palette.Add(board.PaletteShapes[p]);
  for (int c = 1; c <= pegs; ++c) {
    guesses.Add(board.SecretShapes[c]);
    for (int r = 1; r <= RowCount; ++r) {
      guesses.Add(board.GuessHoles[r][c]);
      keys.Add(board.KeyHoles[r][c]);
    }
  }
  // Taken before the boxes grow, since the split below needs the true gap between holes and
  // palette.
  const int gapTop = guesses.Bottom;
  const int gapBottom = palette.Top;

  const int mx = PanelMarginX(input.ClientWidth);
  const int my = PanelMarginY(input.ClientHeight);
  for (Box* box : {&palette, &guesses, &keys}) {
    box->Grow(mx, my);
    box->ClipTo(input.ClientWidth, input.ClientHeight);
  }
  // Margins can make the two panels overlap, and they then meet halfway across the gap. Holes
  // ending at 400 and a palette starting at 404, with a margin of 4, grow to 404 and 400; both
  // edges become 402.
  if (!palette.Empty && !guesses.Empty && guesses.Bottom > palette.Top && gapBottom >= gapTop) {
    const int middle = gapTop + (gapBottom - gapTop) / 2;
    guesses.Bottom = middle;
    palette.Top = middle;
  }
  return {palette.ToRect(), guesses.ToRect(), keys.ToRect()};
}

}  // namespace kelvorn::layout
