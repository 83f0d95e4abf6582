// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/two_players.h"

#include "core/rules.h"

namespace kelvorn::modes {

// Keeps the turn and both totals through a cycle of setting, guessing and round over; calls that
// come in the wrong phase change nothing, except Swap.
int TwoPlayers::Leader() const {
  if (rounds_[0] != rounds_[1] || rows_[0] == rows_[1]) return -1;
  return rows_[0] < rows_[1] ? 0 : 1;
}

void TwoPlayers::CombinationSet() {
  if (phase_ == Phase::Setting) phase_ = Phase::Guessing;
}

void TwoPlayers::RoundEnded(bool solved, int rowsUsed) {
  if (phase_ != Phase::Guessing) return;
  const std::size_t g = static_cast<std::size_t>(Guesser());
  // An unsolved round ignores rowsUsed, costing one row more than a win on the last.
  rows_[g] += solved ? rowsUsed : RowCount + 1;
  ++rounds_[g];
  phase_ = Phase::RoundOver;
}

void TwoPlayers::Swap() {
  // Swapping in the middle of a round abandons it uncounted.
  setter_ = 1 - setter_;
  phase_ = Phase::Setting;
}

}  // namespace kelvorn::modes
