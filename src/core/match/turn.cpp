// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring a row: the keys, the end of the game, its announcements and the
// button's move to the next row.

#include "core/match/match.h"
#include "core/protocol.h"

namespace kelvorn::match {

// Plays out the scoring of a row as state changes plus an ordered list of effects for the caller.
// Score and ScoreAs check the turn and the guess, then hand over to ScoreRow, which records the
// row and paints its keys. A win offline or at the host stops there with a Pending; everything
// else goes on to FinishScoring, which ends a lost game or moves to the next row. ScoreRow reads
// the row number unchecked, so its callers must have asked RowToScore first.
std::optional<int> Match::RowToScore() const {
  if (game_.GameOver || game_.CurrentRow < 1 || game_.CurrentRow > RowCount) return std::nullopt;
  return game_.CurrentRow;
}

Effects Match::Score(std::span<const Color> guess) {
  if (!RowToScore() || guess.size() != static_cast<std::size_t>(game_.PegCount)) return {};
  return ScoreRow(guess, ScoreGuess(guess, game_));
}

Effects Match::ScoreAs(std::span<const Color> guess, kelvorn::Score keys) {
  if (net_.NetworkMode || !RowToScore() || guess.size() != static_cast<std::size_t>(game_.PegCount)) return {};
  const int pegs = game_.PegCount;
  // All pegs but one black leaves the last peg only its own hole, so a single red beside them
  // cannot occur: with four pegs, 3 blacks and 1 red is refused.
  if (keys.Blacks < 0 || keys.Reds < 0 || keys.Blacks + keys.Reds > pegs || (keys.Blacks == pegs - 1 && keys.Reds == 1))
    return {};
  // The player's word is the combination: a win reveals the row itself.
  if (IsWin(keys, pegs))
    for (int i = 1; i <= pegs; ++i) {
      // The secret's arrays count from 1 and the guess from 0: guess[0] fills SecretColors[1].
      game_.SecretColors[static_cast<std::size_t>(i)] = guess[static_cast<std::size_t>(i - 1)];
      // Stays 0 when the colour is not among the first ColorCount of the palette.
      game_.SecretIndexes[static_cast<std::size_t>(i)] = 0;
      for (int c = 1; c <= game_.ColorCount; ++c)
        if (PegPalette[static_cast<std::size_t>(c)] == guess[static_cast<std::size_t>(i - 1)])
          game_.SecretIndexes[static_cast<std::size_t>(i)] = c;
    }
  return ScoreRow(guess, keys);
}

// Corrects the keys of a row already scored, in the record and on the board. Neither the new keys
// nor the old ones may be a win, because the end of the game is not worked out again here.
Effects Match::Rescore(int row, kelvorn::Score keys) {
  const int pegs = game_.PegCount;
  if (row < 1 || row > static_cast<int>(scored_.size()) || keys.Blacks < 0 || keys.Reds < 0 ||
      keys.Blacks + keys.Reds > pegs || (keys.Blacks == pegs - 1 && keys.Reds == 1) || IsWin(keys, pegs))
    return {};
  ScoredGuess& s = scored_[static_cast<std::size_t>(row - 1)];
  if (IsWin(s.Keys, pegs)) return {};
  s.Keys = keys;
  return {PaintKeys{row, keys.Blacks, keys.Reds}};
}

// Replays a finished game on a new board without boxes, messages to peers or a GameEnded effect.
// An empty result from NewGameWith is passed on as it is, and the replay stops at the first guess
// of the wrong length.
Effects Match::ShowPlayedGame(std::span<const int> combination, const std::vector<std::vector<int>>& guesses) {
  Effects out = NewGameWith(combination);
  if (out.empty()) return out;
  for (const std::vector<int>& g : guesses) {
    const std::optional<int> row = RowToScore();
    if (!row || static_cast<int>(g.size()) != game_.PegCount) break;
    std::vector<Color> guess;
    for (int c : g) guess.push_back(c >= 1 && c <= MaxColors ? PegPalette[static_cast<std::size_t>(c)] : EmptyHoleColor);
    const kelvorn::Score score = ScoreGuess(guess, game_);
    scored_.push_back({guess, score});
    out.push_back(FillRow{*row, guess});
    out.push_back(PaintKeys{*row, score.Blacks, score.Reds});
    out.push_back(MakeRowSource{*row});
    if (IsWin(score, game_.PegCount)) {
      game_.GameOver = true;
      break;
    }
    // After the last row there is nowhere to move, but CurrentRow still goes one past RowCount, so
    // RowToScore ends the loop if more guesses follow.
    if (*row < RowCount) out.push_back(MoveExecButtonUp{});
    ++game_.CurrentRow;
  }
  Reveal(out);
  // Set even when the guesses ran out without a win, so that RowToScore refuses further scoring on
  // the shown board.
  game_.GameOver = true;
  out.push_back(LayOutBoard{});
  return out;
}

// Without a pair, both texts go back to the opening ones.
void Match::OverrideEndTexts(std::optional<std::pair<Said, Said>> winAndLose) {
  winText_ = winAndLose ? winAndLose->first : openingWinText_;
  loseText_ = winAndLose ? winAndLose->second : openingLoseText_;
}

Effects Match::ScoreRow(std::span<const Color> guess, const kelvorn::Score& score) {
  const std::optional<int> row = RowToScore();
  scored_.push_back({std::vector<Color>(guess.begin(), guess.end()), score});
  Effects out{PaintKeys{*row, score.Blacks, score.Reds}};
  if (IsWin(score, game_.PegCount)) {
    Reveal(out);
    // Must be set before a guest's win reaches FinishScoring, which would otherwise announce a win
    // in the last row as a loss too.
    game_.GameOver = true;
    Pending after{After::ScoredWin, generation_, *row, {}};
    if (!net_.NetworkMode) {
      out.push_back(GameEnded{true, *row, assisted_});
      Wait(out, std::move(after), winText_);
      return out;
    }
    out.push_back(SendToPeers{protocol::WinMessage(net_.PlayerNick)});
    // A guest's box comes when the host sends the announcement back.
    if (net_.IsHost) {
      // Acknowledgements that come while the box is open are counted.
      out.push_back(SetNewGameEnabled{false});
      net_.RestoreCount = 0;
      round_ = Round::Won;
      awaitingAcks_ = true;
      expected_ = guests_;
      acked_.clear();
      after.Line = Said{Says::PlayerWon, net_.PlayerNick};
      // Copied before the call below moves `after` away; the order in which arguments are
      // evaluated is not fixed.
      Said sentence = *after.Line;
      Wait(out, std::move(after), std::move(sentence));
      return out;
    }
  }
  FinishScoring(*row, out);
  return out;
}

void Match::FinishScoring(int row, Effects& out) {
  out.push_back(MakeRowSource{row});
  // Closed by an announcement while a box was open: it stays closed.
  if (game_.CurrentRow != row) return;
  if (row == RowCount) {
    // A win has shown the combination already and is only a win.
    if (!game_.GameOver) {
      Reveal(out);
      if (net_.NetworkMode) {
        out.push_back(SendToPeers{protocol::LossMessage(net_.PlayerNick)});
        if (net_.IsHost) out.push_back(AddLine{{Says::PlayerLost, net_.PlayerNick}, LineStyle::Peer});
      } else {
        out.push_back(GameEnded{false, row, assisted_});
      }
      Wait(out, Pending{After::ScoredLoss, generation_, row, {}}, loseText_);
      return;
    }
  } else {
    out.push_back(MoveExecButtonUp{});
  }
  // A guest's win comes through here too; in the last row it leaves CurrentRow at RowCount + 1,
  // outside what RowToScore accepts.
  ++game_.CurrentRow;
}

}  // namespace kelvorn::match
