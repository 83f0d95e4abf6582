// SPDX-License-Identifier: GPL-3.0-or-later
// The status strip: where it has room, and what the board says of the game.

#include "core/status_strip.h"

#include <gtest/gtest.h>

namespace kelvorn::board {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning 0
// to 10 and one starting at 10 are apart.
bool Overlaps(const layout::Rect& a, const layout::Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

TEST(StatusStrip, StandsInFreeSpaceAtEverySizeAndGrowsWithTheWindow) {
  // Carries the height from one window size to the next. The sizes must stay in growing order for
  // the comparison below to mean anything.
  int lastHeight = 0;
  for (const auto& [cw, ch] : {std::pair{280, 281}, {478, 512}, {800, 600}, {1400, 1000}, {3840, 2160}}) {
    const layout::BoardLayout l = layout::ComputeLayout({cw, ch, 8, 12, 1});
    const auto box = StatusStripBox(l);
    ASSERT_TRUE(box.has_value()) << cw << "x" << ch;
    EXPECT_GE(box->Left, 0);
    EXPECT_GE(box->Top, 0);
    EXPECT_LE(box->Left + box->Width, cw);
    EXPECT_GE(box->Height, MinStatusHeight);
    EXPECT_GE(box->Height, lastHeight) << "follows the window's size";
    lastHeight = box->Height;
    EXPECT_FALSE(Overlaps(*box, l.MenuButton)) << cw << "x" << ch;
    // Holes and shapes are numbered from 1, and the layout was computed for 8 pegs, so this covers
    // a full row.
    for (int c = 1; c <= 8; ++c) {
      EXPECT_FALSE(Overlaps(*box, l.SecretShapes[c])) << cw << "x" << ch;
      EXPECT_FALSE(Overlaps(*box, l.KeyHoles[RowCount][c]));
      EXPECT_FALSE(Overlaps(*box, l.GuessHoles[RowCount][c]));
    }
  }
}

TEST(StatusStrip, HidesWhereThereIsNoRoom) {
  // A layout too short for a readable line above the reveal row.
  layout::BoardLayout l = layout::ComputeLayout({280, 281, 8, 12, 1});
  // Only the first shape is moved. It leaves exactly MinStatusHeight above it, and that is already
  // too little for a strip.
  l.SecretShapes[1].Top = MinStatusHeight;
  EXPECT_FALSE(StatusStripBox(l).has_value());
  EXPECT_FALSE(StatusStripBox(layout::BoardLayout{}).has_value()) << "nothing laid out";
}

TEST(StatusStrip, SaysTheRowPlayedOrHowTheGameEnded) {
  Picture p = NewPicture(4, 6, PegPalette[1]);
  EXPECT_EQ(StatusOf(p, 1), (GameStatus{GameStatus::Kind::Playing, 1}));
  p.Scored[1] = true;
  // Slot 0 is filler and the pegs use 1 to 4. Two blacks and a red are no win, so play goes on in
  // row 2.
  p.Keys[1] = {NoColor, KeyBlack, KeyBlack, KeyRed, NoColor};
  EXPECT_EQ(StatusOf(p, 2), (GameStatus{GameStatus::Kind::Playing, 2}));
  p.Scored[2] = true;
  p.Keys[2] = {NoColor, KeyBlack, KeyBlack, KeyBlack, KeyBlack};
  // Four blacks on four pegs win. No current row is passed, so the 2 must come from the scored row
  // itself.
  EXPECT_EQ(StatusOf(p, std::nullopt), (GameStatus{GameStatus::Kind::Won, 2}));
  EXPECT_EQ(StatusOf(p, 3), (GameStatus{GameStatus::Kind::Won, 2})) << "a won game stays won";
  Picture lost = NewPicture(4, 6, PegPalette[1]);
  // Rows are marked as scored but their keys stay empty, so none of them can pass for a win.
  for (int r = 1; r <= RowCount; ++r) lost.Scored[r] = true;
  EXPECT_EQ(StatusOf(lost, std::nullopt), (GameStatus{GameStatus::Kind::Lost, RowCount}));
  // Only the kind is compared here; the row number for a game without scored rows is left open.
  EXPECT_EQ(StatusOf(NewPicture(4, 6, PegPalette[1]), std::nullopt).What, GameStatus::Kind::Lost)
      << "given up before a row";
}

}  // namespace
}  // namespace kelvorn::board
