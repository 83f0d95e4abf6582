// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finished game of the day: what "Copy result" puts on the clipboard,
// and what the settings file keeps of it (section "DAILY"): the day's rows
// per board size, so the result stays shown until the next day, and the
// streak of days on which a game of the day was won.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/modes/daily_game.h"
#include "core/profile_file.h"
#include "core/rules.h"
#include "core/stats/game_stats.h"

namespace kelvorn::modes {

inline constexpr std::string_view DailySection = "DAILY";

struct DailyResult {
  CivilDate date;
  BoardSize size;
  // The rows played, colour indexes 1 to colors in position order.
  std::vector<std::vector<int>> guesses;
  bool won = false;
  // A hint was used: the result is kept, the streak is not extended.
  bool assisted = false;
  friend bool operator==(const DailyResult&, const DailyResult&) = default;
};

// Each row's key pegs against the day's combination.
std::vector<Score> DailyKeys(const DailyResult& result);

// Emoji squares paste as a grid in chats, phones and most mail: black
// U+2B1B and white U+2B1C are drawn as emoji by default, and red U+1F7E5
// matches them in width. Plain uses only ASCII, for terminals and fonts
// without emoji: B black, R red, - no key peg (as a scored row's empty
// key hole shows a dash).
enum class ShareStyle { Emoji, Plain };

// "Kelvorn <date> <boardName> <rows>/12" (X/12 for a lost game), then one
// line per row: its black key pegs, then its red ones, then a mark for each
// key hole left empty. No colour of the combination appears. boardName is
// the window's words for the size, as the player reads them.
std::string ShareText(const DailyResult& result, std::string_view boardName, ShareStyle style);

// The day's game of that size, when one was recorded for that day.
std::optional<DailyResult> ReadDailyResult(const ProfileFile& file, const BoardSize& size, const CivilDate& day);
// Keeps the first game of a day and size only; a later one that day is
// not recorded. A win without a hint extends the streak (once a day). Throws
// ProfileWriteError as the settings file does.
void RecordDailyResult(ProfileFile& file, const DailyResult& result);

struct Streak {
  int current = 0;  // days in a row up to today or yesterday with a win
  int best = 0;
  friend bool operator==(const Streak&, const Streak&) = default;
};
Streak ReadStreak(const ProfileFile& file, const CivilDate& today);

}  // namespace kelvorn::modes
