// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status strip's text for the game's status: its time while it is
// played, how it ended, and a note about the game kept from the last time.

#include <QCoreApplication>
#include <QString>

#include "core/game_status.h"

namespace kelvorn {

class StatusText {
  Q_DECLARE_TR_FUNCTIONS(StatusText)
 public:
  // board: while the game is played, the board's own line (the row and the
  // size), which the time follows.
  static QString Of(const GameStatus& status, const QString& board = {});
};

}  // namespace kelvorn
