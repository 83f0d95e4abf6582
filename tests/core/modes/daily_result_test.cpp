// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/daily_result.h"

#include <gtest/gtest.h>

#include "kit/test_dir.h"

namespace kelvorn::modes {
namespace {

using test::TestDir;

constexpr CivilDate Christmas{2026, 12, 25};
constexpr BoardSize Classic{4, 6, true};

// Rows scored against the day's combination: two misses, then the answer.
DailyResult WonGame() {
  const std::vector<int> secret = DailyCombination(Christmas, Classic);
  return {Christmas, Classic, {{1, 1, 2, 2}, {3, 4, 5, 6}, secret}, true};
}

TEST(DailyResult, CopiedTextOfAWonGame) {
  const DailyResult won = WonGame();
  const std::vector<Score> keys = DailyKeys(won);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys.back(), (Score{4, 0}));
  // The grid follows the keys: blacks, reds, then empty holes.
  std::string plainGrid, emojiGrid;
  for (std::size_t r = 0; r < 2; ++r) {
    for (int i = 0; i < 4; ++i) {
      const bool black = i < keys[r].Blacks, red = !black && i < keys[r].Blacks + keys[r].Reds;
      plainGrid += black ? "B" : red ? "R" : "-";
      emojiGrid += black ? "\u2B1B" : red ? "\U0001F7E5" : "\u2B1C";
    }
    plainGrid += "\n";
    emojiGrid += "\n";
  }
  EXPECT_EQ(ShareText(won, "4 pegs, 6 colours", ShareStyle::Plain),
            "Kelvorn 2026-12-25 4 pegs, 6 colours 3/12\n" + plainGrid + "BBBB\n");
  EXPECT_EQ(ShareText(won, "4 pegs, 6 colours", ShareStyle::Emoji),
            "Kelvorn 2026-12-25 4 pegs, 6 colours 3/12\n" + emojiGrid + "\u2B1B\u2B1B\u2B1B\u2B1B\n");
}

// A lost game reads X/12 and tells nothing of the combination: no colour
// name, no peg digit beyond the headline's.
TEST(DailyResult, CopiedTextOfALostGameHidesTheCombination) {
  const std::vector<int> secret = DailyCombination(Christmas, Classic);
  DailyResult lost{Christmas, Classic, {}, false};
  for (int r = 0; r < 12; ++r) {
    std::vector<int> g(4, 1 + r % 6);
    if (g == secret) g[0] = g[0] % 6 + 1;
    lost.guesses.push_back(g);
  }
  const std::string text = ShareText(lost, "4 pegs, 6 colours", ShareStyle::Plain);
  const std::string headline = "Kelvorn 2026-12-25 4 pegs, 6 colours X/12\n";
  ASSERT_EQ(text.substr(0, headline.size()), headline);
  const std::string grid = text.substr(headline.size());
  EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 12);
  EXPECT_EQ(grid.find_first_not_of("BR-\n"), std::string::npos);
}

TEST(DailyResult, TheDaysResultStaysUntilTheNextDay) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  const DailyResult won = WonGame();
  RecordDailyResult(ini, won);
  EXPECT_EQ(ReadDailyResult(ini, Classic, Christmas), won);
  EXPECT_FALSE(ReadDailyResult(ini, Classic, {2026, 12, 26}));
  EXPECT_FALSE(ReadDailyResult(ini, {4, 6, false}, Christmas));
  // A second game the same day does not replace the first.
  RecordDailyResult(ini, {Christmas, Classic, {{1, 2, 3, 4}}, false});
  EXPECT_EQ(ReadDailyResult(ini, Classic, Christmas), won);
  // Twelve colours keep one character a peg.
  const DailyResult large{Christmas, {8, 12, true}, {{12, 11, 10, 9, 1, 2, 3, 4}}, false};
  RecordDailyResult(ini, large);
  EXPECT_EQ(ReadDailyResult(ini, {8, 12, true}, Christmas), large);
}

TEST(DailyResult, DamagedValuesReadAsNoGame) {
  for (const char* value : {"2026-12-25", "2026-12-25,1", "2026-12-25,2,1123", "2026-12-25,1,112", "2026-12-25,1,1173",
                            "x,1,1123", "2026-12-25,1,1123.12"}) {
    TestDir dir;
    ProfileFile ini(dir.Path() / "Kelvorn.ini");
    ini.WriteString(DailySection, "P4C6D1", value);
    EXPECT_FALSE(ReadDailyResult(ini, Classic, Christmas)) << value;
  }
}

// The streak counts days with a won game of the day: two sizes won the
// same day are one day; a day missed starts it again; the best stays.
TEST(DailyResult, StreakOfDays) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  const auto win = [&](CivilDate day, BoardSize size) {
    RecordDailyResult(ini, {day, size, {DailyCombination(day, size)}, true});
  };
  const auto lose = [&](CivilDate day, BoardSize size) { RecordDailyResult(ini, {day, size, {}, false}); };
  EXPECT_EQ(ReadStreak(ini, {2026, 12, 20}), (Streak{0, 0}));
  win({2026, 12, 20}, Classic);
  win({2026, 12, 20}, {8, 12, true});
  EXPECT_EQ(ReadStreak(ini, {2026, 12, 20}), (Streak{1, 1}));
  win({2026, 12, 21}, Classic);
  lose({2026, 12, 22}, Classic);  // a loss ends no streak that another size keeps
  win({2026, 12, 22}, {5, 8, true});
  EXPECT_EQ(ReadStreak(ini, {2026, 12, 22}), (Streak{3, 3}));
  EXPECT_EQ(ReadStreak(ini, {2026, 12, 23}), (Streak{3, 3}));  // today not yet played
  EXPECT_EQ(ReadStreak(ini, {2026, 12, 24}), (Streak{0, 3}));  // a day missed
  win({2026, 12, 24}, Classic);
  EXPECT_EQ(ReadStreak(ini, {2026, 12, 24}), (Streak{1, 3}));
  // A win with a hint is kept as the day's result but is no day of the
  // streak.
  RecordDailyResult(ini, {{2026, 12, 25}, Classic, {DailyCombination({2026, 12, 25}, Classic)}, true, true});
  EXPECT_TRUE(ReadDailyResult(ini, Classic, {2026, 12, 25}));
  EXPECT_EQ(ReadStreak(ini, {2026, 12, 25}), (Streak{1, 3}));
  // Across a month's and a year's end.
  win({2026, 12, 31}, Classic);
  win({2027, 1, 1}, Classic);
  EXPECT_EQ(ReadStreak(ini, {2027, 1, 1}), (Streak{2, 3}));
}

}  // namespace
}  // namespace kelvorn::modes
