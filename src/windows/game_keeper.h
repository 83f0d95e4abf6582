// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window keeps of a single player's game besides the board:
// the game's file for the next start (written at every scored row, every
// new game and at close; read at start-up), its elapsed time (standing
// still while the window is minimised or a box is open), the pegs of the
// current row that Ctrl+Z takes back, and the status the strip shows.

#include <QElapsedTimer>
#include <filesystem>
#include <optional>

#include "core/game_clock.h"
#include "core/game_status.h"
#include "core/resume/saved_game.h"
#include "core/row_undo.h"

namespace kelvorn {

class GameKeeper {
 public:
  explicit GameKeeper(std::filesystem::path savePath);

  const std::filesystem::path& SavePath() const { return savePath_; }

  // ---- Start-up: the game kept from the last time, when it reads back
  // whole; otherwise the status notes why a new game begins.
  std::optional<resume::SavedGame> TakeSaved();

  // ---- Keeping: the game as the match gives it, or nullopt when there is
  // nothing to continue (a network game, a game that has ended), which
  // removes the file. A write that fails is noted in the status once.
  void Keep(const std::optional<resume::SavedGame>& game);

  // ---- The clock
  void GameBegan(std::int64_t alreadyMs = 0);
  void GameEnded(GameStatus::Stand how, int rows);
  void SetMinimised(bool minimised);
  void BoxOpened();
  void BoxClosed();
  std::int64_t ElapsedMs() const;

  // ---- Taking back pegs of the current row
  RowUndo& Undo() { return undo_; }

  // ---- The status: the stand of the game, its time, the note.
  GameStatus Status() const;
  bool Ended() const { return stand_ != GameStatus::Stand::Playing; }
  // The note stays until the game's first scored row or the next game.
  void ForgetNote() { note_ = GameStatus::Note::None; }

 private:
  GameClock::Ms Now() const { return steady_.elapsed(); }

  std::filesystem::path savePath_;
  QElapsedTimer steady_;
  GameClock clock_;
  RowUndo undo_;
  GameStatus::Stand stand_ = GameStatus::Stand::Playing;
  int rows_ = 0;
  GameStatus::Note note_ = GameStatus::Note::None;
  bool writeFailed_ = false;
};

}  // namespace kelvorn
