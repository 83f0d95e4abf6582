// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game of the day: one combination per board size and UTC day, the
// same on every machine, platform and locale. It comes from our own integer
// mixing of the day's number and the board size, never from the standard
// library's distributions, whose results differ between implementations.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stats/game_stats.h"

namespace kelvorn::modes {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01 (negative before), and back: the proleptic
// Gregorian calendar.
std::int64_t DayNumber(const CivilDate& date);
CivilDate DateOfDay(std::int64_t dayNumber);
// The UTC date of a moment given as seconds since 1970-01-01 00:00 UTC.
CivilDate UtcDate(std::int64_t unixSeconds);

// "2026-12-25", and back; nullopt for anything else or a day that does not
// exist.
std::string DateText(const CivilDate& date);
std::optional<CivilDate> ParseDate(std::string_view text);

// The day's combination for a board size: PegCount colour indexes, 1 to
// colors, pairwise distinct without duplicates. Empty for a size no game
// has.
std::vector<int> DailyCombination(const CivilDate& date, const BoardSize& size);

}  // namespace kelvorn::modes
