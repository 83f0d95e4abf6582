// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's proportional layout. Every position and size is a client
// dimension divided by a decimal divisor and rounded; nothing sits at a fixed
// pixel. The arithmetic is exact (integers over the divisor's hundredths), so
// every platform places every object on the same pixel.

#include <array>
#include <cstdint>

#include "core/rules.h"

namespace kelvorn::layout {

// A divisor with at most two decimals, held as hundredths: 17.5 is 1750.
struct Divisor {
  std::int64_t Hundredths = 100;
};

namespace detail {
consteval Divisor ParseDivisor(const char* text) {
  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  int decimals = 0;
  bool point = false;
  for (const char* c = text; *c; ++c) {
    if (*c == '.') {
      if (point) throw "a divisor has one decimal point";
      point = true;
    } else if (*c >= '0' && *c <= '9') {
      if (point) {
        if (++decimals > 2) throw "a divisor has at most two decimals";
        fraction = fraction * 10 + (*c - '0');
      } else {
        whole = whole * 10 + (*c - '0');
      }
    } else {
      throw "a divisor is a plain decimal number";
    }
  }
  for (; decimals < 2; ++decimals) fraction *= 10;
  const std::int64_t hundredths = whole * 100 + fraction;
  if (hundredths <= 0) throw "a divisor is positive";
  return Divisor{hundredths};
}
}  // namespace detail

// 17.5_div: the literal's own digits, never a binary floating-point value.
consteval Divisor operator""_div(const char* text) { return detail::ParseDivisor(text); }

// round(x / d): to the nearest integer, an exact half to the even neighbour,
// except for 16.8, 22.4 and 24.8, where an exact half goes up. (The board was
// first laid out with reciprocals that lie just above those three exact
// values; keeping their halves up keeps the same pixels.)
int Round(int x, Divisor d);

struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The pixels between two rows: guess holes, key holes and ExecButton move by
// this much from one row to the next.
int RowStep(int clientHeight);

// Shape3 as start-up creates it, before the first layout (slightly different
// divisors from the layout's own).
Rect Shape3AtStartup(int clientWidth, int clientHeight);
// Both image buttons' size as start-up creates them.
Size ButtonSizeAtStartup(int clientWidth, int clientHeight);
// Where a new board puts the image buttons: level with row 1.
Point ExecButtonAtRow1(int clientWidth, int clientHeight);
Point MenuButtonPosition(int clientWidth, int clientHeight);

// Step 10 of the layout: a closed game (CurrentRow 13) becomes row 12 with
// GameOver set, so the scoring button stays level with the last row.
struct RowClamp {
  int CurrentRow = 1;
  bool ClosesGame = false;
};
RowClamp ClampRow(int currentRow);

struct LayoutInput {
  int ClientWidth = 0;
  int ClientHeight = 0;
  int PegCount = 8;
  int ColorCount = 12;
  int CurrentRow = 1;
};

// Every object of one layout pass. Index 0 of each array is unused so that
// indexes read as palette positions, rows (1 the lowest) and columns.
struct BoardLayout {
  // The client area laid out.
  int ClientWidth = 0;
  int ClientHeight = 0;
  Rect Shape3;
  Rect MenuButton;
  Rect ExecButton;
  RowClamp Row;
  int RowStep = 0;
  std::array<Rect, MaxColors + 1> PaletteShapes{};
  std::array<std::array<Rect, MaxPegs + 1>, RowCount + 1> GuessHoles{};
  std::array<std::array<Rect, MaxPegs + 1>, RowCount + 1> KeyHoles{};
  std::array<Rect, MaxPegs + 1> SecretShapes{};
};

// Counts beyond the board's storage are cut to it (8 pegs, 12 colours).
BoardLayout ComputeLayout(const LayoutInput& input);

// The palette's two rows: discs 1 to ColorCount / 2 below, the rest above,
// each row starting at the left edge.
std::array<Rect, MaxColors + 1> PaletteLayout(int clientWidth, int clientHeight, int colorCount);

// The screen point where MenuButton opens the popup menu: near the button's
// lower-left corner, the constants standing for the window's left frame and
// its title bar. windowTopLeft is the window's outer position on the screen,
// the button in client coordinates.
Point MenuPopupPoint(Point windowTopLeft, const Rect& menuButton);

}  // namespace kelvorn::layout
