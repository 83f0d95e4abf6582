// SPDX-License-Identifier: GPL-3.0-or-later
// "You hide, the computer guesses", on the board: the player sets the
// combination on the reveal row and presses OK, the computer plays its rows
// paced by HideTimer, and the player places each row's key pegs on its key
// holes (or lets the program score it). Scores that contradict each other
// open the named rows' key holes again until they are corrected. The rules
// are the core's (core/modes/hide_game.h).

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "core/board_parts.h"
#include "core/modes/hide_game.h"
#include "core/solver/code_space.h"
#include "platform/application.h"
#include "platform/ui_services.h"
#include "windows/form1.h"
#include "windows/hint_worker.h"
#include "windows/mode_controller.h"

namespace kelvorn {

namespace {

using modes::PlayMode;
using Step = ModeController::HideStep;

std::vector<Color> ColorsOf(const solver::Code& code, int pegs) {
  std::vector<Color> colours;
  for (int p = 0; p < pegs; ++p) colours.push_back(solver::ColorOfIndex(code[static_cast<std::size_t>(p)]));
  return colours;
}

QString RowList(const std::vector<int>& rows) {
  QStringList names;
  for (int r : rows) names << QString::number(r);
  return names.join(QStringLiteral(", "));
}

// The score of a guess against the combination the player set (the
// match's); nullopt when it is kept in mind.
std::optional<kelvorn::Score> TruthOf(const match::Match& m, const modes::HideGame& hide, const solver::Code& guess) {
  if (!hide.CanScoreItself()) return std::nullopt;
  const int pegs = m.Game().PegCount;
  std::vector<Color> secret;
  for (int p = 1; p <= pegs; ++p) secret.push_back(m.Game().SecretColors[static_cast<std::size_t>(p)]);
  return ScoreGuess(ColorsOf(guess, pegs), secret);
}

// The rows (1 the lowest) whose key holes take key pegs.
std::vector<int> KeyRows(const board::Picture& picture) {
  std::vector<int> rows;
  for (int r = 1; r <= RowCount; ++r)
    if (picture.KeyTargets[static_cast<std::size_t>(r)]) rows.push_back(r);
  return rows;
}

}  // namespace

void TForm1::StartHideGame() {
  if (modes_->KeptInMind()) {
    BeginComputerPlay(std::nullopt);
    return;
  }
  // The new board's reveal row is blank; it takes the picked colour until OK.
  play_->SetSecretTargets(true);
  modes_->SetStep(Step::Setting);
  ShowGameStatus();
}

void TForm1::BeginComputerPlay(std::optional<std::vector<int>> combination) {
  match::Match& m = play_->Match();
  const BoardSize size = CurrentBoardSize();
  std::optional<solver::Code> secret;
  if (combination) {
    // A new board for the match's combination: the reveal row blank again.
    Carry(m.NewGameWith(*combination));
    solver::Code c{};
    std::copy(combination->begin(), combination->end(), c.begin());
    secret = c;
    if (modes_->ShowHidden()) play_->RevealSecret(ColorsOf(c, size.pegs));
  }
  play_->SetSecretTargets(false);
  m.OverrideEndTexts(std::pair<match::Said, match::Said>{{match::Says::ComputerFound, {}},
                                                         {match::Says::ComputerMissed, {}}});
  modes_->SetHandScoring(!modes_->ProgramScores());
  modes_->NewHideGame(m.SolverSpace(), secret, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  modes_->SetStep(Step::Playing);
  AskHideThought();
  modes_->StartHiding();
  ShowModeState();
  ShowGameStatus();
}

void TForm1::HideThink() {
  std::optional<modes::HideGame>& hide = modes_->Hide();
  if (!hide) return;
  if (!hide->Question()) {
    HideScored();
    return;
  }
  // While the computer thinks no key hole takes key pegs; HideScored
  // follows with its answer.
  play_->ClearKeyTargets();
  modes_->SetStep(Step::Playing);
  AskHideThought();
  modes_->StartHiding();
  ShowModeState();
  ShowGameStatus();
}

void TForm1::AskHideThought() {
  const std::optional<modes::HideGame>& hide = modes_->Hide();
  const std::optional<modes::HideQuestion> question = hide ? hide->Question() : std::nullopt;
  if (!question) return;
  const std::uint64_t game = modes_->HideGameNumber();
  hintWorker_->Run([this, question = *question, game]() -> HintWorker::Delivery {
    const modes::HideThought thought = modes::Think(question);
    return [this, thought, game] {
      RunGuarded([&] {
        std::optional<modes::HideGame>& now = modes_->Hide();
        if (!now || modes_->HideGameNumber() != game || modes_->Mode() != PlayMode::Hide) return;
        if (now->Answer(thought)) HideScored();
      });
    };
  });
}

void TForm1::HideTimerTimer() {
  match::Match& m = play_->Match();
  std::optional<modes::HideGame>& hide = modes_->Hide();
  // Not under a menu, a box or a dialog: the next tick tries again.
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || BoxOpen()) return;
  if (hide && hide->State() == modes::HideGame::Phase::Thinking && modes_->Mode() == PlayMode::Hide &&
      !m.Network().NetworkMode) {
    // Still thinking; asked again when a command dropped the question.
    if (!hintWorker_->Busy()) AskHideThought();
    return;
  }
  if (!hide || modes_->Mode() != PlayMode::Hide || m.Network().NetworkMode || !m.RowToScore() ||
      hide->State() != modes::HideGame::Phase::Guessing || !hide->Pending()) {
    modes_->StopHiding();
    return;
  }
  modes_->StopHiding();  // held while the row is scored
  const int row = *m.RowToScore();
  const solver::Code guess = *hide->Pending();
  Carry({match::FillRow{row, ColorsOf(guess, m.Game().PegCount)}});
  if (!modes_->HandScoring() && hide->CanScoreItself()) {
    hide->Score(*TruthOf(m, *hide, guess));
    HideThink();
    return;
  }
  // The player places the row's key pegs, then OK.
  play_->ShowKeys(row, {});
  play_->SetKeyTargets(row, true);
  modes_->SetKeysRow(row);
  modes_->SetStep(Step::Scoring);
  ShowModeState();
  ShowGameStatus();
}

bool TForm1::HideOk() {
  match::Match& m = play_->Match();
  if (modes_->Mode() != PlayMode::Hide || m.Network().NetworkMode) return false;
  std::optional<modes::HideGame>& hide = modes_->Hide();
  const board::Picture& picture = play_->Picture();
  const int pegs = m.Game().PegCount;
  switch (modes_->Step()) {
    case Step::Off:
      // The computer's rows are scored on their key holes, not by OK.
      return hide.has_value();
    case Step::Playing:
      return true;
    case Step::Setting: {
      std::vector<int> code;
      for (int p = 1; p <= pegs; ++p) {
        const Color fill = board::FillOf(picture, board::SecretShape(p));
        if (fill == EmptyHoleColor) {
          ui_->ShowInformation(this, tr("Set every peg of your combination on the reveal row first."));
          return true;
        }
        code.push_back(solver::ColorIndex(fill, m.Game().ColorCount));
      }
      std::vector<int> sorted = code;
      std::sort(sorted.begin(), sorted.end());
      if (!m.DuplicatesChecked() && std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        ui_->ShowInformation(this, tr("Without duplicates, each colour may stand only once in your combination."));
        return true;
      }
      BeginComputerPlay(code);
      return true;
    }
    case Step::Scoring: {
      if (!hide) return true;
      const kelvorn::Score keys = board::KeysOf(picture, modes_->KeysRow());
      if (!hide->Score(keys)) {
        ui_->ShowInformation(this, tr("No row can be scored with %1 black and %2 red key pegs.")
                                       .arg(keys.Blacks)
                                       .arg(keys.Reds));
        return true;
      }
      HideThink();
      return true;
    }
    case Step::Correcting: {
      if (!hide) return true;
      // Every named row as its key holes now stand.
      std::vector<std::pair<int, kelvorn::Score>> changes;
      for (int row : KeyRows(picture)) {
        const auto index = static_cast<std::size_t>(row - 1);
        if (index >= hide->Rows().size()) continue;
        const kelvorn::Score keys = board::KeysOf(picture, row);
        if (!modes::PossibleScore(pegs, keys)) {
          ui_->ShowInformation(this, tr("No row can be scored with %1 black and %2 red key pegs.")
                                         .arg(keys.Blacks)
                                         .arg(keys.Reds));
          return true;
        }
        const solver::ScoredRow& given = hide->Rows()[index];
        if (keys != kelvorn::Score{given.blacks, given.reds}) changes.emplace_back(row - 1, keys);
      }
      if (changes.empty()) {
        ui_->ShowInformation(this, tr("These scores still cannot all be right: change the key pegs of row %1.")
                                       .arg(RowList(KeyRows(picture))));
        return true;
      }
      for (const auto& [index, keys] : changes) hide->Correct(index, keys);
      HideThink();
      return true;
    }
  }
  return true;
}

void TForm1::HideScored() {
  match::Match& m = play_->Match();
  modes::HideGame& hide = *modes_->Hide();
  const int pegs = m.Game().PegCount;
  play_->ClearKeyTargets();
  if (hide.State() == modes::HideGame::Phase::Contradicted && hide.Contradicted()) {
    // The row that cannot be right and the rows it contradicts take key
    // pegs again, as the player placed them, until OK.
    const modes::Contradiction c = *hide.Contradicted();
    std::vector<int> named{c.row + 1};
    for (int r : c.conflicts) named.push_back(r + 1);
    std::vector<int> others(named.begin() + 1, named.end());
    const QString note =
        c.conflicts.empty()
            ? tr("No combination can score row %1 so. Correct its key pegs, then OK.").arg(c.row + 1)
            : tr("Row %1 cannot be right: no combination scores it so together with row %2. Correct the key "
                 "pegs of the row that is wrong, then OK.")
                  .arg(c.row + 1)
                  .arg(RowList(others));
    for (int row : named) play_->SetKeyTargets(row, true);
    modes_->SetKeysRow(c.row + 1);
    modes_->SetStep(Step::Correcting);
    ShowModeState();
    ShowGameStatus();
    ui_->ShowInformation(this, note);
    return;
  }
  modes_->SetStep(Step::Playing);
  ShowModeState();
  ShowGameStatus();
  // The board follows: corrected rows get their keys again, then the new
  // row is scored (a win or the twelfth row ends the game as usual).
  const std::vector<match::Match::ScoredGuess> onBoard = m.ScoredRows();
  for (std::size_t i = 0; i < onBoard.size() && i < hide.Rows().size(); ++i) {
    const solver::ScoredRow& r = hide.Rows()[i];
    if (onBoard[i].Keys != kelvorn::Score{r.blacks, r.reds})
      Carry(m.Rescore(static_cast<int>(i) + 1, {r.blacks, r.reds}));
  }
  if (hide.Rows().size() > onBoard.size()) {
    const solver::ScoredRow& last = hide.Rows().back();
    Carry(m.ScoreAs(ColorsOf(last.guess, pegs), {last.blacks, last.reds}));
  }
  if (m.RowToScore() && hide.State() == modes::HideGame::Phase::Guessing) modes_->StartHiding();
  ShowGameStatus();
}

bool TForm1::HideKey(const QKeyEvent& event) {
  if (modes_->Mode() != PlayMode::Hide || play_->Match().Network().NetworkMode) return false;
  const Step step = modes_->Step();
  if (step != Step::Scoring && step != Step::Correcting) return false;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
  const int row = modes_->KeysRow();
  const int pegs = play_->Game().PegCount;
  kelvorn::Score keys = board::KeysOf(play_->Picture(), row);
  switch (event.key()) {
    case Qt::Key_B:
      if (keys.Blacks + keys.Reds < pegs) ++keys.Blacks;
      break;
    case Qt::Key_R:
      if (keys.Blacks + keys.Reds < pegs) ++keys.Reds;
      break;
    case Qt::Key_Backspace:
      // The last key peg placed: a red before a black.
      if (keys.Reds > 0) --keys.Reds;
      else if (keys.Blacks > 0) --keys.Blacks;
      break;
    case Qt::Key_P:
      ProgramScoreClick(nullptr);
      return true;
    default:
      return false;
  }
  play_->ShowKeys(row, keys);
  return true;
}

void TForm1::ProgramScoreClick(QObject*) {
  match::Match& m = play_->Match();
  std::optional<modes::HideGame>& hide = modes_->Hide();
  const Step step = modes_->Step();
  if (modes_->Mode() != PlayMode::Hide || !hide || (step != Step::Scoring && step != Step::Correcting)) return;
  if (!hide->CanScoreItself()) {
    ui_->ShowInformation(this, tr("The program cannot score a combination kept in mind."));
    return;
  }
  if (step == Step::Scoring) {
    const kelvorn::Score keys = *TruthOf(m, *hide, *hide->Pending());
    play_->ShowKeys(modes_->KeysRow(), keys);
  } else {
    for (int row : KeyRows(play_->Picture())) {
      const auto index = static_cast<std::size_t>(row - 1);
      if (index < hide->Rows().size()) play_->ShowKeys(row, *TruthOf(m, *hide, hide->Rows()[index].guess));
    }
  }
  HideOk();
}

void TForm1::HideChoiceClick(QObject* sender) {
  const auto* item = qobject_cast<QAction*>(sender);
  // The item's check still shows the choice as it was.
  const bool on = !item->isChecked();
  std::optional<modes::HideGame>& hide = modes_->Hide();
  const bool playing = modes_->Mode() == PlayMode::Hide && hide.has_value();
  switch (item->data().toInt()) {
    case 0:
      modes_->SetShowHidden(on);
      // A combination set shows or hides at once.
      if (playing && hide->CanScoreItself() && play_->Match().RowToScore()) {
        const int pegs = play_->Game().PegCount;
        std::vector<Color> shown;
        for (int p = 1; p <= pegs; ++p)
          shown.push_back(on ? play_->Game().SecretColors[static_cast<std::size_t>(p)] : EmptyHoleColor);
        play_->RevealSecret(shown);
      }
      break;
    case 1:
      modes_->SetKeptInMind(on);
      // While the combination is still to be set, the computer begins.
      if (on && modes_->Mode() == PlayMode::Hide && modes_->Step() == Step::Setting) BeginComputerPlay(std::nullopt);
      break;
    case 2:
      modes_->SetProgramScores(on);
      if (playing) modes_->SetHandScoring(!on);
      if (on && playing && hide->CanScoreItself() && modes_->Step() == Step::Scoring) ProgramScoreClick(nullptr);
      break;
  }
  ShowModeState();
}

QString TForm1::HideStatusText() const {
  if (modes_->Mode() != PlayMode::Hide || play_->Match().Network().NetworkMode) return {};
  switch (modes_->Step()) {
    case Step::Setting:
      return tr("Set your combination on the reveal row, then OK");
    case Step::Scoring:
      return tr("Score row %1 on its key holes (B black, R red), then OK").arg(modes_->KeysRow());
    case Step::Correcting:
      return tr("Correct the key pegs of row %1, then OK").arg(RowList(KeyRows(play_->Picture())));
    case Step::Off:
    case Step::Playing:
      break;
  }
  return {};
}

}  // namespace kelvorn
