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
#include "windows/score_form.h"

namespace kelvorn {

namespace {

using modes::PlayMode;

QString BoardWords(const BoardSize& size) {
  return QObject::tr("%1 pegs, %2 colours%3")
      .arg(size.pegs)
      .arg(size.colors)
      .arg(size.duplicates ? QString() : QObject::tr(", no repeats"));
}

std::vector<Color> ColorsOf(const solver::Code& code, int pegs) {
  std::vector<Color> colours;
  for (int p = 0; p < pegs; ++p) colours.push_back(solver::ColorOfIndex(code[static_cast<std::size_t>(p)]));
  return colours;
}

QString RowList(const std::vector<int>& rows) {
  QStringList names;
  for (int r : rows) names << QString::number(r + 1);
  return names.join(QStringLiteral(", "));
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
    if (item->isCheckable()) item->setChecked(item->data().toInt() == static_cast<int>(modes_->Mode()));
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

// ---- The computer guessing

void TForm1::StartHideGame() {
  match::Match& m = play_->Match();
  const BoardSize size = CurrentBoardSize();
  TCombinationForm::Setup setup;
  setup.pegs = size.pegs;
  setup.colors = size.colors;
  setup.duplicates = size.duplicates;
  setup.title = tr("You hide, the computer guesses");
  setup.prompt = tr("Set your combination: the computer will find it.");
  setup.offerChoices = true;
  TCombinationForm form(this, setup);
  // Not set: the board waits for New Game.
  if (ui_->ExecModal(form) != QDialog::Accepted) return;
  std::optional<solver::Code> secret;
  if (!form.KeptInMind()) {
    const std::vector<int> code = form.Combination();
    Carry(m.NewGameWith(code));
    solver::Code c{};
    std::copy(code.begin(), code.end(), c.begin());
    secret = c;
    if (form.ShowOnRevealRow()) play_->RevealSecret(ColorsOf(c, size.pegs));
  }
  m.OverrideEndTexts(std::pair<std::string, std::string>{
      tr("The computer found your combination.").toStdString(),
      tr("The computer did not find your combination in twelve rows.").toStdString()});
  modes_->SetHandScoring(!form.ProgramScores());
  modes_->Hide().emplace(m.SolverSpace(), secret, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  modes_->StartHiding();
}

void TForm1::HideTimerTimer() {
  match::Match& m = play_->Match();
  std::optional<modes::HideGame>& hide = modes_->Hide();
  // Not under a menu, a box or a dialog: the next tick tries again.
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || questionsOpen_ > 0 ||
      m.OpenBoxes() > 0)
    return;
  if (!hide || modes_->Mode() != PlayMode::Hide || m.Network().NetworkMode || !m.RowToScore() ||
      hide->State() != modes::HideGame::Phase::Guessing || !hide->Pending()) {
    modes_->StopHiding();
    return;
  }
  modes_->StopHiding();  // held while the row is scored
  const int pegs = m.Game().PegCount;
  const int row = *m.RowToScore();
  const solver::Code guess = *hide->Pending();
  const std::vector<Color> colours = ColorsOf(guess, pegs);
  Carry({match::FillRow{row, colours}});
  const auto truthOf = [&](const solver::Code& g) -> std::optional<kelvorn::Score> {
    if (!hide->CanScoreItself()) return std::nullopt;
    // The combination the player set is the match's.
    std::vector<Color> secret;
    for (int p = 1; p <= pegs; ++p) secret.push_back(m.Game().SecretColors[static_cast<std::size_t>(p)]);
    return ScoreGuess(ColorsOf(g, pegs), secret);
  };
  kelvorn::Score keys;
  if (!modes_->HandScoring() && hide->CanScoreItself()) {
    keys = *truthOf(guess);
  } else {
    TScoreForm form(this, {row, colours, {}, {}, truthOf(guess)});
    if (ui_->ExecModal(form) != QDialog::Accepted) return;  // the computer stops
    keys = form.Keys();
  }
  if (!hide->Score(keys)) return;
  // Scores that cannot all be right are corrected until they agree: the
  // row that cannot be right first, then the rows it contradicts.
  while (hide->State() == modes::HideGame::Phase::Contradicted && hide->Contradicted()) {
    const modes::Contradiction c = *hide->Contradicted();
    const QString note =
        c.conflicts.empty()
            ? tr("No combination can score row %1 so.").arg(c.row + 1)
            : tr("Row %1 cannot be right: no combination scores it so together with row %2. Correct the row "
                 "that is wrong.")
                  .arg(c.row + 1)
                  .arg(RowList(c.conflicts));
    std::vector<int> candidates{c.row};
    candidates.insert(candidates.end(), c.conflicts.rbegin(), c.conflicts.rend());
    bool changed = false;
    for (int r : candidates) {
      const solver::ScoredRow& given = hide->Rows()[static_cast<std::size_t>(r)];
      TScoreForm form(this, {r + 1, ColorsOf(given.guess, pegs), {given.blacks, given.reds}, note, truthOf(given.guess)});
      if (ui_->ExecModal(form) != QDialog::Accepted) return;  // the computer stops; New Game starts again
      if (form.Keys() != kelvorn::Score{given.blacks, given.reds}) {
        hide->Correct(r, form.Keys());
        changed = true;
        break;
      }
    }
    if (!changed) continue;
  }
  // The board follows: corrected rows get their keys again, then the new
  // row is scored (a win or the twelfth row ends the game as usual).
  const std::vector<match::Match::ScoredGuess> onBoard = m.ScoredRows();
  for (std::size_t i = 0; i < onBoard.size() && i < hide->Rows().size(); ++i) {
    const solver::ScoredRow& r = hide->Rows()[i];
    if (onBoard[i].Keys != kelvorn::Score{r.blacks, r.reds})
      Carry(m.Rescore(static_cast<int>(i) + 1, {r.blacks, r.reds}));
  }
  if (hide->Rows().size() > onBoard.size()) {
    const solver::ScoredRow& last = hide->Rows().back();
    Carry(m.ScoreAs(colours, {last.blacks, last.reds}));
  }
  if (m.RowToScore() && hide->State() == modes::HideGame::Phase::Guessing) modes_->StartHiding();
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
