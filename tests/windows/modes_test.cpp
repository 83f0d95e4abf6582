// SPDX-License-Identifier: GPL-3.0-or-later
// The Mode sub-menu on the real window: the game of the day played, kept
// and copied; two players taking turns behind the Look away page; the
// computer guessing a combination the player set, scored by the program or
// by the player, with a contradiction pointed out and corrected.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/modes/daily_result.h"
#include "core/modes/play_mode.h"
#include "core/solver/code_space.h"
#include "core/stats/game_stats.h"
#include "kit/board_fixture.h"
#include "platform/board_view.h"
#include "windows/combination_form.h"
#include "windows/hint_worker.h"
#include "windows/mode_controller.h"
#include "windows/stats_form.h"

namespace kelvorn {
namespace {

class ModesTest : public test::BoardFixture {
 protected:
  void Choose(const char* name) { Item(name)->trigger(); }
  ProfileFile Ini() { return ProfileFile(dir.SettingsPath()); }
  std::vector<Color> Colors(const std::vector<int>& indexes) {
    std::vector<Color> out;
    for (int i : indexes) out.push_back(PegPalette[static_cast<std::size_t>(i)]);
    return out;
  }
  std::vector<int> Secret() {
    std::vector<int> out;
    for (int i = 1; i <= Game().PegCount; ++i) out.push_back(Game().SecretIndexes[static_cast<std::size_t>(i)]);
    return out;
  }
  kelvorn::Score Keys(int row) {
    kelvorn::Score s;
    for (Color k : KeyColors(row)) {
      s.Blacks += k == KeyBlack ? 1 : 0;
      s.Reds += k == KeyRed ? 1 : 0;
    }
    return s;
  }
};

TEST_F(ModesTest, TheGameOfTheDayIsPlayedKeptAndCopied) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  const modes::CivilDate today = ModeController::Today();
  const std::vector<int> daily = modes::DailyCombination(today, {4, 6, true});
  Choose("DailyMode1");
  EXPECT_TRUE(Item("DailyMode1")->isChecked());
  EXPECT_FALSE(Item("ClassicMode1")->isChecked());
  EXPECT_EQ(Ini().ReadString("VIEW", "MODE", ""), "DAILY");
  EXPECT_EQ(Secret(), daily) << "the day's combination, not the draw";
  EXPECT_FALSE(Item("CopyResult1")->isEnabled()) << "nothing to copy before it is played";

  // A miss, then the answer.
  std::vector<int> miss = daily;
  miss[0] = miss[0] % 6 + 1;
  FillRow(1, miss);
  Score();
  FillRow(2, daily);
  Score();
  EXPECT_EQ(ui.informations, QStringList{"You Win!!"});
  const std::optional<modes::DailyResult> kept = modes::ReadDailyResult(Ini(), {4, 6, true}, today);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->won);
  EXPECT_EQ(kept->guesses, (std::vector<std::vector<int>>{miss, daily}));
  EXPECT_EQ(ReadStats(Ini(), {4, 6, true}).won, 1u) << "an ordinary game for the statistics too";
  EXPECT_TRUE(Item("CopyResult1")->isEnabled());

  QApplication::clipboard()->clear();
  Choose("CopyPlain1");
  const QString copied = QApplication::clipboard()->text();
  if (!copied.isEmpty()) {  // the headless window system may keep no clipboard
    EXPECT_EQ(copied.toStdString(), modes::ShareText(*kept, "4 pegs, 6 colours", modes::ShareStyle::Plain));
    EXPECT_TRUE(copied.startsWith(QString::fromStdString("Kelvorn " + modes::DateText(today))));
  }

  // A new game the same day shows the day's game again, closed.
  ui.informations.clear();
  Choose("NewGame1");
  ASSERT_EQ(ui.informations.size(), 1);
  EXPECT_TRUE(ui.informations[0].contains("won, in 2 rows")) << ui.informations[0].toStdString();
  EXPECT_FALSE(Play().Match().RowToScore()) << "closed until tomorrow";
  EXPECT_EQ(RowColors(2), Colors(daily));
  EXPECT_EQ(KeyColors(2), std::vector<Color>(4, KeyBlack));
  EXPECT_EQ(ReadStats(Ini(), {4, 6, true}).played, 1u) << "not counted again";

  // Another size has its own game that day.
  Item("N5Pegs1")->trigger();
  EXPECT_EQ(Secret(), modes::DailyCombination(today, {5, 6, true}));
  EXPECT_TRUE(Play().Match().RowToScore());

  // The streak in Statistics.
  QString streak;
  ui.onModal = [&](QDialog& d) {
    if (auto* s = dynamic_cast<TStatsForm*>(&d)) streak = s->StreakLabel->text();
    return 0;
  };
  Choose("Statistics1");
  EXPECT_EQ(streak, "Game of the day: days won in a row: 1 (best 1)");

  // After a restart the mode is the day's, and its game still shows.
  Item("N4Pegs1")->trigger();
  window.StartShown(470, 485);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Play().Match().RowToScore().has_value(); }, 5000));
  EXPECT_TRUE(Item("DailyMode1")->isChecked());
  EXPECT_EQ(RowColors(2), Colors(daily));
}

TEST_F(ModesTest, TwoPlayersTakeTurnsBehindTheLookAwayPage) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  std::deque<std::vector<int>> combinations = {{1, 2, 3, 4}, {6, 6, 5, 5}};
  QStringList lookAway;
  ui.onModal = [&](QDialog& d) {
    auto* form = dynamic_cast<TCombinationForm*>(&d);
    if (!form) return 0;
    // The first page tells the guesser to look away and shows no colour.
    EXPECT_EQ(form->Pages->currentIndex(), 0);
    lookAway << form->findChild<QLabel*>("LookAwayLabel")->text();
    form->ReadyButton->click();
    EXPECT_EQ(form->Pages->currentIndex(), 1);
    form->SetCombination(combinations.front());
    combinations.pop_front();
    return static_cast<int>(QDialog::Accepted);
  };
  Choose("TwoMode1");
  EXPECT_EQ(lookAway, QStringList{"Look away, Player 2!\nPlayer 1 hides a combination."});
  EXPECT_EQ(ui.informations, QStringList{"Player 2: your turn to guess."});
  EXPECT_EQ(Secret(), (std::vector<int>{1, 2, 3, 4}));
  for (const char* name : {"Suggest1", "Reveal1", "Finish1"}) EXPECT_FALSE(Item(name)->isEnabled()) << name;

  ui.informations.clear();
  FillRow(1, {1, 1, 2, 2});
  Score();
  FillRow(2, {2, 1, 3, 4});
  Score();
  FillRow(3, {1, 2, 3, 4});
  Score();
  ASSERT_EQ(ui.informations.size(), 3) << ui.informations.join("|").toStdString();
  EXPECT_EQ(ui.informations[0], "You Win!!");
  EXPECT_EQ(ui.informations[1], "Rows so far: Player 1 0, Player 2 3.\nNow Player 2 hides and Player 1 guesses.");
  EXPECT_EQ(ui.informations[2], "Player 1: your turn to guess.");
  ASSERT_EQ(lookAway.size(), 2);
  EXPECT_EQ(lookAway[1], "Look away, Player 1!\nPlayer 2 hides a combination.");
  EXPECT_EQ(Secret(), (std::vector<int>{6, 6, 5, 5}));
  EXPECT_EQ(ReadStats(Ini(), {4, 6, true}).played, 0u) << "two players' rounds are not the statistics'";

  // Player 1 gives up: thirteen rows, and Player 2 leads.
  ui.informations.clear();
  combinations = {{3, 3, 3, 3}};
  Choose("GiveUp1");
  ASSERT_GE(ui.informations.size(), 2);
  EXPECT_EQ(ui.informations[1], "Rows so far: Player 1 13, Player 2 3.\nPlayer 2 leads.\n"
                                "Now Player 1 hides and Player 2 guesses.");
  EXPECT_EQ(Secret(), (std::vector<int>{3, 3, 3, 3}));
}

// The combination is set on the reveal row, by presses and by the colour
// keys; OK takes it once every peg stands; the program then scores every
// row and the computer finds it.
TEST_F(ModesTest, TheComputerFindsTheCombinationSetOnTheRevealRow) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  Choose("HideAuto1");
  Choose("HideMode1");
  EXPECT_TRUE(Item("HideShown1")->isChecked()) << "shown unless the player hides it";
  EXPECT_TRUE(Play().View()->StatusText().contains("Set your combination on the reveal row"))
      << Play().View()->StatusText().toStdString();
  EXPECT_TRUE(Play().View()->GetHandlers().Name(board::SecretShape(1)).contains("press to set it"));
  QTimer* timer = test::Timer(Form(), "HideTimer");
  EXPECT_FALSE(timer->isActive()) << "the computer waits for the combination";

  // The guess holes are the computer's; the reveal row takes the pick.
  Click(board::Disc(6));
  Click(board::Hole(1, 1));
  EXPECT_EQ(RowColors(1)[0], EmptyHoleColor);
  Click(board::SecretShape(1));
  Click(board::Disc(5));
  Click(board::SecretShape(2));
  Score();
  EXPECT_EQ(ui.informations, QStringList{"Set every peg of your combination on the reveal row first."});
  EXPECT_FALSE(timer->isActive());
  ui.informations.clear();
  // The colour keys place at the cursor, from the first peg: 6 5 then 4 4.
  for (Qt::Key k : {Qt::Key_6, Qt::Key_5, Qt::Key_4, Qt::Key_4}) QTest::keyClick(&Form(), k);
  EXPECT_EQ(board::FillOf(Play().Picture(), board::SecretShape(4)), Colors({4})[0]);
  Score();
  EXPECT_EQ(Secret(), (std::vector<int>{6, 5, 4, 4}));
  EXPECT_EQ(board::FillOf(Play().Picture(), board::SecretShape(1)), Colors({6})[0]) << "shown, as chosen";
  EXPECT_EQ(board::InputOf(Play().Picture(), board::SecretShape(1)), board::Input::None) << "set once";
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), ModeController::HideIntervalMs);
  timer->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.informations.isEmpty(); }, 10000));
  EXPECT_EQ(ui.informations, QStringList{"The computer found your combination."});
  // The computer's win: the strip does not say the player won.
  EXPECT_TRUE(Form().StatusShown().startsWith("Solved by the computer")) << Form().StatusShown().toStdString();
  int won = 0;
  for (int r = 1; r <= 5; ++r)
    if (Keys(r) == kelvorn::Score{4, 0}) won = r;
  ASSERT_GE(won, 2);
  EXPECT_LE(won, 5) << "the classic board within five rows";
  EXPECT_EQ(RowColors(won), Colors({6, 5, 4, 4}));
  // Every row before it was scored against the combination set.
  for (int r = 1; r < won; ++r)
    EXPECT_EQ(Keys(r), ScoreGuess(RowColors(r), Colors({6, 5, 4, 4}))) << "row " << r;
  EXPECT_EQ(ReadStats(Ini(), {4, 6, true}).played + ReadStats(Ini(), {4, 6, true}).assisted, 0u);
  EXPECT_FALSE(timer->isActive());
}

// Without duplicates a combination with a repeated colour is refused.
TEST_F(ModesTest, ARepeatedColourIsRefusedWithoutDuplicates) {
  Open(4, 6, 470, 485, {1, 2, 3, 4});
  Choose("Duplicates");
  Choose("HideMode1");
  for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_1}) QTest::keyClick(&Form(), k);
  Score();
  ASSERT_EQ(ui.informations.size(), 1);
  EXPECT_TRUE(ui.informations[0].contains("only once")) << ui.informations[0].toStdString();
  EXPECT_FALSE(test::Timer(Form(), "HideTimer")->isActive());
  QTest::keyClick(&Form(), Qt::Key_End);
  QTest::keyClick(&Form(), Qt::Key_5);
  Score();
  EXPECT_EQ(Secret(), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_TRUE(test::Timer(Form(), "HideTimer")->isActive());
}

// The player scores the rows on the board, the first one wrongly (no key
// peg at all): once the scores cannot all be right the program names the
// rows, their key holes open again, and the player corrects row 1 by
// presses; the computer then finds the combination.
TEST_F(ModesTest, ThePlayerScoresOnTheBoardAndAContradictionIsCorrected) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  const std::vector<Color> secret = Colors({1, 2, 3, 4});
  Choose("HideShown1");  // hidden from view once set
  Choose("HideMode1");
  for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) QTest::keyClick(&Form(), k);
  Score();
  EXPECT_EQ(Game().SecretColors[1], secret[0]);
  EXPECT_EQ(board::FillOf(Play().Picture(), board::SecretShape(1)), EmptyHoleColor) << "hidden from view, as asked";
  test::Timer(Form(), "HideTimer")->setInterval(1);
  using Step = ModeController::HideStep;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().Modes().Step() == Step::Scoring; }, 5000));
  EXPECT_TRUE(Play().View()->StatusText().contains("Score row 1")) << Play().View()->StatusText().toStdString();
  EXPECT_TRUE(Play().View()->GetHandlers().Name(board::KeyHole(1, 1)).contains("press to set it"));
  EXPECT_TRUE(Item("ProgramScore1")->isEnabled()) << "the combination is known";
  Score();  // row 1 with no key peg: wrong unless no colour of it is there
  ASSERT_NE(ScoreGuess(RowColors(1), secret), (kelvorn::Score{0, 0})) << "the opening shares a colour";
  // The later rows scored by the program (P), until the scores disagree.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (Form().Modes().Step() == Step::Scoring) QTest::keyClick(&Form(), Qt::Key_P);
        return Form().Modes().Step() == Step::Correcting;
      },
      20000));
  ASSERT_EQ(ui.informations.size(), 1);
  EXPECT_TRUE(ui.informations[0].contains("cannot be right") || ui.informations[0].contains("No combination"))
      << ui.informations[0].toStdString();
  EXPECT_EQ(board::InputOf(Play().Picture(), board::KeyHole(1, 1)), board::Input::Target) << "row 1 is named";
  // OK without a change: the scores still disagree.
  ui.informations.clear();
  Score();
  ASSERT_EQ(ui.informations.size(), 1);
  EXPECT_TRUE(ui.informations[0].contains("still cannot all be right")) << ui.informations[0].toStdString();
  ui.informations.clear();
  // Row 1 corrected by presses: one press a black, two a red.
  const kelvorn::Score truth = ScoreGuess(RowColors(1), secret);
  int hole = 1;
  for (int b = 0; b < truth.Blacks; ++b) Click(board::KeyHole(1, hole++));
  for (int r = 0; r < truth.Reds; ++r, ++hole) {
    Click(board::KeyHole(1, hole));
    Click(board::KeyHole(1, hole));
  }
  Score();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (Form().Modes().Step() == Step::Scoring) QTest::keyClick(&Form(), Qt::Key_P);
        return !ui.informations.isEmpty();
      },
      20000));
  EXPECT_EQ(ui.informations, QStringList{"The computer found your combination."});
  EXPECT_EQ(Keys(1), truth) << "row 1 shows the corrected keys";
}

// A row whose score is corrected to fewer key pegs shows only the new ones.
TEST_F(ModesTest, ACorrectedScoreIsPaintedAnew) {
  Open(4, 6, 470, 485, {1, 2, 3, 4});
  FillRow(1, {1, 3, 2, 5});
  Score();
  EXPECT_EQ(KeyColors(1), (std::vector<Color>{KeyBlack, KeyRed, KeyRed, NoColor}));
  Play().PaintKeys(1, 0, 1);
  EXPECT_EQ(KeyColors(1), (std::vector<Color>{KeyRed, NoColor, NoColor, NoColor}));
}

// The player may keep the combination in mind: the computer begins at
// once, every row is scored by hand (by the keys B and R), and the program
// cannot offer to.
TEST_F(ModesTest, ACombinationKeptInMindIsScoredByHand) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  const std::vector<Color> secret = Colors({2, 2, 5, 1});
  Choose("HideInMind1");
  Choose("HideMode1");
  EXPECT_TRUE(test::Timer(Form(), "HideTimer")->isActive()) << "nothing to set";
  test::Timer(Form(), "HideTimer")->setInterval(1);
  bool offered = false;
  using Step = ModeController::HideStep;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (Form().Modes().Step() == Step::Scoring) {
          offered = offered || Item("ProgramScore1")->isEnabled();
          const kelvorn::Score keys = ScoreGuess(RowColors(*Play().Match().RowToScore()), secret);
          for (int b = 0; b < keys.Blacks; ++b) QTest::keyClick(&Form(), Qt::Key_B);
          for (int r = 0; r < keys.Reds; ++r) QTest::keyClick(&Form(), Qt::Key_R);
          QTest::keyClick(&Form(), Qt::Key_Return);
        }
        return !ui.informations.isEmpty();
      },
      20000));
  EXPECT_EQ(ui.informations, QStringList{"The computer found your combination."});
  EXPECT_TRUE(Form().StatusShown().startsWith("Solved by the computer")) << Form().StatusShown().toStdString();
  EXPECT_FALSE(offered);
  EXPECT_EQ(Game().SecretColors[1], secret[0]) << "the winning row is the combination";
}

// On the largest board the computer's thought (the scores checked, the
// next row chosen) can take longer than a frame: it is worked out on the
// hint worker, and the window goes on at once. A command that drops the
// question does not stop the game: it is asked again.
TEST_F(ModesTest, OnTheLargestBoardTheComputerThinksOnTheWorker) {
  Open(8, 12, 470, 485, {1, 1, 1, 1, 1, 1, 1, 1});
  const std::vector<Color> secret = Colors({3, 12, 7, 7, 1, 9, 11, 4});
  auto* worker = Form().findChild<HintWorker*>();
  ASSERT_NE(worker, nullptr);
  using Phase = modes::HideGame::Phase;
  using Step = ModeController::HideStep;
  Choose("HideInMind1");
  Choose("HideMode1");
  ASSERT_TRUE(Form().Modes().Hide());
  EXPECT_EQ(Form().Modes().Hide()->State(), Phase::Thinking) << "not worked out while the window waits";
  EXPECT_GT(worker->InFlight(), 0);
  Choose("PegSymbols1");
  EXPECT_FALSE(worker->Busy()) << "the command dropped the question";
  test::Timer(Form(), "HideTimer")->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().Modes().Step() == Step::Scoring; }, 60000));
  ASSERT_EQ(Form().Modes().KeysRow(), 1);
  const kelvorn::Score keys = ScoreGuess(RowColors(1), secret);
  for (int b = 0; b < keys.Blacks; ++b) QTest::keyClick(&Form(), Qt::Key_B);
  for (int r = 0; r < keys.Reds; ++r) QTest::keyClick(&Form(), Qt::Key_R);
  QTest::keyClick(&Form(), Qt::Key_Return);
  EXPECT_EQ(Form().Modes().Hide()->State(), Phase::Thinking);
  EXPECT_EQ(Form().Modes().Step(), Step::Playing);
  EXPECT_EQ(RowColors(2), std::vector<Color>(8, EmptyHoleColor));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().Modes().Step() == Step::Scoring; }, 60000));
  EXPECT_EQ(Form().Modes().KeysRow(), 2);
  EXPECT_EQ(Keys(1), keys) << "row 1 scored as the player placed its key pegs";
  EXPECT_NE(RowColors(2), std::vector<Color>(8, EmptyHoleColor));
}

// Key pegs placed on the row being scored by presses and keys, as the
// player reads them; a score no row can have is refused at OK.
TEST_F(ModesTest, KeyPegsArePlacedByPressesAndKeys) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  Choose("HideInMind1");
  Choose("HideMode1");
  test::Timer(Form(), "HideTimer")->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().Modes().Step() == ModeController::HideStep::Scoring; }, 5000));
  const auto press = [&](int hole) { Click(board::KeyHole(1, hole)); };
  const auto key = [&](Qt::Key k) { QTest::keyClick(&Form(), k); };
  struct Step {
    const char* what;
    std::function<void()> act;
    kelvorn::Score keys;
  };
  const Step steps[] = {
      {"a press on an empty hole: black", [&] { press(1); }, {1, 0}},
      {"the same hole again: red", [&] { press(1); }, {0, 1}},
      {"B: a black, before the red", [&] { key(Qt::Key_B); }, {1, 1}},
      {"R", [&] { key(Qt::Key_R); }, {1, 2}},
      {"Backspace: the last red", [&] { key(Qt::Key_Backspace); }, {1, 1}},
      {"the red hole pressed: empty", [&] { press(2); }, {1, 0}},
      {"a press on the last hole: one more black", [&] { press(4); }, {2, 0}},
      {"a sweep from hole 3 over hole 2: hole 3 only",
       [&] {
         Press(Centre(board::KeyHole(1, 3)));
         MoveTo(Centre(board::KeyHole(1, 2)));
         Release(Centre(board::KeyHole(1, 2)));
       },
       {3, 0}},
      {"R", [&] { key(Qt::Key_R); }, {3, 1}},
      {"no fifth key peg", [&] { key(Qt::Key_R); }, {3, 1}},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(board::KeysOf(Play().Picture(), 1), s.keys) << s.what;
  }
  EXPECT_EQ(KeyColors(2), std::vector<Color>(4, NoColor)) << "other rows take none";
  Score();
  EXPECT_EQ(ui.informations, QStringList{"No row can be scored with 3 black and 1 red key pegs."});
  EXPECT_EQ(Form().Modes().Step(), ModeController::HideStep::Scoring) << "still to be scored";
  key(Qt::Key_P);
  EXPECT_EQ(ui.informations.last(), "The program cannot score a combination kept in mind.");
}

}  // namespace
}  // namespace kelvorn
