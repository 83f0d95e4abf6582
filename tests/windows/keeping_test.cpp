// SPDX-License-Identifier: GPL-3.0-or-later
// A single player's game kept across a restart, the status it shows, the
// end of a game, taking back pegs, and the questions before what cannot be
// taken back, on the real main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "core/peg_marks.h"
#include "core/resume/saved_game.h"
#include "kit/board_fixture.h"
#include "kit/loopback.h"
#include "platform/image_control.h"
#include "windows/effects_controller.h"
#include "windows/english_help_form.h"
#include "windows/form1.h"
#include "windows/help_form.h"
#include "windows/game_keeper.h"
#include "windows/stats_form.h"
#include "windows/status_text.h"

namespace kelvorn {
namespace {

using test::BoardFixture;

// Plays single-player games on the real main window and checks what survives, what is shown and
// what is asked first. A test opens a game with a chosen combination, fills and scores rows
// through clicks, keys and menu items, then reads back the painted holes, the status line, the
// recorded boxes and the files in its own directory. Leaving and starting the window again stands
// for a restart. Draws and answers are queued before the action that uses them. The last test
// needs no window and feeds plain values to the status text.
class Keeping : public BoardFixture {
 protected:
  // Reads the combination from the painted holes, not from the game's data, so a hidden peg can be
  // told from a revealed one. A hole still in the empty colour gives 0, any other gives its
  // palette index, so 3 1 8 2 fully shown reads {3, 1, 8, 2}.
  std::vector<int> Shown() {
    std::vector<int> out;
    for (int c = 1; c <= Game().PegCount; ++c) {
      const Color f = Fill(Secret(c));
      out.push_back(f == EmptyHoleColor ? 0 : marks::PegIndexOf(f));
    }
    return out;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&Form(), key, mods); }
  // Form() has to be asked for again afterwards: references taken from the window before the
  // restart belong to the one that was left.
  void Restart() {
    window.Leave();
    window.StartShown(470, 485);
  }
  std::filesystem::path SavePath() { return dir.Path() / "Kelvorn.sav"; }
};

TEST_F(Keeping, AGameClosedInTheMiddleGoesOnAfterTheRestart) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {1, 2, 3, 4});
  Score();
  FillRow(2, {3, 8, 1, 5});
  Score();
  Item("Reveal1")->trigger();
  FillRow(3, {3, 1, 0, 0});  // the row being played, half filled
  // Which peg the hint uncovers is not assumed. The picture is taken here and compared after the
  // restart.
  const std::vector<int> shown = Shown();
  ASSERT_TRUE(dir.Exists("Kelvorn.sav")) << "kept at every scored row";

  // The next start draws nothing: whatever would be drawn is not the game.
  DrawNext({5, 5, 5, 5});
  // The two pegs of row 3 went in after the last score, so their return below shows that the file
  // holds more than the scored rows.
  Restart();
  EXPECT_EQ(Game().PegCount, 4);
  EXPECT_EQ(Game().ColorCount, 8);
  EXPECT_EQ(Game().CurrentRow, 3);
  EXPECT_EQ(Fills(1), (std::vector<int>{1, 2, 3, 4}));
  // B is a peg in its place, R a right colour elsewhere. Against 3 1 8 2, the row 1 2 3 4 has 1, 2
  // and 3 all out of place and no 4, hence RRR-. Row 3 8 1 5 has 3 in place, 8 and 1 out of place
  // and no 5, hence BRR-.
  EXPECT_EQ(Keyed(1), "RRR-");
  EXPECT_EQ(Fills(2), (std::vector<int>{3, 8, 1, 5}));
  EXPECT_EQ(Keyed(2), "BRR-");
  EXPECT_EQ(Fills(3), (std::vector<int>{3, 1, 0, 0}));
  EXPECT_EQ(Shown(), shown) << "the revealed peg stays revealed";
  EXPECT_TRUE(Form().StatusShown().startsWith(StatusText::tr("Your last game goes on")))
      << Form().StatusShown().toStdString();
  EXPECT_TRUE(Play().Match().Assisted()) << "the hint is remembered";
  // The scored rows are colour sources again, not drop targets.
  Click(Hole(2, 2));
  EXPECT_EQ(PickedColor(), PegPalette[8]);

  // And it is the same combination: it wins where it would have.
  FillRow(3, {3, 1, 8, 2});
  Score();
  EXPECT_EQ(ui.informations, QStringList{"You Win!!"});
  EXPECT_EQ(Keyed(3), "BBBB");
  EXPECT_FALSE(dir.Exists("Kelvorn.sav")) << "a finished game is nothing to continue";
}

TEST_F(Keeping, AFileThatDoesNotReadBackStartsANewGameAndLeavesTheSettingsAlone) {
  // Three ways to fail. The first text stops after two of the four pegs and has no END. The second
  // carries 7 in its header where the others have 1. The third is complete, but claims KEYS 4 0
  // for 1 2 3 4 against 3 1 8 2, a row with no peg in place and three out of place.
  const struct {
    const char* what;
    std::string text;
    QString says;
  } cases[] = {
      {"damaged", "KELVORN GAME 1\nSIZE 4 8 1\nSECRET 3 1", StatusText::tr("The kept game could not be read: a new game")},
      {"later", "KELVORN GAME 7\nSIZE 4 8 1\n", StatusText::tr("The kept game comes from a later version: a new game")},
      {"mismatched",
       "KELVORN GAME 1\nSIZE 4 8 1\nSECRET 3 1 8 2\nROW 1 2 3 4 KEYS 4 0\nCURRENT 0 0 0 0\nHINTS 0 REVEALED\n"
       "TIME 0\nEND\n",
       StatusText::tr("The kept game does not fit the rules: a new game")},
  };
  for (const auto& c : cases) {
    // The old window must be gone before the files are written: closing keeps the game in
    // progress, which would overwrite the text under test.
    window.Leave();
    dir.MakeDir("Skins");
    // Five pegs here against four in the kept texts, so the size of the board tells which of the
    // two files was followed.
    const std::string settings = "[MAIN]\r\nPEGS=5\r\nCOLORS=6\r\nWIDTH=470\r\nHEIGHT=485\r\n";
    dir.Write("Kelvorn.ini", settings);
    dir.Write("Kelvorn.sav", c.text);
    window.fixedDraws = true;
    // Queued before the start, because the new game draws its combination while the window comes
    // up. All 2s also means that the single peg of colour 1 scored below cannot win, and a win
    // would remove the file that is read back.
    DrawNext({2, 2, 2, 2, 2});
    window.StartShown(470, 485);
    EXPECT_EQ(Game().PegCount, 5) << c.what << ": the settings' size";
    EXPECT_EQ(Game().CurrentRow, 1) << c.what;
    EXPECT_EQ(Fills(1), std::vector<int>(5, 0)) << c.what;
    EXPECT_TRUE(ui.informations.isEmpty()) << c.what << ": no box";
    EXPECT_TRUE(Form().StatusShown().startsWith(c.says)) << c.what << ": " << Form().StatusShown().toStdString();
    EXPECT_EQ(dir.Read("Kelvorn.ini"), settings) << c.what << ": nothing written at start-up";
    // The new game replaces the bad file at its first scored row.
    FillRow(1, {1, 0, 0, 0, 0});
    Score();
    EXPECT_EQ(resume::Read(SavePath()).Status, resume::ReadStatus::Ok) << c.what;
    // The expected text is built with the time the keeper reports now and a default note, so no
    // fixed time has to be written here.
    EXPECT_EQ(Form().StatusShown(), StatusText::Of({GameStatus::Stand::Playing, 0, Form().Keeper().ElapsedMs(), {}}, Form().StatusText()))
        << c.what << ": the note goes with the first row";
  }
}

TEST_F(Keeping, ANetworkGameIsNeverKept) {
  // A port of its own: the program's is another test's, and any host
  // listening there would take this guest in.
  window.port = test::FreePort();
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {1, 2, 3, 4});
  Score();
  // The file must exist first, or its absence after joining would prove nothing.
  ASSERT_TRUE(dir.Exists("Kelvorn.sav"));
  window.SetUpNetwork(1, "Ann", "127.0.0.2");
  EXPECT_FALSE(dir.Exists("Kelvorn.sav"));
  // Leaving is checked as well, since that is when a single player's unfinished game is written.
  window.Leave();
  EXPECT_FALSE(dir.Exists("Kelvorn.sav"));
}

TEST_F(Keeping, CtrlZTakesBackPegsOfTheCurrentRowOnly) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {1, 2, 3, 4});
  Score();
  FillRow(2, {5, 6, 0, 0});
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Fills(2), (std::vector<int>{5, 0, 0, 0}));
  // A hole emptied with a middle click comes back too.
  Click(Hole(2, 1), Qt::MiddleButton);
  EXPECT_EQ(Fills(2), (std::vector<int>{0, 0, 0, 0}));
  Item("Undo1")->trigger();
  EXPECT_EQ(Fills(2), (std::vector<int>{5, 0, 0, 0}));
  // One step is left to take back, the 5 in the first hole. The other four presses find nothing
  // and must leave both rows as they are.
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Fills(2), (std::vector<int>{0, 0, 0, 0})) << "back to the row's start";
  EXPECT_EQ(Fills(1), (std::vector<int>{1, 2, 3, 4})) << "never into a scored row";
  EXPECT_EQ(Keyed(1), "RRR-");
  // A suggestion is one step.
  Item("Suggest1")->trigger();
  // The suggestion may arrive some time after the command, so the row is polled for up to ten
  // seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Fills(2) != std::vector<int>{0, 0, 0, 0}; }, 10000));
  // Read as soon as the row is no longer empty, which relies on the pegs of a suggestion arriving
  // together.
  const std::vector<int> suggested = Fills(2);
  Click(Hole(2, 1), Qt::MiddleButton);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Fills(2), suggested);
  // The first Ctrl+Z put back the peg just removed; this one has to clear the whole suggestion at
  // once.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Fills(2), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Keeping, GiveUpAsksWhenTheOptionIsOnAndNoKeepsEverything) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {1, 2, 3, 4});
  Score();
  // Triggering the item flips the option: on here, off again when the same line is repeated
  // further down.
  Item("AskLeave1")->trigger();
  // The answer has to be waiting before the command runs, because the question is asked and
  // answered inside the trigger.
  ui.questionAnswers = {false};
  Item("GiveUp1")->trigger();
  EXPECT_EQ(ui.questions, QStringList{TForm1::GiveUpQuestion()});
  EXPECT_EQ(Game().CurrentRow, 2);
  EXPECT_FALSE(Game().GameOver);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0, 0})) << "the combination stays hidden";
  EXPECT_TRUE(ui.informations.isEmpty());
  EXPECT_TRUE(dir.Read("Kelvorn.ini").find("[STATS]") == std::string::npos) << "no loss recorded";
  ui.questionAnswers = {true};
  Item("GiveUp1")->trigger();
  EXPECT_EQ(Shown(), (std::vector<int>{3, 1, 8, 2}));
  EXPECT_TRUE(Form().StatusShown().startsWith(StatusText::tr("Lost — the combination is shown")));

  // Without the option it does not ask.
  Item("AskLeave1")->trigger();
  Form().NewGame1Click(nullptr);
  // The list still holds the questions asked earlier in this test and would hide whether a new one
  // came.
  ui.questions.clear();
  FillRow(1, {1, 0, 0, 0});
  Item("GiveUp1")->trigger();
  EXPECT_TRUE(ui.questions.isEmpty());
  EXPECT_TRUE(Game().GameOver);
}

TEST_F(Keeping, TheEndOfAGameSaysHowItWentAndTheButtonRests) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  ASSERT_TRUE(ExecButton()->isEnabled());
  EXPECT_EQ(ExecButton()->toolTip(), QString("Score this row"));
  FillRow(1, {1, 2, 3, 4});
  Score();
  FillRow(2, {3, 1, 8, 2});
  Score();
  EXPECT_EQ(ui.informations, QStringList{"You Win!!"}) << "the box first, as ever";
  const QString won = Form().StatusShown();
  // The time is matched by shape, as it depends on the speed of the run. The pattern is anchored
  // at both ends, so nothing else may stand in the line.
  EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^Won in 2 rows, \\d+:\\d\\d — New game \\(Ctrl\\+N\\)$"))
                  .match(won)
                  .hasMatch())
      << won.toStdString();
  EXPECT_FALSE(ExecButton()->isEnabled()) << "nothing to score";
  EXPECT_TRUE(ExecButton()->toolTip().isEmpty());
  // The time stands still once the game is over.
  const auto ended = Form().Keeper().ElapsedMs();
  // Long enough for a running clock to move, so that equal readings mean it has stopped.
  QTest::qWait(20);
  EXPECT_EQ(Form().Keeper().ElapsedMs(), ended);
  // New game (Ctrl+N) brings the button back.
  DrawNext({1, 1, 1, 1});
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(ExecButton()->isEnabled());
  EXPECT_EQ(ExecButton()->toolTip(), QString("Score this row"));
  EXPECT_TRUE(QRegularExpression("^\\d+:\\d\\d \u00b7 Row 1 of 12 ").match(Form().StatusShown()).hasMatch())
      << Form().StatusShown().toStdString();
}

TEST_F(Keeping, TheTimeStandsStillWhileABoxIsOpen) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  Item("AskScore1")->trigger();
  std::int64_t before = 0, after = 0;
  // Runs while the question is still open, so both readings fall inside the time the player spends
  // on the box.
  ui.whileQuestionOpen.push_back([&] {
    before = Form().Keeper().ElapsedMs();
    QTest::qWait(30);
    after = Form().Keeper().ElapsedMs();
  });
  ui.questionAnswers = {false};
  FillRow(1, {1, 0, 0, 0});
  Score();
  // Without this check the test could pass with no question asked: both times would still be 0 and
  // equal.
  ASSERT_EQ(ui.questions.size(), 1);
  EXPECT_EQ(after, before);
}

TEST_F(Keeping, TheTimeStandsStillWhileTheWindowIsMinimised) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  Form().setWindowState(Qt::WindowMinimized);
  // The window system may apply the state later, so the first reading waits until the window
  // reports itself minimised.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().isMinimized(); }));
  const auto at = Form().Keeper().ElapsedMs();
  QTest::qWait(30);
  EXPECT_EQ(Form().Keeper().ElapsedMs(), at);
  Form().setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().Keeper().ElapsedMs() > at; }));
}

TEST_F(Keeping, AGameTheComputerFinishesSaysSo) {
  OpenWithSecret(4, 6, {3, 1, 6, 2});
  FillRow(1, {1, 2, 3, 4});
  Score();
  Item("Finish1")->trigger();
  // The computer plays its rows over time, so the event loop has to run until the game is over.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Game().GameOver; }, 20000));
  EXPECT_TRUE(Form().StatusShown().startsWith("Solved by the computer")) << Form().StatusShown().toStdString();
  EXPECT_FALSE(dir.Exists("Kelvorn.sav"));
}

TEST_F(Keeping, ResetAsksAndNoKeepsTheFigures) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  // A win comes first so that there are figures to lose; the file is compared with its text from
  // after that win.
  FillRow(1, {3, 1, 8, 2});
  Score();
  const std::string withStats = dir.Read("Kelvorn.ini");
  ui.questionAnswers = {false};
  // Takes the place of the user in the dialog. The cast to a reference throws if the command opens
  // some other dialog, so a wrong window cannot pass unnoticed.
  ui.onModal = [](QDialog& d) {
    dynamic_cast<TStatsForm&>(d).ResetButton->click();
    return int(QDialog::Accepted);
  };
  Item("Statistics1")->trigger();
  EXPECT_EQ(ui.questions, QStringList{TStatsForm::ResetQuestion()});
  EXPECT_EQ(dir.Read("Kelvorn.ini"), withStats);
}

TEST_F(Keeping, TheCodesCountIsGroupedAsTheUsersLocaleWritesNumbers) {
  // The default locale is shared by the whole process and is put back at the end. The check in
  // between is an EXPECT, which does not return early and skip that step.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // A board small enough to be counted at once, not on the worker.
  OpenWithSecret(4, 6, {3, 1, 5, 2});
  // The signal is sent by hand so that the menu brings its texts up to date without being opened.
  emit test::SubMenu(Form(), "HintsMenu")->aboutToShow();
  // Four holes of six colours make 6 x 6 x 6 x 6 = 1296 codes with no row scored yet, and German
  // groups thousands with a dot.
  EXPECT_EQ(Item("CodesLeft1")->text(), "Codes still possible: 1.296");
  QLocale::setDefault(before);
}

TEST_F(Keeping, QuitClosesTheWindowAndKeepsTheGame) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  FillRow(1, {1, 2, 0, 0});
  // No row has been scored, so the file read below can't come from scoring.
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Form().isVisible());
  const resume::ReadResult kept = resume::Read(SavePath());
  ASSERT_EQ(kept.Status, resume::ReadStatus::Ok);
  EXPECT_EQ(kept.Game->Current, (std::vector<int>{1, 2, 0, 0}));
}

TEST_F(Keeping, EscapeClosesOurOwnWindows) {
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  Item("Help")->trigger();
  Item("EnglishHelp1")->trigger();
  // value(0) gives null for an empty list, so a window that did not open fails the assertion below
  // instead of crashing the test.
  QWidget* italian = Form().findChildren<TForm3*>().value(0);
  QWidget* english = Form().findChildren<TEnglishHelpForm*>().value(0);
  ASSERT_TRUE(italian && english);
  ASSERT_TRUE(italian->isVisible() && english->isVisible());
  QTest::keyClick(italian, Qt::Key_Escape);
  EXPECT_FALSE(italian->isVisible());
  // From the text inside it, where the keys go.
  QTest::keyClick(english->findChild<QTextBrowser*>(), Qt::Key_Escape);
  EXPECT_FALSE(english->isVisible());
  // The dialogs take Escape as their Cancel or Close.
  for (const char* command : {"About1", "Statistics1"}) {
    int result = -1;
    // The dialog is shown here because the key must reach a visible window. If it stays open the
    // result is -1, which differs from Rejected, so an ignored Escape fails the check.
    ui.onModal = [&](QDialog& d) {
      d.show();
      QTest::keyClick(&d, Qt::Key_Escape);
      result = d.isVisible() ? -1 : d.result();
      return result;
    };
    Item(command)->trigger();
    EXPECT_EQ(result, QDialog::Rejected) << command;
  }
}

TEST_F(Keeping, TheGamesOwnSoundsFollowThePlayAndTheirOption) {
  using Sound = EffectsController::Sound;
  OpenWithSecret(4, 8, {3, 1, 8, 2});
  EffectsController& fx = Form().Effects();
  ASSERT_TRUE(Item("SoundEffects1")->isChecked());
  FillRow(1, {1, 2, 0, 0});
  EXPECT_EQ(fx.Played(Sound::Peg), 2) << "one for each peg put in";
  Click(Hole(1, 1), Qt::MiddleButton);
  EXPECT_EQ(fx.Played(Sound::Peg), 2) << "an emptied hole is no peg";
  Score();
  EXPECT_EQ(fx.Played(Sound::Score), 1);
  FillRow(2, {3, 1, 8, 2});
  Score();
  EXPECT_EQ(fx.Played(Sound::Win), 1);
  EXPECT_EQ(fx.Played(Sound::Loss), 0);
  Form().NewGame1Click(nullptr);
  Item("GiveUp1")->trigger();
  EXPECT_EQ(fx.Played(Sound::Loss), 1);

  // Off: silent, and so after a restart.
  Item("SoundEffects1")->trigger();
  EXPECT_FALSE(Item("SoundEffects1")->isChecked());
  EXPECT_NE(dir.Read("Kelvorn.ini").find("[VIEW]\r\nEFFECTS=0\r\n"), std::string::npos);
  Form().NewGame1Click(nullptr);
  FillRow(1, {1, 2, 3, 4});
  Score();
  // Two pegs in the first row and four in the winning one make 6, and the four put in after
  // switching off add nothing. The winning row counts as a score too, so two scored rows give 2
  // below.
  EXPECT_EQ(fx.Played(Sound::Peg), 6) << "nothing more while off";
  EXPECT_EQ(fx.Played(Sound::Score), 2);
  Restart();
  EXPECT_FALSE(Item("SoundEffects1")->isChecked());
  EXPECT_FALSE(Form().Effects().On());
  // A continued game's rows come back without a sound.
  Item("SoundEffects1")->trigger();
  ui.informations.clear();
  Restart();
  EXPECT_EQ(Game().CurrentRow, 2);
  // The count starts from 0 with the new window, so a sound made while row 1 is put back would
  // show here.
  EXPECT_EQ(Form().Effects().Played(Sound::Score), 0);
  EXPECT_TRUE(ui.informations.isEmpty()) << "no box, with a device or without";
}

// ---- The status text

TEST(StatusText, SaysHowTheGameStands) {
  using S = GameStatus::Stand;
  using N = GameStatus::Note;
  // Each status is the stand, the rows, the time in milliseconds and the note. 83'000 ms is 83
  // seconds, shown as 1:23. The rows appear for a won game, with the singular for 1, while a lost
  // or solved game shows neither its rows nor its time.
  const struct {
    GameStatus status;
    const char* text;
  } cases[] = {
      {{S::Playing, 0, 83'000, N::None}, "Time 1:23"},
      {{S::Playing, 0, 0, N::Continued}, "Your last game goes on — Time 0:00"},
      {{S::Playing, 0, 5'000, N::SaveUnreadable}, "The kept game could not be read: a new game — Time 0:05"},
      {{S::Playing, 0, 0, N::SaveFromLater}, "The kept game comes from a later version: a new game — Time 0:00"},
      {{S::Playing, 0, 0, N::SaveMismatched}, "The kept game does not fit the rules: a new game — Time 0:00"},
      {{S::Playing, 0, 61'000, N::SaveNotWritten}, "This game could not be kept for the next start — Time 1:01"},
      {{S::Won, 5, 133'000, N::None}, "Won in 5 rows, 2:13 — New game (Ctrl+N)"},
      {{S::Won, 1, 9'000, N::None}, "Won in 1 row, 0:09 — New game (Ctrl+N)"},
      {{S::Lost, 12, 500'000, N::None}, "Lost — the combination is shown — New game (Ctrl+N)"},
      {{S::Solved, 7, 1'000, N::None}, "Solved by the computer — New game (Ctrl+N)"},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusText::Of(c.status), QString::fromUtf8(c.text)) << c.text;
}

}  // namespace
}  // namespace kelvorn
