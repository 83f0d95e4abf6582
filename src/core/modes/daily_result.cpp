// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/daily_result.h"

#include <algorithm>
#include <charconv>

#include "core/solver/code_space.h"

namespace kelvorn::modes {

namespace {

// Stores the latest daily result for each board size as one line of the profile, and builds the
// win streak and the shareable text from such results. RecordDailyResult first asks
// ReadDailyResult whether that day and size already have a readable result, so the first one
// stands. The three keys here hold one streak shared by all board sizes. Keys of the rows are not
// stored: DailyKeys scores the guesses again against DailyCombination.
constexpr std::string_view LastWonKey = "LASTWON";
constexpr std::string_view StreakKey = "STREAK";
constexpr std::string_view BestKey = "BESTSTREAK";
// Colour indexes 1 to 12 as one character each.
constexpr std::string_view Digits = "123456789ABC";

// Takes the text only if all of it is one number that is not negative: "12a", an empty text and a
// number too large for an int all give nullopt.
std::optional<int> Whole(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

// Gives one part more than there are separators, so an empty text yields one empty part. The parts
// point into the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (true) {
    const std::size_t next = s.find(sep, at);
    parts.push_back(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) return parts;
    at = next + 1;
  }
}

}  // namespace

// Gives one score per guess, in order, or nothing when the board size has no daily combination. A
// guess shorter than a Code is filled up with zeros and a longer one is cut.
std::vector<Score> DailyKeys(const DailyResult& result) {
  const std::vector<int> secret = DailyCombination(result.date, result.size);
  std::vector<Score> keys;
  if (secret.empty()) return keys;
  solver::Code s{};
  std::copy(secret.begin(), secret.end(), s.begin());
  for (const std::vector<int>& g : result.guesses) {
    solver::Code code{};
    std::copy_n(g.begin(), std::min<std::size_t>(g.size(), code.size()), code.begin());
    keys.push_back(solver::ScoreCodes(result.size.pegs, code, s));
  }
  return keys;
}

std::string ShareText(const DailyResult& result, std::string_view boardName, ShareStyle style) {
  const bool emoji = style == ShareStyle::Emoji;
  const std::string black = emoji ? "\u2B1B" : "B";
  const std::string red = emoji ? "\U0001F7E5" : "R";
  const std::string none = emoji ? "\u2B1C" : "-";
  std::string text = "Kelvorn " + DateText(result.date) + " " + std::string(boardName) + " " +
                     (result.won ? std::to_string(result.guesses.size()) : std::string("X")) + "/" +
                     std::to_string(RowCount) + "\n";
  for (const Score& k : DailyKeys(result)) {
    for (int i = 0; i < k.Blacks; ++i) text += black;
    for (int i = 0; i < k.Reds; ++i) text += red;
    // Marks are sorted by kind and do not show which peg earned them: 2 blacks and 1 red on four
    // pegs read "BBR-".
    for (int i = k.Blacks + k.Reds; i < result.size.pegs; ++i) text += none;
    text += "\n";
  }
  return text;
}

// Value: "<date>,<won 0|1>,<row>.<row>..." with each row one character a
// peg.
std::optional<DailyResult> ReadDailyResult(const ProfileFile& file, const BoardSize& size, const CivilDate& day) {
  // Must stay alive while the parts below are in use, as they are views into it.
  const std::string value = file.ReadString(DailySection, StatsKey(size), "");
  const std::vector<std::string_view> parts = Split(value, ',');
  if (parts.size() != 3) return std::nullopt;
  const std::optional<CivilDate> date = ParseDate(parts[0]);
  // A line kept for another day counts as no result, which lets RecordDailyResult overwrite it.
  if (!date || *date != day || (parts[1] != "0" && parts[1] != "1")) return std::nullopt;
  DailyResult r{*date, size, {}, parts[1] == "1"};
  // A result without guesses has an empty third part; splitting it would give one empty row, which
  // the length check would refuse.
  if (!parts[2].empty()) {
    for (std::string_view row : Split(parts[2], '.')) {
      if (static_cast<int>(row.size()) != size.pegs) return std::nullopt;
      std::vector<int> guess;
      for (char c : row) {
        // The position is the colour index less one: 'A' is at 9 and means colour 10. On a board
        // of 6 colours, '7' at position 6 is already refused.
        const std::size_t i = Digits.find(c);
        if (i == std::string_view::npos || static_cast<int>(i) >= size.colors) return std::nullopt;
        guess.push_back(static_cast<int>(i) + 1);
      }
      r.guesses.push_back(std::move(guess));
    }
  }
  if (static_cast<int>(r.guesses.size()) > RowCount) return std::nullopt;
  return r;
}

void RecordDailyResult(ProfileFile& file, const DailyResult& result) {
  // Leaves before the streak is touched as well, so recording the same game twice changes nothing.
  if (ReadDailyResult(file, result.size, result.date)) return;
  std::string rows;
  for (const std::vector<int>& g : result.guesses) {
    if (!rows.empty()) rows += '.';
    for (int c : g) rows += (c >= 1 && c <= 12) ? Digits[static_cast<std::size_t>(c - 1)] : '1';
  }
  file.WriteString(DailySection, StatsKey(result.size),
                   DateText(result.date) + "," + (result.won ? "1" : "0") + "," + rows);
  // A loss or an assisted win is stored as the day's result but neither lengthens nor resets the
  // stored streak.
  if (!result.won || result.assisted) return;
  const std::optional<CivilDate> last = ParseDate(file.ReadString(DailySection, LastWonKey, ""));
  const std::int64_t today = DayNumber(result.date);
  int streak = Whole(file.ReadString(DailySection, StreakKey, "")).value_or(0);
  // Reached when another board size was won on the same day.
  if (last && DayNumber(*last) == today) return;  // this day already counted
  // A win the day after the last one carries on: a streak of 4 becomes 5. Any other gap, a missing
  // date or an unreadable count starts again at 1.
  streak = (last && DayNumber(*last) == today - 1 && streak > 0) ? streak + 1 : 1;
  const int best = std::max(streak, Whole(file.ReadString(DailySection, BestKey, "")).value_or(0));
  file.WriteString(DailySection, LastWonKey, DateText(result.date));
  file.WriteString(DailySection, StreakKey, std::to_string(streak));
  file.WriteString(DailySection, BestKey, std::to_string(best));
}

Streak ReadStreak(const ProfileFile& file, const CivilDate& today) {
  Streak s;
  s.best = Whole(file.ReadString(DailySection, BestKey, "")).value_or(0);
  const std::optional<CivilDate> last = ParseDate(file.ReadString(DailySection, LastWonKey, ""));
  const std::int64_t gap = last ? DayNumber(today) - DayNumber(*last) : -1;
  // A last win yesterday still counts, since today's game may yet be won. A longer gap, no win at
  // all or a last win dated after today leaves the current streak at 0.
  if (gap == 0 || gap == 1) s.current = Whole(file.ReadString(DailySection, StreakKey, "")).value_or(0);
  // Keeps the best from showing less than the current streak when its stored value is missing or
  // unreadable.
  s.best = std::max(s.best, s.current);
  return s;
}

}  // namespace kelvorn::modes
