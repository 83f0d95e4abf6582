// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two players at one screen: one sets the combination while the other
// looks away, the other guesses; then they swap. Each keeps a running
// score of the rows they used to find the other's combinations; a round
// not solved within the twelve rows scores thirteen.

#include <array>

namespace kelvorn::modes {

class TwoPlayers {
 public:
  enum class Phase {
    Setting,   // the setter sets the combination; the guesser looks away
    Guessing,  // the guesser plays
    RoundOver, // the round's rows are counted; Swap begins the next
  };
  // Players are 0 and 1; player 0 sets first.
  int Setter() const { return setter_; }
  int Guesser() const { return 1 - setter_; }
  Phase State() const { return phase_; }
  int Rows(int player) const { return rows_[static_cast<std::size_t>(player & 1)]; }
  int Rounds(int player) const { return rounds_[static_cast<std::size_t>(player & 1)]; }
  // The player with fewer rows once both have guessed as often; -1 for a
  // tie or while one has guessed once more than the other.
  int Leader() const;

  // The setter has set the combination: the guesser may look again.
  void CombinationSet();
  // The guesser's round ended; rowsUsed counts its scored rows.
  void RoundEnded(bool solved, int rowsUsed);
  // The roles change over and a new round is set.
  void Swap();
  // Scores back to nothing, player 0 setting.
  void Reset() { *this = TwoPlayers{}; }

 private:
  int setter_ = 0;
  Phase phase_ = Phase::Setting;
  std::array<int, 2> rows_{};
  std::array<int, 2> rounds_{};
};

}  // namespace kelvorn::modes
