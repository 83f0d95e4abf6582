// SPDX-License-Identifier: GPL-3.0-or-later
// Tab's order over the main window, and the palette's focus keys.

#include "core/focus_order.h"

#include <gtest/gtest.h>

namespace kelvorn::board {
namespace {

TEST(FocusOrder, TabGoesRoundPaletteRowOkAndMenuAndSkipsAClosedGamesRow) {
  using Z = FocusZone;
  // With a playable row the round is palette, row, exec button, menu button, and back to the
  // palette. With playable false the row drops out in both directions. The last case starts on the
  // row itself, as when a game closes under the focus, and still moves on to the exec button.
  const struct {
    Z from;
    bool backward, playable;
    Z want;
  } cases[] = {
      {Z::Palette, false, true, Z::Row},       {Z::Row, false, true, Z::ExecButton},
      {Z::ExecButton, false, true, Z::MenuButton}, {Z::MenuButton, false, true, Z::Palette},
      {Z::Palette, true, true, Z::MenuButton}, {Z::Row, true, true, Z::Palette},
      {Z::ExecButton, true, true, Z::Row},     {Z::Palette, false, false, Z::ExecButton},
      {Z::ExecButton, true, false, Z::Palette}, {Z::Row, false, false, Z::ExecButton},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextZone(c.from, c.backward, c.playable), c.want)
        << static_cast<int>(c.from) << (c.backward ? " back" : "") << (c.playable ? "" : " closed");
}

TEST(FocusOrder, PaletteKeysGoRoundTheDiscsInPlay) {
  EXPECT_EQ(MovePaletteFocus(1, 6, +1), 2);
  EXPECT_EQ(MovePaletteFocus(6, 6, +1), 1);
  EXPECT_EQ(MovePaletteFocus(1, 6, -1), 6);
  // Disc 12 is first pulled back to 6, the last in play, then moved by -1 to 5.
  EXPECT_EQ(MovePaletteFocus(12, 6, -1), 5) << "a disc beyond a smaller palette moves from its last";
  // With a step of 0 the last argument chooses the target: false for the first disc, true for the
  // last.
  EXPECT_EQ(MovePaletteFocus(4, 8, 0, false), 1);
  EXPECT_EQ(MovePaletteFocus(4, 8, 0, true), 8);
}

}  // namespace
}  // namespace kelvorn::board
