// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Statistics of finished games, one record per board size, kept in the
// section "STATS" of the settings file: one key per size, "P<pegs>C<colours>D<0|1>",
// valued "played,won,rowsum,best,assisted", and beside it one more key,
// "P<pegs>C<colours>D<0|1>T", valued "besttime,streak,beststreak": the
// fastest win in seconds (0 before the first timed win) and the current and
// longest runs of wins. The second key leaves the first as older versions
// wrote and read it; a file without it reads as no times and no streaks.
//
// A game in which any hint was used (a suggestion, a revealed peg, the
// computer finishing it) counts only as assisted: played, won, the rows of
// the wins and the best stay the player's own. A given-up game is a plain
// loss. A value that is not five consistent whole numbers reads as no
// games at all, so a damaged section never stops the program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile_file.h"

namespace kelvorn {

inline constexpr std::string_view StatsSection = "STATS";

struct BoardSize {
  int pegs = 8;
  int colors = 12;
  bool duplicates = true;
  friend bool operator==(const BoardSize&, const BoardSize&) = default;
};

struct SizeStats {
  // Counters stop here rather than wrap.
  static constexpr std::uint32_t MaxCount = 999'999'999;

  std::uint32_t played = 0;    // games without a hint
  std::uint32_t won = 0;       // of those, won
  std::uint32_t winRows = 0;   // rows of the wins, summed
  std::uint32_t bestRows = 0;  // fewest rows of a win; 0 before the first
  std::uint32_t assisted = 0;  // games in which a hint was used
  std::uint32_t bestSeconds = 0;  // fastest win; 0 before the first
  std::uint32_t streak = 0;       // wins in a row, up to the last game
  std::uint32_t bestStreak = 0;   // the longest such run

  bool Empty() const { return played == 0 && assisted == 0; }
  // Won / played and rows per win; nullopt before the first game or win.
  std::optional<double> WinRate() const;
  std::optional<double> AverageRows() const;
  friend bool operator==(const SizeStats&, const SizeStats&) = default;
};

struct GameOutcome {
  bool won = false;
  int rows = 0;  // rows scored; for a win, the row it came on (1 to 12)
  bool assisted = false;
  // The game's time, when it was timed.
  std::optional<std::uint32_t> seconds = {};
};

// "P8C12D1".
std::string StatsKey(const BoardSize& size);
// "P8C12D1T": the times and streaks.
std::string StreakKey(const BoardSize& size);
// nullopt for a damaged value; "" is no games.
std::optional<SizeStats> ParseStats(std::string_view value);
std::string FormatStats(const SizeStats& stats);
// The second key's value; a damaged one reads as no times and no streaks.
bool ParseStreaks(std::string_view value, SizeStats& into);
std::string FormatStreaks(const SizeStats& stats);

// Every size a game can have (4 to 8 pegs, 6, 8, 10 or 12 colours, and
// without duplicates only where there are enough colours), in menu order.
std::vector<BoardSize> AllBoardSizes();

SizeStats ApplyOutcome(SizeStats stats, const GameOutcome& outcome);

// Reading never throws for the file's content; writing throws
// ProfileWriteError as the settings file does. Only keys of the STATS
// section are written.
SizeStats ReadStats(const ProfileFile& file, const BoardSize& size);
// The sizes with at least one game, in menu order.
std::vector<std::pair<BoardSize, SizeStats>> ReadAllStats(const ProfileFile& file);
void RecordGame(ProfileFile& file, const BoardSize& size, const GameOutcome& outcome);
// Empties every statistics key the section holds; the keys stay, with
// empty values, since the file keeps every line it has.
void ResetStats(ProfileFile& file);

}  // namespace kelvorn
