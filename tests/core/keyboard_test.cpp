// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: the key table, and key sequences played on a row model,
// with the fills and the scores they leave.

#include "core/keyboard.h"
#include "core/row_undo.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/peg_marks.h"

namespace kelvorn::keyboard {
namespace {

// Tests name keys by their label in the table, so a relabelled key fails here by name.
Chord ChordOf(const std::string& label) {
  for (const Binding& b : Bindings())
    if (b.Label == label) return b.Keys;
  // The ASSERT macros return without a value and cannot stand in a function that returns a Chord.
  // This records the failure and lets the empty chord go back to the caller.
  ADD_FAILURE() << "no key labelled " << label;
  return {};
}

TEST(KeyTable, EveryChordHasOneCommandAndOneLabel) {
  std::set<std::string_view> labels;
  for (const Binding& b : Bindings()) {
    // insert reports false in second when the label is already in the set.
    EXPECT_TRUE(labels.insert(b.Label).second) << b.Label;
    int same = 0;
    // The count includes the binding itself, so 1 means that no other binding shares its chord.
    for (const Binding& other : Bindings()) same += other.Keys == b.Keys;
    EXPECT_EQ(same, 1) << b.Label << " is bound once";
    EXPECT_EQ(CommandFor(b.Keys), (Command{b.Does, b.Color})) << b.Label;
  }
}

TEST(KeyTable, ColourKeysAreOneToNineThenZeroMinusEqual) {
  // The empty first entry makes the array index equal to the palette index, which starts at 1.
  const char* expected[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="};
  for (int p = 1; p <= 12; ++p) {
    EXPECT_EQ(ColorKeyLabel(p), expected[p]) << p;
    EXPECT_EQ(CommandFor(ChordOf(expected[p])), (Command{Action::PickAndPlace, p})) << p;
  }
  // Indexes on either side of 1 to 12 give an empty label rather than a neighbour's.
  EXPECT_EQ(ColorKeyLabel(0), "");
  EXPECT_EQ(ColorKeyLabel(13), "");
}

TEST(KeyTable, ModifiersMustMatch) {
  // The flags after the key are Ctrl, Shift and Alt, in that order. They must match exactly: an
  // extra modifier makes the key no command, just as a missing one does.
  EXPECT_EQ(CommandFor({Key::Digit1, true}).Does, Action::None) << "Ctrl+1";
  EXPECT_EQ(CommandFor({Key::Digit1, false, false, true}).Does, Action::None) << "Alt+1";
  EXPECT_EQ(CommandFor({Key::N}).Does, Action::None) << "N alone";
  EXPECT_EQ(CommandFor({Key::N, true}).Does, Action::NewGame);
  EXPECT_EQ(CommandFor({Key::N, true, true}).Does, Action::None) << "Ctrl+Shift+N";
  EXPECT_EQ(CommandFor({Key::F10}).Does, Action::None) << "F10 alone";
  EXPECT_EQ(CommandFor({Key::F10, false, true}).Does, Action::OpenMenu);
  EXPECT_EQ(CommandFor({Key::Menu}).Does, Action::OpenMenu);
  EXPECT_EQ(CommandFor({Key::Return}).Does, Action::Score);
  EXPECT_EQ(CommandFor({Key::Enter}).Does, Action::Score);
  EXPECT_EQ(CommandFor({Key::Other}).Does, Action::None);
}

// Runs its action on leaving the scope, unless dismissed.
template <typename F>
struct ScopeAction {
  F action;
  bool active = true;
  void Dismiss() const { const_cast<ScopeAction*>(this)->active = false; }
  ~ScopeAction() {
    if (active) action();
  }
};
template <typename F>
ScopeAction<F> qScopeGuardLike(F f) {
  // The guard is built directly in the caller's variable. A temporary copy on the way would run
  // the action once more when it was destroyed.
  return {std::move(f)};
}

// A board of plain data that carries out the effects as the window does:
// paints the current row, scores it against the combination, moves on.
struct RowModel {
  int pegs = 4;
  int colors = 6;
  std::vector<int> secret;  // palette indexes
  int row = 1;
  bool over = false;
  // Entry 0 is unused, so rows 1 to 12 are indexed by their own number.
  std::vector<std::vector<Color>> rows = std::vector<std::vector<Color>>(13);
  std::vector<Score> scores;
  Color picked = PegPalette[1];
  int newGames = 0, helps = 0, menus = 0;
  RowCursor cursor;
  RowUndo undo;
  int quits = 0;
  std::vector<Effect> lastEffects;

  // Both the cursor and the undo list are told of row 1 before the first key, as they are told of
  // each later row after a score.
  RowModel(int p, int c, std::vector<int> s) : pegs(p), colors(c), secret(std::move(s)) {
    for (auto& r : rows) r.assign(static_cast<std::size_t>(pegs), EmptyHoleColor);
    cursor.Follow(1);
    undo.Follow(1);
  }

  // One key runs the whole path: label to chord, chord to command, and the cursor turns the
  // command into effects by looking at the view. The cursor changes no fill itself; the loop
  // carries out its effects in order, so one key may pick, paint and move.
  void Press(const std::string& label) {
    const PlayView view{pegs, colors, !over && row <= 12, rows[static_cast<std::size_t>(row)], picked};
    lastEffects = cursor.Apply(CommandFor(ChordOf(label)), view);
    for (const Effect& e : lastEffects) {
      using K = Effect::Kind;
      // This reference is bound before the switch. When a score moves row on, it still means the
      // row just scored.
      auto& current = rows[static_cast<std::size_t>(row)];
      // As the window does: every change of the current row is a step.
      const std::vector<Color> before = current;
      // The guard runs after the switch, whichever case was taken, and compares the row with its
      // copy. It is declared after that copy, so the copy still exists when the guard runs.
      // Effects that leave the row alone, such as Pick, hand over two equal rows, which must not
      // count as a step.
      const auto recorded = qScopeGuardLike([&] { undo.Changed(before, current); });
      switch (e.What) {
        case K::Pick: picked = e.Fill; break;
        // Columns in effects count from 1, the vector from 0.
        case K::Paint: current[static_cast<std::size_t>(e.Column - 1)] = e.Fill; break;
        case K::EmptyHole: current[static_cast<std::size_t>(e.Column - 1)] = EmptyHoleColor; break;
        case K::MoveCursor: break;
        case K::Score: {
          std::vector<Color> s;
          // The combination is kept as palette indexes but is scored as colours, the form the row
          // is in.
          for (int i : secret) s.push_back(PegPalette[static_cast<std::size_t>(i)]);
          const Score score = ScoreGuess(current, s);
          scores.push_back(score);
          if (IsWin(score, pegs)) over = true;
          // The row moves on after a win too, so row 2 is the current one when a game was won in
          // row 1.
          ++row;
          if (row > 12) over = true;
          // The new number sends the cursor to column 1 and makes the undo list drop the old row's
          // steps; without the second, Ctrl+Z could apply them to the new row.
          cursor.Follow(static_cast<unsigned long long>(row));
          undo.Follow(static_cast<unsigned long long>(row));
          break;
        }
        case K::NewGame: ++newGames; break;
        case K::Help: ++helps; break;
        case K::OpenMenu: ++menus; break;
        case K::Quit: ++quits; break;
        case K::Undo:
          // Undo gives nothing once the row is back at its start, and the key then changes neither
          // fills nor cursor. Otherwise the cursor goes to the step's first hole: after 1 2 3 it
          // stands on column 4, and Ctrl+Z puts it on 3. Were this change recorded, a second
          // Ctrl+Z would bring the peg back instead of going one step further.
          if (const auto step = undo.Undo()) {
            for (const RowUndo::Hole& h : *step) current[static_cast<std::size_t>(h.Column - 1)] = h.Fill;
            cursor.Place(step->front().Column);
          }
          // Taking back is not itself a step.
          recorded.Dismiss();
          break;
      }
    }
  }
  // Labels are split at white space, so the space bar is written as the word Space and a chord
  // such as Ctrl+Z is one word.
  void Play(const std::string& keys) {
    std::istringstream in(keys);
    for (std::string label; in >> label;) Press(label);
  }
  // The row as palette indexes, 0 for an empty hole.
  std::vector<int> Fills(int r) const {
    std::vector<int> out;
    // The empty colour is sorted out first, so that PegIndexOf is asked about pegs alone.
    for (Color c : rows[static_cast<std::size_t>(r)]) out.push_back(c == EmptyHoleColor ? 0 : marks::PegIndexOf(c));
    return out;
  }
};

// The name is also the last part of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct SequenceCase {
  const char* name;
  int pegs;
  int colors;
  const char* keys;
  // Fills of row 1 and of row 2 afterwards.
  std::vector<int> row1;
  // Row 2 shows whether a key reached past the row it was meant for.
  std::vector<int> row2;
  // The column, counted from 1, on which the cursor ends.
  int cursor;
  std::vector<Score> scores;
};
// GoogleTest finds this by its name and argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class KeySequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequences, LeaveTheseFillsAndScores) {
  const SequenceCase& c = GetParam();
  // The combination: red, blue, lime, yellow (then aqua for longer rows).
  std::vector<int> secret = {2, 5, 3, 4, 1, 1, 1, 1};
  // Four pegs keep 2, 5, 3, 4; eight pegs use the whole list.
  secret.resize(static_cast<std::size_t>(c.pegs));
  RowModel m(c.pegs, c.colors, secret);
  m.Play(c.keys);
  EXPECT_EQ(m.Fills(1), c.row1);
  EXPECT_EQ(m.Fills(2), c.row2);
  EXPECT_EQ(m.cursor.Column(), c.cursor);
  EXPECT_EQ(m.scores, c.scores);
}

using V = std::vector<int>;
using Sc = std::vector<Score>;
// Scores are black, then red. Against 2 5 3 4, the guess 2 5 4 3 has two pegs in place and two
// swapped, so it gives 2,2. For the mixed undo, 1 2 Home Delete 4 makes the row 4,2; the three
// undos give 0,2, then 1,2, then 1,0, and leave the cursor on column 2, the hole changed last.
// Keys past the last hole overwrite it: in 1 2 3 4 5 6 the last three all land in column 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeySequences,
    ::testing::Values(
        SequenceCase{"colour_keys_fill_left_to_right", 4, 6, "1 2 3", V{1, 2, 3, 0}, V{0, 0, 0, 0}, 4, Sc{}},
        SequenceCase{"cursor_stops_on_the_last_hole", 4, 6, "1 2 3 4 5 6", V{1, 2, 3, 6}, V{0, 0, 0, 0}, 4, Sc{}},
        SequenceCase{"return_scores_and_the_next_row_starts_at_column_1", 4, 6, "2 5 4 3 Return 1",
                     V{2, 5, 4, 3}, V{1, 0, 0, 0}, 2, Sc{{2, 2}}},
        SequenceCase{"a_win", 4, 6, "2 5 3 4 Return 1 1", V{2, 5, 3, 4}, V{0, 0, 0, 0}, 1, Sc{{4, 0}}},
        SequenceCase{"space_places_the_colour_picked_last", 4, 6, "3 Space Space", V{3, 3, 3, 0}, V{0, 0, 0, 0},
                     4, Sc{}},
        SequenceCase{"arrows_and_home_end_move_without_painting", 4, 6, "End 1 Home 2 Right Right Left 3",
                     V{2, 0, 3, 1}, V{0, 0, 0, 0}, 4, Sc{}},
        SequenceCase{"left_stops_at_column_1", 4, 6, "Left Left 4", V{4, 0, 0, 0}, V{0, 0, 0, 0}, 2, Sc{}},
        SequenceCase{"delete_empties_the_cursor_hole", 4, 6, "1 2 3 4 Home Delete", V{0, 2, 3, 4}, V{0, 0, 0, 0},
                     1, Sc{}},
        SequenceCase{"backspace_on_an_empty_hole_empties_the_one_before", 4, 6, "1 2 3 Backspace",
                     V{1, 2, 0, 0}, V{0, 0, 0, 0}, 3, Sc{}},
        SequenceCase{"backspace_on_a_filled_hole_empties_it", 4, 6, "1 2 3 4 Backspace", V{1, 2, 3, 0},
                     V{0, 0, 0, 0}, 4, Sc{}},
        SequenceCase{"backspace_at_column_1_stays", 4, 6, "Backspace Backspace 5", V{5, 0, 0, 0}, V{0, 0, 0, 0}, 2,
                     Sc{}},
        SequenceCase{"colours_not_in_play_do_nothing", 4, 6, "7 0 - = 1", V{1, 0, 0, 0}, V{0, 0, 0, 0}, 2, Sc{}},
        SequenceCase{"twelve_colours_reach_black", 4, 12, "9 0 - =", V{9, 10, 11, 12}, V{0, 0, 0, 0}, 4, Sc{}},
        SequenceCase{"an_incomplete_row_scores_as_it_is", 4, 6, "2 Return", V{2, 0, 0, 0}, V{0, 0, 0, 0}, 1,
                     Sc{{1, 0}}},
        SequenceCase{"eight_pegs", 8, 12, "1 2 3 4 5 6 7 8 End =", V{1, 2, 3, 4, 5, 6, 7, 12}, V(8, 0), 8, Sc{}},
        // Ctrl+Z takes back one change of the row at a time, placed or emptied.
        SequenceCase{"undo_the_last_peg", 4, 6, "1 2 3 Ctrl+Z", V{1, 2, 0, 0}, V{0, 0, 0, 0}, 3, Sc{}},
        SequenceCase{"undo_back_to_the_rows_start_and_no_further", 4, 6, "1 2 Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z",
                     V{0, 0, 0, 0}, V{0, 0, 0, 0}, 1, Sc{}},
        SequenceCase{"undo_an_emptied_hole", 4, 6, "1 2 3 Home Delete Ctrl+Z", V{1, 2, 3, 0}, V{0, 0, 0, 0}, 1,
                     Sc{}},
        SequenceCase{"undo_a_peg_put_over_another", 4, 6, "1 2 Home 5 Ctrl+Z", V{1, 2, 0, 0}, V{0, 0, 0, 0}, 1,
                     Sc{}},
        SequenceCase{"undo_mixed_steps_in_reverse", 4, 6, "1 2 Home Delete 4 Ctrl+Z Ctrl+Z Ctrl+Z", V{1, 0, 0, 0},
                     V{0, 0, 0, 0}, 2, Sc{}},
        SequenceCase{"placing_the_same_colour_again_is_no_step", 4, 6, "3 Home 3 Ctrl+Z", V{0, 0, 0, 0},
                     V{0, 0, 0, 0}, 1, Sc{}},
        SequenceCase{"never_into_a_scored_row", 4, 6, "1 1 1 1 Return 2 Ctrl+Z Ctrl+Z Ctrl+Z", V{1, 1, 1, 1},
                     V{0, 0, 0, 0}, 1, Sc{{0, 0}}},
        SequenceCase{"undo_then_place_again", 4, 6, "1 2 Ctrl+Z 6", V{1, 6, 0, 0}, V{0, 0, 0, 0}, 3, Sc{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowCursor, AClosedGameTakesOnlyNewGameHelpAndTheMenu) {
  RowModel m(4, 6, {2, 5, 3, 4});
  m.Play("2 5 3 4 Return");
  ASSERT_TRUE(m.over);
  // Each of these would paint, move or score in an open game.
  m.Play("1 Space Delete Backspace Left Right Home End Return");
  // Row 2 is current after the win, so a stray peg would show here.
  EXPECT_EQ(m.Fills(2), (V{0, 0, 0, 0}));
  EXPECT_EQ(m.scores.size(), 1u);
  m.Play("Ctrl+N F1 Shift+F10 Menu");
  EXPECT_EQ(m.newGames, 1);
  EXPECT_EQ(m.helps, 1);
  // Shift+F10 and the Menu key both open it, hence two.
  EXPECT_EQ(m.menus, 2);
}

TEST(RowCursor, ShownOnlyOnceAPlayKeyIsUsed) {
  RowModel m(4, 6, {2, 5, 3, 4});
  m.Play("F1 Ctrl+N Menu");
  EXPECT_FALSE(m.cursor.Shown()) << "commands are not play keys";
  // Moving is enough to show the cursor; nothing needs to be painted.
  m.Play("Right");
  EXPECT_TRUE(m.cursor.Shown());
}

TEST(RowCursor, ANewRowPutsTheCursorBackOnColumn1) {
  RowCursor cursor;
  // The cursor knows a row by this number alone: the same number again keeps the column, and a
  // different one resets it.
  cursor.Follow(7);
  const PlayView view{4, 6, true, std::vector<Color>(4, EmptyHoleColor), PegPalette[1]};
  cursor.Apply({Action::CursorEnd}, view);
  EXPECT_EQ(cursor.Column(), 4);
  cursor.Follow(7);
  EXPECT_EQ(cursor.Column(), 4) << "same row";
  cursor.Follow(8);
  EXPECT_EQ(cursor.Column(), 1);
}

TEST(RowCursor, FewerPegsPullTheCursorIntoTheRow) {
  RowCursor cursor;
  // This leaves the cursor on column 8, a column that the next view does not have.
  cursor.Apply({Action::CursorEnd}, PlayView{8, 6, true, std::vector<Color>(8, EmptyHoleColor), PegPalette[1]});
  ASSERT_EQ(cursor.Column(), 8);
  const auto effects =
      cursor.Apply({Action::Place}, PlayView{4, 6, true, std::vector<Color>(4, EmptyHoleColor), PegPalette[2]});
  // front() on an empty vector is undefined, so the test must stop here if nothing came back.
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(effects.front(), (Effect{Effect::Kind::Paint, 4, PegPalette[2]})) << "never column 8 of a 4-peg row";
}

TEST(RowCursor, AColourKeyPicksBeforeItPaints) {
  RowCursor cursor;
  const auto effects =
      cursor.Apply({Action::PickAndPlace, 3}, PlayView{4, 6, true, std::vector<Color>(4, EmptyHoleColor), 0});
  using K = Effect::Kind;
  // Pick names no hole and has column 0; the move to column 2 comes last, after column 1 is
  // painted.
  EXPECT_EQ(effects, (std::vector<Effect>{{K::Pick, 0, PegPalette[3]}, {K::Paint, 1, PegPalette[3]},
                                          {K::MoveCursor, 2}}));
}

}  // namespace
}  // namespace kelvorn::keyboard
