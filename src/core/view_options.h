// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The View options of the popup menu, kept in section "VIEW" of the settings
// file. Every one is off unless the file says "1"; each is written the
// moment it changes, and no other key of the file is touched.

#include <array>
#include <string_view>

#include "core/profile_file.h"

namespace kelvorn::view {

inline constexpr std::string_view Section = "VIEW";

inline constexpr std::string_view SymbolsKey = "SYMBOLS";
inline constexpr std::string_view ContrastKey = "CONTRAST";
inline constexpr std::string_view AskScoreKey = "ASKSCORE";
inline constexpr std::string_view AskLeaveKey = "ASKLEAVE";

struct Options {
  // A symbol on every peg colour, a mark on black and red key pegs.
  bool Symbols = false;
  // A light ring around dark pegs and around key pegs.
  bool Contrast = false;
  // A question before scoring a row with an empty hole.
  bool AskScore = false;
  // A question before a command drops a game in progress.
  bool AskLeave = false;
  friend bool operator==(const Options&, const Options&) = default;
};

struct OptionKey {
  std::string_view Key;
  bool Options::*Member;
};

// Every option with its key, in menu order.
inline constexpr std::array<OptionKey, 4> OptionKeys = {{
    {SymbolsKey, &Options::Symbols},
    {ContrastKey, &Options::Contrast},
    {AskScoreKey, &Options::AskScore},
    {AskLeaveKey, &Options::AskLeave},
}};

// A missing key, or any value but a whole number other than 0, is off.
Options ReadOptions(const ProfileFile& file);

// Writes "1" or "0" under one key of the section.
void WriteOption(ProfileFile& file, std::string_view key, bool on);

}  // namespace kelvorn::view
