// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Hints menu's side of the main window: the computer finishing a game
// (Timer3 plays one row about every 700 ms; any press or key of the player
// on the main window, or any command, stops it), and the statistics of the
// games that end, kept in the settings file. The hints themselves are the
// match's: this class only paces and records.

#include <QObject>

#include "core/stats/game_stats.h"

class QTimer;
class QWidget;

namespace kelvorn {

class ProfileFile;

class HintsController : public QObject {
 public:
  // The pace of the computer's rows, slow enough to be watched.
  static constexpr int FinishIntervalMs = 700;

  // Timer3 is the window's; its timeout plays a row (the window's handler).
  HintsController(QWidget& window, QTimer& timer3, ProfileFile& settings);
  HintsController(const HintsController&) = delete;
  HintsController& operator=(const HintsController&) = delete;

  // ---- The computer finishing the game
  bool Finishing() const { return finishing_; }
  void StartFinishing();
  void StopFinishing();
  // Around one row of the computer's: the timer waits while the row is
  // scored, so a box opened by the scoring (the win, the twelfth row) never
  // sees a second row played under it.
  void HoldFinishing();
  void ResumeFinishing();

  // ---- Statistics
  ProfileFile& Settings() const { return settings_; }
  // Records a game that has ended; a write that fails is shown in the error
  // box and the game goes on.
  void Record(const BoardSize& size, const GameOutcome& outcome);

 protected:
  // While the computer plays: a press or a key of the player on the main
  // window stops it (and is then handled as usual).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QTimer& timer3_;
  ProfileFile& settings_;
  bool finishing_ = false;
};

}  // namespace kelvorn
