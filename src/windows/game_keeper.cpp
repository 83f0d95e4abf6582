// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game_keeper.h"

namespace kelvorn {

// Turns the results of reading and writing the saved game into a note, and passes game, box and
// window events to the clock. Status joins stand, rows, time and note into one value. The clock's
// times all come from one steady timer, which must be running before Now is first read.
GameKeeper::GameKeeper(std::filesystem::path savePath) : savePath_(std::move(savePath)) { steady_.start(); }

std::optional<resume::SavedGame> GameKeeper::TakeSaved() {
  resume::ReadResult read = resume::Read(savePath_);
  using R = resume::ReadStatus;
  using N = GameStatus::Note;
  switch (read.Status) {
    case R::Ok: note_ = N::Continued; break;
    case R::Missing: note_ = N::None; break;
    case R::Damaged: note_ = N::SaveUnreadable; break;
    case R::FutureVersion: note_ = N::SaveFromLater; break;
    case R::Mismatched: note_ = N::SaveMismatched; break;
  }
  return std::move(read.Game);
}

void GameKeeper::Keep(const std::optional<resume::SavedGame>& game) {
  const bool kept = game ? resume::Write(savePath_, *game) : resume::Remove(savePath_);
  // Said once; the game goes on all the same.
  if (!kept && !writeFailed_) note_ = GameStatus::Note::SaveNotWritten;
  // Stays set after the first failure, so a later one adds no second note even if a write
  // succeeded in between.
  writeFailed_ = writeFailed_ || !kept;
}

void GameKeeper::GameBegan(std::int64_t alreadyMs) {
  clock_.Start(Now(), alreadyMs);
  // Pegs noted on the previous board must not be taken back on the new one.
  undo_ = RowUndo();
  stand_ = GameStatus::Stand::Playing;
  rows_ = 0;
}

void GameKeeper::GameEnded(GameStatus::Stand how, int rows) {
  clock_.Stop(Now());
  stand_ = how;
  rows_ = rows;
  note_ = GameStatus::Note::None;
}

void GameKeeper::SetMinimised(bool minimised) { clock_.SetMinimised(minimised, Now()); }

void GameKeeper::BoxOpened() { clock_.BoxOpened(Now()); }

void GameKeeper::BoxClosed() { clock_.BoxClosed(Now()); }

std::int64_t GameKeeper::ElapsedMs() const { return clock_.Elapsed(Now()); }

GameStatus GameKeeper::Status() const { return {stand_, rows_, ElapsedMs(), note_}; }

}  // namespace kelvorn
