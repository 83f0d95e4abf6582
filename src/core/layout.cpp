// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout.h"

#include <algorithm>

namespace kelvorn::layout {

namespace {

// Turns a client area's width and height into whole-pixel positions and sizes for the board's
// objects. Round does the divisions, and HalfRoundsUp tells it which three divisors send an exact
// half upward. ComputeLayout is the full pass: it takes the row step, the clamped row and the
// palette from the smaller functions, then places the holes from them. No state is kept between
// calls, so equal input gives equal rectangles.
bool HalfRoundsUp(Divisor d) {
  return d.Hundredths == (16.8_div).Hundredths || d.Hundredths == (22.4_div).Hundredths ||
         d.Hundredths == (24.8_div).Hundredths;
}

// The divisors of the layout, in the order of its steps.
constexpr Divisor Shape3LeftDiv = 1.07_div;
constexpr Divisor Shape3TopDiv = 1.05_div;
constexpr Divisor Shape3WidthDiv = 24.8_div;
constexpr Divisor Shape3HeightDiv = 32.95_div;
constexpr Divisor MenuTopDiv = 85_div;
constexpr Divisor MenuLeftDiv = 1.1_div;
constexpr Divisor ButtonSizeDiv = 22.4_div;
constexpr Divisor ExecLeftDiv = 1.64_div;
constexpr Divisor ExecTopDiv = 1.32_div;
constexpr Divisor RowStepDiv = 17.5_div;
constexpr Divisor PaletteWidthDiv = 10.5_div;
constexpr Divisor PaletteHeightDiv = 14_div;
constexpr Divisor PaletteTopDiv = 1.09_div;
constexpr Divisor PaletteRowGapDiv = 11.67_div;
constexpr Divisor PaletteSpacingDiv = 8.75_div;
constexpr Divisor HoleWidthDiv = 22.4_div;
constexpr Divisor HoleHeightDiv = 16.8_div;
constexpr Divisor GuessTopDiv = 1.23_div;
constexpr Divisor GuessSpacingDiv = 13.13_div;
constexpr Divisor KeyWidthDiv = 28_div;
constexpr Divisor KeyHeightDiv = 37.34_div;
constexpr Divisor KeyTopDiv = 1.22_div;
constexpr Divisor KeySpacingDiv = 26.25_div;
constexpr Divisor KeyBlockLeftDiv = 1.46_div;
// Start-up's own values for Shape3, replaced by the first layout.
constexpr Divisor Shape3StartLeftDiv = 1.05_div;
constexpr Divisor Shape3StartTopDiv = 1.03_div;
constexpr Divisor Shape3StartWidthDiv = 24.7_div;
constexpr Divisor Shape3StartHeightDiv = 32.94_div;

}  // namespace

int Round(int x, Divisor d) {
  // x / d = 100 x / D with D the hundredths: an integer quotient and
  // remainder decide the rounding exactly. Magnitudes round alike on both
  // sides of zero.
  const bool negative = x < 0;
  // Widening comes before the negation and the multiplication, so neither the lowest int nor a
  // large x overflows.
  const std::int64_t numerator = (negative ? -static_cast<std::int64_t>(x) : x) * 100;
  std::int64_t q = numerator / d.Hundredths;
  const std::int64_t twiceRemainder = 2 * (numerator % d.Hundredths);
  // Comparing twice the remainder with the divisor finds a half without fractions. 21 / 14 leaves
  // 1 and exactly a half, and the odd 1 goes up to 2; 7 / 14 stays at the even 0. 42 / 16.8 is 2.5
  // and becomes 3, because that divisor's halves go up.
  if (twiceRemainder > d.Hundredths)
    ++q;
  else if (twiceRemainder == d.Hundredths && (HalfRoundsUp(d) || q % 2 != 0))
    ++q;
  return static_cast<int>(negative ? -q : q);
}

int RowStep(int clientHeight) { return Round(clientHeight, RowStepDiv); }

Rect Shape3AtStartup(int cw, int ch) {
  return {Round(cw, Shape3StartLeftDiv), Round(ch, Shape3StartTopDiv), Round(cw, Shape3StartWidthDiv),
          Round(ch, Shape3StartHeightDiv)};
}

Size ButtonSizeAtStartup(int cw, int ch) { return {Round(cw, ButtonSizeDiv), Round(ch, ButtonSizeDiv)}; }

// Uses the same divisors as ComputeLayout, so both put the button at the same point when the row
// is 1. Changing one without the other would make it jump at the next layout.
Point ExecButtonAtRow1(int cw, int ch) { return {Round(cw, ExecLeftDiv), Round(ch, ExecTopDiv)}; }

Point MenuButtonPosition(int cw, int ch) { return {Round(cw, MenuLeftDiv), Round(ch, MenuTopDiv)}; }

// Reports the closed game but changes no game state; acting on ClosesGame is left to the caller.
// Rows below 1 pass through unchanged.
RowClamp ClampRow(int currentRow) {
  if (currentRow > RowCount) return {RowCount, true};
  return {currentRow, false};
}

std::array<Rect, MaxColors + 1> PaletteLayout(int cw, int ch, int colorCount) {
  // The array has room for MaxColors discs after the unused index 0, so the count is cut before it
  // bounds the loop. Discs beyond the count stay all zero.
  colorCount = std::clamp(colorCount, 0, MaxColors);
  std::array<Rect, MaxColors + 1> discs{};
  const int width = Round(cw, PaletteWidthDiv);
  const int height = Round(ch, PaletteHeightDiv);
  const int lowerTop = Round(ch, PaletteTopDiv);
  // The upper row is measured from the lower one with its own rounded gap, so the distance between
  // the rows does not depend on how the top was rounded.
  const int upperTop = lowerTop - Round(ch, PaletteRowGapDiv);
  const int spacing = Round(cw, PaletteSpacingDiv);
  for (int p = 1; p <= colorCount; ++p) {
    // p < ColorCount * 0.5 + 1, and the reset at p = ColorCount * 0.5 + 1,
    // in integers: both rows start at the left edge, each disc one spacing
    // right of the one before.
    const bool lower = 2 * p < colorCount + 2;
    // With 12 colours, discs 1 to 6 are in the lower row and disc 7 starts the upper one at the
    // left edge. Disc 1 is a row start as well, so the unused index 0 is never read as a
    // neighbour.
    const bool rowStart = p == 1 || 2 * p == colorCount + 2;
    const int left = rowStart ? 0 : discs[p - 1].Left + spacing;
    discs[p] = {left, lower ? lowerTop : upperTop, width, height};
  }
  return discs;
}

BoardLayout ComputeLayout(const LayoutInput& in) {
  const int cw = in.ClientWidth;
  const int ch = in.ClientHeight;
  // The hole arrays are sized by MaxPegs, so the count is cut before the loops index them; columns
  // beyond it keep empty rectangles.
  const int pegs = std::clamp(in.PegCount, 0, MaxPegs);
  BoardLayout out;
  out.ClientWidth = cw;
  out.ClientHeight = ch;
  out.RowStep = RowStep(ch);
  const int step = out.RowStep;

  out.Shape3 = {Round(cw, Shape3LeftDiv), Round(ch, Shape3TopDiv), Round(cw, Shape3WidthDiv),
                Round(ch, Shape3HeightDiv)};
  out.MenuButton = {Round(cw, MenuLeftDiv), Round(ch, MenuTopDiv), Round(cw, ButtonSizeDiv), Round(ch, ButtonSizeDiv)};
  // The clamp must come before ExecButton, whose top is computed from the clamped row.
  out.Row = ClampRow(in.CurrentRow);
  // The rounded step is multiplied, not the exact quotient, so each row moves the button by the
  // same number of pixels as the holes.
  out.ExecButton = {Round(cw, ExecLeftDiv), Round(ch, ExecTopDiv) - step * (out.Row.CurrentRow - 1),
                    Round(cw, ButtonSizeDiv), Round(ch, ButtonSizeDiv)};

  out.PaletteShapes = PaletteLayout(cw, ch, in.ColorCount);

  const int holeWidth = Round(cw, HoleWidthDiv);
  const int holeHeight = Round(ch, HoleHeightDiv);
  const int guessTop = Round(ch, GuessTopDiv);
  const int guessSpacing = Round(cw, GuessSpacingDiv);
  const int keyWidth = Round(cw, KeyWidthDiv);
  const int keyHeight = Round(ch, KeyHeightDiv);
  const int keyTop = Round(ch, KeyTopDiv);
  const int keySpacing = Round(cw, KeySpacingDiv);
  const int keyBlockLeft = Round(cw, KeyBlockLeftDiv);
  for (int r = 1; r <= RowCount; ++r) {
    for (int c = 1; c <= pegs; ++c) {
      // Rows climb as Top shrinks. At a client height of 700 the step is 40 and guessTop 569,
      // which puts row 1 at 529 and row 12 at 89.
      out.GuessHoles[r][c] = {guessSpacing * (c - 1), guessTop - step * r, holeWidth, holeHeight};
      out.KeyHoles[r][c] = {keySpacing * (c - 1) + keyBlockLeft, keyTop - step * r, keyWidth, keyHeight};
    }
  }
  // The combination shares the guess columns' spacing and hole size, so its pegs stand straight
  // above the guesses, one row step below the client's top edge.
  for (int c = 1; c <= pegs; ++c) out.SecretShapes[c] = {guessSpacing * (c - 1), step, holeWidth, holeHeight};
  return out;
}

Point MenuPopupPoint(Point windowTopLeft, const Rect& menuButton) {
  // A window at (100, 50) with a button at Left 10, Top 20 and Height 30 gives the point (112,
  // 122).
  return {windowTopLeft.X + menuButton.Left + 2, windowTopLeft.Y + menuButton.Top + menuButton.Height + 22};
}

}  // namespace kelvorn::layout
