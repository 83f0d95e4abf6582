// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "You hide, the computer guesses": the computer plays rows against a
// combination the player keeps, and the player scores each row (or lets
// the program score it against the combination they set). Scores that
// contradict each other stop the game at the row that cannot be right
// until the player corrects a score.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/modes/contradiction.h"
#include "core/solver/code_space.h"

namespace kelvorn::modes {

// What the computer works out after each score: whether the scores still
// agree and, if so, its next guess. On a large board this takes longer than
// a frame, so a window may work it out on a thread of its own: Question()
// copies what it needs, Think() is a pure function of it, Answer() takes
// the result back.
struct HideQuestion {
  solver::CodeSpace space;
  std::vector<solver::ScoredRow> rows;
  std::uint64_t seed = 0;
  std::uint64_t generation = 0;  // which state of the game it was asked in
};
struct HideThought {
  std::uint64_t generation = 0;
  std::optional<Contradiction> contradiction;
  std::optional<solver::Code> guess;  // none: nothing fits
};
HideThought Think(const HideQuestion& question);

class HideGame {
 public:
  enum class Thinking {
    AtOnce,  // every score is followed by the computer's thought at once
    Asked,   // the game waits in Phase::Thinking until Answer()
  };
  // secret, when the player set one, lets the program score the rows.
  HideGame(const solver::CodeSpace& space, std::optional<solver::Code> secret, std::uint64_t seed,
           Thinking thinking = Thinking::AtOnce);

  enum class Phase {
    Thinking,      // the computer works out its next row (Thinking::Asked)
    Guessing,      // a row waits for its score
    Contradicted,  // the scores cannot all be right: Contradicted() says where
    Won,           // the computer found it
    Lost,          // twelve rows were not enough
  };
  Phase State() const { return phase_; }
  const solver::CodeSpace& Space() const { return space_; }
  const std::vector<solver::ScoredRow>& Rows() const { return rows_; }
  // The guess of the row waiting for its score (the computer's best play
  // for the size); nullopt outside Guessing.
  const std::optional<solver::Code>& Pending() const { return pending_; }
  const std::optional<Contradiction>& Contradicted() const { return contradiction_; }
  bool CanScoreItself() const { return secret_.has_value(); }

  // The score of the pending row. Scores no row can have (more key pegs
  // than pegs, all but one black and one red) are refused: false.
  bool Score(kelvorn::Score keys);
  // Scores the pending row against the combination set; false without one.
  bool ScoreItself();
  // A scored row's score given again (0-based row); the game goes on from
  // the rows as they then stand (a thought still asked for is then stale).
  // False for a row that does not exist or a score no row can have.
  bool Correct(int row, kelvorn::Score keys);

  // In Phase::Thinking, what the computer has to work out; nullopt in any
  // other phase.
  std::optional<HideQuestion> Question() const;
  // The thought worked out for Question(); false, and nothing changes, for
  // one asked in an earlier state of the game or outside Phase::Thinking.
  bool Answer(const HideThought& thought);

 private:
  void Advance();

  solver::CodeSpace space_;
  std::optional<solver::Code> secret_;
  std::uint64_t seed_;
  Thinking thinking_;
  std::uint64_t generation_ = 0;
  std::vector<solver::ScoredRow> rows_;
  std::optional<solver::Code> pending_;
  std::optional<Contradiction> contradiction_;
  Phase phase_ = Phase::Guessing;
};

// Whether any row of pegs could be scored so.
bool PossibleScore(int pegs, kelvorn::Score keys);

}  // namespace kelvorn::modes
