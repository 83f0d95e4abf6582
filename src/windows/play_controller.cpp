// SPDX-License-Identifier: GPL-3.0-or-later
// The board's side of the turn: picking and painting colours, and the
// effects of the match that change the board.

#include "windows/play_controller.h"

#include <QWidget>
#include <algorithm>

#include "core/layout.h"
#include "platform/image_control.h"
#include "platform/shape_control.h"

namespace kelvorn {

PlayController::PlayController(QWidget& window, RandomSource& random, BoardHandlers handlers)
    : window_(window), handlers_(std::move(handlers)), match_(random) {}

// ---- Picking and painting

void PlayController::PickColor(const ShapeControl& source) { Pick(source.BrushColor()); }

void PlayController::Pick(Color color) {
  picked_ = color;
  if (shape3_) shape3_->SetBrushColor(picked_);
}

void PlayController::PaintHole(ShapeControl& target) const { target.SetBrushColor(picked_); }

void PlayController::PaintCurrentRow(int column, Color fill) {
  const std::optional<int> row = match_.RowToScore();
  if (!row || column < 1 || column > std::min(Game().PegCount, MaxPegs)) return;
  if (ShapeControl* hole = board_.GuessHoles[*row][column]) hole->SetBrushColor(fill);
}

bool PlayController::EmptyHole(ShapeControl& hole) {
  const std::optional<int> row = match_.RowToScore();
  if (!row) return false;
  for (int c = 1; c <= std::min(Game().PegCount, MaxPegs); ++c) {
    if (board_.GuessHoles[*row][c] != &hole) continue;
    hole.SetBrushColor(EmptyHoleColor);
    return true;
  }
  return false;
}

// ---- The scoring's effects

std::vector<Color> PlayController::RowColors(int row) const {
  const int pegs = Game().PegCount;
  if (row < 1 || row > RowCount || pegs < 1 || pegs > MaxPegs) return {};
  std::vector<Color> colors;
  for (int c = 1; c <= pegs; ++c) {
    if (!board_.GuessHoles[row][c] || !board_.KeyHoles[row][c]) return {};
    colors.push_back(board_.GuessHoles[row][c]->BrushColor());
  }
  return colors;
}

void PlayController::PaintKeys(int row, int blacks, int reds) {
  if (row < 1 || row > RowCount) return;
  int key = 1;
  auto paint = [&](Color color) {
    if (key <= MaxPegs && board_.KeyHoles[row][key]) board_.KeyHoles[row][key]->SetBrushColor(color);
    ++key;
  };
  for (int i = 0; i < blacks; ++i) paint(KeyBlack);
  for (int i = 0; i < reds; ++i) paint(KeyRed);
  // Even a row with no key peg tells that it was scored.
  for (ShapeControl* hole : board_.KeyHoles[row])
    if (hole) hole->SetScored(true);
}

void PlayController::RevealSecret(const std::vector<Color>& colors) {
  for (std::size_t i = 0; i < colors.size() && i < MaxPegs; ++i)
    if (ShapeControl* shape = board_.SecretShapes[i + 1]) shape->SetBrushColor(colors[i]);
}

void PlayController::MakeRowSource(int row) {
  if (row < 1 || row > RowCount) return;
  for (ShapeControl* hole : board_.GuessHoles[row]) {
    if (!hole) continue;
    hole->SetOnDragOver(nullptr);
    hole->SetOnStartDrag(handlers_.StartDrag);
  }
}

void PlayController::MoveExecButtonUp() {
  execButton_->move(execButton_->x(), execButton_->y() - layout::RowStep(window_.height()));
}

// ---- The hints' effects

void PlayController::FillRow(int row, const std::vector<Color>& colors) {
  if (row < 1 || row > RowCount) return;
  for (std::size_t i = 0; i < colors.size() && i < MaxPegs; ++i)
    if (ShapeControl* hole = board_.GuessHoles[row][i + 1]) hole->SetBrushColor(colors[i]);
}

void PlayController::RevealPeg(int position, Color colour) {
  if (position < 1 || position > MaxPegs) return;
  if (ShapeControl* shape = board_.SecretShapes[position]) shape->SetBrushColor(colour);
}

}  // namespace kelvorn
