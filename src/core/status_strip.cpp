// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/status_strip.h"

#include <algorithm>

#include "core/board_panels.h"

namespace kelvorn::board {

std::optional<layout::Rect> StatusStripBox(const layout::BoardLayout& board) {
  const int cw = board.ClientWidth;
  const int ch = board.ClientHeight;
  if (cw <= 0 || ch <= 0) return std::nullopt;
  const int mx = layout::PanelMarginX(cw);
  const int my = layout::PanelMarginY(ch);
  // Above the guesses panel (which starts a margin above the reveal row),
  // left of the menu button.
  const int bottom = board.SecretShapes[1].Top - my - 1;
  // The strip ends one margin short of whichever starts further left, the menu button or the last
  // row's first key hole.
  const int right = std::min(board.MenuButton.Left, board.KeyHoles[RowCount][1].Left) - mx;
  const layout::Rect box{mx, 1, right - mx, bottom - 1};
  // A cramped layout can make either size negative; that fails this test too, so callers never get
  // an inverted box.
  if (box.Height < MinStatusHeight || box.Width < MinStatusWidth) return std::nullopt;
  return box;
}

// Wins are looked for before rowToPlay is read, so a game won with no row left still reads as Won,
// not Lost.
GameStatus StatusOf(const Picture& picture, std::optional<int> rowToPlay) {
  const int pegs = std::clamp(picture.PegCount, 0, MaxPegs);
  for (int r = 1; r <= RowCount; ++r) {
    // Without the zero test, a scored row would match 0 blacks against 0 pegs and count as a win.
    if (!picture.Scored[static_cast<std::size_t>(r)] || pegs == 0) continue;
    int blacks = 0;
    for (int c = 1; c <= pegs; ++c) blacks += FillOf(picture, KeyHole(r, c)) == KeyBlack;
    if (blacks == pegs) return {GameStatus::Kind::Won, r};
  }
  if (!rowToPlay) return {GameStatus::Kind::Lost, RowCount};
  return {GameStatus::Kind::Playing, std::clamp(*rowToPlay, 1, RowCount)};
}

}  // namespace kelvorn::board
