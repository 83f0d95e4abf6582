// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status strip: where it stands (the free band above the reveal row,
// left of the menu button), and what the board says there: the row being
// played, or how the game ended.

#include <optional>

#include "core/board_parts.h"
#include "core/layout.h"

namespace kelvorn::board {

// Lower than this the strip's text would not read: no strip then.
inline constexpr int MinStatusHeight = 10;
inline constexpr int MinStatusWidth = 80;

// The strip's box for this layout; nullopt where there is no room for it.
std::optional<layout::Rect> StatusStripBox(const layout::BoardLayout& board);

struct GameStatus {
  enum class Kind { Playing, Won, Lost };
  Kind What = Kind::Playing;
  // Playing: the row being played (1 to 12). Won: the rows it took.
  int Row = 1;
  friend bool operator==(const GameStatus&, const GameStatus&) = default;
};

// From what the board shows: a scored row of PegCount black key pegs is a
// win in that many rows; a game with no row left to play that was not won
// is lost; otherwise the row to be played.
GameStatus StatusOf(const Picture& picture, std::optional<int> rowToPlay);

}  // namespace kelvorn::board
