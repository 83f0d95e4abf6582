// The turn flow: picking and painting colours, scoring a row, new games and
// the game-size commands.

#include <QAction>
#include <array>
#include <span>

#include "windows/form1.h"
#include "platform/ui_services.h"
#include "platform/image_control.h"
#include "core/layout.h"
#include "platform/shape_control.h"
#include "core/protocol.h"

namespace kelvorn {

void TForm1::GenerateSecret() { kelvorn::GenerateSecret(Game, Duplicates->isChecked(), Random()); }

void TForm1::RevealSecret() {
  for (int i = 1; i <= Game.PegCount; ++i)
    if (board.SecretShapes[i]) board.SecretShapes[i]->SetBrushColor(Game.SecretColors[i]);
}

void TForm1::UpdateDuplicatesItem() {
  const DuplicatesItemState state = DuplicatesRule(Game.ColorCount, Game.PegCount, Duplicates->isChecked());
  Duplicates->setChecked(state.Checked);
  Duplicates->setEnabled(state.Enabled);
}

// ---- Picking and painting

void TForm1::ColoreStartDrag(ShapeControl& source) {
  Game.PickedColor = source.BrushColor();
  if (Shape3) Shape3->SetBrushColor(Game.PickedColor);
}

void TForm1::IndovinaDragOver(ShapeControl& target) { target.SetBrushColor(Game.PickedColor); }

// ---- Scoring

void TForm1::EseguiClick(QObject*) {
  if (Game.CurrentRow > RowCount || Game.GameOver) return;

  const int row = Game.CurrentRow;
  const int pegs = Game.PegCount;
  // A box keeps the message loop running: a combination from the host may
  // start a new game under it, or a win announcement may close this one
  // (CurrentRow 13). The steps after a box then leave a new game alone and
  // never move a closed game on.
  const std::uint64_t generation = BoardGeneration;
  const auto sameGame = [&] { return BoardGeneration == generation; };
  const auto rowStillCurrent = [&] { return sameGame() && Game.CurrentRow == row; };

  // Only rows 1 to 12 of a board that is whole are ever addressed.
  if (row < 1 || pegs < 1 || pegs > MaxPegs) return;
  for (int c = 1; c <= pegs; ++c)
    if (!board.GuessHoles[row][c] || !board.KeyHoles[row][c]) return;

  std::array<Color, MaxPegs> guess{};
  for (int c = 1; c <= pegs; ++c) guess[c - 1] = board.GuessHoles[row][c]->BrushColor();
  const Score score = ScoreGuess(std::span<const Color>(guess.data(), pegs), Game);
  int key = 1;
  for (int i = 0; i < score.Blacks; ++i) board.KeyHoles[row][key++]->SetBrushColor(KeyBlack);
  for (int i = 0; i < score.Reds; ++i) board.KeyHoles[row][key++]->SetBrushColor(KeyRed);

  if (IsWin(score, pegs)) {
    RevealSecret();
    Game.GameOver = true;
    if (!NetworkMode) {
      Ui().ShowInformation(this, QString::fromStdString(Look.WinText));
    } else {
      SendToPeers(QStringLiteral("WIN|") + PlayerNick + QStringLiteral(" is the Winner!!"));
      if (IsHost) {
        NewGame1->setEnabled(false);
        RestoreCount = 0;
        const QString sentence = PlayerNick + QStringLiteral(" is the Winner!!");
        Ui().ShowInformation(this, sentence);
        // The line records the box that was shown, whatever came meanwhile.
        AddMessageLine(sentence);
      }
    }
    // The row belonged to a board that a new game has destroyed.
    if (!sameGame()) return;
  }

  // The scored row's holes become colour sources and accept no more colours.
  for (int c = 1; c <= pegs; ++c) {
    ShapeControl* hole = board.GuessHoles[row][c];
    hole->SetOnDragOver(nullptr);
    hole->SetOnStartDrag([this](ShapeControl& source) { ColoreStartDrag(source); });
  }
  // Closed by an announcement while the box was open: it stays closed.
  if (!rowStillCurrent()) return;

  if (row == RowCount) {
    RevealSecret();
    if (!Game.GameOver) {
      if (NetworkMode) {
        SendToPeers(QStringLiteral("LOSE|") + PlayerNick + QStringLiteral(" has Lost!!"));
        if (IsHost) AddMessageLine(PlayerNick + QStringLiteral(" has Lost!!"));
      }
      Ui().ShowInformation(this, QString::fromStdString(Look.LoseText));
      // A new game begun under the box is not moved on to its row 2, and a
      // game closed under it already holds 13.
      if (!rowStillCurrent()) return;
    }
  } else {
    ExecButton->move(ExecButton->x(), ExecButton->y() - layout::RowStep(height()));
  }
  ++Game.CurrentRow;
}

// ---- Game commands

void TForm1::NewGame1Click(QObject*) {
  UpdateDuplicatesItem();
  Game.GameOver = false;
  BuildBoard();
  if (!NetworkMode) {
    GenerateSecret();
  } else if (IsHost) {
    GenerateSecret();
    const std::string message = BuildCombinationMessage(
        Game.PegCount, Game.ColorCount, std::span<const int>(Game.SecretIndexes).subspan(1, Game.PegCount));
    SendToPeers(QString::fromStdString(message));
    AddMessageLine(QStringLiteral("SYSTEM: -- NEW Game Started!! --"));
  }
  // A guest plays the combination the host sent last.
  FormResize(nullptr);
}

namespace {
void SetPegs(TForm1& form, int pegCount) {
  form.Game.PegCount = pegCount;
  form.NewGame1Click(nullptr);
  form.CheckPegsItem(pegCount);
}
void SetColors(TForm1& form, int colorCount) {
  form.Game.ColorCount = colorCount;
  form.NewGame1Click(nullptr);
  form.CheckColorsItem(colorCount);
}
}  // namespace

void TForm1::N4Pegs1Click(QObject*) { SetPegs(*this, 4); }
void TForm1::N5Pegs1Click(QObject*) { SetPegs(*this, 5); }
void TForm1::N6Pegs1Click(QObject*) { SetPegs(*this, 6); }
void TForm1::N7Pegs1Click(QObject*) { SetPegs(*this, 7); }
void TForm1::N8Pegs1Click(QObject*) { SetPegs(*this, 8); }
void TForm1::N6Color1Click(QObject*) { SetColors(*this, 6); }
void TForm1::N8Color1Click(QObject*) { SetColors(*this, 8); }
void TForm1::N10Color1Click(QObject*) { SetColors(*this, 10); }
void TForm1::N12Color1Click(QObject*) { SetColors(*this, 12); }

void TForm1::DuplicatesClick(QObject*) {
  Duplicates->setChecked(!Duplicates->isChecked());
  NewGame1Click(nullptr);
}

}  // namespace kelvorn
