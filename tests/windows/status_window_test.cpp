// The status strip on the real window: what it says while playing and at
// the end, the first start's tip, and where it stands as the window grows.

#include <QMenu>
#include <QTest>
#include <QTimer>

#include "core/status_strip.h"
#include "kit/board_fixture.h"
#include "platform/board_view.h"
#include "platform/layout_rect.h"

namespace kelvorn {
namespace {

class StatusStrip : public test::BoardFixture {
 protected:
  QString Said() { return View().StatusText(); }
};

TEST_F(StatusStrip, SaysTheRowOfTwelveAndTheBoardThenHowTheGameEnded) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  EXPECT_EQ(Said(), QString::fromUtf8("Row 1 of 12 \u00b7 4 pegs, 6 colours"));
  FillRow(1, {5, 5, 6, 6});
  Score();
  EXPECT_EQ(Said(), QString::fromUtf8("Row 2 of 12 \u00b7 4 pegs, 6 colours"));
  FillRow(2, {1, 2, 3, 4});
  Score();
  EXPECT_EQ(Said(), QString("Won in 2 rows"));
  DrawNext({1, 1, 1, 1, 1, 1, 1, 1});
  Item("N8Pegs1")->trigger();
  EXPECT_EQ(Said(), QString::fromUtf8("Row 1 of 12 \u00b7 8 pegs, 6 colours")) << "a new game of another size";
  Item("GiveUp1")->trigger();
  EXPECT_EQ(Said(), QString("Lost"));
}

TEST_F(StatusStrip, ALossOnTheTwelfthRowSaysLostAndAFirstRowWinSaysOneRow) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  for (int r = 1; r <= 12; ++r) Score();
  EXPECT_EQ(Said(), QString("Lost"));
  DrawNext({1, 2, 3, 4});
  Item("NewGame1")->trigger();
  FillRow(1, {1, 2, 3, 4});
  Score();
  EXPECT_EQ(Said(), QString("Won in 1 row"));
}

TEST_F(StatusStrip, StandsInFreeSpaceDrawnOverTheBoardAndFollowsTheWindow) {
  Open(8, 12, 478, 512);
  ASSERT_TRUE(View().StatusBox().has_value());
  const QRect box = *View().StatusBox();
  EXPECT_EQ(box, ToQRect(*board::StatusStripBox(layout::ComputeLayout({478, 512, 8, 12, 1}))));
  // Drawn: white text on a dark plate where the background was.
  const QImage shot = Form().grab(box).toImage().convertToFormat(QImage::Format_RGB32);
  int white = 0, dark = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      white += qGray(shot.pixel(x, y)) > 200;
      dark += qGray(shot.pixel(x, y)) < 100;
    }
  EXPECT_GT(white, 20) << "the text";
  EXPECT_GT(dark, 200) << "the plate";
  Form().resize(1400, 1000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().size() == QSize(1400, 1000); }));
  ASSERT_TRUE(View().StatusBox().has_value());
  EXPECT_GT(View().StatusBox()->height(), box.height()) << "larger with the window";
  Form().resize(280, 281);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().size() == QSize(280, 281); }));
  ASSERT_TRUE(View().StatusBox().has_value()) << "room for it even at the smallest size";
  EXPECT_LE(View().StatusBox()->right(), 279);
}

TEST(StatusStripTip, TheVeryFirstStartTellsThatTheRightButtonOpensTheMenu) {
  test::WindowUnderTest w;
  w.dir.MakeDir("Skins");
  TForm1& form = w.StartShown(478, 512);
  const BoardView& view = *form.Play().View();
  EXPECT_EQ(view.StatusText(), QString("Tip: the right mouse button opens the menu"));
  QTimer::singleShot(0, &form, [&] { test::PopupMenu(form)->close(); });
  test::PopupMenu(form)->exec(QPoint(10, 10));
  EXPECT_TRUE(view.StatusText().startsWith("Row 1 of 12")) << "once the menu has been seen";
  // A later start is no first start.
  w.Leave();
  TForm1& again = w.StartShown(478, 512);
  EXPECT_TRUE(again.Play().View()->StatusText().startsWith("Row 1 of 12"));
}

}  // namespace
}  // namespace kelvorn
