// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring a row: the keys, the end of the game, its announcements and the
// button's move to the next row.

#include "core/match/match.h"
#include "core/protocol.h"

namespace kelvorn::match {

std::optional<int> Match::RowToScore() const {
  if (game_.GameOver || game_.CurrentRow < 1 || game_.CurrentRow > RowCount) return std::nullopt;
  return game_.CurrentRow;
}

Effects Match::Score(std::span<const Color> guess) {
  const std::optional<int> row = RowToScore();
  if (!row || guess.size() != static_cast<std::size_t>(game_.PegCount)) return {};

  const kelvorn::Score score = ScoreGuess(guess, game_);
  scored_.push_back({std::vector<Color>(guess.begin(), guess.end()), score});
  Effects out{PaintKeys{*row, score.Blacks, score.Reds}};
  if (IsWin(score, game_.PegCount)) {
    Reveal(out);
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
      after.Line = protocol::WinSentence(net_.PlayerNick);
      std::string sentence = after.Line;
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
        if (net_.IsHost) out.push_back(AddLine{protocol::LossSentence(net_.PlayerNick)});
      } else {
        out.push_back(GameEnded{false, row, assisted_});
      }
      Wait(out, Pending{After::ScoredLoss, generation_, row, {}}, loseText_);
      return;
    }
  } else {
    out.push_back(MoveExecButtonUp{});
  }
  ++game_.CurrentRow;
}

}  // namespace kelvorn::match
