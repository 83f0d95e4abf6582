// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/daily_game.h"

#include <gtest/gtest.h>

#include <set>

namespace kelvorn::modes {
namespace {

std::string Digits(const std::vector<int>& code) {
  std::string s;
  for (int c : code) s += "0123456789ABC"[c];
  return s;
}

struct DayCase {
  const char* date;
  BoardSize size;
  const char* combination;  // colour indexes, 10 to 12 as A to C
};

// Pinned: any change to the mixing or the draw changes every player's game
// of the day, on every machine at once.
TEST(DailyGame, CombinationOfADayAndSize) {
  const DayCase cases[] = {
      {"2026-12-25", {4, 6, true}, "2214"},
      {"2026-12-26", {4, 6, true}, "6424"},
      {"2026-12-25", {4, 6, false}, "5164"},
      {"2026-12-25", {8, 12, true}, "63A4599A"},
      {"2026-12-25", {8, 12, false}, "6124C973"},
      {"2024-02-29", {5, 8, true}, "54185"},
      {"1970-01-01", {6, 10, false}, "2A7814"},
      {"2100-03-01", {7, 12, true}, "6CB3A84"},
  };
  for (const DayCase& c : cases) {
    const std::optional<CivilDate> date = ParseDate(c.date);
    ASSERT_TRUE(date) << c.date;
    EXPECT_EQ(Digits(DailyCombination(*date, c.size)), c.combination)
        << c.date << " " << c.size.pegs << "x" << c.size.colors << (c.size.duplicates ? "" : " no repeats");
  }
}

// A day's combinations: one per size, each a combination of its board;
// the days of a year all differ on the largest board and hardly repeat on
// the smallest.
TEST(DailyGame, EveryDayAndSizeHasItsOwn) {
  std::set<std::vector<int>> large, small;
  const std::int64_t first = DayNumber({2027, 1, 1});
  for (std::int64_t d = first; d < first + 365; ++d) {
    const CivilDate date = DateOfDay(d);
    for (const BoardSize& size : AllBoardSizes()) {
      const std::vector<int> code = DailyCombination(date, size);
      ASSERT_EQ(static_cast<int>(code.size()), size.pegs);
      std::set<int> distinct(code.begin(), code.end());
      for (int c : code) ASSERT_TRUE(c >= 1 && c <= size.colors);
      if (!size.duplicates) {
        ASSERT_EQ(distinct.size(), code.size());
      }
    }
    large.insert(DailyCombination(date, {8, 12, true}));
    small.insert(DailyCombination(date, {4, 6, true}));
    EXPECT_NE(DailyCombination(date, {4, 6, true}), DailyCombination(date, {4, 6, false}));
  }
  EXPECT_EQ(large.size(), 365u);
  EXPECT_GT(small.size(), 280u);  // 1,296 combinations: some days repeat one
  EXPECT_TRUE(DailyCombination({2026, 12, 25}, {4, 7, true}).empty());
  EXPECT_TRUE(DailyCombination({2026, 12, 25}, {8, 6, false}).empty());
}

TEST(DailyGame, UtcDateOfAMoment) {
  struct Case {
    std::int64_t seconds;
    CivilDate date;
  } const cases[] = {
      {0, {1970, 1, 1}},
      {86399, {1970, 1, 1}},
      {86400, {1970, 1, 2}},
      {-1, {1969, 12, 31}},
      {951782400, {2000, 2, 29}},
      {1798243199, {2026, 12, 25}},  // the day's last second
      {1798243200, {2026, 12, 26}},
      {1798156800, {2026, 12, 25}},
      {4102444800, {2100, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(UtcDate(c.seconds), c.date) << c.seconds;
  for (std::int64_t d = -800000; d < 800000; d += 997) EXPECT_EQ(DayNumber(DateOfDay(d)), d);
}

TEST(DailyGame, DateTexts) {
  EXPECT_EQ(DateText({2026, 1, 5}), "2026-01-05");
  EXPECT_EQ(ParseDate("2024-02-29"), (CivilDate{2024, 2, 29}));
  for (const char* bad : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-1-05", "20260105", "", "2026-01-0x",
                          "2026-04-31"})
    EXPECT_FALSE(ParseDate(bad)) << bad;
}

}  // namespace
}  // namespace kelvorn::modes
