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
  static QString Of(const GameStatus& status);
};

}  // namespace kelvorn
