// SPDX-License-Identifier: GPL-3.0-or-later
// The board's parts: which part a point falls on, by the layout's
// rectangles, and what the colours and inputs of a new board are.

#include "core/board_parts.h"

#include <gtest/gtest.h>

namespace kelvorn::board {
namespace {

// The kind is printed as its enum number, so a failed check reads kind/row/column.
std::string Describe(const Part& p) {
  return std::to_string(static_cast<int>(p.Kind)) + "/" + std::to_string(p.Row) + "/" + std::to_string(p.Column);
}

// The points follow from the boxes of a 470 x 485 client with eight pegs and twelve colours.
// Hole(1, 1) stands at 0,366 and is 21 x 29, so it covers x 0 to 20 and y 366 to 394: right and
// bottom edges are exclusive, and 21,380 and 10,395 both miss. Row 2's box covers y 338 to 366,
// which is why y 366 belongs to both rows.
TEST(BoardHitTest, PointsOfTheDesignedBoard) {
  const Picture picture = NewPicture(8, 12, PegPalette[1]);
  const BoardLayout l = layout::ComputeLayout({470, 485, 8, 12, 1});
  const struct {
    int x, y;
    // A default Part means that no part is hit.
    Part want;
    const char* why;
  } cases[] = {
      {10, 380, Hole(1, 1), "inside the lowest hole"},
      {0, 366, Hole(2, 1), "where row 2's box reaches into row 1's, the upper row (drawn later) wins"},
      {10, 395, {}, "one pixel below row 1"},
      {21, 380, {}, "just right of the hole's box"},
      {36, 380, Hole(1, 2), "the next column's left edge"},
      {272, 86, Hole(12, 8), "the top row's last hole, bottom right pixel"},
      {322, 370, KeyHole(1, 1), "a key hole's top left pixel"},
      {464, 74, KeyHole(12, 8), "the last key hole's bottom right pixel"},
      {0, 445, Disc(1), "the first disc's corner"},
      {314, 437, Disc(12), "the last disc's far corner"},
      {439, 462, PickedIndicator(), "Shape3"},
      {257, 33, SecretShape(8), "the reveal row's last shape"},
      {460, 200, {}, "the background"},
      {-1, 380, {}, "outside the window"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PartAt(l, picture, c.x, c.y), c.want) << c.x << "," << c.y << ": " << c.why << " (got "
                                                      << Describe(PartAt(l, picture, c.x, c.y)) << ")";
}

// Neighbouring boxes may share edge pixels, but no part may cover the centre of another, or the
// covered one could not be picked there.
TEST(BoardHitTest, EveryPartIsHitAtItsCentreAtEverySize) {
  const struct {
    int w, h, pegs, colors;
  } boards[] = {{280, 281, 8, 12}, {478, 512, 4, 6}, {800, 600, 6, 10}, {1400, 1000, 8, 12}, {3840, 2160, 5, 8}};
  for (const auto& b : boards) {
    const Picture picture = NewPicture(b.pegs, b.colors, PegPalette[1]);
    const BoardLayout l = layout::ComputeLayout({b.w, b.h, b.pegs, b.colors, 1});
    for (const Part& part : PartsInDrawingOrder(picture)) {
      const layout::Rect r = BoxOf(l, picture, part);
      // An empty rectangle has no pixel to hit. The ASSERT ends the whole test, so the remaining
      // parts and boards are not tried after it.
      ASSERT_GT(r.Width, 0) << Describe(part);
      // Integer halves are enough here: a box at 0,366 of 21 x 29 is probed at 10,380, well inside
      // it.
      EXPECT_EQ(PartAt(l, picture, r.Left + r.Width / 2, r.Top + r.Height / 2), part)
          << b.w << "x" << b.h << " " << Describe(part);
    }
  }
}

TEST(BoardHitTest, ColumnsAndDiscsBeyondTheGameSizeAreNeverHit) {
  // A layout of the largest board under a picture of the smallest.
  const BoardLayout l = layout::ComputeLayout({470, 485, 8, 12, 1});
  // The layout still holds rectangles for eight columns and twelve discs, so a miss below can only
  // come from the picture's own peg and colour counts.
  const Picture small = NewPicture(4, 6, PegPalette[1]);
  // Column 6 starts at 36 * 5 = 180, so x 185 at y 380 lies inside a real rectangle of row 1.
  EXPECT_EQ(PartAt(l, small, 36 * 5 + 5, 380), Part{}) << "column 6";
  EXPECT_EQ(PartAt(l, small, l.PaletteShapes[12].Left + 5, l.PaletteShapes[12].Top + 5), Part{});
  // Each of the four breaks one bound: column 5 of four, disc 7 of six, row 13 of twelve, and row
  // 0, as rows count from 1.
  EXPECT_FALSE(OnBoard(small, Hole(1, 5)));
  EXPECT_FALSE(OnBoard(small, Disc(7)));
  EXPECT_FALSE(OnBoard(small, Hole(13, 1)));
  EXPECT_FALSE(OnBoard(small, Hole(0, 1)));
  EXPECT_EQ(FillOf(small, Hole(1, 5)), NoColor);
  Picture changed = small;
  // SetFill reports through its result whether the part could take the fill, so a caller can tell
  // a refused part from a painted one.
  EXPECT_FALSE(SetFill(changed, Hole(1, 5), PegPalette[2]));
  EXPECT_EQ(InputOf(small, Hole(1, 5)), Input::None);
}

TEST(BoardPicture, ANewBoardIsEmptyAndKeepsThePick) {
  const Picture p = NewPicture(5, 8, PegPalette[7]);
  EXPECT_EQ(FillOf(p, PickedIndicator()), PegPalette[7]);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(FillOf(p, Disc(i)), PegPalette[i]);
  for (int r = 1; r <= RowCount; ++r)
    for (int c = 1; c <= 5; ++c) {
      // The two kinds of hole start differently: a guess hole shows EmptyHoleColor, while a key
      // hole has NoColor, the value from which NextKeyPeg starts its cycle.
      EXPECT_EQ(FillOf(p, Hole(r, c)), EmptyHoleColor);
      EXPECT_EQ(FillOf(p, KeyHole(r, c)), NoColor);
      // Every row's guess holes are targets on a new board, not just those of row 1.
      EXPECT_EQ(InputOf(p, Hole(r, c)), Input::Target);
      EXPECT_EQ(InputOf(p, KeyHole(r, c)), Input::None);
    }
  EXPECT_EQ(FillOf(p, SecretShape(5)), EmptyHoleColor);
  EXPECT_EQ(InputOf(p, Disc(1)), Input::Source);
  EXPECT_EQ(InputOf(p, SecretShape(1)), Input::None);
  EXPECT_EQ(InputOf(p, PickedIndicator()), Input::None);

  Picture scored = p;
  // Sources is indexed by the row number itself, so this turns row 3 alone from target to source
  // and row 4 stays as it was.
  scored.Sources[3] = true;
  EXPECT_EQ(InputOf(scored, Hole(3, 2)), Input::Source) << "a scored row is a second palette";
  EXPECT_EQ(InputOf(scored, Hole(4, 2)), Input::Target);
}

// The player hiding a combination: the reveal row and a row's key holes take
// input only while they are being set; a pressed key hole steps through its
// pegs and the row's score reads as the player placed it.
TEST(BoardPicture, TheHiddenCombinationAndKeyPegsAreSetOnlyWhenOpen) {
  Picture p = NewPicture(4, 6, PegPalette[2]);
  p.SecretTargets = true;
  // KeyTargets opens one row at a time, by row number; SecretTargets has no row, as there is one
  // reveal row.
  p.KeyTargets[2] = true;
  EXPECT_EQ(InputOf(p, SecretShape(4)), Input::Target);
  EXPECT_EQ(InputOf(p, SecretShape(5)), Input::None) << "off a four-peg board";
  EXPECT_EQ(InputOf(p, KeyHole(2, 1)), Input::Target);
  EXPECT_EQ(InputOf(p, KeyHole(2, 0)), Input::None) << "the row's score is no hole";
  EXPECT_EQ(InputOf(p, KeyHole(3, 1)), Input::None) << "another row's key holes";

  // The cycle has three steps and ends where it began, so pressing a hole three times leaves it
  // empty.
  EXPECT_EQ(NextKeyPeg(NoColor), KeyBlack);
  EXPECT_EQ(NextKeyPeg(KeyBlack), KeyRed);
  EXPECT_EQ(NextKeyPeg(KeyRed), NoColor);

  // Key pegs in any holes: counted, not read by position.
  SetFill(p, KeyHole(2, 4), KeyBlack);
  // Hole 1 stays empty and red lies between empty and black holes. The score still reads two black
  // and one red, black first.
  SetFill(p, KeyHole(2, 2), KeyRed);
  SetFill(p, KeyHole(2, 3), KeyBlack);
  EXPECT_EQ(KeysOf(p, 2), (Score{2, 1}));
  EXPECT_EQ(KeysOf(p, 3), (Score{0, 0}));
}

}  // namespace
}  // namespace kelvorn::board
