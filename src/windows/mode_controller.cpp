// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mode_controller.h"

#include <QDateTime>
#include <QTimer>

#include "core/profile_file.h"
#include "platform/application.h"

namespace kelvorn {

// Holds the play mode, read from the settings at construction, and the state of the game in which
// the computer guesses. A mode change resets the two-player state, stops the timer and drops that
// game before writing the setting, so a failed write leaves the new mode fully in force.
ModeController::ModeController(ProfileFile& settings, QTimer& hideTimer)
    : settings_(settings), hideTimer_(hideTimer), mode_(modes::ReadMode(settings)) {
  hideTimer_.setInterval(HideIntervalMs);
}

void ModeController::SetMode(modes::PlayMode mode) {
  mode_ = mode;
  two_.Reset();
  roundWaiting_ = false;
  StopHiding();
  hide_.reset();
  try {
    modes::WriteMode(settings_, mode);
  } catch (const ProfileWriteError& e) {
    KelvornApplication::ShowErrorBox(ErrorMessage(e));
  }
}

modes::CivilDate ModeController::Today() { return modes::UtcDate(QDateTime::currentSecsSinceEpoch()); }

void ModeController::NewHideGame(const solver::CodeSpace& space, std::optional<solver::Code> secret,
                                 std::uint64_t seed) {
  // Not reset by SetMode, so a number is not reused after a mode change.
  ++hideGames_;
  hide_.emplace(space, secret, seed, modes::HideGame::Thinking::Asked);
}

void ModeController::StartHiding() { hideTimer_.start(); }

void ModeController::StopHiding() { hideTimer_.stop(); }

bool ModeController::Hiding() const { return hideTimer_.isActive(); }

}  // namespace kelvorn
