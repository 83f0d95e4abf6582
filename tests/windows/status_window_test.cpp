// SPDX-License-Identifier: GPL-3.0-or-later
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

// While a game is played its time comes first, then what the board says.
class StatusStrip : public test::BoardFixture {
 protected:
  QString Said() { return View().StatusText(); }
};

TEST_F(StatusStrip, SaysTheRowOfTwelveAndTheBoardThenHowTheGameEnded) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  EXPECT_TRUE(Said().contains(QString::fromUtf8("Row 1 of 12 \u00b7 4 pegs, 6 colours"))) << Said().toStdString();
  FillRow(1, {5, 5, 6, 6});
  Score();
  EXPECT_TRUE(Said().contains(QString::fromUtf8("Row 2 of 12 \u00b7 4 pegs, 6 colours"))) << Said().toStdString();
  FillRow(2, {1, 2, 3, 4});
  Score();
  EXPECT_TRUE(Said().startsWith(QString("Won in 2 rows"))) << Said().toStdString();
  DrawNext({1, 1, 1, 1, 1, 1, 1, 1});
  Item("N8Pegs1")->trigger();
  EXPECT_TRUE(Said().contains(QString::fromUtf8("Row 1 of 12 \u00b7 8 pegs, 6 colours"))) << Said().toStdString() << "a new game of another size";
  Item("GiveUp1")->trigger();
  EXPECT_TRUE(Said().startsWith(QString("Lost"))) << Said().toStdString();
}

TEST_F(StatusStrip, ALossOnTheTwelfthRowSaysLostAndAFirstRowWinSaysOneRow) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  for (int r = 1; r <= 12; ++r) Score();
  EXPECT_TRUE(Said().startsWith(QString("Lost"))) << Said().toStdString();
  DrawNext({1, 2, 3, 4});
  Item("NewGame1")->trigger();
  FillRow(1, {1, 2, 3, 4});
  Score();
  EXPECT_TRUE(Said().startsWith(QString("Won in 1 row"))) << Said().toStdString();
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
  EXPECT_TRUE(view.StatusText().contains("Tip: the right mouse button opens the menu"))
      << view.StatusText().toStdString();
  QTimer::singleShot(0, &form, [&] { test::PopupMenu(form)->close(); });
  test::PopupMenu(form)->exec(QPoint(10, 10));
  EXPECT_TRUE(view.StatusText().contains("Row 1 of 12")) << "once the menu has been seen";
  EXPECT_FALSE(view.StatusText().contains("Tip:"));
  // A later start is no first start.
  w.Leave();
  TForm1& again = w.StartShown(478, 512);
  // (It goes on with the game kept at the close, and says so first.)
  EXPECT_TRUE(again.Play().View()->StatusText().contains("Row 1 of 12")) << again.Play().View()->StatusText().toStdString();
  EXPECT_FALSE(again.Play().View()->StatusText().contains("Tip:"));
}

}  // namespace
}  // namespace kelvorn

namespace kelvorn {
namespace {

// ---- Motion

class Motion : public test::BoardFixture {
 protected:
  // How many of a row's key holes show a key peg on screen.
  int KeyPegsDrawn(int row) {
    const QImage shot = Form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Above the middle (where a scored row's empty hole has its dash): an
    // empty key hole of the top row shows what no key peg looks like.
    const auto at = [&](int r, int c) {
      const QRect box = Box(Key(r, c));
      return shot.pixel(box.center() - QPoint(0, box.height() / 4));
    };
    const QRgb empty = at(12, 1);
    int drawn = 0;
    for (int c = 1; c <= Game().PegCount; ++c) drawn += at(row, c) != empty;
    return drawn;
  }
};

TEST_F(Motion, KeyPegsComeAfterTheScoringAndAnyCommandFinishesThemAtOnce) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  ASSERT_TRUE(View().Animations()) << "on by default";
  FillRow(1, {1, 2, 3, 5});
  Score();
  EXPECT_EQ(KeyColors(1), (std::vector<Color>{KeyBlack, KeyBlack, KeyBlack, NoColor})) << "the game does not wait";
  EXPECT_TRUE(View().Animating());
  EXPECT_LT(KeyPegsDrawn(1), 3) << "not all at once";
  // A key is a new command.
  QTest::keyClick(&Form(), Qt::Key_Right);
  EXPECT_FALSE(View().Animating());
  EXPECT_EQ(KeyPegsDrawn(1), 3);
  // So is a press on the board.
  FillRow(2, {1, 2, 3, 6});
  Score();
  ASSERT_TRUE(View().Animating());
  Press(Centre(Disc(2)));
  Release(Centre(Disc(2)));
  EXPECT_FALSE(View().Animating());
  EXPECT_EQ(KeyPegsDrawn(2), 3);
}

TEST_F(Motion, TheRevealFadesInAndTheMenuFinishesIt) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  Item("GiveUp1")->trigger();
  EXPECT_EQ(Fill(Secret(1)), PegPalette[1]) << "revealed at once in the game";
  EXPECT_TRUE(View().Animating()) << "and on screen a fade";
  QTimer::singleShot(0, &Form(), [&] { test::PopupMenu(Form())->close(); });
  test::PopupMenu(Form())->exec(QPoint(10, 10));
  EXPECT_FALSE(View().Animating());
  const QImage shot = Form().grab(Box(Secret(2))).toImage();
  EXPECT_EQ(shot.pixel(shot.rect().center()), QColor(255, 0, 0).rgb()) << "red, whole";
}

TEST_F(Motion, TheAnimationsItemTurnsMotionOffAndIsRemembered) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  Item("Animations1")->trigger();
  EXPECT_FALSE(Item("Animations1")->isChecked());
  EXPECT_FALSE(View().Animations());
  FillRow(1, {1, 2, 3, 5});
  Score();
  EXPECT_FALSE(View().Animating());
  EXPECT_EQ(KeyPegsDrawn(1), 3) << "drawn at once";
  EXPECT_NE(dir.Read("Kelvorn.ini").find("ANIMATIONS=0"), std::string::npos);
}

}  // namespace
}  // namespace kelvorn
