// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game on the main window: the board's colours (drawn by one board
// view), the two image buttons, the picked colour, the board's one layout
// per change, and the match, which decides the turn flow and the network
// roles.

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "core/board_parts.h"
#include "core/layout.h"
#include "core/match/match.h"
#include "core/rules.h"

class QWidget;

namespace kelvorn {

class BoardView;
class ImageControl;

// The board's handlers, which belong to the window (ColoreStartDrag and
// IndovinaDragOver): the board view reports its parts to them.
struct BoardHandlers {
  std::function<void(const board::Part& source)> StartDrag;
  std::function<void(const board::Part& target)> DragOver;
  // A middle click or a double click on a guess hole; true when taken.
  std::function<bool(const board::Part& hole)> EmptyClick;
  // The tooltip a part shows; empty for none.
  std::function<QString(const board::Part& part)> ToolTip;
  // What a screen reader says of a part, and its press.
  std::function<QString(const board::Part& part)> Name;
  std::function<void(const board::Part& part)> Activate;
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
  Color PickedColor() const { return picture_.Picked; }

  // ---- Start-up
  // The board view, ExecButton and MenuButton, owned by the window but
  // hidden until PlaceShape3AndButtons puts them above everything on it.
  void CreateShape3AndButtons(const QImage& execPicture, const QImage& menuPicture);
  void PlaceShape3AndButtons();

  // ---- The board, as the match's effects change it
  // A new board for these counts: every hole empty, the image buttons at
  // row 1.
  void BuildBoard(int pegCount, int colorCount);
  // The proportional layout of the board for the window's client size,
  // level with the match's row: computed once here, and what the view, the
  // frames and the panels follow. Does nothing before the first board.
  void LayOut();
  // The last layout, and whether there is one.
  const layout::BoardLayout& Layout() const { return layout_; }
  bool LaidOut() const { return laidOut_; }
  // The key pegs of a scored row; its key holes are marked scored.
  void PaintKeys(int row, int blacks, int reds);
  void RevealSecret(const std::vector<Color>& colors);
  // The key pegs of a row the player is scoring, blacks first; the row is
  // not marked scored.
  void ShowKeys(int row, Score keys);
  // When the player hides the combination: whether the reveal row takes
  // the picked colour, and which rows' key holes take key pegs.
  void SetSecretTargets(bool on);
  void SetKeyTargets(int row, bool on);
  void ClearKeyTargets();
  // The scored row's holes take no more colours and become colour sources.
  void MakeRowSource(int row);
  void MoveExecButtonUp();
  // A row's holes take these colours, column by column (a suggestion).
  void FillRow(int row, const std::vector<Color>& colors);
  // One reveal-row shape shows its peg of the combination.
  void RevealPeg(int position, Color colour);

  // The fill colours of a row's holes, column by column; empty when the row
  // is not on the board.
  std::vector<Color> RowColors(int row) const;
  // Where MenuButton opens the popup menu, given the window's outer
  // top-left corner on the screen.
  QPoint MenuPopupPoint(QPoint windowTopLeft) const;

  // ---- Picking and painting
  // The colour of a source part (a palette disc, a hole of a scored row).
  void PickColor(const board::Part& source);
  void Pick(Color color);
  // A target part takes the picked colour.
  void PaintHole(const board::Part& target);
  // Paints a hole of the row the match would score next (column 1 to
  // PegCount); nothing while the game is closed.
  void PaintCurrentRow(int column, Color fill);
  // Empties `hole` when it is a hole of that row; false for any other part.
  bool EmptyHole(const board::Part& hole);

  // ---- What the window and tests read
  const board::Picture& Picture() const { return picture_; }
  BoardView* View() const { return view_; }
  ImageControl* ExecButton() const { return execButton_; }
  ImageControl* MenuButton() const { return menuButton_; }

 private:
  bool BoardComplete() const;
  void Show();

  QWidget& window_;
  BoardHandlers handlers_;
  match::Match match_;
  board::Picture picture_ = board::NewPicture(0, 0, PegPalette[1]);
  layout::BoardLayout layout_;
  bool laidOut_ = false;
  BoardView* view_ = nullptr;
  ImageControl* execButton_ = nullptr;
  ImageControl* menuButton_ = nullptr;
};

}  // namespace kelvorn
