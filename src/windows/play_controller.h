// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game on the main window: the board's objects (the shapes, Shape3 and
// the two image buttons), the picked colour, and the match, which decides
// the turn flow and the network roles.

#include <QImage>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

#include "core/match/match.h"
#include "core/rules.h"

class QWidget;

namespace kelvorn {

class ImageControl;
class ShapeControl;

// The board's shapes; index 0 is unused so that indexes read as rows,
// columns and palette positions (row 1 is the lowest).
struct Board {
  std::array<ShapeControl*, MaxColors + 1> PaletteShapes{};
  std::array<std::array<ShapeControl*, MaxPegs + 1>, RowCount + 1> GuessHoles{};
  std::array<std::array<ShapeControl*, MaxPegs + 1>, RowCount + 1> KeyHoles{};
  std::array<ShapeControl*, MaxPegs + 1> SecretShapes{};
};

// The board's handlers, which belong to the window (ColoreStartDrag and
// IndovinaDragOver): every shape the board creates is given them.
struct BoardHandlers {
  std::function<void(ShapeControl& source)> StartDrag;
  std::function<void(ShapeControl& target)> DragOver;
  // A middle click or a double click on a guess hole; true when taken.
  std::function<bool(ShapeControl& hole)> EmptyClick;
};

class PlayController {
 public:
  PlayController(QWidget& window, RandomSource& random, BoardHandlers handlers);
  PlayController(const PlayController&) = delete;
  PlayController& operator=(const PlayController&) = delete;

  // The turn flow and the network roles: events in, effects out, which the
  // window carries out (the board's through the calls below).
  match::Match& Match() { return match_; }
  const match::Match& Match() const { return match_; }
  const GameState& Game() const { return match_.Game(); }
  // The colour the next drag paints; Shape3 shows it. It survives new games.
  Color PickedColor() const { return picked_; }

  // ---- Start-up
  // Shape3, ExecButton and MenuButton, owned by the window but hidden until
  // PlaceShape3AndButtons puts them above the first board.
  void CreateShape3AndButtons(const QImage& execPicture, const QImage& menuPicture);
  void PlaceShape3AndButtons();

  // ---- The board, as the match's effects change it
  // Destroys the board's shapes and creates them anew for these counts; the
  // image buttons go to row 1.
  void BuildBoard(int pegCount, int colorCount);
  // The proportional layout of every board object for the window's client
  // size, level with the match's row. Does nothing until every object it
  // places exists for the match's game size.
  void LayOut();
  // The key pegs of a scored row; its key holes are marked scored.
  void PaintKeys(int row, int blacks, int reds);
  void RevealSecret(const std::vector<Color>& colors);
  // The scored row's holes take no more colours and become colour sources.
  void MakeRowSource(int row);
  void MoveExecButtonUp();
  // A row's holes take these colours, column by column (a suggestion).
  void FillRow(int row, const std::vector<Color>& colors);
  // One reveal-row shape shows its peg of the combination.
  void RevealPeg(int position, Color colour);

  // The fill colours of a row's holes, column by column; empty when the row
  // is not on the board whole.
  std::vector<Color> RowColors(int row) const;
  // Where MenuButton opens the popup menu, given the window's outer
  // top-left corner on the screen.
  QPoint MenuPopupPoint(QPoint windowTopLeft) const;

  // ---- Picking and painting
  void PickColor(const ShapeControl& source);
  void Pick(Color color);
  void PaintHole(ShapeControl& target) const;
  // Paints a hole of the row the match would score next (column 1 to
  // PegCount); nothing while the game is closed.
  void PaintCurrentRow(int column, Color fill);
  // Empties `hole` when it is a hole of that row; false for any other shape.
  bool EmptyHole(ShapeControl& hole);

  // ---- What the window and tests read
  const Board& Shapes() const { return board_; }
  ShapeControl* Shape3() const { return shape3_; }
  ImageControl* ExecButton() const { return execButton_; }
  ImageControl* MenuButton() const { return menuButton_; }

 private:
  bool BoardComplete() const;

  QWidget& window_;
  BoardHandlers handlers_;
  match::Match match_;
  Color picked_ = PegPalette[1];
  Board board_;
  ShapeControl* shape3_ = nullptr;
  ImageControl* execButton_ = nullptr;
  ImageControl* menuButton_ = nullptr;
};

}  // namespace kelvorn
