// SPDX-License-Identifier: GPL-3.0-or-later
// A single player's game kept for the next start, and continued from it.

#include "core/match/match.h"
#include "core/peg_marks.h"

namespace kelvorn::match {

namespace {

// Turns a running single-player game into a saved record and rebuilds the game from one. Colours
// are stored as palette indexes, with 0 for an empty hole and also for a fill the palette does not
// know. Keep reads the match without changing it; Resume sets the match's state and returns the
// effects that redraw the board to suit. Resume checks no index or length itself, so the record
// must already be valid.
int IndexOfFill(Color fill) { return fill == EmptyHoleColor ? 0 : std::max(0, marks::PegIndexOf(fill)); }

// Index 0 never reaches the palette; other indexes are used unchecked and must lie within it.
Color FillOfIndex(int index) { return index == 0 ? EmptyHoleColor : PegPalette[static_cast<std::size_t>(index)]; }

std::vector<int> Indexes(std::span<const Color> fills) {
  std::vector<int> out;
  for (const Color c : fills) out.push_back(IndexOfFill(c));
  return out;
}

std::vector<Color> Fills(const std::vector<int>& indexes) {
  std::vector<Color> out;
  for (const int i : indexes) out.push_back(FillOfIndex(i));
  return out;
}

}  // namespace

std::optional<resume::SavedGame> Match::Keep(const std::vector<Color>& currentRow, std::int64_t elapsedMs) const {
  // A network game is not kept, nor one without a row waiting to be scored.
  if (net_.NetworkMode || !RowToScore()) return std::nullopt;
  resume::SavedGame g;
  g.PegCount = game_.PegCount;
  g.ColorCount = game_.ColorCount;
  g.Duplicates = duplicates_;
  // The secret counts from 1 in the game and from 0 in the record, so SecretIndexes[1] becomes
  // Secret[0].
  for (int i = 1; i <= game_.PegCount; ++i) g.Secret.push_back(game_.SecretIndexes[static_cast<std::size_t>(i)]);
  for (const ScoredGuess& s : scored_) g.Rows.push_back({Indexes(s.Guess), s.Keys.Blacks, s.Keys.Reds});
  g.Current = Indexes(currentRow);
  // The row is brought to exactly PegCount entries: a short one is filled up with empty holes, a
  // longer one is cut.
  g.Current.resize(static_cast<std::size_t>(game_.PegCount), 0);
  g.Assisted = assisted_;
  for (int p = 1; p <= game_.PegCount; ++p)
    if (revealed_[static_cast<std::size_t>(p)]) g.Revealed.push_back(p);
  g.ElapsedMs = elapsedMs;
  return g;
}

Effects Match::Resume(const Opening& opening, const resume::SavedGame& saved) {
  winText_ = openingWinText_ = Said{Says::YouWin, opening.WinText};
  loseText_ = openingLoseText_ = Said{Says::YouLose, opening.LoseText};
  game_.PegCount = saved.PegCount;
  game_.ColorCount = saved.ColorCount;
  // The rule takes the restored counts, so they are set before it, and its answer is used instead
  // of the saved flag directly.
  const DuplicatesItemState item = DuplicatesRule(game_.ColorCount, game_.PegCount, saved.Duplicates);
  duplicates_ = item.Checked;
  Effects out{CheckPegs{game_.PegCount}, CheckColors{game_.ColorCount}, SetDuplicatesItem{item.Checked, item.Enabled}};
  game_.GameOver = false;
  // Waiting steps carry the generation they were made in, as in GiveUp, so a new number tells this
  // game from the one before.
  ++generation_;
  // Must precede the restoring below, because it empties scored_, assisted_ and revealed_.
  ForgetHints();
  // Rebuilding empties all holes, so this effect has to stand before the ones that fill rows.
  out.push_back(RebuildBoard{game_.PegCount, game_.ColorCount});
  // The secret is restored before the rows, since ScoreGuess works out their keys from game_.
  // Index and colour are set together to stay in step.
  for (int i = 1; i <= game_.PegCount; ++i) {
    const int index = saved.Secret[static_cast<std::size_t>(i - 1)];
    game_.SecretIndexes[static_cast<std::size_t>(i)] = index;
    game_.SecretColors[static_cast<std::size_t>(i)] = PegPalette[static_cast<std::size_t>(index)];
  }
  int row = 1;
  for (const resume::SavedRow& r : saved.Rows) {
    const std::vector<Color> guess = Fills(r.Pegs);
    // The keys are the rules' own, as the file's check made sure.
    const kelvorn::Score keys = ScoreGuess(guess, game_);
    scored_.push_back({guess, keys});
    out.push_back(FillRow{row, guess});
    out.push_back(PaintKeys{row, keys.Blacks, keys.Reds});
    out.push_back(MakeRowSource{row});
    ++row;
  }
  // After the loop, row is one past the scored ones: three saved rows make row 4 the current one.
  game_.CurrentRow = row;
  // The unfinished row gets its colours but no keys and is not made a source, so it can still be
  // changed and scored.
  out.push_back(FillRow{row, Fills(saved.Current)});
  assisted_ = saved.Assisted;
  for (const int p : saved.Revealed) {
    revealed_[static_cast<std::size_t>(p)] = true;
    out.push_back(RevealPeg{p, game_.SecretColors[static_cast<std::size_t>(p)]});
  }
  // The rebuild left the buttons level with row 1; this closing pass comes after CurrentRow is
  // set, so it can place them for the restored row.
  out.push_back(LayOutBoard{});
  return out;
}

}  // namespace kelvorn::match
