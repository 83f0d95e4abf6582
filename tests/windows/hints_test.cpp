// SPDX-License-Identifier: GPL-3.0-or-later
// The Hints sub-menu on the real window: a suggestion, the count of codes
// still possible, a revealed peg, giving up, the computer finishing a game,
// the network game's fairness, and the Statistics window over restarts.

#include <QAction>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "core/solver/code_space.h"
#include "core/stats/game_stats.h"
#include "kit/board_fixture.h"
#include "kit/loopback.h"
#include "platform/image_control.h"
#include "platform/board_view.h"
#include "core/solver/solver.h"
#include "windows/hint_worker.h"
#include "windows/hints_controller.h"
#include "windows/net_form.h"
#include "windows/stats_form.h"

namespace kelvorn {
namespace {

class HintsTest : public test::BoardFixture {
 protected:
  // A command as a user chooses it.
  void Choose(const char* name) { Item(name)->trigger(); }
  // The Hints sub-menu opening.
  void OpenHints() { emit test::SubMenu(Form(), "HintsMenu")->aboutToShow(); }
  QTimer* Timer3() { return test::Timer(Form(), "Timer3"); }

  // Rows from..to scored with a guess sharing no colour with {1, 2, 3, 4}.
  void MissRows(int from, int to) {
    for (int r = from; r <= to; ++r) {
      FillRow(r, {5, 5, 6, 6});
      Score();
    }
  }
  // A scored row as the board shows it: its holes and its key pegs.
  solver::ScoredRow BoardRow(int row) {
    kelvorn::Score keys;
    for (Color k : KeyColors(row)) {
      if (k == KeyBlack) ++keys.Blacks;
      if (k == KeyRed) ++keys.Reds;
    }
    return solver::RowFromColors(RowColors(row), Game().ColorCount, keys);
  }
  std::vector<Color> Revealed() {
    std::vector<Color> out;
    for (int c = 1; c <= Game().PegCount; ++c) out.push_back(Fill(Secret(c)));
    return out;
  }
  SizeStats StatsOf(const BoardSize& size) { return ReadStats(ProfileFile(dir.SettingsPath()), size); }
  // The Statistics window's lines as it opens.
  std::vector<QStringList> StatisticsLines() {
    std::vector<QStringList> lines;
    ui.onModal = [&](QDialog& d) {
      auto& stats = dynamic_cast<TStatsForm&>(d);
      for (int l = 0; l < stats.StatsTable->rowCount(); ++l) lines.push_back(stats.LineTexts(l));
      return int(QDialog::Accepted);
    };
    Choose("Statistics1");
    return lines;
  }
};

TEST_F(HintsTest, TheComputerFinishesAnEightByTwelveGameThroughTheScoringPathAndWins) {
  const std::vector<int> secret = {3, 12, 7, 7, 1, 9, 11, 4};
  Open(8, 12, 470, 485, secret);
  // The player's own first row; the computer takes over from there.
  FillRow(1, {1, 2, 3, 4, 5, 6, 7, 8});
  Score();
  ASSERT_EQ(Game().CurrentRow, 2);
  EXPECT_EQ(Timer3()->interval(), HintsController::FinishIntervalMs);
  Timer3()->setInterval(1);

  int rowUnderTheBox = 0;
  bool timerRanUnderTheBox = true;
  ui.whileInformationOpen.push_back([&] {
    rowUnderTheBox = Game().CurrentRow;
    timerRanUnderTheBox = Timer3()->isActive();
  });
  Choose("Finish1");
  EXPECT_TRUE(Form().Hints().Finishing());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.informations.isEmpty(); }, 60000));

  EXPECT_EQ(ui.informations, QStringList{"You Win!!"});
  EXPECT_FALSE(timerRanUnderTheBox) << "no row is played under the win box";
  const int won = rowUnderTheBox;
  ASSERT_GE(won, 2);
  ASSERT_LE(won, 12) << "solved within the twelve rows";
  EXPECT_EQ(Game().CurrentRow, won + 1);
  EXPECT_TRUE(Game().GameOver);
  std::vector<Color> secretColors;
  for (int p : secret) secretColors.push_back(PegPalette[static_cast<std::size_t>(p)]);
  EXPECT_EQ(RowColors(won), secretColors);
  EXPECT_EQ(KeyColors(won), std::vector<Color>(8, KeyBlack));
  EXPECT_EQ(Revealed(), secretColors);
  // Every row on the way was scored as a player's row is, and fitted the
  // rows before it.
  std::vector<solver::ScoredRow> before = {BoardRow(1)};
  for (int r = 2; r < won; ++r) {
    EXPECT_TRUE(solver::Fits({8, 12, true}, before, solver::CodeFromColors(RowColors(r), 12))) << "row " << r;
    EXPECT_FALSE((InputOf(Hole(r, 1)) == board::Input::Target)) << "row " << r << " is a colour source";
    before.push_back(BoardRow(r));
  }
  EXPECT_FALSE(Form().Hints().Finishing());
  EXPECT_FALSE(Timer3()->isActive());

  const SizeStats stats = StatsOf({8, 12, true});
  EXPECT_EQ(stats.assisted, 1u) << "counted apart";
  EXPECT_EQ(stats.played, 0u);
}

TEST_F(HintsTest, APressAKeyOrACommandOfThePlayerStopsTheComputer) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  const std::vector<std::pair<const char*, std::function<void()>>> stoppers = {
      {"a press on a palette disc", [&] { Press(Centre(Disc(2))); }},
      {"a press on a hole", [&] { Click(Hole(3, 1)); }},
      {"a key", [&] { QTest::keyClick(&Form(), Qt::Key_Space); }},
      {"a command", [&] { Choose("Suggest1"); }},
      {"ExecButton", [&] { Click(ExecButton()); }},
  };
  for (const auto& [what, stop] : stoppers) {
    Choose("Finish1");
    ASSERT_TRUE(Timer3()->isActive()) << what;
    stop();
    EXPECT_FALSE(Form().Hints().Finishing()) << what;
    EXPECT_FALSE(Timer3()->isActive()) << what;
    Release(Centre(Disc(2)));
  }
  EXPECT_TRUE(ui.informations.isEmpty());
}

// On the largest board a suggestion and the count are worked out on the
// hint worker: the window goes on at once, and the answer comes when it is
// ready; an answer to a game or row that has moved on is dropped.
TEST_F(HintsTest, OnALargeBoardHintsComeFromTheWorker) {
  Open(8, 12, 470, 485, {3, 12, 7, 7, 1, 9, 11, 4});
  FillRow(1, {1, 2, 3, 4, 5, 6, 7, 8});
  Score();
  auto* worker = Form().findChild<HintWorker*>();
  ASSERT_NE(worker, nullptr);
  const auto settled = [&] { return QTest::qWaitFor([&] { return worker->InFlight() == 0; }, 60000); };

  OpenHints();
  EXPECT_EQ(Item("CodesLeft1")->text(), QStringLiteral("Codes still possible: \u2026"));
  ASSERT_TRUE(settled());
  const std::vector<solver::ScoredRow> scored = {BoardRow(1)};
  EXPECT_EQ(Item("CodesLeft1")->text(),
            QStringLiteral("Codes still possible: %1")
                .arg(QLocale().toString(qulonglong{solver::CountConsistent({8, 12, true}, scored)})));

  Choose("Suggest1");
  EXPECT_EQ(RowColors(2), std::vector<Color>(8, EmptyHoleColor)) << "not while the window waits";
  ASSERT_TRUE(settled());
  EXPECT_TRUE(solver::Fits({8, 12, true}, scored, solver::CodeFromColors(RowColors(2), 12)));

  // Asked, then the row scored before the answer: the next row stays empty.
  Choose("Suggest1");
  Score();
  ASSERT_EQ(Game().CurrentRow, 3);
  ASSERT_TRUE(settled());
  EXPECT_EQ(RowColors(3), std::vector<Color>(8, EmptyHoleColor));
  // Asked, then a new game: its first row stays empty too.
  Choose("Suggest1");
  Choose("NewGame1");
  ASSERT_TRUE(settled());
  EXPECT_EQ(RowColors(1), std::vector<Color>(8, EmptyHoleColor));
}

// On a small board too a suggestion can take longer than a frame (the
// computer's row on 4 pegs and 8 colours, tens of milliseconds): it comes
// from the worker, while the count, which is quick there, is shown at once.
TEST_F(HintsTest, OnASmallBoardTheSuggestionComesFromTheWorkerToo) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {1, 2, 3, 4});
  Score();
  auto* worker = Form().findChild<HintWorker*>();
  ASSERT_NE(worker, nullptr);
  Choose("Suggest1");
  EXPECT_EQ(RowColors(2), std::vector<Color>(4, EmptyHoleColor)) << "not while the window waits";
  ASSERT_TRUE(QTest::qWaitFor([&] { return worker->InFlight() == 0; }, 60000));
  const std::vector<solver::ScoredRow> scored = {BoardRow(1)};
  EXPECT_TRUE(solver::Fits({4, 8, true}, scored, solver::CodeFromColors(RowColors(2), 8)));
  OpenHints();
  EXPECT_EQ(worker->InFlight(), 0);
  EXPECT_EQ(Item("CodesLeft1")->text(),
            QStringLiteral("Codes still possible: %1")
                .arg(QLocale().toString(qulonglong{solver::CountConsistent({4, 8, true}, scored)})));
}

TEST_F(HintsTest, SuggestFillsTheCurrentRowWithACodeThatFitsEveryScoredRow) {
  Open(6, 10, 470, 485, {2, 9, 4, 4, 10, 1});
  FillRow(1, {1, 2, 3, 4, 5, 6});
  Score();
  FillRow(2, {4, 4, 7, 8, 9, 10});
  Score();
  // A hole the player had filled is replaced as well.
  FillRow(3, {1});
  Choose("Suggest1");
  auto* worker = Form().findChild<HintWorker*>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return worker->InFlight() == 0; }, 60000));
  const std::vector<Color> row3 = RowColors(3);
  EXPECT_EQ(std::count(row3.begin(), row3.end(), EmptyHoleColor), 0);
  const std::vector<solver::ScoredRow> scored = {BoardRow(1), BoardRow(2)};
  EXPECT_TRUE(solver::Fits({6, 10, true}, scored, solver::CodeFromColors(row3, 10)));
  // Not scored: that is still the player's click.
  EXPECT_EQ(Game().CurrentRow, 3);
  EXPECT_EQ(KeyColors(3), std::vector<Color>(6, NoColor));
  Score();
  EXPECT_EQ(Game().CurrentRow, 4);
}

TEST_F(HintsTest, CodesStillPossibleShowsTheCountOfTheScoredRowsAsTheMenuOpens) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  QAction* codes = Item("CodesLeft1");
  OpenHints();
  EXPECT_EQ(codes->text(), "Codes still possible: " + QLocale().toString(1296));
  EXPECT_FALSE(codes->isEnabled()) << "information, not a command";

  FillRow(1, {1, 1, 2, 2});
  Score();
  // Counted the long way: every combination scoring 1 black, 1 red
  // against aqua, aqua, red, red.
  const std::vector<Color> guess = {PegPalette[1], PegPalette[1], PegPalette[2], PegPalette[2]};
  int fitting = 0;
  for (int code = 0; code < 1296; ++code) {
    std::vector<Color> candidate;
    for (int i = 0, n = code; i < 4; ++i, n /= 6) candidate.push_back(PegPalette[static_cast<std::size_t>(1 + n % 6)]);
    if (ScoreGuess(guess, candidate) == kelvorn::Score{1, 1}) ++fitting;
  }
  ASSERT_EQ(ScoreGuess(guess, std::vector<Color>{PegPalette[1], PegPalette[2], PegPalette[3], PegPalette[4]}),
            (kelvorn::Score{1, 1}));
  EXPECT_EQ(codes->text(), "Codes still possible: " + QLocale().toString(1296)) << "counted when the menu opens";
  OpenHints();
  EXPECT_EQ(codes->text(), QStringLiteral("Codes still possible: %1").arg(QLocale().toString(fitting)));
}

TEST_F(HintsTest, RevealShowsOnePegNotYetFoundAndTheGameGoesOn) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  // Positions 1 and 2 are right in this row: they are found already.
  FillRow(1, {1, 2, 5, 5});
  Score();
  Choose("Reveal1");
  std::vector<Color> shown = Revealed();
  const int first = shown[2] != EmptyHoleColor ? 3 : 4;
  for (int c = 1; c <= 4; ++c)
    EXPECT_EQ(shown[static_cast<std::size_t>(c - 1)], c == first ? PegPalette[static_cast<std::size_t>(c)] : EmptyHoleColor)
        << "position " << c;
  EXPECT_EQ(Game().CurrentRow, 2);
  EXPECT_TRUE(ui.informations.isEmpty());

  Choose("Reveal1");
  shown = Revealed();
  EXPECT_EQ(shown, (std::vector<Color>{EmptyHoleColor, EmptyHoleColor, PegPalette[3], PegPalette[4]}));
  OpenHints();
  EXPECT_FALSE(Item("Reveal1")->isEnabled()) << "the pegs left were found in row 1";
  EXPECT_TRUE(Item("Suggest1")->isEnabled());

  MissRows(2, 2);
  FillRow(3, {1, 2, 3, 4});
  Score();
  EXPECT_EQ(ui.informations, QStringList{"You Win!!"});
  const SizeStats stats = StatsOf({4, 6, true});
  EXPECT_EQ(stats.assisted, 1u);
  EXPECT_EQ(stats.won, 0u) << "a revealed peg makes the win an assisted one";
}

TEST_F(HintsTest, GiveUpShowsLoseTextRevealsAndClosesTheGame) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  MissRows(1, 2);
  const int execTop = ExecButton()->y();
  bool revealedUnderTheBox = false;
  ui.whileInformationOpen.push_back([&] {
    revealedUnderTheBox = Revealed() == std::vector<Color>{PegPalette[1], PegPalette[2], PegPalette[3], PegPalette[4]};
  });
  Choose("GiveUp1");
  EXPECT_EQ(ui.informations, QStringList{"You Lose!!"});
  EXPECT_TRUE(revealedUnderTheBox);
  EXPECT_FALSE(Play().Match().RowToScore().has_value());
  FillRow(3, {1, 2, 3, 4});
  Score();
  EXPECT_EQ(KeyColors(3), std::vector<Color>(4, NoColor)) << "a closed game scores nothing";
  Form().FormResize(nullptr);
  EXPECT_EQ(ExecButton()->y(), execTop) << "the button stays where the game ended";
  OpenHints();
  for (const char* name : {"Suggest1", "Reveal1", "Finish1", "GiveUp1"})
    EXPECT_FALSE(Item(name)->isEnabled()) << name;
  EXPECT_TRUE(Item("Statistics1")->isEnabled());
  const SizeStats stats = StatsOf({4, 6, true});
  EXPECT_EQ(stats.played, 1u);
  EXPECT_EQ(stats.won, 0u);
}

TEST_F(HintsTest, InANetworkGameEveryHintIsDisabledAndStatisticsStaysAvailable) {
  window.port = test::FreePort();
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  OpenHints();
  ASSERT_TRUE(Item("Suggest1")->isEnabled());
  window.SetUpNetwork(TNetForm::ServerIndex, "Host");
  for (const char* name : {"Suggest1", "CodesLeft1", "Reveal1", "Finish1", "GiveUp1"})
    EXPECT_FALSE(Item(name)->isEnabled()) << name << ", once the network game is set up";
  OpenHints();
  for (const char* name : {"Suggest1", "CodesLeft1", "Reveal1", "Finish1", "GiveUp1"})
    EXPECT_FALSE(Item(name)->isEnabled()) << name;
  EXPECT_EQ(Item("CodesLeft1")->text(), "Codes still possible") << "no count for one racer";
  EXPECT_TRUE(Item("Statistics1")->isEnabled());
  EXPECT_TRUE(test::SubMenu(Form(), "HintsMenu")->menuAction()->isEnabled());

  // Even when run from code, the hints give nothing.
  for (const char* name : {"Suggest1", "Reveal1", "Finish1", "GiveUp1"}) Form().findChild<QAction*>(name)->activate(QAction::Trigger);
  EXPECT_EQ(RowColors(1), std::vector<Color>(4, EmptyHoleColor));
  EXPECT_EQ(Revealed(), std::vector<Color>(4, EmptyHoleColor));
  EXPECT_FALSE(Form().Hints().Finishing());
  EXPECT_TRUE(ui.informations.isEmpty());
  EXPECT_EQ(StatisticsLines().size(), 0u);
}

TEST_F(HintsTest, StatisticsSurviveARestartAndKeepTheRestOfTheSettingsFile) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  const std::string before = dir.Read("Kelvorn.ini");
  MissRows(1, 1);
  FillRow(2, {1, 2, 3, 4});
  Score();
  ASSERT_EQ(ui.informations, QStringList{"You Win!!"});
  const std::string after = dir.Read("Kelvorn.ini");
  EXPECT_EQ(after.substr(0, before.size()), before) << "every line before it as it was";
  EXPECT_NE(after.find("[STATS]"), std::string::npos);

  window.Leave();
  window.Start();
  const std::vector<QStringList> lines = StatisticsLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].mid(0, 9), (QStringList{"4", "6", "with", "1", "1", "100%", "2.00", "2", "0"}));
  // The win's time, however long the test took to get there, and its run.
  EXPECT_TRUE(QRegularExpression("^\\d+:\\d\\d$").match(lines[0][9]).hasMatch()) << lines[0][9].toStdString();
  EXPECT_EQ(lines[0].mid(10), (QStringList{"1", "1"}));

  // Reset empties them, and they stay empty after the next start.
  // Reset asks first; No keeps every figure.
  ui.questionAnswers = {false};
  ui.onModal = [](QDialog& d) {
    auto& stats = dynamic_cast<TStatsForm&>(d);
    stats.ResetButton->click();
    EXPECT_EQ(stats.StatsTable->rowCount(), 1);
    return int(QDialog::Accepted);
  };
  Choose("Statistics1");
  EXPECT_EQ(ui.questions, QStringList{TStatsForm::ResetQuestion()});
  EXPECT_EQ(StatisticsLines().size(), 1u);
  ui.questionAnswers = {true};
  ui.onModal = [](QDialog& d) {
    auto& stats = dynamic_cast<TStatsForm&>(d);
    stats.ResetButton->click();
    EXPECT_EQ(stats.StatsTable->rowCount(), 0);
    EXPECT_TRUE(stats.EmptyLabel->isVisibleTo(&stats));
    return int(QDialog::Accepted);
  };
  Choose("Statistics1");
  window.Leave();
  window.Start();
  EXPECT_TRUE(StatisticsLines().empty());
  const std::string last = dir.Read("Kelvorn.ini");
  EXPECT_NE(last.find("PEGS=4"), std::string::npos);
  EXPECT_NE(last.find("COLORS=6"), std::string::npos);
}

TEST_F(HintsTest, ADamagedStatsSectionShowsNoGamesAndTheNextGameIsRecorded) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  dir.Write("Kelvorn.ini", dir.Read("Kelvorn.ini") + "[STATS]\r\nP4C6D1=7,9,x\r\nP8C12D1=,,,,,,\r\n");
  EXPECT_TRUE(StatisticsLines().empty());
  MissRows(1, 2);
  Choose("GiveUp1");
  EXPECT_EQ(StatisticsLines(),
            (std::vector<QStringList>{{"4", "6", "with", "1", "0", "0%", "-", "-", "0", "-", "0", "0"}}));
}

TEST_F(HintsTest, AGameLeftForANewOneIsNotCounted) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  MissRows(1, 3);
  Choose("NewGame1");
  EXPECT_TRUE(StatisticsLines().empty());
}

}  // namespace
}  // namespace kelvorn
