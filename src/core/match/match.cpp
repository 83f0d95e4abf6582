// SPDX-License-Identifier: GPL-3.0-or-later
// The match's lifecycle: start-up, new games and their sizes, the layout's
// row, and the steps that follow a box.

#include "core/match/match.h"

#include "core/layout.h"
#include "core/protocol.h"

namespace kelvorn::match {

Match::Match(RandomSource& random) : random_(random) {}

void Match::Show(Effects& out, Queued box) {
  const BoxId id = ++lastBox_;
  pending_.emplace(id, std::move(box.What));
  if (box.SetUp)
    out.push_back(ShowSetUp{id});
  else
    out.push_back(ShowBox{id, std::move(box.Text)});
}

void Match::Wait(Effects& out, Pending pending, Said text) {
  if (pending_.empty() && queue_.empty()) {
    Show(out, {std::move(pending), std::move(text)});
    return;
  }
  // One box at a time: no count of texts can stack boxes. A repeat of an
  // announcement for the same game, or one that finds the queue full, is
  // folded into the log.
  if (IsAnnouncement(pending.What)) {
    bool repeat = false;
    for (const auto& [id, open] : pending_) repeat = repeat || (IsAnnouncement(open.What) && open.Generation == pending.Generation);
    for (const Queued& q : queue_) repeat = repeat || (IsAnnouncement(q.What.What) && q.What.Generation == pending.Generation);
    if (repeat || queue_.size() >= MaxQueuedBoxes) {
      out.push_back(AddLine{std::move(text), LineStyle::Peer});
      return;
    }
  }
  queue_.push_back({std::move(pending), std::move(text)});
}

void Match::ShowNextQueued(Effects& out) {
  if (!pending_.empty() || queue_.empty()) return;
  Queued next = std::move(queue_.front());
  queue_.pop_front();
  Show(out, std::move(next));
}

void Match::Reveal(Effects& out) const {
  RevealSecret reveal;
  for (int i = 1; i <= game_.PegCount; ++i) reveal.Colors.push_back(game_.SecretColors[i]);
  out.push_back(std::move(reveal));
}

// ---- The game

Effects Match::StartUp(const Opening& opening) {
  const bool valid = IsValidGameSize(opening.PegCount, opening.ColorCount);
  game_.PegCount = valid ? opening.PegCount : GameState{}.PegCount;
  game_.ColorCount = valid ? opening.ColorCount : GameState{}.ColorCount;
  winText_ = openingWinText_ = Said{Says::YouWin, opening.WinText};
  loseText_ = openingLoseText_ = Said{Says::YouLose, opening.LoseText};

  Effects out{CheckPegs{game_.PegCount}, CheckColors{game_.ColorCount}};
  game_.GameOver = false;
  game_.CurrentRow = 1;
  ++generation_;
  ForgetHints();
  out.push_back(RebuildBoard{game_.PegCount, game_.ColorCount});
  GenerateSecret(game_, duplicates_, random_);
  return out;
}

void Match::BeginGame(Effects& out, bool received) {
  const DuplicatesItemState item = DuplicatesRule(game_.ColorCount, game_.PegCount, duplicates_);
  duplicates_ = item.Checked;
  out.push_back(SetDuplicatesItem{item.Checked, item.Enabled});
  game_.GameOver = false;
  game_.CurrentRow = 1;
  ++generation_;
  ForgetHints();
  out.push_back(RebuildBoard{game_.PegCount, game_.ColorCount});
  // A guest plays the combination the host sent last; so does any instance
  // whose combination has just been received.
  if (!received && (!net_.NetworkMode || net_.IsHost)) {
    GenerateSecret(game_, duplicates_, random_);
    if (net_.NetworkMode) {
      // The guests play this one now: a win in it is taken.
      round_ = Round::InProgress;
      players_ = guests_;
      refusedWins_.clear();
      out.push_back(SendToPeers{protocol::BuildCombinationMessage(game_)});
      out.push_back(AddLine{{Says::NewGameStarted, {}}});
    }
  }
  out.push_back(LayOutBoard{});
}

Effects Match::NewGame() {
  Effects out;
  BeginGame(out, false);
  return out;
}

Effects Match::NewGameWith(std::span<const int> indexes) {
  if (net_.NetworkMode || static_cast<int>(indexes.size()) != game_.PegCount) return {};
  const bool duplicates = DuplicatesRule(game_.ColorCount, game_.PegCount, duplicates_).Checked;
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    if (indexes[i] < 1 || indexes[i] > game_.ColorCount) return {};
    for (std::size_t j = 0; j < i && !duplicates; ++j)
      if (indexes[i] == indexes[j]) return {};
  }
  Effects out;
  BeginGame(out, false);
  for (int i = 1; i <= game_.PegCount; ++i) {
    game_.SecretIndexes[static_cast<std::size_t>(i)] = indexes[static_cast<std::size_t>(i - 1)];
    game_.SecretColors[static_cast<std::size_t>(i)] = PegPalette[static_cast<std::size_t>(indexes[static_cast<std::size_t>(i - 1)])];
  }
  return out;
}

Effects Match::SetPegs(int pegCount) {
  if (!IsValidGameSize(pegCount, game_.ColorCount)) return {};
  game_.PegCount = pegCount;
  Effects out;
  BeginGame(out, false);
  out.push_back(CheckPegs{pegCount});
  return out;
}

Effects Match::SetColors(int colorCount) {
  if (!IsValidGameSize(game_.PegCount, colorCount)) return {};
  game_.ColorCount = colorCount;
  Effects out;
  BeginGame(out, false);
  out.push_back(CheckColors{colorCount});
  return out;
}

Effects Match::ToggleDuplicates() {
  duplicates_ = !duplicates_;
  Effects out;
  BeginGame(out, false);
  return out;
}

int Match::LayoutPass() {
  const layout::RowClamp clamp = layout::ClampRow(game_.CurrentRow);
  if (clamp.ClosesGame) {
    game_.CurrentRow = clamp.CurrentRow;
    game_.GameOver = true;
  }
  return game_.CurrentRow;
}

// ---- Boxes

Effects Match::BoxClosed(BoxId id, bool ok) {
  const auto it = pending_.find(id);
  if (it == pending_.end()) return {};
  const Pending p = std::move(it->second);
  pending_.erase(it);

  Effects out;
  switch (p.What) {
    case After::ScoredWin:
      // The line records the box that was shown, whatever came meanwhile.
      if (p.Line) out.push_back(AddLine{*p.Line, LineStyle::Peer});
      // The row belonged to a board that a new game has destroyed.
      if (SameGame(p)) FinishScoring(p.Row, out);
      break;
    case After::ScoredLoss:
      // A new game begun under the box is not moved on to its row 2, and a
      // game closed under it already holds 13.
      if (RowStillCurrent(p)) ++game_.CurrentRow;
      break;
    case After::WinAtHost:
      if (p.Line) out.push_back(AddLine{*p.Line, LineStyle::Peer});
      if (SameGame(p)) game_.CurrentRow = ClosedRow;
      break;
    case After::WinAtGuest:
      // After the farewell there is no host left to acknowledge to.
      if (ok && !net_.IsHost) out.push_back(SendToPeers{std::string(protocol::Acknowledgement)});
      if (p.Line) out.push_back(AddLine{*p.Line, LineStyle::Peer});
      // A combination that came while the box was open began a new game,
      // which this win must not close.
      if (SameGame(p)) game_.CurrentRow = ClosedRow;
      break;
    case After::ErrorNotice:
      OpenSetUpAfterError(out);
      break;
    case After::ErrorSetUp:
      net_.IsHost = false;
      break;
    case After::GaveUp:
      break;
  }
  // The host's win with no guest left to acknowledge it.
  if (p.What == After::WinAtHost || (p.What == After::ScoredWin && net_.IsHost)) MaybeEnableNewGame(out);
  ShowNextQueued(out);
  return out;
}

}  // namespace kelvorn::match
