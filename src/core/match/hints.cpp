// SPDX-License-Identifier: GPL-3.0-or-later
// The hints of a single player's game: the solver's suggestion, the count
// of combinations still possible, a revealed peg, and giving up.

#include "core/match/match.h"
#include "core/solver/seeded_random.h"
#include "core/solver/solver.h"

namespace kelvorn::match {

namespace {

// Gives the player help from the solver and keeps track of whether any was used. The scored rows
// and the game's counts are turned into the solver's own types, and its answer comes back as
// effects for the window. A suggestion runs in two halves, PrepareSuggestion and ApplySuggestion,
// with the search between them; Suggest does all of it in one call. Filling a suggestion or
// revealing a peg sets assisted_, which GiveUp passes on with the ended game.
solver::CodeSpace SpaceOf(const GameState& game, bool duplicates) {
  return {game.PegCount, game.ColorCount, duplicates};
}

std::vector<solver::ScoredRow> SolverRows(const std::vector<Match::ScoredGuess>& scored, int colorCount) {
  std::vector<solver::ScoredRow> rows;
  rows.reserve(scored.size());
  for (const Match::ScoredGuess& s : scored) rows.push_back(solver::RowFromColors(s.Guess, colorCount, s.Keys));
  return rows;
}

}  // namespace

// Clears all that belongs to one game's hints, the scored rows included. Dropping the seed makes
// the next game draw a new one.
void Match::ForgetHints() {
  scored_.clear();
  assisted_ = false;
  revealed_.fill(false);
  hintSeed_.reset();
}

std::uint64_t Match::HintSeed() {
  // Drawn from the game's own source, so a fixed source repeats it.
  if (!hintSeed_) {
    // Two separate statements fix the order of the draws, which a repeatable source depends on.
    // Each gives 30 bits, joined into a 60-bit seed.
    const auto high = static_cast<std::uint64_t>(random_.Next(1 << 30));
    const auto low = static_cast<std::uint64_t>(random_.Next(1 << 30));
    hintSeed_ = high << 30 | low;
  }
  return *hintSeed_;
}

solver::CodeSpace Match::SolverSpace() const { return SpaceOf(game_, duplicates_); }

std::vector<solver::ScoredRow> Match::SolverRows() const {
  // The full qualification is needed: the member of the same name hides the free function.
  return kelvorn::match::SolverRows(scored_, game_.ColorCount);
}

std::uint64_t Match::CodesStillPossible() const { return solver::CountConsistent(SolverSpace(), SolverRows()); }

std::optional<Match::SuggestRequest> Match::PrepareSuggestion(Guesser guesser) {
  // Refusing comes first, so a request that is not allowed draws nothing from the random source.
  if (!HintsAllowed()) return std::nullopt;
  SuggestRequest request{SolverSpace(), SolverRows(), 0, {}};
  // One stream per row, so a row's suggestion does not hang on how many
  // were asked for before it.
  request.Seed = solver::MixSeed(HintSeed(), request.Rows.size());
  request.Options.probes = guesser == Guesser::Computer;
  return request;
}

Effects Match::ApplySuggestion(const std::optional<solver::Code>& guess) {
  // Asks again whether hints are allowed, so a guess that comes back too late is dropped and does
  // not mark the game as assisted.
  if (!HintsAllowed() || !guess) return {};
  assisted_ = true;
  FillRow fill{game_.CurrentRow, {}};
  for (int c = 0; c < game_.PegCount; ++c) fill.Colors.push_back(solver::ColorOfIndex((*guess)[static_cast<std::size_t>(c)]));
  return {std::move(fill)};
}

Effects Match::Suggest(Guesser guesser) {
  const std::optional<SuggestRequest> request = PrepareSuggestion(guesser);
  if (!request) return {};
  return ApplySuggestion(solver::SuggestGuess(request->Space, request->Rows, request->Seed, request->Options));
}

std::vector<int> Match::UnfoundPegs() const {
  std::vector<int> pegs;
  for (int p = 1; p <= game_.PegCount; ++p) {
    if (revealed_[static_cast<std::size_t>(p)]) continue;
    bool found = false;
    for (const ScoredGuess& s : scored_)
      found = found || s.Guess[static_cast<std::size_t>(p - 1)] == game_.SecretColors[static_cast<std::size_t>(p)];
    if (!found) pegs.push_back(p);
  }
  return pegs;
}

bool Match::CanRevealPeg() const { return HintsAllowed() && !UnfoundPegs().empty(); }

Effects Match::RevealOnePeg() {
  if (!HintsAllowed()) return {};
  const std::vector<int> pegs = UnfoundPegs();
  // An empty list must return before the draw, which takes the list's size as its bound and its
  // result as an index.
  if (pegs.empty()) return {};
  const int p = pegs[static_cast<std::size_t>(random_.Next(static_cast<int>(pegs.size())))];
  revealed_[static_cast<std::size_t>(p)] = true;
  assisted_ = true;
  return {RevealPeg{p, game_.SecretColors[static_cast<std::size_t>(p)]}};
}

Effects Match::GiveUp() {
  if (!HintsAllowed()) return {};
  Effects out;
  Reveal(out);
  game_.GameOver = true;
  // The count is of scored rows, so giving up on row 4 before scoring it records 3. The effect
  // goes in ahead of the box, since what follows a box is not part of this list.
  out.push_back(GameEnded{false, static_cast<int>(scored_.size()), assisted_});
  Wait(out, Pending{After::GaveUp, generation_, game_.CurrentRow, {}}, loseText_);
  return out;
}

}  // namespace kelvorn::match
