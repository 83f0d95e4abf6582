// The play controller on a bare window: the layout waits for every object
// it places.

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTimer>
#include <QWidget>

#include "kit/fixed_random.h"
#include "platform/shape_control.h"
#include "windows/net_session.h"
#include "windows/play_controller.h"

namespace kelvorn {
namespace {

class NoWindowAround : public PlayHost {
 public:
  bool ShowBox(const QString&) override { return true; }
  void SetNewGameEnabled(bool) override {}
  void RunNewGame() override {}
  void ShowGameSize(int, int) override {}
  void ShowNetworkRole() override {}
};

TEST(PlayControllerLayout, WaitsUntilEveryObjectExists) {
  QWidget window;
  window.resize(470, 485);
  QTimer timer2;
  test::FixedRandom random;
  NetSession net(window, timer2, random, QHostAddress::LocalHost, 0);
  NoWindowAround host;
  PlayController play(window, host, net, random, {[](ShapeControl&) {}, [](ShapeControl&) {}});
  play.SetGameSize(4, 12);
  play.CreateShape3AndButtons(QImage(), QImage());
  const QRect atStartUp = play.Shape3()->geometry();
  play.LayOut();
  EXPECT_EQ(play.Shape3()->geometry(), atStartUp) << "no board yet";
  play.BuildBoard();
  play.LayOut();
  EXPECT_EQ(play.Shape3()->geometry(), QRect(439, 462, 19, 15));

  // Between a change of the game size and the new board, columns 5 to 8
  // do not exist yet.
  const QRect before = play.Shapes().GuessHoles[1][1]->geometry();
  play.SetPegCount(8);
  window.resize(600, 500);
  play.LayOut();
  EXPECT_EQ(play.Shapes().GuessHoles[1][1]->geometry(), before);
  play.SetPegCount(4);
  play.LayOut();
  EXPECT_NE(play.Shapes().GuessHoles[1][1]->geometry(), before);
}

}  // namespace
}  // namespace kelvorn
