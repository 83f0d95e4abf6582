// SPDX-License-Identifier: GPL-3.0-or-later
// The Mode sub-menu on the main window: every way to play begins its games
// here, once the match has begun a game of the board's size; the board,
// the sizes, the keys and the look stay those of the classic game.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include "core/modes/daily_result.h"
#include "core/solver/code_space.h"
#include "platform/application.h"
#include "platform/ui_services.h"
#include "windows/combination_form.h"
#include "windows/form1.h"
#include "windows/mode_controller.h"

namespace kelvorn {

namespace {

using modes::PlayMode;

QString BoardWords(const BoardSize& size) {
  return QObject::tr("%1 pegs, %2 colours%3")
      .arg(size.pegs)
      .arg(size.colors)
      .arg(size.duplicates ? QString() : QObject::tr(", no repeats"));
}

}  // namespace

BoardSize TForm1::CurrentBoardSize() const {
  const match::Match& m = play_->Match();
  return {m.Game().PegCount, m.Game().ColorCount, m.DuplicatesChecked()};
}

void TForm1::ModeItemClick(QObject* sender) {
  const auto mode = static_cast<PlayMode>(qobject_cast<QAction*>(sender)->data().toInt());
  if (mode != modes_->Mode() && MayLeaveGame()) {
    modes_->SetMode(mode);
    Carry(play_->Match().NewGame());
    StartModeGame(true);
    KeepGame();
  }
  ShowModeState();
}

void TForm1::StartModeGame(bool asked) {
  match::Match& m = play_->Match();
  modes_->StopHiding();
  modes_->Hide().reset();
  modes_->SetStep(ModeController::HideStep::Off);
  modes_->SetRoundWaiting(false);
  m.OverrideEndTexts(std::nullopt);
  if (m.Network().NetworkMode) return;
  switch (modes_->Mode()) {
    case PlayMode::Classic:
      break;
    case PlayMode::Daily:
      StartDailyGame(asked);
      break;
    case PlayMode::Hide:
      StartHideGame();
      break;
    case PlayMode::TwoPlayers:
      StartTwoPlayerRound();
      break;
  }
  ShowModeState();
  ShowHintsState();
}

void TForm1::ShowModeState() {
  if (!ModeMenu) return;
  const match::Match& m = play_->Match();
  for (QAction* item : ModeMenu->actions())
    if (item->actionGroup()) item->setChecked(item->data().toInt() == static_cast<int>(modes_->Mode()));
  // The computer guessing's choices, which may be made before its mode is
  // chosen; the program scores a row only when it knows the combination.
  const bool hiding = modes_->Mode() == PlayMode::Hide;
  const std::optional<modes::HideGame>& hide = modes_->Hide();
  const ModeController::HideStep step = modes_->Step();
  if (QAction* item = findChild<QAction*>(QStringLiteral("HideShown1"))) {
    item->setChecked(modes_->ShowHidden());
    item->setEnabled(!modes_->KeptInMind());
  }
  if (QAction* item = findChild<QAction*>(QStringLiteral("HideInMind1"))) item->setChecked(modes_->KeptInMind());
  if (QAction* item = findChild<QAction*>(QStringLiteral("HideAuto1"))) {
    item->setChecked(modes_->ProgramScores());
    item->setEnabled(!modes_->KeptInMind());
  }
  if (QAction* item = findChild<QAction*>(QStringLiteral("ProgramScore1")))
    item->setEnabled(hiding && hide && hide->CanScoreItself() &&
                     (step == ModeController::HideStep::Scoring || step == ModeController::HideStep::Correcting));
  const bool played = modes_->Mode() == PlayMode::Daily &&
                      modes::ReadDailyResult(modes_->Settings(), CurrentBoardSize(), ModeController::Today());
  for (const char* name : {"CopyResult1", "CopyPlain1"})
    if (QAction* item = findChild<QAction*>(QLatin1String(name))) item->setEnabled(played);
  // A network game is a classic race.
  ModeMenu->menuAction()->setEnabled(!m.Network().NetworkMode);
}

// ---- The game of the day

void TForm1::StartDailyGame(bool asked) {
  match::Match& m = play_->Match();
  const BoardSize size = CurrentBoardSize();
  const modes::CivilDate today = ModeController::Today();
  const std::vector<int> combination = modes::DailyCombination(today, size);
  if (const std::optional<modes::DailyResult> played = modes::ReadDailyResult(modes_->Settings(), size, today)) {
    // Played already: the day's result stays on the board until tomorrow.
    Carry(m.ShowPlayedGame(combination, played->guesses));
    if (asked)
      ui_->ShowInformation(this, played->won ? tr("Today's game of the day on this board is won, in %1 rows. "
                                                  "The next one comes tomorrow (UTC).")
                                                   .arg(played->guesses.size())
                                             : tr("Today's game of the day on this board is played. "
                                                  "The next one comes tomorrow (UTC)."));
    return;
  }
  Carry(m.NewGameWith(combination));
}

void TForm1::CopyResultClick(QObject* sender) {
  const auto style =
      qobject_cast<QAction*>(sender)->data().toInt() == 1 ? modes::ShareStyle::Plain : modes::ShareStyle::Emoji;
  const BoardSize size = CurrentBoardSize();
  const std::optional<modes::DailyResult> played =
      modes::ReadDailyResult(modes_->Settings(), size, ModeController::Today());
  if (!played) {
    ui_->ShowInformation(this, tr("Play today's game of the day first."));
    return;
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(modes::ShareText(*played, BoardWords(size).toStdString(), style)));
}

// ---- Two players

void TForm1::StartTwoPlayerRound() {
  match::Match& m = play_->Match();
  modes::TwoPlayers& two = modes_->Two();
  const int setter = two.Setter() + 1;
  const int guesser = two.Guesser() + 1;
  const BoardSize size = CurrentBoardSize();
  TCombinationForm::Setup setup;
  setup.pegs = size.pegs;
  setup.colors = size.colors;
  setup.duplicates = size.duplicates;
  setup.title = tr("Two players");
  setup.lookAway = tr("Look away, Player %1!\nPlayer %2 hides a combination.").arg(guesser).arg(setter);
  setup.prompt = tr("Player %1: set the combination for Player %2 to find.").arg(setter).arg(guesser);
  TCombinationForm form(this, setup);
  if (ui_->ExecModal(form) == QDialog::Accepted) Carry(m.NewGameWith(form.Combination()));
  // Without a combination set, the round is played against the drawn one.
  two.CombinationSet();
  ui_->ShowInformation(this, tr("Player %1: your turn to guess.").arg(guesser));
}

void TForm1::AfterModeRound() {
  if (!modes_->RoundWaiting()) return;
  // Not under the round's own box: its closing comes back here.
  if (play_->Match().OpenBoxes() > 0) return;
  modes_->SetRoundWaiting(false);
  modes::TwoPlayers& two = modes_->Two();
  QString text = tr("Rows so far: Player 1 %1, Player 2 %2.").arg(two.Rows(0)).arg(two.Rows(1));
  if (two.Leader() >= 0) text += QLatin1Char('\n') + tr("Player %1 leads.").arg(two.Leader() + 1);
  two.Swap();
  text += QLatin1Char('\n') + tr("Now Player %1 hides and Player %2 guesses.").arg(two.Setter() + 1).arg(two.Guesser() + 1);
  ui_->ShowInformation(this, text);
  Carry(play_->Match().NewGame());
  StartModeGame(false);
}

// ---- What a mode does with a game that ended

bool TForm1::ModeRecordsGame(const match::GameEnded& ended) {
  const match::Match& m = play_->Match();
  switch (modes_->Mode()) {
    case PlayMode::Classic:
      return true;
    case PlayMode::Daily: {
      modes::DailyResult result{ModeController::Today(), CurrentBoardSize(), {}, ended.Won, ended.Assisted};
      for (const match::Match::ScoredGuess& s : m.ScoredRows()) {
        std::vector<int> guess;
        for (Color c : s.Guess) guess.push_back(solver::ColorIndex(c, m.Game().ColorCount));
        result.guesses.push_back(std::move(guess));
      }
      // A game of the day begun before midnight (UTC) counts for its own day
      // only if it is still that day's combination.
      if (modes::DailyCombination(result.date, result.size) ==
          std::vector<int>(m.Game().SecretIndexes.begin() + 1, m.Game().SecretIndexes.begin() + 1 + result.size.pegs)) {
        try {
          modes::RecordDailyResult(modes_->Settings(), result);
        } catch (const ProfileWriteError& e) {
          ui_->ShowError(this, ErrorMessage(e));
        }
      }
      ShowModeState();
      return true;
    }
    case PlayMode::Hide:
      return false;  // the computer's game, not the player's
    case PlayMode::TwoPlayers:
      modes_->Two().RoundEnded(ended.Won, ended.Rows);
      modes_->SetRoundWaiting(true);
      return false;
  }
  return true;
}

}  // namespace kelvorn
