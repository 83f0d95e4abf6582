// The turn flow: picking and painting colours, scoring a row, new games and
// the game-size changes, and what a network game's texts do to the game.

#include "windows/play_controller.h"

#include <QWidget>
#include <array>
#include <span>

#include "core/layout.h"
#include "core/protocol.h"
#include "platform/image_control.h"
#include "platform/shape_control.h"
#include "windows/net_session.h"
#include "windows/qt_text.h"

namespace kelvorn {

PlayController::PlayController(QWidget& window, PlayHost& host, NetSession& net, RandomSource& random,
                               BoardHandlers handlers)
    : window_(window), host_(host), net_(net), random_(random), handlers_(std::move(handlers)) {}

void PlayController::SetGameSize(int pegCount, int colorCount) {
  game_.PegCount = pegCount;
  game_.ColorCount = colorCount;
}

void PlayController::SetEndTexts(std::string winText, std::string loseText) {
  winText_ = std::move(winText);
  loseText_ = std::move(loseText);
}

void PlayController::GenerateSecret(bool duplicates) { kelvorn::GenerateSecret(game_, duplicates, random_); }

void PlayController::RevealSecret() {
  for (int i = 1; i <= game_.PegCount; ++i)
    if (board_.SecretShapes[i]) board_.SecretShapes[i]->SetBrushColor(game_.SecretColors[i]);
}

// ---- Picking and painting

void PlayController::PickColor(const ShapeControl& source) {
  game_.PickedColor = source.BrushColor();
  if (shape3_) shape3_->SetBrushColor(game_.PickedColor);
}

void PlayController::PaintHole(ShapeControl& target) const { target.SetBrushColor(game_.PickedColor); }

// ---- Scoring

void PlayController::ScoreRow() {
  if (game_.CurrentRow > RowCount || game_.GameOver) return;

  const int row = game_.CurrentRow;
  const int pegs = game_.PegCount;
  // A box keeps the message loop running: a combination from the host may
  // start a new game under it, or a win announcement may close this one
  // (CurrentRow 13). The steps after a box then leave a new game alone and
  // never move a closed game on.
  const std::uint64_t generation = boardGeneration_;
  const auto sameGame = [&] { return boardGeneration_ == generation; };
  const auto rowStillCurrent = [&] { return sameGame() && game_.CurrentRow == row; };

  // Only rows 1 to 12 of a board that is whole are ever addressed.
  if (row < 1 || pegs < 1 || pegs > MaxPegs) return;
  for (int c = 1; c <= pegs; ++c)
    if (!board_.GuessHoles[row][c] || !board_.KeyHoles[row][c]) return;

  std::array<Color, MaxPegs> guess{};
  for (int c = 1; c <= pegs; ++c) guess[c - 1] = board_.GuessHoles[row][c]->BrushColor();
  const Score score = ScoreGuess(std::span<const Color>(guess.data(), pegs), game_);
  int key = 1;
  for (int i = 0; i < score.Blacks; ++i) board_.KeyHoles[row][key++]->SetBrushColor(KeyBlack);
  for (int i = 0; i < score.Reds; ++i) board_.KeyHoles[row][key++]->SetBrushColor(KeyRed);

  const std::string nick = S(net_.PlayerNick());
  if (IsWin(score, pegs)) {
    RevealSecret();
    game_.GameOver = true;
    if (!net_.NetworkMode()) {
      host_.ShowBox(Q(winText_));
    } else {
      net_.SendToPeers(Q(protocol::WinMessage(nick)));
      if (net_.IsHost()) {
        host_.SetNewGameEnabled(false);
        restoreCount_ = 0;
        const QString sentence = Q(protocol::WinSentence(nick));
        host_.ShowBox(sentence);
        // The line records the box that was shown, whatever came meanwhile.
        net_.AddLine(sentence);
      }
    }
    // The row belonged to a board that a new game has destroyed.
    if (!sameGame()) return;
  }

  // The scored row's holes become colour sources and accept no more colours.
  for (int c = 1; c <= pegs; ++c) {
    ShapeControl* hole = board_.GuessHoles[row][c];
    hole->SetOnDragOver(nullptr);
    hole->SetOnStartDrag(handlers_.StartDrag);
  }
  // Closed by an announcement while the box was open: it stays closed.
  if (!rowStillCurrent()) return;

  if (row == RowCount) {
    RevealSecret();
    if (!game_.GameOver) {
      if (net_.NetworkMode()) {
        net_.SendToPeers(Q(protocol::LossMessage(nick)));
        if (net_.IsHost()) net_.AddLine(Q(protocol::LossSentence(nick)));
      }
      host_.ShowBox(Q(loseText_));
      // A new game begun under the box is not moved on to its row 2, and a
      // game closed under it already holds 13.
      if (!rowStillCurrent()) return;
    }
  } else {
    execButton_->move(execButton_->x(), execButton_->y() - layout::RowStep(window_.height()));
  }
  ++game_.CurrentRow;
}

// ---- New games

void PlayController::NewGame(bool duplicates) {
  game_.GameOver = false;
  BuildBoard();
  if (!net_.NetworkMode()) {
    GenerateSecret(duplicates);
  } else if (net_.IsHost()) {
    GenerateSecret(duplicates);
    net_.SendToPeers(Q(protocol::BuildCombinationMessage(game_)));
    net_.AddLine(Q(protocol::NewGameLine));
  }
  // A guest plays the combination the host sent last.
  LayOut();
}

void PlayController::SetPegCount(int pegCount) { game_.PegCount = pegCount; }
void PlayController::SetColorCount(int colorCount) { game_.ColorCount = colorCount; }

// ---- A network game's texts

void PlayController::HostReceived(const QString& text) {
  const std::string raw = S(text);
  switch (protocol::ClassifyAtHost(raw)) {
    case protocol::HostKind::Acknowledgement:
      // Acknowledgements sent close together may arrive as one text; each
      // one counts.
      for (int k = protocol::CountAcknowledgements(raw); k > 0; --k) {
        ++restoreCount_;
        if (restoreCount_ == net_.OpenConnections()) host_.SetNewGameEnabled(true);
      }
      break;
    case protocol::HostKind::Win:
      HostWinAnnounced(Q(protocol::MsgTail(raw)));
      break;
    case protocol::HostKind::Loss:
      net_.AddLine(Q(protocol::MsgTail(raw)));
      break;
    case protocol::HostKind::Chat:
      net_.AddLine(text);
      break;
  }
}

void PlayController::HostWinAnnounced(const QString& sentence) {
  RevealSecret();
  host_.SetNewGameEnabled(false);
  restoreCount_ = 0;
  host_.ShowBox(sentence);
  net_.AddLine(sentence);
  game_.CurrentRow = ClosedRow;
}

void PlayController::GuestReceived(const QString& text) {
  const std::string raw = S(text);
  switch (protocol::ClassifyAtGuest(raw)) {
    case protocol::GuestKind::Win: {
      const QString sentence = Q(protocol::MsgTail(raw));
      RevealSecret();
      const std::uint64_t gameBeforeBox = boardGeneration_;
      if (host_.ShowBox(sentence)) net_.SendToPeers(Q(protocol::Acknowledgement));
      net_.AddLine(sentence);
      // A combination that came while the box was open began a new game,
      // which this win must not close.
      if (boardGeneration_ == gameBeforeBox) game_.CurrentRow = ClosedRow;
      break;
    }
    case protocol::GuestKind::Loss:
      net_.AddLine(Q(protocol::MsgTail(raw)));
      break;
    case protocol::GuestKind::Combination: {
      const auto combination = protocol::ParseCombinationMessage(raw);
      if (!combination) {
        net_.AddLine(Q(protocol::MalformedCombinationLine(raw)));
        break;
      }
      protocol::ApplyCombination(*combination, game_);
      host_.ShowGameSize(game_.PegCount, game_.ColorCount);
      host_.SetNewGameEnabled(true);
      host_.RunNewGame();
      host_.SetNewGameEnabled(false);
      net_.AddLine(Q(protocol::NewGameLine));
      break;
    }
    case protocol::GuestKind::Farewell:
      net_.SetHost(true);
      host_.ShowNetworkRole();
      net_.AddLine(text);
      break;
    case protocol::GuestKind::RelayedAcknowledgement:
      break;
    case protocol::GuestKind::Chat:
      net_.AddLine(text);
      break;
  }
}

}  // namespace kelvorn
