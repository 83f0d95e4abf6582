// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window keeps of a single player's game: its file for the
// next start, its time and the status that tells it, and the pegs of the
// current row that Ctrl+Z takes back.

#include <QTimer>

#include "platform/image_control.h"
#include "windows/effects_controller.h"
#include "windows/form1.h"
#include "windows/game_keeper.h"
#include "windows/mode_controller.h"
#include "windows/status_text.h"
#include "windows/view_controller.h"

namespace kelvorn {

void TForm1::StartOrContinue(const match::Opening& opening, bool mayContinue) {
  match::Match& m = play_->Match();
  const std::optional<resume::SavedGame> saved = mayContinue ? keeper_->TakeSaved() : std::nullopt;
  if (saved) {
    // The rows come back as they were, not as rows scored now: no sound.
    const bool sounds = effects_->On();
    effects_->SetOn(false);
    Carry(m.Resume(opening, *saved));
    effects_->SetOn(sounds);
    keeper_->GameBegan(saved->ElapsedMs);
  } else {
    Carry(m.StartUp(opening));
    keeper_->GameBegan();
  }
  ShowGameStatus();
}

std::vector<Color> TForm1::CurrentRowColors() const {
  const std::optional<int> row = play_->Match().RowToScore();
  return row ? play_->RowColors(*row) : std::vector<Color>{};
}

void TForm1::KeepGame() {
  // Only the classic game is continued: the other modes begin their own.
  const bool classic = modes_->Mode() == modes::PlayMode::Classic;
  keeper_->Keep(classic ? play_->Match().Keep(CurrentRowColors(), keeper_->ElapsedMs()) : std::nullopt);
  // A write that failed is said.
  ShowGameStatus();
}

void TForm1::ShowGameStatus() {
  if (!keeper_) return;
  const GameStatus status = keeper_->Status();
  // While a game is played the board's line (the row, the size, the first
  // start's tip) comes with the time; an ended game says how it went.
  ShowStatus(status.Now == GameStatus::Stand::Playing ? StatusText::Of(status, StatusText())
                                                      : StatusText::Of(status));
}

void TForm1::ShowExecState() {
  ImageControl* exec = play_->ExecButton();
  if (!exec) return;
  // A closed game has nothing to score until the next one.
  const bool open = play_->Match().RowToScore().has_value();
  exec->setEnabled(open);
  exec->setToolTip(open ? tr("Score this row") : QString());
}

void TForm1::TrackRow(const std::function<void()>& action) {
  RowUndo& undo = keeper_->Undo();
  const unsigned long long row = RowId();
  undo.Follow(row);
  const std::vector<Color> before = CurrentRowColors();
  action();
  // A row scored meanwhile starts a history of its own.
  if (RowId() != row) return;
  const std::vector<Color> after = CurrentRowColors();
  undo.Changed(before, after);
  // A peg put in (not a hole emptied) is heard.
  for (std::size_t c = 0; c < after.size() && c < before.size(); ++c) {
    if (after[c] != before[c] && after[c] != EmptyHoleColor) {
      effects_->Play(EffectsController::Sound::Peg);
      break;
    }
  }
}

void TForm1::UndoClick(QObject*) {
  if (BoxOpen()) return;
  RowUndo& undo = keeper_->Undo();
  undo.Follow(RowId());
  if (!play_->Match().RowToScore()) return;
  if (const std::optional<RowUndo::Step> step = undo.Undo()) {
    for (const RowUndo::Hole& hole : *step) play_->PaintCurrentRow(hole.Column, hole.Fill);
    view_->FollowRow(RowId());
    view_->PlaceCursor(step->front().Column);
  }
  ShowCurrentRow();
}

void TForm1::QuitClick(QObject*) { close(); }

void TForm1::IndovinaDragOver(const board::Part& target) {
  // The reveal row and key holes of the computer guessing are no row's.
  if (target.Kind == board::PartKind::Secret || target.Kind == board::PartKind::Key) {
    play_->PaintHole(target);
    return;
  }
  if (ComputersRows()) return;
  TrackRow([&] { play_->PaintHole(target); });
}

bool TForm1::ComputersRows() const {
  // The computer guessing: its rows are its own, never the player's.
  return modes_->Mode() == modes::PlayMode::Hide && !play_->Match().Network().NetworkMode;
}

bool TForm1::EmptyHoleClick(const board::Part& hole) {
  // While a question is open the window takes no input.
  if (questionsOpen_ > 0) return true;
  if (ComputersRows()) return hole.Kind == board::PartKind::Guess;
  bool taken = false;
  TrackRow([&] { taken = play_->EmptyHole(hole); });
  return taken;
}

void TForm1::PaintKeyed(int column, Color fill) {
  if (ComputersRows()) {
    if (modes_->Step() == ModeController::HideStep::Setting) play_->RevealPeg(column, fill);
    return;
  }
  TrackRow([&] { play_->PaintCurrentRow(column, fill); });
}

void TForm1::Suggest1Click(QObject*) {
  // On the worker whatever the board: a suggestion on 4 pegs can already
  // take longer than a frame.
  SuggestInBackground(false, nullptr);
}

}  // namespace kelvorn
