// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/game_stats.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/rules.h"

namespace kelvorn {

namespace {

// Keeps running game results per board size as short comma-separated text in a profile file.
// RecordGame reads the stored record, folds one outcome in through ApplyOutcome and writes two
// values back: the counts, and the best time with the winning runs. Both parsers refuse text that
// breaks the relations ApplyOutcome maintains, and ReadStats then falls back to zeros for the
// refused part. The counts must be parsed first, because the second value is checked against the
// number of wins.
constexpr std::size_t FieldCount = 5;
// Longer than any count up to MaxCount: more digits is damage.
constexpr std::size_t MaxDigits = 9;

// Nine digits reach at most 999,999,999, which fits 32 bits, so from_chars cannot overflow and its
// result needs no check.
std::optional<std::uint32_t> ParseCount(std::string_view field) {
  if (field.empty() || field.size() > MaxDigits) return std::nullopt;
  for (const char c : field)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint32_t v = 0;
  std::from_chars(field.data(), field.data() + field.size(), v);
  return v;
}

// Adds in 64 bits so the sum cannot wrap before it is capped at MaxCount.
std::uint32_t Add(std::uint32_t a, std::uint32_t b) { return std::min<std::uint64_t>(std::uint64_t{a} + b, SizeStats::MaxCount); }

// The value read back from the file: a missing key and an empty value alike
// read as this, which no value can be (a line never holds a line break).
constexpr std::string_view Missing = "\n";

}  // namespace

std::optional<double> SizeStats::WinRate() const {
  if (played == 0) return std::nullopt;
  return static_cast<double>(won) / static_cast<double>(played);
}

// Averages over wins only: 3 wins in 15 rows give 5.0.
std::optional<double> SizeStats::AverageRows() const {
  if (won == 0) return std::nullopt;
  return static_cast<double>(winRows) / static_cast<double>(won);
}

// Four pegs and six colours with duplicates give "P4C6D1". Stored records are found by this text,
// so a changed format would no longer find them.
std::string StatsKey(const BoardSize& size) {
  return "P" + std::to_string(size.pegs) + "C" + std::to_string(size.colors) + "D" + (size.duplicates ? "1" : "0");
}

std::string StreakKey(const BoardSize& size) { return StatsKey(size) + "T"; }

// Needs into.won filled in beforehand, and leaves into untouched when it returns false. A fourth
// field is refused because the loop ends at the third with whole still false.
bool ParseStreaks(std::string_view value, SizeStats& into) {
  std::array<std::uint32_t, 3> f{};
  std::size_t n = 0;
  bool whole = false;
  while (n < f.size()) {
    const std::size_t comma = value.find(',');
    const auto v = ParseCount(value.substr(0, comma));
    if (!v) return false;
    f[n++] = *v;
    if (comma == std::string_view::npos) {
      whole = true;
      break;
    }
    value.remove_prefix(comma + 1);
  }
  if (n != f.size() || !whole) return false;
  // A run can be no longer than the longest; neither longer than the wins.
  if (f[1] > f[2] || f[2] > into.won) return false;
  // A best time can only come from a win.
  if (f[0] != 0 && into.won == 0) return false;
  into.bestSeconds = f[0];
  into.streak = f[1];
  into.bestStreak = f[2];
  return true;
}

std::string FormatStreaks(const SizeStats& s) {
  return std::to_string(s.bestSeconds) + "," + std::to_string(s.streak) + "," + std::to_string(s.bestStreak);
}

std::optional<SizeStats> ParseStats(std::string_view value) {
  if (value.empty()) return SizeStats{};
  std::array<std::uint32_t, FieldCount> f{};
  std::size_t n = 0;
  while (true) {
    const std::size_t comma = value.find(',');
    // Tested before the store, so a sixth field, or a trailing comma after the fifth, cannot write
    // past the array.
    if (n == FieldCount) return std::nullopt;
    const auto v = ParseCount(value.substr(0, comma));
    if (!v) return std::nullopt;
    f[n++] = *v;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  if (n != FieldCount) return std::nullopt;
  // Filled by position, so the order here, in FormatStats and in the struct must agree.
  const SizeStats s{f[0], f[1], f[2], f[3], f[4]};
  // Widened so that the products below are computed in 64 bits and cannot wrap.
  const std::uint64_t won = s.won;
  // Counts no sequence of games can leave are damage too.
  if (s.won > s.played) return std::nullopt;
  if (s.won == 0 && (s.winRows != 0 || s.bestRows != 0)) return std::nullopt;
  if (s.won > 0) {
    if (s.bestRows < 1 || s.bestRows > static_cast<std::uint32_t>(RowCount)) return std::nullopt;
    // Three wins with a best of 4 need at least 12 rows in total, so 11 is refused. A total capped
    // at MaxCount may fall short of the product and is let through.
    if (s.winRows < won * s.bestRows && s.winRows != SizeStats::MaxCount) return std::nullopt;
    if (s.winRows > won * static_cast<std::uint64_t>(RowCount)) return std::nullopt;
  }
  return s;
}

std::string FormatStats(const SizeStats& s) {
  return std::to_string(s.played) + "," + std::to_string(s.won) + "," + std::to_string(s.winRows) + "," +
         std::to_string(s.bestRows) + "," + std::to_string(s.assisted);
}

// Without duplicates a board needs at least as many colours as pegs. ReadAllStats and ResetStats
// visit just the sizes listed here.
std::vector<BoardSize> AllBoardSizes() {
  std::vector<BoardSize> sizes;
  for (int pegs = 4; pegs <= MaxPegs; ++pegs)
    for (int colors = 6; colors <= MaxColors; colors += 2)
      for (const bool duplicates : {true, false})
        if (duplicates || colors >= pegs) sizes.push_back({pegs, colors, duplicates});
  return sizes;
}

SizeStats ApplyOutcome(SizeStats s, const GameOutcome& outcome) {
  if (outcome.assisted) {
    // An assisted game does not enter played or won, and bestStreak survives it.
    s.assisted = Add(s.assisted, 1);
    // A game the hints helped is not a win of the player's own: the run ends.
    s.streak = 0;
    return s;
  }
  // Returning before won changes keeps won from overtaking played, which ParseStats would refuse.
  if (s.played == SizeStats::MaxCount) return s;  // full: keep the record as it stands
  s.played = Add(s.played, 1);
  if (outcome.won) {
    // Clamped to the range ParseStats accepts for bestRows.
    const auto rows = static_cast<std::uint32_t>(std::clamp(outcome.rows, 1, RowCount));
    s.won = Add(s.won, 1);
    s.winRows = Add(s.winRows, rows);
    // Zero means no win yet, so a plain minimum would stay at zero forever.
    s.bestRows = s.bestRows == 0 ? rows : std::min(s.bestRows, rows);
    if (outcome.seconds) {
      // A win within its first second still counts as one.
      const std::uint32_t t = std::clamp<std::uint32_t>(*outcome.seconds, 1, SizeStats::MaxCount);
      s.bestSeconds = s.bestSeconds == 0 ? t : std::min(s.bestSeconds, t);
    }
    s.streak = Add(s.streak, 1);
    s.bestStreak = std::max(s.bestStreak, s.streak);
  } else {
    s.streak = 0;
  }
  return s;
}

SizeStats ReadStats(const ProfileFile& file, const BoardSize& size) {
  const std::string value = file.ReadString(StatsSection, StatsKey(size), "");
  SizeStats s = ParseStats(value).value_or(SizeStats{});
  const std::string streaks = file.ReadString(StatsSection, StreakKey(size), "");
  // Parsed into a copy, so refused text leaves the counts in s as they were read.
  SizeStats withStreaks = s;
  if (!streaks.empty() && ParseStreaks(streaks, withStreaks)) s = withStreaks;
  return s;
}

std::vector<std::pair<BoardSize, SizeStats>> ReadAllStats(const ProfileFile& file) {
  std::vector<std::pair<BoardSize, SizeStats>> out;
  for (const BoardSize& size : AllBoardSizes()) {
    const SizeStats s = ReadStats(file, size);
    if (!s.Empty()) out.emplace_back(size, s);
  }
  return out;
}

void RecordGame(ProfileFile& file, const BoardSize& size, const GameOutcome& outcome) {
  const SizeStats s = ApplyOutcome(ReadStats(file, size), outcome);
  file.WriteString(StatsSection, StatsKey(size), FormatStats(s));
  file.WriteString(StatsSection, StreakKey(size), FormatStreaks(s));
}

void ResetStats(ProfileFile& file) {
  for (const BoardSize& size : AllBoardSizes()) {
    for (const std::string& key : {StatsKey(size), StreakKey(size)}) {
      const std::string value = file.ReadString(StatsSection, key, Missing);
      // Blanking the value is enough, since both readers treat empty text as zeros; keys with
      // nothing stored are not written.
      if (value != Missing && !value.empty()) file.WriteString(StatsSection, key, "");
    }
  }
}

}  // namespace kelvorn
