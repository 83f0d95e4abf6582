// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The View options on the main window: the four check items' state and
// their settings keys, the marks they put on the board's shapes, the frames
// of the current row with the keyboard's cursor ring, and the cursor that
// the play keys move. The window tells it what was built and where the
// layout put it; it never reads the game's state by itself.

#include <QPointer>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "core/keyboard.h"
#include "core/layout.h"
#include "core/view_options.h"

class QWidget;

namespace kelvorn {

class FrameControl;
class ProfileFile;
class ShapeControl;

class ViewController {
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

  // ---- Marks on shapes made by a new board (and on the picked-colour
  // indicator once). Each takes the options as they stand.
  void MarkPeg(ShapeControl& shape) const;
  void MarkKey(ShapeControl& shape) const;
  // A palette disc: a peg, with its colour's name and key as tooltip.
  void MarkDisc(ShapeControl& disc, int pegIndex) const;

  // ---- The current row
  // rowId names the current row of the current board; a new one puts the
  // cursor back on column 1.
  void FollowRow(unsigned long long rowId) { cursor_.Follow(rowId); }
  int CursorColumn() const { return cursor_.Column(); }
  bool CursorShown() const { return cursor_.Shown(); }
  // The frames around row `row` of this layout, the ring around the cursor
  // hole once the keys have been used; nothing while no row can be played.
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
  view::Options options_;
  keyboard::RowCursor cursor_;
  QPointer<FrameControl> guessFrame_;
  QPointer<FrameControl> keyFrame_;
};

}  // namespace kelvorn
