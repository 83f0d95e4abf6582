// SPDX-License-Identifier: GPL-3.0-or-later
// The play controller on a bare window: the layout waits for every object
// it places.

#include <gtest/gtest.h>

#include <QWidget>

#include "kit/fixed_random.h"
#include "platform/board_view.h"
#include "platform/layout_rect.h"
#include "windows/play_controller.h"

namespace kelvorn {
namespace {

TEST(PlayControllerLayout, WaitsUntilEveryObjectExists) {
  QWidget window;
  window.resize(470, 485);
  test::FixedRandom random;
  PlayController play(window, random, {});
  play.LayOut();
  EXPECT_FALSE(play.LaidOut()) << "nothing to place, nothing placed";
  play.Match().StartUp({4, 12});
  play.CreateShape3AndButtons(QImage(), QImage());
  const QRect atStartUp = play.View()->BoxOf(board::PickedIndicator());
  play.LayOut();
  EXPECT_FALSE(play.LaidOut()) << "no board yet";
  EXPECT_EQ(play.View()->BoxOf(board::PickedIndicator()), atStartUp);
  play.BuildBoard(4, 12);
  play.LayOut();
  EXPECT_EQ(play.View()->BoxOf(board::PickedIndicator()), QRect(439, 462, 19, 15));

  // Between a change of the game size and the new board (the match's
  // effects not yet carried out), columns 5 to 8 do not exist yet.
  const QRect before = play.View()->BoxOf(board::Hole(1, 1));
  play.Match().SetPegs(8);
  window.resize(600, 500);
  play.LayOut();
  EXPECT_EQ(play.View()->BoxOf(board::Hole(1, 1)), before);
  play.BuildBoard(8, 12);
  play.LayOut();
  EXPECT_EQ(play.View()->BoxOf(board::Hole(1, 8)), ToQRect(play.Layout().GuessHoles[1][8])) << "the new board laid out";
  EXPECT_NE(play.View()->BoxOf(board::Hole(1, 1)), before);
}

}  // namespace
}  // namespace kelvorn
