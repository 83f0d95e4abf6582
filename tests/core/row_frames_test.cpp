// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/row_frames.h"

#include <gtest/gtest.h>

namespace kelvorn::layout {

// Checks the frames drawn around the guess and key holes of the current row. Each test computes a
// board layout, asks CurrentRowFrames for the two frames and the widths of line and ring, and
// compares them with the circles that CircleBounds finds inside the hole boxes. One size is worked
// out by hand, and sweeps over window sizes, peg counts and rows then check the general rules.
// This printer stands outside the unnamed namespace because GoogleTest finds it by argument lookup
// in the namespace of Rect.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.Left << ", " << r.Top << ", " << r.Width << ", " << r.Height << "}";
}

namespace {

// Shared edges count as inside, so a frame may lie exactly on the circle it holds.
bool Contains(const Rect& outer, const Rect& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Left + inner.Width <= outer.Left + outer.Width &&
         inner.Top + inner.Height <= outer.Top + outer.Height;
}
// The comparisons are strict: rectangles that only touch, such as 0..10 and 10..20, do not
// overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

TEST(CircleBounds, TheCentredCircleOnWholeAndHalfPixels) {
  // The circle takes the shorter side as its diameter and is centred along the longer one. Here 30
  // - 21 leaves 9, so it would start at 387 + 4.5 and end at 412.5; rounding outwards gives
  // 391..413, a height of 22.
  EXPECT_EQ(CircleBounds({0, 387, 21, 30}), (Rect{0, 391, 21, 22})) << "an odd spare covers both half pixels";
  EXPECT_EQ(CircleBounds({327, 391, 17, 14}), (Rect{328, 391, 15, 14}));
  EXPECT_EQ(CircleBounds({10, 10, 20, 20}), (Rect{10, 10, 20, 20}));
  // An even spare needs no rounding: 24 - 20 leaves 2 on each side.
  EXPECT_EQ(CircleBounds({10, 10, 24, 20}), (Rect{12, 10, 20, 20}));
}

TEST(RowFrames, WorkedExampleAtTheDesignedSize) {
  // The inputs are the window's width and height, the pegs, the colours and the current row.
  const BoardLayout l = ComputeLayout({478, 512, 8, 12, 1});
  const RowFrames f = CurrentRowFrames(l, 1, 8);
  EXPECT_EQ(f.Line, 4);
  EXPECT_EQ(f.Ring, 3);
  // Circles of row 1: guess 0..273 x 391..413, keys 328..469 x 391..405,
  // grown by the ring and the line.
  EXPECT_EQ(f.Guess, (Rect{0, 384, 280, 36})) << "its left side on the window's edge, seen";
  EXPECT_EQ(f.Keys, (Rect{321, 384, 155, 28}));
}

struct SizeCase {
  int width, height;
};

class RowFramesAtEverySize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RowFramesAtEverySize, HoldTheirRowAndTouchNoOtherHoleNorTheButton) {
  const auto [cw, ch] = GetParam();
  for (int pegs = 4; pegs <= 8; ++pegs) {
    for (int row = 1; row <= RowCount; ++row) {
      // The current row is an input of the layout, so the layout is computed anew for each row.
      const BoardLayout l = ComputeLayout({cw, ch, pegs, 12, row});
      const RowFrames f = CurrentRowFrames(l, row, pegs);
      EXPECT_FALSE(Overlap(f.Guess, l.ExecButton)) << cw << "x" << ch << " pegs " << pegs << " row " << row;
      EXPECT_FALSE(Overlap(f.Keys, l.ExecButton)) << cw << "x" << ch << " pegs " << pegs << " row " << row;
      EXPECT_FALSE(Overlap(f.Guess, f.Keys));

      // Rows and columns of holes count from 1, and every row is compared with the frame of the
      // current one.
      for (int r = 1; r <= RowCount; ++r) {
        for (int c = 1; c <= pegs; ++c) {
          const Rect guess = CircleBounds(l.GuessHoles[r][c]);
          const Rect key = CircleBounds(l.KeyHoles[r][c]);
          if (r == row) {
            EXPECT_TRUE(Contains(f.Guess, guess)) << "row " << r << " col " << c;
            // Its line stays off the hole's box, whose corners show the
            // board, except beside the window's edge.
            const Rect box = l.GuessHoles[r][c];
            // The difference of the two widths is what the ring adds to the box. Only a hole with
            // room for that and the line at its left is held to the rule; nearer the edge the
            // frame has nowhere to go.
            if (box.Left >= f.Line + CursorRingBounds(box, f.Ring).Width - box.Width) {
              EXPECT_LE(f.Guess.Left + f.Line, box.Left) << "row " << r << " col " << c;
            }
            EXPECT_TRUE(Contains(f.Keys, key)) << "row " << r << " col " << c;
            // The cursor ring lies inside the frame too.
            const Rect ring = CursorRingBounds(l.GuessHoles[r][c], f.Ring);
            // Only top and bottom are compared, since at the left the window's edge may cut the
            // frame short.
            EXPECT_GE(ring.Top, f.Guess.Top);
            EXPECT_LE(ring.Top + ring.Height, f.Guess.Top + f.Guess.Height);
          } else {
            // Other rows are compared by their circles, not their boxes, so a frame may cover the
            // bare corners of a neighbouring box.
            EXPECT_FALSE(Overlap(f.Guess, guess)) << cw << "x" << ch << " frame of row " << row << " on row " << r;
            EXPECT_FALSE(Overlap(f.Keys, key)) << cw << "x" << ch << " frame of row " << row << " on row " << r;
          }
        }
      }
    }
  }
}

// The three skins' sizes, the size without a background, and twice the
// designed size.
INSTANTIATE_TEST_SUITE_P(Sizes, RowFramesAtEverySize,
                         ::testing::Values(SizeCase{478, 512}, SizeCase{460, 500}, SizeCase{500, 540},
                                           SizeCase{300, 400}, SizeCase{956, 1024}),
                         [](const auto& info) {
                           // Test names allow only letters, digits and underscores, hence the "x"
                           // between the numbers.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(RowFrames, StandWholeInsideTheWindowAtEverySize) {
  // Only the first size names std::pair; the rest take their type from it. The sizes include wide
  // windows, where the proportions differ from the designed board.
  for (const auto& [cw, ch] : {std::pair{280, 281}, {478, 512}, {800, 600}, {1400, 1000}, {3840, 2160}})
    for (int pegs = 4; pegs <= 8; ++pegs)
      for (int row = 1; row <= RowCount; ++row) {
        const BoardLayout l = ComputeLayout({cw, ch, pegs, 12, row});
        const RowFrames f = CurrentRowFrames(l, row, pegs);
        for (const Rect& frame : {f.Guess, f.Keys}) {
          EXPECT_GE(frame.Left, 0) << cw << "x" << ch;
          EXPECT_GE(frame.Top, 0);
          EXPECT_LE(frame.Left + frame.Width, cw) << cw << "x" << ch << " pegs " << pegs;
          EXPECT_LE(frame.Top + frame.Height, ch);
        }
        // Still around every circle of the row.
        for (int c = 1; c <= pegs; ++c) {
          // Holding a frame inside the window must not cut into the circles it surrounds.
          EXPECT_TRUE(Contains(f.Guess, CircleBounds(l.GuessHoles[row][c])));
          EXPECT_TRUE(Contains(f.Keys, CircleBounds(l.KeyHoles[row][c])));
        }
      }
}

TEST(RowFrames, GrowWithTheBoard) {
  // Twice 478 by 512, so line and ring double from 4 and 3 to 8 and 6.
  const BoardLayout l = ComputeLayout({956, 1024, 8, 12, 1});
  EXPECT_EQ(CurrentRowFrames(l, 1, 8).Line, 8);
  EXPECT_EQ(CurrentRowFrames(l, 1, 8).Ring, 6);
}

}  // namespace
}  // namespace kelvorn::layout
