// SPDX-License-Identifier: GPL-3.0-or-later
// The play controller on a bare window: the layout waits for every object
// it places.

#include <gtest/gtest.h>

#include <QWidget>

#include "kit/fixed_random.h"
#include "platform/shape_control.h"
#include "windows/play_controller.h"

namespace kelvorn {
namespace {

TEST(PlayControllerLayout, WaitsUntilEveryObjectExists) {
  QWidget window;
  window.resize(470, 485);
  test::FixedRandom random;
  PlayController play(window, random, {[](ShapeControl&) {}, [](ShapeControl&) {}, nullptr});
  play.LayOut();
  EXPECT_EQ(play.Shape3(), nullptr) << "nothing to place, nothing placed";
  play.Match().StartUp({4, 12});
  play.CreateShape3AndButtons(QImage(), QImage());
  const QRect atStartUp = play.Shape3()->geometry();
  play.LayOut();
  EXPECT_EQ(play.Shape3()->geometry(), atStartUp) << "no board yet";
  play.BuildBoard(4, 12);
  play.LayOut();
  EXPECT_EQ(play.Shape3()->geometry(), QRect(439, 462, 19, 15));

  // Between a change of the game size and the new board (the match's
  // effects not yet carried out), columns 5 to 8 do not exist yet.
  const QRect before = play.Shapes().GuessHoles[1][1]->geometry();
  play.Match().SetPegs(8);
  window.resize(600, 500);
  play.LayOut();
  EXPECT_EQ(play.Shapes().GuessHoles[1][1]->geometry(), before);
  play.BuildBoard(8, 12);
  play.LayOut();
  EXPECT_NE(play.Shapes().GuessHoles[1][1]->geometry(), QRect()) << "the new board laid out";
  EXPECT_NE(play.Shapes().GuessHoles[1][1]->geometry(), before);
}

}  // namespace
}  // namespace kelvorn
