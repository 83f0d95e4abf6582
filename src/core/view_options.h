// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The View options of the popup menu, kept in section "VIEW" of the settings
// file. Every one but Animations is off unless the file says "1";
// Animations, and the sound effects (not one of the Options), are on
// unless it says "0". Each is written the moment it changes, and no other
// key of the file is touched.

#include <array>
#include <string_view>

#include "core/profile_file.h"

namespace kelvorn::view {

inline constexpr std::string_view Section = "VIEW";

inline constexpr std::string_view SymbolsKey = "SYMBOLS";
inline constexpr std::string_view ContrastKey = "CONTRAST";
inline constexpr std::string_view AskScoreKey = "ASKSCORE";
inline constexpr std::string_view AskLeaveKey = "ASKLEAVE";
// The game's own sounds (a peg placed, a row scored, a win, a loss): on
// unless the file says "0", so it is not one of the Options below.
inline constexpr std::string_view EffectsKey = "EFFECTS";
inline constexpr std::string_view AnimationsKey = "ANIMATIONS";

struct Options {
  // A symbol on every peg colour, a mark on black and red key pegs.
  bool Symbols = false;
  // A light ring around dark pegs and around key pegs.
  bool Contrast = false;
  // A question before scoring a row with an empty hole.
  bool AskScore = false;
  // A question before a command drops a game in progress.
  bool AskLeave = false;
  // Key pegs that come one by one, a combination revealed with a short
  // fade; off for players who prefer no motion.
  bool Animations = true;
  friend bool operator==(const Options&, const Options&) = default;
};

struct OptionKey {
  std::string_view Key;
  bool Options::*Member;
  // Without the key in the file.
  bool Default = false;
};

// Every option with its key, in menu order.
inline constexpr std::array<OptionKey, 5> OptionKeys = {{
    {SymbolsKey, &Options::Symbols, false},
    {ContrastKey, &Options::Contrast, false},
    {AskScoreKey, &Options::AskScore, false},
    {AskLeaveKey, &Options::AskLeave, false},
    {AnimationsKey, &Options::Animations, true},
}};

// A whole number other than 0 is on, 0 is off; a missing key, or a value
// that is no whole number, is the option's default.
Options ReadOptions(const ProfileFile& file);

// EFFECTS: off only for a whole number 0.
bool ReadEffects(const ProfileFile& file);

// Writes "1" or "0" under one key of the section.
void WriteOption(ProfileFile& file, std::string_view key, bool on);

}  // namespace kelvorn::view
