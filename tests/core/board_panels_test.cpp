// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board_panels.h"

#include <gtest/gtest.h>

#include "core/client_size.h"

namespace kelvorn::layout {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Left + inner.Width <= outer.Left + outer.Width &&
         inner.Top + inner.Height <= outer.Top + outer.Height;
}

bool Meet(const Rect& a, const Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

std::string Show(const Rect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width) + "x" +
         std::to_string(r.Height);
}

TEST(BoardPanels, WorkedExampleAtTheBaseSkinsClientArea) {
  // Client 470 x 485, 8 pegs, 12 colours: margins 5 across and 3 up and down.
  const BoardPanels panels = PanelLayout({470, 485, 8, 12, 1});
  EXPECT_EQ(Show(panels.Palette), "0,400 320x83") << "discs 0..315 x 403..480, cut at the left edge";
  EXPECT_EQ(Show(panels.Guesses), "0,25 278x373") << "reveal row at 28 down to row 1's bottom at 395";
  EXPECT_EQ(Show(panels.Keys), "317,59 153x327") << "key holes 322..465 x 62..383";
}

TEST(BoardPanels, FollowTheGameSize) {
  const BoardPanels full = PanelLayout({800, 600, 8, 12, 1});
  const BoardPanels small = PanelLayout({800, 600, 4, 6, 1});
  EXPECT_LT(small.Palette.Width, full.Palette.Width) << "three discs a row instead of six";
  EXPECT_LT(small.Guesses.Width, full.Guesses.Width) << "four columns instead of eight";
  EXPECT_LT(small.Keys.Width, full.Keys.Width);
  EXPECT_EQ(small.Keys.Left, full.Keys.Left) << "the key block starts where it always does";
}

// Across sizes and game sizes: each panel holds all of its objects, stays
// inside the client area, meets neither of the other panels nor the objects
// that stand between them (the two buttons on any row, Shape3).
TEST(BoardPanels, HoldTheirObjectsAndNothingElseAtEverySize) {
  // Every height (the palette's upper row and the first guess row are the
  // closest neighbours, and only rounding parts them at some heights, such as
  // 531), and widths in steps.
  int checked = 0;
  for (int cw = MinClientWidth; cw <= 2200; cw += 97) {
    for (int ch = MinClientHeight; ch <= 2400; ++ch) {
      for (const auto& [pegs, colors] : {std::pair{8, 12}, std::pair{4, 6}, std::pair{6, 10}, std::pair{5, 8}}) {
        const LayoutInput in{cw, ch, pegs, colors, 1};
        const BoardPanels panels = PanelLayout(in);
        const BoardLayout board = ComputeLayout(in);
        const Rect client{0, 0, cw, ch};
        const std::string at = std::to_string(cw) + "x" + std::to_string(ch) + " " + std::to_string(pegs) + "/" +
                               std::to_string(colors);
        for (const Rect& p : {panels.Palette, panels.Guesses, panels.Keys})
          ASSERT_TRUE(Inside(p, client)) << at << ": " << Show(p);
        ASSERT_FALSE(Meet(panels.Palette, panels.Guesses)) << at;
        ASSERT_FALSE(Meet(panels.Palette, panels.Keys)) << at;
        ASSERT_FALSE(Meet(panels.Guesses, panels.Keys)) << at;
        for (int p = 1; p <= colors; ++p) ASSERT_TRUE(Inside(board.PaletteShapes[p], panels.Palette)) << at;
        for (int c = 1; c <= pegs; ++c) {
          ASSERT_TRUE(Inside(board.SecretShapes[c], panels.Guesses)) << at;
          for (int r = 1; r <= RowCount; ++r) {
            ASSERT_TRUE(Inside(board.GuessHoles[r][c], panels.Guesses)) << at << " row " << r;
            ASSERT_TRUE(Inside(board.KeyHoles[r][c], panels.Keys)) << at << " row " << r;
          }
        }
        for (int row = 1; row <= RowCount; ++row) {
          const Rect exec = ComputeLayout({cw, ch, pegs, colors, row}).ExecButton;
          for (const Rect& p : {panels.Palette, panels.Guesses, panels.Keys})
            ASSERT_FALSE(Meet(exec, p)) << at << ": ExecButton on row " << row << " " << Show(exec);
        }
        for (const Rect& p : {panels.Palette, panels.Guesses, panels.Keys}) {
          ASSERT_FALSE(Meet(board.MenuButton, p)) << at;
          ASSERT_FALSE(Meet(board.Shape3, p)) << at;
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 100000);
}

TEST(ClientSize, EveryObjectStaysUsableAtTheMinimum) {
  const BoardLayout board = ComputeLayout({MinClientWidth, MinClientHeight, 8, 12, 1});
  const auto side = [](const Rect& r) { return std::min(r.Width, r.Height); };
  EXPECT_GE(side(board.ExecButton), 13) << "the built-in OK reads from 13 pixels up";
  EXPECT_GE(side(board.MenuButton), 13);
  EXPECT_GE(side(board.GuessHoles[1][1]), 13) << "a drop target";
  EXPECT_GE(side(board.PaletteShapes[1]), 13) << "a colour to press on";
  EXPECT_GE(side(board.KeyHoles[1][1]), 8) << "black and red key pegs tell apart";
  // The least such size: one pixel narrower and the buttons drop below 13,
  // one pixel lower and the key holes below 8.
  EXPECT_LT(side(ComputeLayout({MinClientWidth - 1, MinClientHeight, 8, 12, 1}).ExecButton), 13);
  EXPECT_LT(side(ComputeLayout({MinClientWidth, MinClientHeight - 1, 8, 12, 1}).KeyHoles[1][1]), 8);
}

TEST(ClientSize, ASmallerSizeIsRaisedToTheMinimumInEachDimension) {
  EXPECT_EQ(AtLeastMinimum({120, 100}), (Size{MinClientWidth, MinClientHeight}));
  EXPECT_EQ(AtLeastMinimum({1400, 100}), (Size{1400, MinClientHeight}));
  EXPECT_EQ(AtLeastMinimum({120, 1000}), (Size{MinClientWidth, 1000}));
  EXPECT_EQ(AtLeastMinimum({478, 512}), (Size{478, 512}));
  EXPECT_EQ(AtLeastMinimum({400, 300}), (Size{400, 300})) << "a skin picture of 400 by 300 is taken as it is";
}

}  // namespace
}  // namespace kelvorn::layout
