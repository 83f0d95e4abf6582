// The board's side of the turn: picking and painting colours, and the
// effects of the match that change the board.

#include "windows/play_controller.h"

#include <QWidget>

#include "core/layout.h"
#include "platform/image_control.h"
#include "platform/shape_control.h"

namespace kelvorn {

PlayController::PlayController(QWidget& window, RandomSource& random, BoardHandlers handlers)
    : window_(window), handlers_(std::move(handlers)), match_(random) {}

// ---- Picking and painting

void PlayController::PickColor(const ShapeControl& source) {
  picked_ = source.BrushColor();
  if (shape3_) shape3_->SetBrushColor(picked_);
}

void PlayController::PaintHole(ShapeControl& target) const { target.SetBrushColor(picked_); }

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

}  // namespace kelvorn
