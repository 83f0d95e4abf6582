// SPDX-License-Identifier: GPL-3.0-or-later
// The board's side of the turn: picking and painting colours, and the
// effects of the match that change the board.

#include "windows/play_controller.h"

#include <QWidget>
#include <algorithm>

#include "core/layout.h"
#include "platform/board_view.h"
#include "platform/image_control.h"

namespace kelvorn {

// Changes the board by editing one shared picture, `picture_`, and handing it to the view through
// Show(). Picking stores a colour in that picture, and painting a hole reads it back from there.
// Edits meant for the current row first ask the match which row it would score, and do nothing
// when it names none. Calls that take a row number count from 1 and change nothing for a row
// outside 1 to RowCount.
PlayController::PlayController(QWidget& window, RandomSource& random, BoardHandlers handlers)
    : window_(window), handlers_(std::move(handlers)), match_(random) {}

// ---- Picking and painting

void PlayController::PickColor(const board::Part& source) {
  // A part that is not a colour source leaves the picked colour as it was.
  if (board::InputOf(picture_, source) == board::Input::Source) Pick(board::FillOf(picture_, source));
}

void PlayController::Pick(Color color) {
  picture_.Picked = color;
  Show();
}

void PlayController::PaintHole(const board::Part& target) {
  if (board::InputOf(picture_, target) != board::Input::Target) return;
  // A key hole steps on from its own present fill and ignores the picked colour; other targets
  // take the picked colour.
  board::SetFill(picture_, target,
                 target.Kind == board::PartKind::Key ? board::NextKeyPeg(board::FillOf(picture_, target))
                                                     : picture_.Picked);
  Show();
}

void PlayController::PaintCurrentRow(int column, Color fill) {
  const std::optional<int> row = match_.RowToScore();
  if (!row) return;
  if (board::SetFill(picture_, board::Hole(*row, column), fill)) Show();
}

bool PlayController::EmptyHole(const board::Part& hole) {
  const std::optional<int> row = match_.RowToScore();
  // The row comes from the match, not from the part, so a guess hole in another row is refused
  // even if it holds a colour.
  if (!row || hole.Kind != board::PartKind::Guess || hole.Row != *row) return false;
  if (!board::SetFill(picture_, hole, EmptyHoleColor)) return false;
  Show();
  return true;
}

// ---- The scoring's effects

std::vector<Color> PlayController::RowColors(int row) const {
  const int pegs = Game().PegCount;
  // The picture must have been built for the game's peg count. If the two differ, the answer is an
  // empty list, not a row of wrong length.
  if (row < 1 || row > RowCount || pegs < 1 || pegs > MaxPegs || picture_.PegCount != pegs) return {};
  std::vector<Color> colors;
  for (int c = 1; c <= pegs; ++c) colors.push_back(board::FillOf(picture_, board::Hole(row, c)));
  return colors;
}

void PlayController::PaintKeys(int row, int blacks, int reds) {
  if (row < 1 || row > RowCount) return;
  int key = 1;
  // `key` is shared by reference and advances with each peg, so the reds go on where the blacks
  // stop: 2 blacks and 1 red fill key holes 1, 2 and 3.
  auto paint = [&](Color color) { board::SetFill(picture_, board::KeyHole(row, key++), color); };
  // A score given again (the player correcting a row) leaves none of the
  // old key pegs.
  for (int k = 1; k <= MaxPegs; ++k) board::SetFill(picture_, board::KeyHole(row, k), NoColor);
  for (int i = 0; i < blacks; ++i) paint(KeyBlack);
  for (int i = 0; i < reds; ++i) paint(KeyRed);
  // Even a row with no key peg tells that it was scored.
  picture_.Scored[static_cast<std::size_t>(row)] = true;
  Show();
}

void PlayController::ShowKeys(int row, Score keys) {
  if (row < 1 || row > RowCount) return;
  // Each key hole is written, the unused ones with NoColor, so a lower score leaves no old peg.
  // With 1 black and 2 reds, hole 1 is black, 2 and 3 are red, and the rest are cleared.
  for (int k = 1; k <= MaxPegs; ++k)
    board::SetFill(picture_, board::KeyHole(row, k),
                   k <= keys.Blacks ? KeyBlack : k <= keys.Blacks + keys.Reds ? KeyRed : NoColor);
  Show();
}

void PlayController::SetSecretTargets(bool on) {
  picture_.SecretTargets = on;
  Show();
}

void PlayController::SetKeyTargets(int row, bool on) {
  if (row < 1 || row > RowCount) return;
  picture_.KeyTargets[static_cast<std::size_t>(row)] = on;
  Show();
}

void PlayController::ClearKeyTargets() {
  picture_.KeyTargets.fill(false);
  Show();
}

void PlayController::RevealSecret(const std::vector<Color>& colors) {
  // Index 0 is shape 1. Colours past MaxPegs are dropped, and a shorter list leaves the remaining
  // shapes unchanged.
  for (std::size_t i = 0; i < colors.size() && i < MaxPegs; ++i)
    board::SetFill(picture_, board::SecretShape(static_cast<int>(i) + 1), colors[i]);
  Show();
}

void PlayController::MakeRowSource(int row) {
  if (row < 1 || row > RowCount) return;
  picture_.Sources[static_cast<std::size_t>(row)] = true;
  Show();
}

void PlayController::MoveExecButtonUp() {
  // The step is relative to where the button stands, so each call is worth one row at the present
  // window height. The button must already have been created.
  execButton_->move(execButton_->x(), execButton_->y() - layout::RowStep(window_.height()));
}

// ---- The hints' effects

void PlayController::FillRow(int row, const std::vector<Color>& colors) {
  if (row < 1 || row > RowCount) return;
  for (std::size_t i = 0; i < colors.size() && i < MaxPegs; ++i)
    board::SetFill(picture_, board::Hole(row, static_cast<int>(i) + 1), colors[i]);
  Show();
}

void PlayController::RevealPeg(int position, Color colour) {
  if (board::SetFill(picture_, board::SecretShape(position), colour)) Show();
}

}  // namespace kelvorn
