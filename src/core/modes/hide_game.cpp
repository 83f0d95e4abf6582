// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/hide_game.h"

#include "core/solver/seeded_random.h"
#include "core/solver/solver.h"

namespace kelvorn::modes {

// Plays the side that guesses, against scores handed back to it. Score and Correct change the rows
// and then call Advance, which opens a new generation in the Thinking phase. Think works only from
// the copy that Question makes, and Answer turns its thought into the next phase: a guess to
// score, a contradiction, a win or a loss.
bool PossibleScore(int pegs, kelvorn::Score keys) {
  // With 4 pegs, 3 black and 1 red cannot occur: the last peg has only its own hole left.
  return keys.Blacks >= 0 && keys.Reds >= 0 && keys.Blacks + keys.Reds <= pegs &&
         !(keys.Blacks == pegs - 1 && keys.Reds == 1);
}

HideThought Think(const HideQuestion& question) {
  HideThought thought;
  thought.generation = question.generation;
  thought.contradiction = FindContradiction(question.space, question.rows);
  const bool over = thought.contradiction ||
                    (!question.rows.empty() && question.rows.back().blacks == question.space.pegs) ||
                    static_cast<int>(question.rows.size()) >= RowCount;
  if (over) return thought;
  // The computer's own play: on the classic board the optimal table.
  solver::SuggestOptions computer;
  computer.probes = true;
  thought.guess = solver::SuggestGuess(question.space, question.rows, question.seed, computer);
  return thought;
}

HideGame::HideGame(const solver::CodeSpace& space, std::optional<solver::Code> secret, std::uint64_t seed,
                   Thinking thinking)
    : space_(space), secret_(secret), seed_(seed), thinking_(thinking) {
  Advance();
}

void HideGame::Advance() {
  // A thought still being worked out carries the old number, so Answer() refuses it.
  ++generation_;
  pending_.reset();
  contradiction_.reset();
  phase_ = Phase::Thinking;
  // Question() is empty outside Thinking, so the phase must be set before this dereference.
  if (thinking_ == Thinking::AtOnce) Answer(Think(*Question()));
}

std::optional<HideQuestion> HideGame::Question() const {
  if (phase_ != Phase::Thinking) return std::nullopt;
  // The row count varies the seed from turn to turn, yet asking twice in one state gives the same
  // question.
  return HideQuestion{space_, rows_, solver::MixSeed(seed_, rows_.size()), generation_};
}

bool HideGame::Answer(const HideThought& thought) {
  if (phase_ != Phase::Thinking || thought.generation != generation_) return false;
  contradiction_ = thought.contradiction;
  if (contradiction_) {
    phase_ = Phase::Contradicted;
  } else if (!rows_.empty() && rows_.back().blacks == space_.pegs) {
    phase_ = Phase::Won;
  } else if (static_cast<int>(rows_.size()) >= RowCount) {
    phase_ = Phase::Lost;
  } else {
    pending_ = thought.guess;
    // A thought with neither contradiction nor guess also ends as Contradicted, with
    // contradiction_ left empty.
    phase_ = pending_ ? Phase::Guessing : Phase::Contradicted;
  }
  return true;
}

bool HideGame::Score(kelvorn::Score keys) {
  if (phase_ != Phase::Guessing || !pending_ || !PossibleScore(space_.pegs, keys)) return false;
  rows_.push_back({*pending_, keys.Blacks, keys.Reds});
  Advance();
  return true;
}

bool HideGame::ScoreItself() {
  if (!secret_ || !pending_) return false;
  return Score(solver::ScoreCodes(space_.pegs, *pending_, *secret_));
}

bool HideGame::Correct(int row, kelvorn::Score keys) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !PossibleScore(space_.pegs, keys)) return false;
  rows_[static_cast<std::size_t>(row)].blacks = keys.Blacks;
  rows_[static_cast<std::size_t>(row)].reds = keys.Reds;
  // A win scored by mistake ends the rows there; one corrected away lets
  // the rows after it stand.
  for (std::size_t r = 0; r + 1 < rows_.size(); ++r)
    if (rows_[r].blacks == space_.pegs) rows_.resize(r + 1);
  // The changed rows make the pending guess obsolete, even in a game already won or lost.
  Advance();
  return true;
}

}  // namespace kelvorn::modes
