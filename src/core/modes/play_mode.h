// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways to play of the Mode sub-menu, kept in section "VIEW" of the
// settings file under "MODE". Classic, the game as it always was, is the
// default, and what a missing or unknown value reads as.

#include <array>
#include <string_view>

#include "core/profile_file.h"

namespace kelvorn::modes {

enum class PlayMode {
  Classic,     // the computer hides, the player guesses
  Daily,       // the game of the day
  Hide,        // the player hides, the computer guesses
  TwoPlayers,  // one player hides, the other guesses, then they swap
};

inline constexpr std::string_view ModeKey = "MODE";

// The stored values, by mode: "CLASSIC", "DAILY", "HIDE", "TWO".
std::string_view ModeValue(PlayMode mode);
PlayMode ParseMode(std::string_view value);

PlayMode ReadMode(const ProfileFile& file);
// Throws ProfileWriteError as the settings file does.
void WriteMode(ProfileFile& file, PlayMode mode);

}  // namespace kelvorn::modes
