// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing without a mouse: which key does what (one table, which the help
// window and the tooltips read too), and the cursor hole of the current row
// that the play keys work on. The window turns its key events into Chords
// and carries out the Effects in order.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules.h"

namespace kelvorn::keyboard {

enum class Key {
  Other,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Minus, Equal,
  Left, Right, Home, End,
  Space, Backspace, Delete, Return, Enter,
  N, Q, Z, F1, F10, Menu,
};

struct Chord {
  Key Code = Key::Other;
  bool Ctrl = false;
  bool Shift = false;
  bool Alt = false;
  friend bool operator==(const Chord&, const Chord&) = default;
};

enum class Action {
  None,
  // Picks colour Color (1 to 12), places it in the cursor hole, moves on.
  PickAndPlace,
  CursorLeft,
  CursorRight,
  CursorHome,
  CursorEnd,
  // Places the colour picked last in the cursor hole and moves on.
  Place,
  // Empties the cursor hole; when it is empty already, the one before it.
  EmptyBack,
  // Empties the cursor hole.
  Empty,
  Score,
  NewGame,
  Help,
  OpenMenu,
  // Takes back the last peg placed or emptied in the current row.
  Undo,
  Quit,
};

struct Binding {
  Chord Keys;
  Action Does = Action::None;
  // PickAndPlace: the palette index.
  int Color = 0;
  // How the help window names the key.
  std::string_view Label;
};

// Every key the main window answers, in the order the help lists them.
std::span<const Binding> Bindings();

struct Command {
  Action Does = Action::None;
  int Color = 0;
  friend bool operator==(const Command&, const Command&) = default;
};

// The command of a chord; Action::None for a chord the table lacks.
// Modifiers must match exactly: Ctrl+1 is not 1.
Command CommandFor(const Chord& chord);

// "1" ... "9", "0", "-", "=" for palette indexes 1 to 12; empty otherwise.
std::string_view ColorKeyLabel(int pegIndex);

// What the window sees of the game when a key comes.
struct PlayView {
  int PegCount = 8;
  int ColorCount = 12;
  // A row can be played: not over, CurrentRow 1 to 12.
  bool Playable = true;
  // The fills of the current row, column 1 first (PegCount of them).
  std::vector<Color> Row;
  Color Picked = PegPalette[1];
};

struct Effect {
  enum class Kind {
    // Column: the cursor hole now.
    MoveCursor,
    // Color: the colour picked (the picked-colour indicator follows).
    Pick,
    // Column and Color: paint this hole of the current row.
    Paint,
    // Column: back to the empty-hole colour.
    EmptyHole,
    Score,
    NewGame,
    Help,
    OpenMenu,
    Undo,
    Quit,
  };
  Kind What = Kind::MoveCursor;
  int Column = 0;
  Color Fill = 0;
  friend bool operator==(const Effect&, const Effect&) = default;
};

// The cursor hole of the current row. It starts on column 1 and goes back
// there whenever the row it belongs to changes.
class RowCursor {
 public:
  int Column() const { return column_; }
  // Whether the cursor is to be drawn: once a play key has been used.
  bool Shown() const { return shown_; }

  // rowId names the current row of the current board (a new board or a
  // scored row changes it); a change puts the cursor back on column 1.
  void Follow(unsigned long long rowId);
  // Puts the cursor on a column of the row (a hole taken back by an undo).
  void Place(int column) { column_ = column < 1 ? 1 : column; }

  // The effects of a command, in the order the window carries them out.
  // A closed game takes only New Game, Help and the menu.
  std::vector<Effect> Apply(const Command& command, const PlayView& view);

 private:
  int Clamp(int column, int pegCount) const;

  int column_ = 1;
  bool shown_ = false;
  unsigned long long rowId_ = 0;
};

}  // namespace kelvorn::keyboard
