// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's parts as plain data: which part a point of the window falls
// on (by the layout's rectangles), the colours every part shows, and what a
// press on a part does. The board view draws and hit-tests by these; the
// play controller keeps the colours.

#include <array>
#include <vector>

#include "core/layout.h"
#include "core/rules.h"

namespace kelvorn::board {

using layout::BoardLayout;
using layout::Rect;

enum class PartKind { None, Palette, Guess, Key, Secret, Shape3 };

// A palette disc has its index in Column (Row 0); a reveal-row shape its
// position in Column; guess and key holes their row (1 the lowest) and
// column.
struct Part {
  PartKind Kind = PartKind::None;
  int Row = 0;
  int Column = 0;
  friend bool operator==(const Part&, const Part&) = default;
};

inline constexpr Part Disc(int index) { return {PartKind::Palette, 0, index}; }
inline constexpr Part Hole(int row, int column) { return {PartKind::Guess, row, column}; }
inline constexpr Part KeyHole(int row, int column) { return {PartKind::Key, row, column}; }
inline constexpr Part SecretShape(int position) { return {PartKind::Secret, 0, position}; }
inline constexpr Part PickedIndicator() { return {PartKind::Shape3, 0, 0}; }

// What a left press on a part does: a source gives its colour to the pick,
// a target takes the picked colour (and so does every target a sweep
// crosses); the rest only show.
enum class Input { None, Source, Target };

// What the board shows, for one game size.
struct Picture {
  int PegCount = 0;
  int ColorCount = 0;
  std::array<Color, MaxColors + 1> Palette{};
  std::array<std::array<Color, MaxPegs + 1>, RowCount + 1> Guesses{};
  std::array<std::array<Color, MaxPegs + 1>, RowCount + 1> Keys{};
  // A scored row: its empty key holes say so.
  std::array<bool, RowCount + 1> Scored{};
  // A row whose holes are colour sources (a scored row, once the scoring
  // is through).
  std::array<bool, RowCount + 1> Sources{};
  std::array<Color, MaxPegs + 1> Secret{};
  Color Picked = PegPalette[1];
  // When the player hides the combination: the reveal row takes the picked
  // colour while it is set, and a row's key holes take key pegs while the
  // player scores (or corrects) it.
  bool SecretTargets = false;
  std::array<bool, RowCount + 1> KeyTargets{};
};

// A new game's board: the palette in play, every hole empty, no key peg,
// the reveal row blank; the picked colour as given.
Picture NewPicture(int pegCount, int colorCount, Color picked);

// Whether the part is on a board of the picture's size.
bool OnBoard(const Picture& picture, const Part& part);
// The colour the part shows (NoColor for an empty key hole); NoColor for a
// part not on the board.
Color FillOf(const Picture& picture, const Part& part);
// Sets it; false for a part not on the board.
bool SetFill(Picture& picture, const Part& part, Color fill);
Input InputOf(const Picture& picture, const Part& part);

// A key hole pressed while it takes key pegs: empty, then black, then red,
// then empty again.
Color NextKeyPeg(Color key);
// The black and red key pegs a row's key holes hold.
Score KeysOf(const Picture& picture, int row);

// The part's box in the layout; empty for a part not on the board.
Rect BoxOf(const BoardLayout& layout, const Picture& picture, const Part& part);

// Every part of the board, in the order they are drawn (the palette, each
// row's guess holes and key holes from row 1 up, the reveal row, Shape3):
// a later part lies over an earlier one where boxes touch.
std::vector<Part> PartsInDrawingOrder(const Picture& picture);

// The uppermost part whose box holds the point, or a part of kind None.
Part PartAt(const BoardLayout& layout, const Picture& picture, int x, int y);

}  // namespace kelvorn::board
