// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/row_frames.h"

#include <algorithm>

namespace kelvorn::layout {

namespace {

Rect Grow(const Rect& r, int by) { return {r.Left - by, r.Top - by, r.Width + 2 * by, r.Height + 2 * by}; }

Rect Union(const Rect& a, const Rect& b) {
  const int left = std::min(a.Left, b.Left);
  const int top = std::min(a.Top, b.Top);
  const int right = std::max(a.Left + a.Width, b.Left + b.Width);
  const int bottom = std::max(a.Top + a.Height, b.Top + b.Height);
  return {left, top, right - left, bottom - top};
}

// Whole inside the client area, all four sides seen: beside the window's
// edge the frame's line runs under the outer holes' boxes, never off the
// window.
Rect Inside(const Rect& r, const BoardLayout& board) {
  if (board.ClientWidth <= 0 || board.ClientHeight <= 0) return r;
  const int left = std::max(0, r.Left);
  const int top = std::max(0, r.Top);
  const int right = std::min(board.ClientWidth, r.Left + r.Width);
  const int bottom = std::min(board.ClientHeight, r.Top + r.Height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

Rect CircleBounds(const Rect& box) {
  const int side = std::max(0, std::min(box.Width, box.Height));
  // An odd spare leaves the circle on half pixels: both are covered.
  const int left = box.Left + (box.Width - side) / 2;
  const int top = box.Top + (box.Height - side) / 2;
  const int right = box.Left + (box.Width - side + 1) / 2 + side;
  const int bottom = box.Top + (box.Height - side + 1) / 2 + side;
  return {left, top, right - left, bottom - top};
}

RowFrames CurrentRowFrames(const BoardLayout& board, int row, int pegCount) {
  RowFrames frames;
  row = std::clamp(row, 1, RowCount);
  pegCount = std::clamp(pegCount, 1, MaxPegs);
  // Lines that grow with the board: 4 and 3 pixels at the designed size,
  // where 8 pixels part one row's circles from the next: the ring and the
  // frame take 7 of them.
  frames.Line = std::max(4, board.RowStep * 4 / 29);
  frames.Ring = std::max(3, board.RowStep * 3 / 29);
  const int grow = frames.Ring + frames.Line;

  Rect guess = CircleBounds(board.GuessHoles[static_cast<std::size_t>(row)][1]);
  Rect keys = CircleBounds(board.KeyHoles[static_cast<std::size_t>(row)][1]);
  for (int c = 2; c <= pegCount; ++c) {
    guess = Union(guess, CircleBounds(board.GuessHoles[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)]));
    keys = Union(keys, CircleBounds(board.KeyHoles[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)]));
  }
  // Each frame keeps to its own circles: the key holes stand a little lower
  // in the row than the guess holes, and a common band would reach the next
  // row's key holes at some sizes.
  frames.Guess = Inside(Grow(guess, grow), board);
  frames.Keys = Inside(Grow(keys, grow), board);
  return frames;
}

Rect CursorRingBounds(const Rect& holeBox, int ring) { return Grow(CircleBounds(holeBox), ring); }

}  // namespace kelvorn::layout
