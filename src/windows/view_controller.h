// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The View options on the main window: the four check items' state and
// their settings keys, the marks they put on the board, the frames
// of the current row with the keyboard's cursor ring, and the cursor that
// the play keys move. The window tells it what was built and where the
// layout put it; it never reads the game's state by itself.

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "core/focus_order.h"
#include "core/keyboard.h"
#include "core/layout.h"
#include "core/view_options.h"

class QWidget;

namespace kelvorn {

class BoardView;
class FrameControl;
class ProfileFile;

class ViewController {
  Q_DECLARE_TR_FUNCTIONS(ViewController)
 public:
  // The frames are made on `window`, beneath everything on it, hidden until
  // the first PlaceFrames.
  explicit ViewController(QWidget& window);

  // ---- The options
  const view::Options& Options() const { return options_; }
  // Reads section VIEW; the board's shapes follow.
  void Load(const ProfileFile& file);
  // Sets one option by its settings key, writes it at once (when there is a
  // file) and redraws the shapes. Throws what the file's write throws, after
  // the option has changed.
  void Set(std::string_view key, bool on, ProfileFile* file);
  bool Get(std::string_view key) const;

  // ---- The marks on the board: the view follows the options from now on.
  void MarkBoard(BoardView* board);
  // A palette disc's tooltip: its colour's name and key.
  static QString DiscToolTip(int pegIndex);
  // The frames' spoken names again, in the language now chosen.
  void Retranslate();

  // ---- The current row
  // rowId names the current row of the current board; a new one puts the
  // cursor back on column 1.
  void FollowRow(unsigned long long rowId) { cursor_.Follow(rowId); }
  int CursorColumn() const { return cursor_.Column(); }
  void PlaceCursor(int column) { cursor_.Place(column); }
  // The keyboard's focus: the zone Tab moves between, and the palette disc
  // it stands on there. It starts on the current row.
  board::FocusZone Zone() const { return zone_; }
  void MoveFocus(bool backward, bool rowPlayable) { zone_ = board::NextZone(zone_, backward, rowPlayable); }
  void FocusZoneOn(board::FocusZone zone) { zone_ = zone; }
  int PaletteFocus() const { return paletteFocus_; }
  void SetPaletteFocus(int disc) { paletteFocus_ = disc; }
  // The frames around row `row` of this layout, and the ring around the
  // cursor hole while the focus is on the row (from the start of every
  // row); nothing while no row can be played.
  void PlaceFrames(const layout::BoardLayout& board, int row, int pegCount, bool playable);
  FrameControl* GuessFrame() const;
  FrameControl* KeyFrame() const;

  // The effects of a play key (the window carries them out in order).
  std::vector<keyboard::Effect> Key(const keyboard::Command& command, const keyboard::PlayView& view) {
    return cursor_.Apply(command, view);
  }

  // The texts of the two questions.
  static QString ScoreQuestion();
  static QString LeaveQuestion();

 private:
  void ApplyToShapes();

  QWidget& window_;
  QPointer<BoardView> board_;
  view::Options options_;
  keyboard::RowCursor cursor_;
  board::FocusZone zone_ = board::FocusZone::Row;
  int paletteFocus_ = 1;
  QPointer<FrameControl> guessFrame_;
  QPointer<FrameControl> keyFrame_;
};

}  // namespace kelvorn
