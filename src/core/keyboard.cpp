// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard.h"

#include <algorithm>
#include <array>


namespace kelvorn::keyboard {

namespace {

// Turns key chords into commands through one table, and commands into ordered effects on the
// current row. CommandFor, ColorKeyLabel and Bindings read the same table, so a changed entry
// reaches all three. RowCursor keeps the state between keys; Follow has to run before Apply when
// the row has changed, since Apply never sees the row's id. Apply moves its own cursor at once but
// only describes the rest, which the caller carries out.
constexpr Chord Plain(Key key) { return Chord{key, false, false, false}; }
constexpr Chord WithCtrl(Key key) { return Chord{key, true, false, false}; }
constexpr Chord WithShift(Key key) { return Chord{key, false, true, false}; }

// The size must match the entries: too small does not compile, and too large leaves blank bindings
// that Bindings() would list.
constexpr std::array<Binding, 27> Table = {{
    {Plain(Key::Digit1), Action::PickAndPlace, 1, "1"},
    {Plain(Key::Digit2), Action::PickAndPlace, 2, "2"},
    {Plain(Key::Digit3), Action::PickAndPlace, 3, "3"},
    {Plain(Key::Digit4), Action::PickAndPlace, 4, "4"},
    {Plain(Key::Digit5), Action::PickAndPlace, 5, "5"},
    {Plain(Key::Digit6), Action::PickAndPlace, 6, "6"},
    {Plain(Key::Digit7), Action::PickAndPlace, 7, "7"},
    {Plain(Key::Digit8), Action::PickAndPlace, 8, "8"},
    {Plain(Key::Digit9), Action::PickAndPlace, 9, "9"},
    {Plain(Key::Digit0), Action::PickAndPlace, 10, "0"},
    {Plain(Key::Minus), Action::PickAndPlace, 11, "-"},
    {Plain(Key::Equal), Action::PickAndPlace, 12, "="},
    {Plain(Key::Left), Action::CursorLeft, 0, "Left"},
    {Plain(Key::Right), Action::CursorRight, 0, "Right"},
    {Plain(Key::Home), Action::CursorHome, 0, "Home"},
    {Plain(Key::End), Action::CursorEnd, 0, "End"},
    {Plain(Key::Space), Action::Place, 0, "Space"},
    {Plain(Key::Backspace), Action::EmptyBack, 0, "Backspace"},
    {Plain(Key::Delete), Action::Empty, 0, "Delete"},
    {Plain(Key::Return), Action::Score, 0, "Return"},
    {Plain(Key::Enter), Action::Score, 0, "Enter"},
    {WithCtrl(Key::N), Action::NewGame, 0, "Ctrl+N"},
    {WithCtrl(Key::Z), Action::Undo, 0, "Ctrl+Z"},
    {WithCtrl(Key::Q), Action::Quit, 0, "Ctrl+Q"},
    {Plain(Key::F1), Action::Help, 0, "F1"},
    {WithShift(Key::F10), Action::OpenMenu, 0, "Shift+F10"},
    {Plain(Key::Menu), Action::OpenMenu, 0, "Menu"},
}};

// Defined by exclusion, so a new Action counts as a play action, needing a playable row and
// showing the cursor, unless it is added here.
bool IsPlayAction(Action a) {
  return a != Action::None && a != Action::NewGame && a != Action::Help && a != Action::OpenMenu &&
         a != Action::Undo && a != Action::Quit;
}

}  // namespace

std::span<const Binding> Bindings() { return Table; }

Command CommandFor(const Chord& chord) {
  for (const Binding& b : Table)
    if (b.Keys == chord) return {b.Does, b.Color};
  return {};
}

// The view points at a string literal in the table, so it stays valid after the call.
std::string_view ColorKeyLabel(int pegIndex) {
  for (const Binding& b : Table)
    if (b.Does == Action::PickAndPlace && b.Color == pegIndex) return b.Label;
  return {};
}

// An unchanged id leaves the cursor where it is, so this can be called before every key. A new row
// resets the column but not whether the cursor shows.
void RowCursor::Follow(unsigned long long rowId) {
  if (rowId == rowId_) return;
  rowId_ = rowId;
  column_ = 1;
}

// The inner max matters because std::clamp is undefined when its upper bound lies below its lower
// one.
int RowCursor::Clamp(int column, int pegCount) const { return std::clamp(column, 1, std::max(1, pegCount)); }

std::vector<Effect> RowCursor::Apply(const Command& command, const PlayView& view) {
  using K = Effect::Kind;
  std::vector<Effect> out;
  switch (command.Does) {
    // Commands answered in this first switch return before shown_ is set, so they never bring up
    // the cursor.
    case Action::NewGame:
      return {{K::NewGame}};
    case Action::Help:
      return {{K::Help}};
    case Action::OpenMenu:
      return {{K::OpenMenu}};
    case Action::Quit:
      return {{K::Quit}};
    case Action::Undo:
      // The row's own history decides what there is to take back.
      if (view.Playable) return {{K::Undo}};
      return out;
    default:
      break;
  }
  if (!IsPlayAction(command.Does) || !view.Playable || view.PegCount < 1) return out;
  shown_ = true;
  // Place sets no upper limit and the peg count may have shrunk, so the column is brought into the
  // row before use.
  column_ = Clamp(column_, view.PegCount);
  // Column 1 is Row[0]; a column beyond the fills supplied counts as empty.
  const auto filled = [&](int column) {
    return column >= 1 && column <= static_cast<int>(view.Row.size()) &&
           view.Row[static_cast<std::size_t>(column - 1)] != EmptyHoleColor;
  };
  const auto placeAndMoveOn = [&](Color fill) {
    // Paint must record the column before it moves. In a row of 8, painting hole 8 leaves the
    // cursor there, so the next colour repaints it.
    out.push_back({K::Paint, column_, fill});
    column_ = Clamp(column_ + 1, view.PegCount);
    out.push_back({K::MoveCursor, column_});
  };

  switch (command.Does) {
    // With 6 colours in play, key 7 gives no effects at all, though the cursor counts as shown
    // from then on.
    case Action::PickAndPlace: {
      // Only the colours in play.
      if (command.Color < 1 || command.Color > std::min(view.ColorCount, MaxColors)) return {};
      const Color fill = PegPalette[static_cast<std::size_t>(command.Color)];
      out.push_back({K::Pick, 0, fill});
      placeAndMoveOn(fill);
      break;
    }
    case Action::Place:
      placeAndMoveOn(view.Picked);
      break;
    case Action::CursorLeft:
      column_ = Clamp(column_ - 1, view.PegCount);
      out.push_back({K::MoveCursor, column_});
      break;
    case Action::CursorRight:
      column_ = Clamp(column_ + 1, view.PegCount);
      out.push_back({K::MoveCursor, column_});
      break;
    case Action::CursorHome:
      column_ = 1;
      out.push_back({K::MoveCursor, column_});
      break;
    case Action::CursorEnd:
      column_ = Clamp(view.PegCount, view.PegCount);
      out.push_back({K::MoveCursor, column_});
      break;
    // With holes 1 to 3 filled and the cursor on 4, the first press moves to 3 and empties it, and
    // the next moves to 2. It steps back one hole at most, even if that one is empty too.
    case Action::EmptyBack:
      // As in a line of text: on an empty hole, the one before it goes.
      if (!filled(column_) && column_ > 1) {
        column_ -= 1;
        out.push_back({K::MoveCursor, column_});
      }
      out.push_back({K::EmptyHole, column_});
      break;
    case Action::Empty:
      out.push_back({K::EmptyHole, column_});
      break;
    case Action::Score:
      out.push_back({K::Score});
      break;
    default:
      break;
  }
  return out;
}

}  // namespace kelvorn::keyboard
