// SPDX-License-Identifier: GPL-3.0-or-later
// The View options' controller on a bare window: options read, written and
// shown on the shapes; the frames and the cursor ring where the layout says.

#include "windows/view_controller.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "core/row_frames.h"
#include "kit/test_dir.h"
#include "platform/frame_control.h"
#include "platform/board_view.h"
#include "platform/layout_rect.h"

namespace kelvorn {
namespace {

using test::TestDir;

// The window is declared before the controller, so the controller goes first at the end of the
// test. The boards are children of the window, which deletes them.
TEST(ViewController, OptionsReachEveryMarkedShapeAndTheFileAndNothingElse) {
  TestDir dir;
  dir.Write("Kelvorn.ini", "[VIEW]\r\nCONTRAST=1\r\n");
  ProfileFile file(dir.SettingsPath());
  QWidget window;
  ViewController view(window);
  auto* board = new BoardView(&window);
  view.MarkBoard(board);
  view.Load(file);
  EXPECT_TRUE(view.Options().Contrast);
  EXPECT_TRUE(board->HighContrast());
  EXPECT_FALSE(board->ShowsSymbols());

  view.Set(view::SymbolsKey, true, &file);
  EXPECT_TRUE(board->ShowsSymbols());
  EXPECT_EQ(file.ReadString("VIEW", "SYMBOLS", ""), "1");
  view.Set(view::ContrastKey, false, &file);
  EXPECT_FALSE(board->HighContrast());
  // The whole file is compared: CONTRAST is changed in its place, SYMBOLS is added after it, and
  // the options never set are not written.
  EXPECT_EQ(dir.Read("Kelvorn.ini"), "[VIEW]\r\nCONTRAST=0\r\nSYMBOLS=1\r\n");

  // A board given later takes the options as they stand.
  auto* later = new BoardView(&window);
  view.MarkBoard(later);
  EXPECT_TRUE(later->ShowsSymbols());
}

// The keys follow the top row of the keyboard: 1 to 9, then 0 for the tenth colour, - for the
// eleventh and = for the twelfth. Number 0 is no colour and gets an empty text.
TEST(ViewController, PaletteTooltipsNameTheColourAndItsKey) {
  EXPECT_EQ(ViewController::DiscToolTip(1), QString("Aqua (key 1)"));
  EXPECT_EQ(ViewController::DiscToolTip(8), QString("Navy (key 8)"));
  EXPECT_EQ(ViewController::DiscToolTip(10), QString("Purple (key 0)"));
  EXPECT_EQ(ViewController::DiscToolTip(11), QString("Maroon (key -)"));
  EXPECT_EQ(ViewController::DiscToolTip(12), QString("Black (key =)"));
  EXPECT_EQ(ViewController::DiscToolTip(0), QString());
}

TEST(ViewController, FramesFollowTheLayoutAndTheCursorRingShowsWhileTheRowHasTheFocus) {
  QWidget window;
  window.resize(478, 512);
  ViewController view(window);
  ASSERT_NE(view.GuessFrame(), nullptr);
  // The window is never shown, so isVisible() would be false throughout. isVisibleTo() asks
  // whether the frame would show if its window did.
  EXPECT_FALSE(view.GuessFrame()->isVisibleTo(&window)) << "hidden until placed";
  const layout::BoardLayout l = layout::ComputeLayout({478, 512, 6, 12, 3});
  view.PlaceFrames(l, 3, 6, true);
  const layout::RowFrames f = layout::CurrentRowFrames(l, 3, 6);
  EXPECT_EQ(view.GuessFrame()->geometry(), ToQRect(f.Guess));
  EXPECT_EQ(view.KeyFrame()->geometry(), ToQRect(f.Keys));
  EXPECT_TRUE(view.GuessFrame()->isVisibleTo(&window));
  ASSERT_TRUE(view.GuessFrame()->Ring().has_value()) << "the ring from the start of the row";
  // The ring is kept in the frame's own coordinates. Adding the frame's position turns it into
  // window coordinates, in which the layout gives its holes.
  EXPECT_EQ(view.GuessFrame()->Ring()->translated(view.GuessFrame()->pos()),
            ToQRect(layout::CursorRingBounds(l.GuessHoles[3][1], f.Ring)));

  view.FollowRow(3);
  // An open game of 6 pegs and 12 colours, with six empty holes in the row and colour 1 picked.
  const keyboard::PlayView play{6, 12, true, std::vector<Color>(6, EmptyHoleColor), PegPalette[1]};
  view.Key({keyboard::Action::CursorRight}, play);
  view.PlaceFrames(l, 3, 6, true);
  ASSERT_TRUE(view.GuessFrame()->Ring().has_value());
  const QRect ring = view.GuessFrame()->Ring()->translated(view.GuessFrame()->pos());
  EXPECT_EQ(ring, ToQRect(layout::CursorRingBounds(l.GuessHoles[3][2], f.Ring))) << "around column 2";
  // One step backward from the row lands on the palette. The frames stay, but the next placing
  // must drop the ring.
  view.MoveFocus(/*backward=*/true, true);
  ASSERT_EQ(view.Zone(), board::FocusZone::Palette);
  view.PlaceFrames(l, 3, 6, true);
  EXPECT_FALSE(view.GuessFrame()->Ring().has_value()) << "the focus went to the palette";

  // Same layout and same row as before: the last argument alone hides both frames.
  view.PlaceFrames(l, 3, 6, false);
  EXPECT_FALSE(view.GuessFrame()->isVisibleTo(&window)) << "a closed game has no current row";
  EXPECT_FALSE(view.KeyFrame()->isVisibleTo(&window));
}

}  // namespace
}  // namespace kelvorn
