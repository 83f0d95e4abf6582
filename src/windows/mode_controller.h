// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Mode sub-menu's side of the main window: which way to play (kept in
// the settings file), the two players' roles and scores, and the game in
// which the computer guesses the player's combination, paced by HideTimer.
// The window's glue is in form1_modes.cpp; the rules are the core's
// (core/modes).

#include <QObject>
#include <cstdint>
#include <optional>

#include "core/modes/daily_game.h"
#include "core/modes/hide_game.h"
#include "core/modes/play_mode.h"
#include "core/modes/two_players.h"

class QTimer;

namespace kelvorn {

class ProfileFile;

class ModeController {
 public:
  // The pace of the computer's rows when it guesses: as when it finishes a
  // game of the player's.
  static constexpr int HideIntervalMs = 700;

  ModeController(ProfileFile& settings, QTimer& hideTimer);
  ModeController(const ModeController&) = delete;
  ModeController& operator=(const ModeController&) = delete;

  modes::PlayMode Mode() const { return mode_; }
  // Stored at once; a write that fails is shown in the error box and the
  // mode still changes.
  void SetMode(modes::PlayMode mode);
  ProfileFile& Settings() const { return settings_; }

  // Today in UTC, from the system clock.
  static modes::CivilDate Today();

  // ---- Two players
  modes::TwoPlayers& Two() { return two_; }
  // A round that ended and waits for its scores box.
  bool RoundWaiting() const { return roundWaiting_; }
  void SetRoundWaiting(bool waiting) { roundWaiting_ = waiting; }

  // ---- The computer guessing
  std::optional<modes::HideGame>& Hide() { return hide_; }
  // A new game of the computer's, whose thoughts the window asks for; its
  // number tells an answer for it from one for a game before.
  void NewHideGame(const solver::CodeSpace& space, std::optional<solver::Code> secret, std::uint64_t seed);
  std::uint64_t HideGameNumber() const { return hideGames_; }
  // Whether the player scores each row (else the program scores it
  // against the combination set).
  bool HandScoring() const { return handScoring_; }
  void SetHandScoring(bool hand) { handScoring_ = hand; }
  // Where the game the computer guesses stands on the board.
  enum class HideStep {
    Off,         // another mode, or no game of the computer's
    Setting,     // the player sets the combination on the reveal row
    Playing,     // the computer plays its rows
    Scoring,     // the player places the key pegs of the computer's row
    Correcting,  // scores contradict each other: named rows take key pegs again
  };
  HideStep Step() const { return step_; }
  void SetStep(HideStep step) { step_ = step; }
  // The row whose key pegs B, R and Backspace place (1 the lowest).
  int KeysRow() const { return keysRow_; }
  void SetKeysRow(int row) { keysRow_ = row; }
  // The player's choices for the next combination they hide, kept as long
  // as the program runs: shown on the reveal row once set (or hidden from
  // view), kept in mind (never set, every row scored by hand), every row
  // scored by the program.
  bool ShowHidden() const { return showHidden_; }
  void SetShowHidden(bool on) { showHidden_ = on; }
  bool KeptInMind() const { return keptInMind_; }
  void SetKeptInMind(bool on) { keptInMind_ = on; }
  bool ProgramScores() const { return programScores_; }
  void SetProgramScores(bool on) { programScores_ = on; }
  void StartHiding();
  void StopHiding();
  bool Hiding() const;
  QTimer& HideTimer() const { return hideTimer_; }

 private:
  ProfileFile& settings_;
  QTimer& hideTimer_;
  modes::PlayMode mode_;
  modes::TwoPlayers two_;
  bool roundWaiting_ = false;
  std::optional<modes::HideGame> hide_;
  std::uint64_t hideGames_ = 0;
  bool handScoring_ = true;
  HideStep step_ = HideStep::Off;
  int keysRow_ = 0;
  bool showHidden_ = true;
  bool keptInMind_ = false;
  bool programScores_ = false;
};

}  // namespace kelvorn
