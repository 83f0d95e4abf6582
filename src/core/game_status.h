// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the status strip says about the game, as plain data: how the game
// stands (played, won, lost, solved by the computer), its rows and time,
// and a note about the game kept from the last time. The windows layer
// turns it into text.

#include <cstdint>

namespace kelvorn {

struct GameStatus {
  enum class Stand { Playing, Won, Lost, Solved };
  enum class Note {
    None,
    Continued,         // the game kept from the last time goes on
    SaveUnreadable,    // the kept game was damaged or cut short
    SaveFromLater,     // the kept game comes from a later version
    SaveMismatched,    // the kept game is no game these rules can have
    SaveNotWritten,    // this game could not be kept for the next start
  };
  Stand Now = Stand::Playing;
  int Rows = 0;  // a win's row
  std::int64_t ElapsedMs = 0;
  Note Kept = Note::None;
  friend bool operator==(const GameStatus&, const GameStatus&) = default;
};

}  // namespace kelvorn
