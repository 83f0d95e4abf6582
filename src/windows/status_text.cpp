// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/status_text.h"

#include "core/game_clock.h"
#include "windows/qt_text.h"

namespace kelvorn {

// A game that has ended returns from the first switch, so the board's line and the note about the
// kept game show only while it is played.
QString StatusText::Of(const GameStatus& s, const QString& board) {
  using Stand = GameStatus::Stand;
  using Note = GameStatus::Note;
  const QString time = Q(FormatElapsed(s.ElapsedMs));
  const QString again = tr("New game (Ctrl+N)");
  switch (s.Now) {
    case Stand::Won: {
      // One row has a text of its own, without a number to fill in. In the other, the chained arg
      // calls fill the lowest marker first: the rows, then the time.
      const QString won = s.Rows == 1 ? tr("Won in 1 row, %1").arg(time) : tr("Won in %1 rows, %2").arg(s.Rows).arg(time);
      return tr("%1 — %2").arg(won, again);
    }
    case Stand::Lost:
      return tr("%1 — %2").arg(tr("Lost — the combination is shown"), again);
    case Stand::Solved:
      return tr("%1 — %2").arg(tr("Solved by the computer"), again);
    case Stand::Playing:
      break;
  }
  QString note;
  switch (s.Kept) {
    case Note::Continued: note = tr("Your last game goes on"); break;
    case Note::SaveUnreadable: note = tr("The kept game could not be read: a new game"); break;
    case Note::SaveFromLater: note = tr("The kept game comes from a later version: a new game"); break;
    case Note::SaveMismatched: note = tr("The kept game does not fit the rules: a new game"); break;
    case Note::SaveNotWritten: note = tr("This game could not be kept for the next start"); break;
    case Note::None: break;
  }
  // The time first: where the strip is short, the board's size is what goes.
  const QString clock = board.isEmpty() ? tr("Time %1").arg(time) : tr("%1 \u00b7 %2").arg(time, board);
  // Both texts go in through one arg call, so a percent sign with a digit inside the note or the
  // board's line is not taken for a marker.
  return note.isEmpty() ? clock : tr("%1 — %2").arg(note, clock);
}

}  // namespace kelvorn
