// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/view_controller.h"

#include <QCoreApplication>
#include <QRegion>
#include <QScopeGuard>
#include <QWidget>
#include <algorithm>

#include "core/profile_file.h"
#include "core/row_frames.h"
#include "platform/board_view.h"
#include "platform/frame_control.h"
#include "platform/layout_rect.h"
#include "platform/spoken_text.h"
#include "windows/colour_names.h"

namespace kelvorn {

namespace {

// The window owns the frame as its Qt parent and deletes it; the controller only keeps a QPointer,
// which turns null then. The explicit hide keeps the frame from appearing together with the
// window.
FrameControl* NewFrame(QWidget& window, const char* name) {
  auto* frame = new FrameControl(&window);
  frame->setObjectName(QString::fromLatin1(name));
  frame->hide();
  return frame;
}

}  // namespace

ViewController::ViewController(QWidget& window)
    : window_(window),
      guessFrame_(NewFrame(window, "RowFrame")),
      keyFrame_(NewFrame(window, "KeyRowFrame")) {
  // Names the frames, so it has to run after both of them have been made.
  Retranslate();
}

// A screen reader meets the frames too: they say what they stand around.
void ViewController::Retranslate() {
  if (guessFrame_) SetSpokenName(*guessFrame_, tr("Current row"));
  if (keyFrame_) SetSpokenName(*keyFrame_, tr("Current row's score"));
}

FrameControl* ViewController::GuessFrame() const { return guessFrame_; }
FrameControl* ViewController::KeyFrame() const { return keyFrame_; }

void ViewController::Load(const ProfileFile& file) {
  options_ = view::ReadOptions(file);
  ApplyToShapes();
}

bool ViewController::Get(std::string_view key) const {
  for (const view::OptionKey& option : view::OptionKeys)
    if (option.Key == key) return options_.*option.Member;
  // A key that is not in the table reads as off; Set ignores such a key.
  return false;
}

void ViewController::Set(std::string_view key, bool on, ProfileFile* file) {
  for (const view::OptionKey& option : view::OptionKeys) {
    if (option.Key != key) continue;
    options_.*option.Member = on;
    // The board follows before the file is written: if the write throws, the option and the marks
    // already agree on the new value.
    ApplyToShapes();
    if (file) view::WriteOption(*file, key, on);
    return;
  }
}

void ViewController::MarkBoard(BoardView* board) {
  board_ = board;
  ApplyToShapes();
}

QString ViewController::DiscToolTip(int pegIndex) {
  const std::string_view key = keyboard::ColorKeyLabel(pegIndex);
  // An index without a colour name gets an empty tooltip instead of a text with a gap in it.
  if (ColourNames::Of(pegIndex).isEmpty()) return {};
  //: A palette disc: its colour, and the key that picks it.
  return tr("%1 (key %2)").arg(ColourNames::Capitalised(pegIndex), QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
}

void ViewController::ApplyToShapes() {
  if (!board_) return;
  board_->SetMarks(options_.Symbols, options_.Contrast);
  board_->SetAnimations(options_.Animations);
}

void ViewController::PlaceFrames(const layout::BoardLayout& board, int row, int pegCount, bool playable) {
  if (!guessFrame_ || !keyFrame_) return;
  // The board keeps a picture of what lies beneath it: where the frames
  // were and where they come are drawn anew.
  QRegion moved;
  // isHidden asks whether the frame itself was hidden, not whether it is on screen, so its place
  // counts even while the window is not shown.
  for (FrameControl* frame : {guessFrame_.data(), keyFrame_.data()})
    if (!frame->isHidden()) moved += frame->geometry();
  // Runs on every way out below, after the frames have moved or gone. The region then holds their
  // old and new places, and hiding them also redraws what they covered.
  const auto redraw = qScopeGuard([&] {
    for (FrameControl* frame : {guessFrame_.data(), keyFrame_.data()})
      if (!frame->isHidden()) moved += frame->geometry();
    // The frames' places are in the window's coordinates; the shift turns them into the board's.
    // With the board at 10,20, a frame at 100,50 becomes 90,30.
    if (board_ && !moved.isEmpty()) board_->BackdropChanged(moved.translated(-board_->pos()));
  });
  if (!playable || row < 1 || row > RowCount || pegCount < 1) {
    guessFrame_->hide();
    keyFrame_->hide();
    return;
  }
  const layout::RowFrames frames = layout::CurrentRowFrames(board, row, pegCount);
  for (FrameControl* frame : {guessFrame_.data(), keyFrame_.data()}) {
    frame->SetLine(frames.Line);
    frame->SetRingWidth(frames.Ring);
    // Beneath the holes: the frame shows in the room around their circles.
    frame->lower();
    frame->show();
  }
  // The guess frame must be in place before the ring is worked out, because the ring is given
  // relative to the frame's own corner.
  guessFrame_->setGeometry(ToQRect(frames.Guess));
  keyFrame_->setGeometry(ToQRect(frames.Keys));
  std::optional<QRect> ring;
  if (zone_ == board::FocusZone::Row) {
    // The cursor may still stand on a column that this board lacks: column 6 with 4 pegs puts the
    // ring on column 4. The check for pegCount above keeps the upper limit from falling below 1.
    const int column = std::clamp(cursor_.Column(), 1, std::min(pegCount, MaxPegs));
    const QRect around = ToQRect(layout::CursorRingBounds(
        board.GuessHoles[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], frames.Ring));
    ring = around.translated(-guessFrame_->pos());
  }
  guessFrame_->SetRing(ring);
}

QString ViewController::ScoreQuestion() {
  return tr("This row has empty holes.\nScore it as it is?");
}

QString ViewController::LeaveQuestion() {
  return tr("A game is in progress.\nLeave it?");
}

}  // namespace kelvorn
