// SPDX-License-Identifier: GPL-3.0-or-later
// The readable board and keyboard play on the real main window: key
// sequences and what they leave on the board, emptying a hole with the
// mouse, the two questions, the View options read back after a restart, the
// frames of the current row, and the board's pixels with the options off
// and on.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "core/layout.h"
#include "core/peg_marks.h"
#include "core/row_frames.h"
#include "kit/board_fixture.h"
#include "platform/frame_control.h"
#include "platform/image_control.h"
#include "platform/board_view.h"
#include "platform/peg_painter.h"
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include "windows/english_help_form.h"
#include "windows/help_form.h"
#include "windows/view_controller.h"
#include "platform/layout_rect.h"

namespace kelvorn {
namespace {

using test::BoardFixture;

// A key as the table of cases writes it.
struct KeyStroke {
  Qt::Key key;
  Qt::KeyboardModifiers mods;
};
// Looks a word up among the named keys first and takes a single digit otherwise. An unknown word
// is reported as a failure but still gives a key, so the rest of the sequence runs on.
KeyStroke StrokeOf(const std::string& token) {
  static const std::map<std::string, KeyStroke> named = {
      {"Left", {Qt::Key_Left, {}}},       {"Right", {Qt::Key_Right, {}}},       {"Home", {Qt::Key_Home, {}}},
      {"End", {Qt::Key_End, {}}},         {"Space", {Qt::Key_Space, {}}},       {"BS", {Qt::Key_Backspace, {}}},
      {"Del", {Qt::Key_Delete, {}}},      {"Ret", {Qt::Key_Return, {}}},        {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
      {"Ctrl+N", {Qt::Key_N, Qt::ControlModifier}},                            {"N", {Qt::Key_N, {}}},
      {"Ctrl+1", {Qt::Key_1, Qt::ControlModifier}},                            {"F1", {Qt::Key_F1, {}}},
      {"Shift+F10", {Qt::Key_F10, Qt::ShiftModifier}},                         {"Menu", {Qt::Key_Menu, {}}},
      {"-", {Qt::Key_Minus, {}}},         {"=", {Qt::Key_Equal, {}}},
  };
  if (const auto it = named.find(token); it != named.end()) return it->second;
  // Qt numbers its digit keys in a row, so "5" becomes Key_0 + 5, which is Key_5.
  if (token.size() == 1 && token[0] >= '0' && token[0] <= '9') return {Qt::Key(Qt::Key_0 + (token[0] - '0')), {}};
  ADD_FAILURE() << "no key " << token;
  return {Qt::Key_unknown, {}};
}

// The helpers fetch the form, the board and the frames anew at each call and keep no pointers, so
// they also hold after a test has left the window and started it again.
class ViewWindow : public BoardFixture {
 protected:
  // Splits the sequence at white space and sends the keys one by one to the form. Each click is
  // handled before the next is sent, so a test can check the board as soon as this returns.
  void Keys(const std::string& sequence) {
    std::istringstream in(sequence);
    for (std::string token; in >> token;) {
      const KeyStroke k = StrokeOf(token);
      QTest::keyClick(&Form(), k.key, k.mods);
    }
  }
  // One fixed pixel format, so that two shots can be compared as images and pixel by pixel.
  QImage Shot() { return Form().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  FrameControl* GuessFrame() { return Form().View().GuessFrame(); }
  FrameControl* KeyFrame() { return Form().View().KeyFrame(); }
  // The part as drawn once every motion has finished.
  QImage Grab(const board::Part& part) {
    // Without this a part caught in mid-motion would differ from the same part at rest, and the
    // image comparisons would depend on timing.
    View().FinishAnimations();
    return Form().grab(Box(part)).toImage();
  }
  // The tooltip the board shows over a part.
  QString ToolTipAt(const board::Part& part) {
    // The tooltip event goes straight to the board, so there is no hovering to wait for. It
    // carries the point twice, in the board's coordinates and in the screen's.
    const QPoint at = View().BoxOf(part).center();
    QHelpEvent help(QEvent::ToolTip, at, View().mapToGlobal(at));
    QCoreApplication::sendEvent(&View(), &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    // Hidden at once, so that a later call for a part without a tooltip cannot read this one.
    QToolTip::hideText();
    return text;
  }
};

// ---- Key sequences

struct KeyCase {
  const char* name;
  int pegs;
  int colors;
  std::vector<int> secret;
  // Words for Keys(). For example, "1 2 3 5 BS 4" fills four columns, empties the fourth again and
  // puts 4 there, leaving 1 2 3 4. Then "End 8 Home 2 Right 1" on the next row leaves 2 0 1 8.
  const char* keys;
  // Colour numbers by column, with 0 for an empty hole.
  std::vector<std::vector<int>> fills;  // rows 1, 2, ...
  // One letter for each key hole: B for a peg in its place, R for a colour that belongs elsewhere,
  // - for none. Against the secret 3 1 8 2 the guess 1 2 3 4 gives "RRR-".
  std::vector<std::string> keyed;       // rows 1, 2, ...
  // Scoring moves on even when it wins, so a game won on row 1 ends with 2 here.
  int currentRow;
  bool over;
  int boxes;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. A failing case is then printed by its name.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeySequence : public ViewWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequence, LeavesTheseRowsAndKeys) {
  const KeyCase& c = GetParam();
  OpenWithSecret(c.pegs, c.colors, c.secret);
  Keys(c.keys);
  // Only the rows a case lists are compared; pegs in further rows would go unnoticed. The lists
  // count from 0 and the board's rows from 1.
  for (std::size_t r = 0; r < c.fills.size(); ++r) EXPECT_EQ(Fills(static_cast<int>(r) + 1), c.fills[r]) << "row " << r + 1;
  for (std::size_t r = 0; r < c.keyed.size(); ++r) EXPECT_EQ(Keyed(static_cast<int>(r) + 1), c.keyed[r]) << "row " << r + 1;
  EXPECT_EQ(Game().CurrentRow, c.currentRow);
  EXPECT_EQ(Game().GameOver, c.over);
  EXPECT_EQ(ui.informations.size(), c.boxes) << ui.informations.join("|").toStdString();
}

using Rows = std::vector<std::vector<int>>;
using Keyeds = std::vector<std::string>;
// The combination of most cases: lime, aqua, navy, red.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeySequence,
    ::testing::Values(
        KeyCase{"colour_keys_and_return_score_a_row", 4, 8, {3, 1, 8, 2}, "1 2 3 4 Ret",
                Rows{{1, 2, 3, 4}, {0, 0, 0, 0}}, Keyeds{"RRR-", "----"}, 2, false, 0},
        KeyCase{"a_whole_game_won_by_keys", 4, 8, {3, 1, 8, 2},
                "1 2 3 5 BS 4 Ret End 8 Home 2 Right 1 Ret 3 1 8 2 Ret",
                Rows{{1, 2, 3, 4}, {2, 0, 1, 8}, {3, 1, 8, 2}}, Keyeds{"RRR-", "RRR-", "BBBB"}, 4, true, 1},
        KeyCase{"keys_after_the_win_do_nothing", 4, 8, {3, 1, 8, 2}, "3 1 8 2 Ret 1 2 Space Del Ret",
                Rows{{3, 1, 8, 2}, {0, 0, 0, 0}}, Keyeds{"BBBB", "----"}, 2, true, 1},
        KeyCase{"space_places_the_colour_picked_last", 4, 8, {3, 1, 8, 2}, "5 Space Space Space",
                Rows{{5, 5, 5, 5}}, Keyeds{"----"}, 1, false, 0},
        KeyCase{"enter_scores_as_return", 4, 8, {3, 1, 8, 2}, "3 1 8 2 Enter", Rows{{3, 1, 8, 2}},
                Keyeds{"BBBB"}, 2, true, 1},
        KeyCase{"delete_and_backspace_empty", 4, 8, {3, 1, 8, 2}, "1 2 3 4 Home Del End BS BS",
                Rows{{0, 2, 0, 0}}, Keyeds{"----"}, 1, false, 0},
        KeyCase{"modified_and_foreign_keys_do_nothing", 4, 8, {3, 1, 8, 2}, "Ctrl+1 N", Rows{{0, 0, 0, 0}},
                Keyeds{"----"}, 1, false, 0},
        KeyCase{"colours_out_of_play_do_nothing", 4, 6, {3, 1, 5, 2}, "7 8 9 0 - = 6", Rows{{6, 0, 0, 0}},
                Keyeds{"----"}, 1, false, 0},
        KeyCase{"all_twelve_colour_keys", 6, 12, {9, 10, 11, 12, 1, 2}, "9 0 - = 1 2 Ret",
                Rows{{9, 10, 11, 12, 1, 2}}, Keyeds{"BBBBBB"}, 2, true, 1},
        KeyCase{"an_empty_row_scores_nothing", 4, 8, {3, 1, 8, 2}, "Ret Ret", Rows{{0, 0, 0, 0}, {0, 0, 0, 0}},
                Keyeds{"----", "----"}, 3, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewWindow, TwelveRowsLostByKeysShowTheLoseBoxOnce) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  // Colour 1 is in the secret's second column only, so each row scores a single peg and none wins.
  // The twelfth row closes the game.
  for (int r = 1; r <= 12; ++r) Keys("1 1 1 1 Ret");
  EXPECT_EQ(ui.informations, QStringList{"You Lose!!"});
  // This row is the secret itself. In an open game it would win and bring a second box.
  Keys("3 1 8 2 Ret");
  EXPECT_EQ(ui.informations.size(), 1) << "a closed game scores nothing";
}

TEST_F(ViewWindow, CtrlNStartsANewGameF1OpensHelpAndTheMenuKeysOpenTheMenuBelowTheButton) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  // Leaves a scored first row, a peg on row 2 and the cursor on its second column, so that Ctrl+N
  // has the row, the pegs and the cursor to reset.
  Keys("1 2 Ret 4");
  // The secret has to be set before the command that starts the game, since the new game takes it
  // from here.
  DrawNext({5, 5, 5, 5});
  Keys("Ctrl+N");
  EXPECT_EQ(Game().CurrentRow, 1);
  EXPECT_EQ(Fills(1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Game().SecretColors[1], PegPalette[5]);
  Keys("6");
  EXPECT_EQ(Fills(1), (std::vector<int>{6, 0, 0, 0})) << "the cursor starts again on column 1";

  // Counted before and after, so the check holds whatever number of help windows the form already
  // has.
  const int helps = static_cast<int>(Form().findChildren<TForm3*>().size());
  Keys("F1");
  EXPECT_EQ(static_cast<int>(Form().findChildren<TForm3*>().size()), helps + 1);

  // Windows hands both keys over as a keyboard request for a context menu,
  // sent to the widget with the keys' focus.
  auto request = [&] {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Form();
    // The request carries the widget's corner as its position. The menu must open at the menu
    // button's point all the same.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), target->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(target, &event);
  };
  for (const char* key : {"Shift+F10", "Menu", "request"}) {
    QPoint at;
    bool opened = false;
    // The menu is read and closed from the event loop, so the test goes on even if opening the
    // menu does not return until it is closed. With an interval of 0 the timer looks again on each
    // pass until the menu is visible.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (!test::PopupMenu(Form())->isVisible()) return;
      opened = true;
      // The position is taken before the closing, while the menu still stands where it was opened.
      at = test::PopupMenu(Form())->pos();
      test::PopupMenu(Form())->close();
      closer.stop();
    });
    // Started before the key is sent, as the code after the key may not be reached while the menu
    // is open.
    closer.start();
    if (std::string(key) == "request")
      request();
    else
      Keys(key);
    // Checked as well as the position, because the point stays at 0,0 when no menu has opened.
    EXPECT_TRUE(opened) << key;
    EXPECT_EQ(at, Form().MenuPopupPoint()) << key << ": where the menu button opens it";
  }
}

TEST_F(ViewWindow, KeysDoNothingWhileABoxIsOpen) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  std::vector<int> rowDuringBox;
  // Runs while the win box is open. The vector starts empty, so the comparison with four zeros
  // also fails if the box never came.
  ui.whileInformationOpen.push_back([&] {
    Keys("Ctrl+N 5 5 Ret");
    rowDuringBox = Fills(2);
  });
  Keys("3 1 8 2 Ret");
  EXPECT_EQ(rowDuringBox, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Fills(1), (std::vector<int>{3, 1, 8, 2})) << "no new game under the box";
  EXPECT_EQ(ui.informations.size(), 1);

  // And while a question is open.
  Form().View().Set(view::AskScoreKey, true, nullptr);
  DrawNext({3, 1, 8, 2});
  // One peg in four holes makes the row incomplete, which is what brings the question at Return.
  // The keys pressed under it would fill columns 2 to 4 if they got through.
  Keys("Ctrl+N 1");
  ui.questionAnswers = {false};
  ui.whileQuestionOpen.push_back([&] { Keys("2 2 2"); });
  Keys("Ret");
  EXPECT_EQ(ui.questions.size(), 1);
  EXPECT_EQ(Fills(1), (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(ViewWindow, TheCursorRingShowsFromTheStartOfEveryRowAndFollowsTheCursor) {
  OpenWithSecret(6, 8, {3, 1, 8, 2, 1, 1});
  ASSERT_TRUE(GuessFrame()->isVisible());
  // Worked out apart from the window, so 470 by 485 has to be the size at which the fixture opens
  // it.
  const layout::BoardLayout l = layout::ComputeLayout({470, 485, 6, 8, 1});
  const int ring = layout::CurrentRowFrames(l, 1, 6).Ring;
  ASSERT_TRUE(GuessFrame()->Ring().has_value()) << "before any key";
  EXPECT_EQ(GuessFrame()->Ring()->translated(GuessFrame()->pos()), ToQRect(layout::CursorRingBounds(l.GuessHoles[1][1], ring)));
  Keys("Right Right");
  ASSERT_TRUE(GuessFrame()->Ring().has_value());
  // Two steps right from column 1 lead to column 3, and the ring is compared with that hole.
  EXPECT_EQ(GuessFrame()->Ring()->translated(GuessFrame()->pos()), ToQRect(layout::CursorRingBounds(l.GuessHoles[1][3], ring)));
  Keys("Ret");
  EXPECT_EQ(GuessFrame()->Ring()->translated(GuessFrame()->pos()), ToQRect(layout::CursorRingBounds(l.GuessHoles[2][1], ring)))
      << "a new row: back on column 1";
}

// ---- Emptying with the mouse

TEST_F(ViewWindow, AMiddleClickEmptiesAHoleOfTheCurrentRowOnly) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {1, 2, 3, 4});
  Score();
  FillRow(2, {5, 6, 7, 8});
  // Pegs can be put on rows ahead of the current one. This gives the test a filled hole on a later
  // row, which a middle click must leave alone.
  FillRow(3, {1, 1, 0, 0});
  Click(Hole(2, 2), Qt::MiddleButton);
  EXPECT_EQ(Fills(2), (std::vector<int>{5, 0, 7, 8}));
  EXPECT_EQ(Fill(Hole(2, 2)), EmptyHoleColor) << "the designed empty-hole colour";
  Click(Hole(1, 1), Qt::MiddleButton);
  Click(Hole(3, 1), Qt::MiddleButton);
  EXPECT_EQ(Fills(1), (std::vector<int>{1, 2, 3, 4})) << "a scored row keeps its pegs";
  EXPECT_EQ(Fills(3), (std::vector<int>{1, 1, 0, 0})) << "a later row is not the current one";
  // Colour 1 was the last one used, for row 3. The middle clicks touched holes of other colours,
  // such as the 6 on row 2, without picking them.
  EXPECT_EQ(PickedColor(), PegPalette[1]) << "a middle click picks nothing";
}

TEST_F(ViewWindow, ADoubleClickEmptiesAFilledHoleOfTheCurrentRowAndElsewhereActsAsPresses) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {1, 2, 3, 4});
  Score();
  FillRow(2, {5, 6, 7, 8});
  QTest::mouseDClick(Form().windowHandle(), Qt::LeftButton, {}, Centre(Hole(2, 3)));
  EXPECT_EQ(Fills(2), (std::vector<int>{5, 6, 0, 8}));
  // On a scored hole both presses pick its colour; on a later row both paint.
  QTest::mouseDClick(Form().windowHandle(), Qt::LeftButton, {}, Centre(Hole(1, 2)));
  EXPECT_EQ(PickedColor(), PegPalette[2]);
  // Paints with colour 2, picked by the double click just before, so these two steps have to keep
  // their order.
  QTest::mouseDClick(Form().windowHandle(), Qt::LeftButton, {}, Centre(Hole(4, 1)));
  EXPECT_EQ(Fills(4), (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(ViewWindow, NoHoleIsEmptiedOnceTheGameIsOver) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {3, 1, 8, 2});
  Score();
  // Pegs can still be placed after the win. The row is filled so that the middle click has
  // something it could empty.
  FillRow(2, {1, 1, 0, 0});
  Click(Hole(2, 1), Qt::MiddleButton);
  EXPECT_EQ(Fills(2), (std::vector<int>{1, 1, 0, 0}));
}

// ---- The questions

TEST_F(ViewWindow, AskBeforeScoringAnIncompleteRowNoKeepsTheRowYesScoresIt) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  test::Item(Form(), "AskScore1")->trigger();
  FillRow(1, {3, 1, 8, 2});
  // The row is the secret, so it wins and shows a box. The list of boxes is cleared afterwards and
  // a new game with the same secret is started for the second half.
  Score();
  EXPECT_TRUE(ui.questions.isEmpty()) << "a complete row is scored at once";
  ui.informations.clear();
  DrawNext({3, 1, 8, 2});
  Form().NewGame1Click(nullptr);

  // Column 2 is left empty and the other three are right, so the row gives "BBB-" once it is
  // scored.
  FillRow(1, {3, 0, 8, 2});
  ui.questionAnswers = {false};
  Score();
  EXPECT_EQ(ui.questions, QStringList{ViewController::ScoreQuestion()});
  EXPECT_EQ(Game().CurrentRow, 1) << "No keeps the row";
  EXPECT_EQ(Keyed(1), "----");
  ui.questionAnswers = {true};
  Keys("Ret");
  // The list is not cleared in between: one question from the button and one from Return make 2.
  EXPECT_EQ(ui.questions.size(), 2) << "Return asks as the button does";
  EXPECT_EQ(Game().CurrentRow, 2) << "Yes scores it";
  EXPECT_EQ(Keyed(1), "BBB-");
}

TEST_F(ViewWindow, AskBeforeLeavingAGameNoKeepsItYesGoesOn) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  test::Item(Form(), "AskLeave1")->trigger();
  // The second new game below, after the same command, does meet a question, because by then two
  // pegs are on the board.
  Form().NewGame1Click(nullptr);
  EXPECT_TRUE(ui.questions.isEmpty()) << "nothing to lose on an untouched board";

  DrawNext({3, 1, 8, 2});
  Form().NewGame1Click(nullptr);
  FillRow(1, {1, 2, 0, 0});
  // Each way of leaving the game is tried on the same board. The answer is No each time, so one
  // command leaves the state the next one starts from.
  const struct {
    const char* what;
    std::function<void()> run;
  } commands[] = {
      {"New Game", [&] { test::Item(Form(), "NewGame1")->trigger(); }},
      {"Ctrl+N", [&] { Keys("Ctrl+N"); }},
      {"5 Pegs", [&] { test::Item(Form(), "N5Pegs1")->trigger(); }},
      {"6 Colors", [&] { test::Item(Form(), "N6Color1")->trigger(); }},
      {"Duplicates", [&] { test::Item(Form(), "Duplicates")->trigger(); }},
  };
  for (const auto& c : commands) {
    ui.questions.clear();
    ui.questionAnswers = {false};
    c.run();
    EXPECT_EQ(ui.questions, QStringList{ViewController::LeaveQuestion()}) << c.what;
    EXPECT_EQ(Fills(1), (std::vector<int>{1, 2, 0, 0})) << c.what << ": No keeps the game";
    EXPECT_EQ(Game().PegCount, 4) << c.what;
    EXPECT_EQ(Game().ColorCount, 8) << c.what;
    // Triggering a checkable item changes its mark by itself, so after a No the marks have to be
    // put back to match the game that goes on.
    EXPECT_TRUE(test::Item(Form(), "N4Pegs1")->isChecked()) << c.what;
    EXPECT_TRUE(test::Item(Form(), "N8Color1")->isChecked()) << c.what;
    EXPECT_TRUE(test::Item(Form(), "Duplicates")->isChecked()) << c.what;
  }
  ui.questionAnswers = {true};
  test::Item(Form(), "N5Pegs1")->trigger();
  EXPECT_EQ(Game().PegCount, 5) << "Yes goes on";
  EXPECT_EQ(Fills(1), (std::vector<int>{0, 0, 0, 0, 0}));

  // Closing leaves nothing behind: the game is kept for the next start, so
  // it is not asked about.
  Keys("1 Ret");
  ui.questions.clear();
  // A No is held ready: if the closing did ask, the question would be recorded.
  ui.questionAnswers = {false};
  Form().close();
  EXPECT_TRUE(ui.questions.isEmpty());
  EXPECT_FALSE(Form().isVisible());
}

TEST_F(ViewWindow, AWonGameIsLeftWithoutAQuestion) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  test::Item(Form(), "AskLeave1")->trigger();
  Keys("3 1 8 2 Ret");
  Keys("Ctrl+N");
  EXPECT_TRUE(ui.questions.isEmpty());
  EXPECT_EQ(Game().CurrentRow, 1);
}

// ---- The options across a restart

TEST_F(ViewWindow, OptionsReadBackAfterARestartAndLeaveOtherKeysUntouched) {
  Open(4, 8);
  // Taken once the window is open, so that the later comparison shows exactly what the menu items
  // add.
  const std::string before = dir.Read("Kelvorn.ini");
  test::Item(Form(), "PegSymbols1")->trigger();
  test::Item(Form(), "AskLeave1")->trigger();
  test::Item(Form(), "HighContrast1")->trigger();
  // Switched on and off again. The option must end as CONTRAST=0 in the file and not merely vanish
  // from it.
  test::Item(Form(), "HighContrast1")->trigger();
  EXPECT_TRUE(test::Item(Form(), "PegSymbols1")->isChecked());
  EXPECT_FALSE(test::Item(Form(), "HighContrast1")->isChecked());
  // The keys stand in the order in which they were first written. AskScore1 was not touched, so it
  // has no key here and reads as off after the restart.
  EXPECT_EQ(dir.Read("Kelvorn.ini"), before + "[VIEW]\r\nSYMBOLS=1\r\nASKLEAVE=1\r\nCONTRAST=0\r\n");

  window.Leave();
  window.StartShown(470, 485);
  EXPECT_TRUE(test::Item(Form(), "PegSymbols1")->isChecked());
  EXPECT_TRUE(test::Item(Form(), "AskLeave1")->isChecked());
  EXPECT_FALSE(test::Item(Form(), "HighContrast1")->isChecked());
  EXPECT_FALSE(test::Item(Form(), "AskScore1")->isChecked());
  EXPECT_TRUE(View().ShowsSymbols());
  EXPECT_FALSE(View().HighContrast());
}

TEST_F(ViewWindow, AnOptionReachesTheBoardsMadeLater) {
  Open(4, 8);
  test::Item(Form(), "HighContrast1")->trigger();
  // A change of the number of pegs starts a new board, on which the option has to hold without
  // being set again.
  test::Item(Form(), "N6Pegs1")->trigger();
  EXPECT_TRUE(View().HighContrast());
  // Dark discs carry the ring on the new board too.
  const QImage ringed = Grab(Disc(8));
  test::Item(Form(), "HighContrast1")->trigger();
  // Disc 8 is dark and so has a ring in high contrast. Switching the option off has to change its
  // picture.
  EXPECT_NE(Grab(Disc(8)), ringed);
}

// ---- Frames, tooltips, the English help

TEST_F(ViewWindow, TheFramesFollowTheCurrentRowAndTheLayoutAndGoWhenTheGameIsOver) {
  Open(8, 12, 478, 512, {3, 1, 8, 2, 4, 4, 4, 4});
  // Works the layout out anew from the size and row it is given and compares both frames with it,
  // so the test does not lean on the window's own figures.
  auto expectAt = [&](int cw, int ch, int row) {
    const layout::BoardLayout l = layout::ComputeLayout({cw, ch, 8, 12, row});
    const layout::RowFrames f = layout::CurrentRowFrames(l, row, 8);
    EXPECT_EQ(GuessFrame()->geometry(), ToQRect(f.Guess)) << cw << "x" << ch << " row " << row;
    EXPECT_EQ(KeyFrame()->geometry(), ToQRect(f.Keys)) << cw << "x" << ch << " row " << row;
    EXPECT_TRUE(GuessFrame()->isVisible());
    EXPECT_TRUE(KeyFrame()->isVisible());
  };
  expectAt(478, 512, 1);
  // Two empty rows are scored, which moves the current row from 1 to 3.
  Keys("Ret Ret");
  expectAt(478, 512, 3);
  Form().resize(956, 1024);
  // The window system may apply the new size later, so the frames are compared only once the form
  // has it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().size() == QSize(956, 1024); }));
  expectAt(956, 1024, 3);
  // The third row is the secret, so the game is won and both frames have to go. Ctrl+N then brings
  // them back on row 1, at the size the window has by now.
  Keys("3 1 8 2 4 4 4 4 Ret");
  EXPECT_FALSE(GuessFrame()->isVisible()) << "no current row in a won game";
  EXPECT_FALSE(KeyFrame()->isVisible());
  DrawNext({1, 1, 1, 1, 1, 1, 1, 1});
  Keys("Ctrl+N");
  expectAt(956, 1024, 1);
}

TEST_F(ViewWindow, ButtonsAndPaletteDiscsHaveTooltips) {
  Open(4, 12);
  EXPECT_EQ(ExecButton()->toolTip(), QString("Score this row"));
  EXPECT_EQ(MenuButton()->toolTip(), QString("Menu"));
  EXPECT_EQ(ToolTipAt(Disc(1)), QString("Aqua (key 1)"));
  EXPECT_EQ(ToolTipAt(Disc(10)), QString("Purple (key 0)"));
  EXPECT_EQ(ToolTipAt(Disc(12)), QString("Black (key =)"));
}

TEST_F(ViewWindow, EnglishHelpOpensOneWindowBesideTheItalianOne) {
  Open(4, 8);
  // The Italian help windows are counted before, to show that the English item opens none of them.
  const int italian = static_cast<int>(Form().findChildren<TForm3*>().size());
  test::Item(Form(), "EnglishHelp1")->trigger();
  test::Item(Form(), "EnglishHelp1")->trigger();
  const auto english = Form().findChildren<TEnglishHelpForm*>();
  ASSERT_EQ(english.size(), 1);
  EXPECT_TRUE(english.front()->isVisible());
  EXPECT_EQ(static_cast<int>(Form().findChildren<TForm3*>().size()), italian);
  english.front()->close();
  // The pointer found earlier is used again here: closing the window must hide it and not delete
  // it.
  test::Item(Form(), "EnglishHelp1")->trigger();
  EXPECT_TRUE(english.front()->isVisible()) << "the same window, shown again";
  // It names every item of the menu, as the menu captions it.
  const QString told = english.front()->findChild<QTextBrowser*>()->toPlainText();
  for (QAction* item : test::PopupMenu(Form())->actions()) {
    if (item->isSeparator()) continue;
    // text() returns a copy, so taking out the & that marks the shortcut letter leaves the menu
    // itself unchanged.
    QString caption = item->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(told.contains(caption)) << caption.toStdString();
    // Only the View submenu has its own items looked up in the help. For the other submenus their
    // caption is enough.
    if (QMenu* sub = item->menu(); sub && sub->objectName() == QLatin1String("ViewMenu")) {
      for (QAction* viewItem : sub->actions())
        EXPECT_TRUE(told.contains(viewItem->text().remove(QLatin1Char('&')))) << viewItem->text().toStdString();
    }
  }
}

// ---- Pixels

// The board drawn as plain figures, as it was drawn before the View options
// existed: the window without its board view, each part's figure over it.
QImage DrawPlain(TForm1& form, BoardView& view) {
  // Hidden only for the grab, so that the picture holds what lies behind the board, and shown
  // again so that the caller finds the window as it was. Frames still showing would be in the grab
  // too, so the caller hides them first.
  view.hide();
  QImage out = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  view.show();
  QPainter p(&out);
  // Parts drawn later cover earlier ones, so the board's own drawing order has to be kept.
  for (const board::Part& part : board::PartsInDrawingOrder(view.Picture())) {
    PegLook look;
    look.Fill = board::FillOf(view.Picture(), part);
    if (part.Kind == board::PartKind::Secret) {
      look.Figure = PegLook::Kind::RoundSquare;
      look.Pen = PegPalette[2];
    }
    if (part.Kind == board::PartKind::Shape3) look.Figure = PegLook::Kind::Rectangle;
    // The picked colour's ring is no option: it is always there.
    look.Picked = part.Kind == board::PartKind::Palette && look.Fill == view.Picture().Picked;
    // BoxOf counts from the board's corner and the picture from the window's, hence the shift by
    // the board's position.
    DrawPeg(p, view.BoxOf(part).translated(view.pos()), look, 1.0);
  }
  // The status strip is no option either.
  if (view.StatusBox())
    p.drawImage(view.StatusBox()->topLeft(), StatusImage(view.font(), view.StatusBox()->size(), view.StatusText(), 1.0));
  return out;
}

TEST_F(ViewWindow, WithEveryOptionOffTheBoardIsAsDesignedButForTheCurrentRowsFrames) {
  Open(8, 12, TForm1::DesignedWidth, TForm1::DesignedHeight, {3, 1, 8, 2, 4, 4, 4, 4});
  FillRow(1, {1, 2, 3, 4, 5, 6, 7, 8});
  // With 1 to 8 on the first row, these two rows bring all twelve colours onto the board.
  FillRow(2, {9, 10, 11, 12, 1, 2, 3, 4});
  const QImage withFrames = Shot();
  // The places are noted together with the first shot. The two shots then differ only by the
  // frames, which are hidden in between.
  const QRect guess = GuessFrame()->geometry();
  const QRect keys = KeyFrame()->geometry();
  GuessFrame()->hide();
  KeyFrame()->hide();
  const QImage framesHidden = Shot();
  EXPECT_EQ(DrawPlain(Form(), View()), framesHidden) << "no part draws anything new";

  int changed = 0;
  for (int y = 0; y < withFrames.height(); ++y)
    for (int x = 0; x < withFrames.width(); ++x) {
      if (withFrames.pixel(x, y) == framesHidden.pixel(x, y)) continue;
      ++changed;
      EXPECT_TRUE(guess.contains(x, y) || keys.contains(x, y)) << "pixel " << x << "," << y << " outside the frames";
    }
  // Keeps the loop above from passing on two equal shots, which would mean that the frames were
  // never drawn.
  EXPECT_GT(changed, 500) << "the frames show";
}

TEST_F(ViewWindow, AScoredRowWithNoKeyPegKeepsAMark) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  // Colour 4 is not in the secret, so the row gets no key peg. Its key holes can then differ from
  // those of row 2 only by the mark of a scored row.
  Keys("4 4 4 4 Ret");
  ASSERT_EQ(Keyed(1), "----");
  EXPECT_TRUE(View().Picture().Scored[1]);
  EXPECT_FALSE(View().Picture().Scored[2]);
  const QImage scored = Grab(Key(1, 1));
  const QImage unscored = Grab(Key(2, 1));
  EXPECT_NE(scored, unscored);
}

TEST_F(ViewWindow, SymbolsAndContrastShowOnTheRealBoard) {
  Open(8, 12, TForm1::DesignedWidth, TForm1::DesignedHeight, {3, 1, 8, 2, 4, 4, 4, 4});
  // Against the secret 3 1 8 2 4 4 4 4 the colours 1, 2, 3, 4 and 8 each count once, none in its
  // place. The first key hole therefore holds a red peg that can carry a mark.
  Keys("1 2 3 4 5 6 7 8 Ret");
  std::vector<QImage> plain;
  // Disc p is kept at p - 1, as the discs count from 1 and the list from 0.
  for (int p = 1; p <= 12; ++p) plain.push_back(Grab(Disc(p)));
  const QImage keysPlain = Grab(Key(1, 1));

  test::Item(Form(), "PegSymbols1")->trigger();
  for (int p = 1; p <= 12; ++p)
    EXPECT_NE(Grab(Disc(p)), plain[p - 1]) << marks::PegColorName(p);
  EXPECT_NE(Grab(Key(1, 1)), keysPlain) << "the key peg's mark";

  // The symbols go off before the contrast comes on, so that a difference from the plain discs can
  // only be the ring.
  test::Item(Form(), "PegSymbols1")->trigger();
  test::Item(Form(), "HighContrast1")->trigger();
  for (int p = 1; p <= 12; ++p) {
    const bool ringed = Grab(Disc(p)) != plain[p - 1];
    // Checked both ways: a dark disc has to change, and a light one has to stay exactly as it was.
    EXPECT_EQ(ringed, marks::IsDark(PegPalette[p])) << marks::PegColorName(p);
  }
}

}  // namespace
}  // namespace kelvorn
