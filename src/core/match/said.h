// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the match tells the player, as a kind and its one value: the window
// words it in the player's language. Nothing here is finished text, except
// what a peer wrote or the player set, which is shown as it is.

#include <string>
#include <string_view>

namespace kelvorn::match {

enum class Says {
  AsIs,                  // Value: a peer's line or an explanation already worded
  YouWin,                // Value: the settings file's win text
  YouLose,               // Value: the settings file's loss text
  ComputerFound,         // the computer guessed the player's combination
  ComputerMissed,        // ... and did not, in twelve rows
  PlayerWon,             // Value: the nick of a win's sentence
  PlayerLost,            // Value: the nick of a loss's sentence
  NewGameStarted,
  NewClient,             // Value: the guest's address
  SelectNewGame,
  ClientDisconnected,    // Value: the guest's address
  GuestTooSlow,          // Value: the guest's address; it has been cut off
  GuestRefused,          // Value: the guest's address; the game is full
  Connected,             // Value: the host's name
  WaitingForStart,
  ErrorConnecting,       // Value: the server address
  MalformedCombination,  // Value: the start of the text ignored
  ServerDisconnected,    // the host's farewell, at a guest
  GameFull,              // a host's refusal, at a guest
};
inline constexpr int SaysCount = static_cast<int>(Says::GameFull) + 1;

struct Said {
  Says Kind = Says::AsIs;
  std::string Value;
  friend bool operator==(const Said&, const Said&) = default;
};

inline Said AsIs(std::string text) { return {Says::AsIs, std::move(text)}; }

// A win's or a loss's sentence as a peer sent it: "nick is the Winner!!"
// says who won; any other text is shown as it came.
Said WinSentenceSaid(std::string_view sentence);
Said LossSentenceSaid(std::string_view sentence);

}  // namespace kelvorn::match
