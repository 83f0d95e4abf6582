// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/game_stats.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;

// The three values are pegs, colours and whether a colour may repeat. They also make up the key in
// the file, so this board is stored under P8C12D1.
constexpr BoardSize k8x12{8, 12, true};
constexpr BoardSize k4x6NoDup{4, 6, false};

// The file's text without the lines of its STATS section.
std::string OutsideStats(const std::string& text) {
  std::string out;
  bool inStats = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The line keeps its newline, so the lines put together again match the file byte for byte. A
    // last line without a newline ends at the end of the text, which also ends the loop.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    // The state changes before the line is filtered. The [STATS] header is therefore left out with
    // its section, while the next header, such as [SKIN], is already outside and is kept. The
    // rfind from position 0 is a prefix test and minds case.
    if (!line.empty() && line[0] == '[') inStats = line.rfind("[STATS]", 0) == 0;
    if (!inStats) out += line;
    start = end;
  }
  return out;
}

// The inner block destroys the first ProfileFile before a second one opens the same path, so what
// is read back can only have come from the disk. Of the five games, four belong to one board and
// one to another, which shows that the sizes are counted apart.
TEST(GameStats, GamesSurviveARestart) {
  TestDir dir;
  {
    ProfileFile ini(dir.Path() / "Kelvorn.ini");
    RecordGame(ini, k8x12, {true, 9, false});
    RecordGame(ini, k8x12, {true, 7, false});
    RecordGame(ini, k8x12, {false, 12, false});
    RecordGame(ini, k8x12, {true, 5, true});  // assisted: counted apart only
    RecordGame(ini, k4x6NoDup, {true, 4, false});
  }
  const ProfileFile again(dir.Path() / "Kelvorn.ini");
  const SizeStats big = ReadStats(again, k8x12);
  // Win, win, loss, then the assisted game: the run of two is the longest.
  EXPECT_EQ(big, (SizeStats{3, 2, 16, 7, 1, 0, 0, 2}));
  // Rows are summed over unassisted wins only: 9 + 7 = 16, without the loss's 12 or the assisted
  // game's 5. The rate divides 2 wins by 3 games and the average divides 16 rows by 2 wins.
  EXPECT_DOUBLE_EQ(*big.WinRate(), 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(*big.AverageRows(), 8.0);
  // This key holds only the five counts. The best time and the runs do not appear in it; they go
  // to a second key that ends in T.
  EXPECT_EQ(again.ReadString("STATS", "P8C12D1", ""), "3,2,16,7,1");
  const auto all = ReadAllStats(again);
  // Only sizes with a record are listed, so two entries come back although there are many more
  // board sizes.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].first, k4x6NoDup);  // menu order: fewer pegs first
  EXPECT_EQ(all[1].first, k8x12);
  EXPECT_TRUE(ReadStats(again, {6, 10, true}).Empty());
}

// Games in order ("W<seconds>" a timed win, "W" an untimed one, "L" a loss,
// "A" a game a hint helped), and the time and runs they leave.
struct StreakCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  const char* games;
  // A bestSeconds of 0 stands for no timed win, which is why a real win must never be stored as 0.
  std::uint32_t bestSeconds, streak, bestStreak;
};
void PrintTo(const StreakCase& c, std::ostream* os) { *os << c.name; }

class Streaks : public ::testing::TestWithParam<StreakCase> {};

TEST_P(Streaks, FollowTheGamesInOrder) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  std::istringstream in(GetParam().games);
  for (std::string g; in >> g;) {
    // Each win takes 6 rows, as rows do not matter here. An "A" game is neither won nor
    // unassisted, and an "L" game is not won and had no help.
    GameOutcome o{g[0] == 'W', 6, g[0] == 'A'};
    // Seconds are set only when digits follow the letter. "W" and "W0" are different cases: the
    // first leaves the best time alone, the second counts as one second.
    if (g.size() > 1) o.seconds = static_cast<std::uint32_t>(std::stoul(g.substr(1)));
    RecordGame(ini, k8x12, o);
  }
  const SizeStats s = ReadStats(ini, k8x12);
  EXPECT_EQ(s.bestSeconds, GetParam().bestSeconds);
  EXPECT_EQ(s.streak, GetParam().streak);
  EXPECT_EQ(s.bestStreak, GetParam().bestStreak);
}

// In "W90 W80 L W70" the run goes 1, 2, 0, 1, so the current run is 1 and the longest is 2, while
// the best time falls to 70 across the loss.
INSTANTIATE_TEST_SUITE_P(
    Games, Streaks,
    ::testing::Values(StreakCase{"none", "", 0, 0, 0}, StreakCase{"one_win", "W90", 90, 1, 1},
                      StreakCase{"the_fastest_win_counts", "W90 W45 W300", 45, 3, 3},
                      StreakCase{"a_loss_ends_the_run", "W90 W80 L W70", 70, 1, 2},
                      StreakCase{"a_hint_ends_the_run", "W90 W80 A W70", 70, 1, 2},
                      StreakCase{"a_loss_last", "W10 L", 10, 0, 1},
                      StreakCase{"an_untimed_win_keeps_the_time", "W50 W", 50, 2, 2},
                      StreakCase{"a_win_under_a_second_is_one", "W0", 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameStats, OlderRecordsReadAsBeforeAndGainTimesAndRuns) {
  TestDir dir;
  // As an older version left it: the counts alone.
  dir.Write("Kelvorn.ini", "[STATS]\r\nP8C12D1=3,2,16,7,1\r\n");
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(ReadStats(ini, k8x12), (SizeStats{3, 2, 16, 7, 1}));
  // Adds a win in 6 rows after 125 seconds: games 3 to 4, wins 2 to 3, rows 16 + 6 = 22, and the
  // best drops from 7 to 6. The old record has no runs, so they start at 1 with this win.
  RecordGame(ini, k8x12, {true, 6, false, 125});
  EXPECT_EQ(ini.ReadString("STATS", "P8C12D1", ""), "4,3,22,6,1") << "the older key as the older version writes it";
  EXPECT_EQ(ini.ReadString("STATS", "P8C12D1T", ""), "125,1,1");
  // A damaged second key costs the times and runs, never the counts.
  for (const char* damaged : {"x", "1,2", "10,5,3", "10,1,9", "1,1,1,1"}) {
    // The values fail in different ways: no number, too few fields, a current run of 5 above a
    // longest of 3, a longest run of 9 with only 3 wins, and too many fields. The counts in the
    // first key are read independently of this one.
    ini.WriteString("STATS", "P8C12D1T", damaged);
    EXPECT_EQ(ReadStats(ini, k8x12), (SizeStats{4, 3, 22, 6, 1})) << damaged;
  }
  ResetStats(ini);
  EXPECT_EQ(ini.ReadString("STATS", "P8C12D1T", "gone"), "");
}

TEST(GameStats, OnlyAssistedGamesHaveNoRateOrAverage) {
  // An assisted game raises only its own counter. The record is then not empty, yet games and wins
  // are both 0, so rate and average must give no value instead of dividing by zero.
  const SizeStats s = ApplyOutcome({}, {true, 6, true});
  EXPECT_FALSE(s.Empty());
  EXPECT_EQ(s.played, 0u);
  EXPECT_FALSE(s.WinRate().has_value());
  EXPECT_FALSE(s.AverageRows().has_value());
}

struct DamagedCase {
  const char* name;
  const char* value;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedStats : public ::testing::TestWithParam<DamagedCase> {};

// A value the game cannot have written reads as no games, and the next game
// starts the record afresh.
TEST_P(DamagedStats, ReadsAsNoGames) {
  TestDir dir;
  dir.Write("Kelvorn.ini", std::string("[STATS]\r\nP8C12D1=") + GetParam().value + "\r\n");
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  // ParseStats tells damage apart from an empty record by returning no value. ReadStats and
  // ReadAllStats hide that difference and report no games.
  EXPECT_FALSE(ParseStats(GetParam().value).has_value());
  EXPECT_TRUE(ReadStats(ini, k8x12).Empty());
  EXPECT_TRUE(ReadAllStats(ini).empty());
  RecordGame(ini, k8x12, {true, 8, false});
  // Nothing of the damaged value is carried over: one win in 8 rows gives a sum and a best of 8.
  // The game was untimed, so the time stays 0, while both runs become 1.
  EXPECT_EQ(ReadStats(ini, k8x12), (SizeStats{1, 1, 8, 8, 0, 0, 1, 1}));
}

// The later cases are well-formed numbers that contradict each other. With 2 wins and a best of 5
// the rows must reach at least 10, so 9 is refused; 2 wins in twelve rows each allow at most 24,
// so 25 is refused. The overflow case does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedStats,
    ::testing::Values(DamagedCase{"words", "lots"}, DamagedCase{"too_few_fields", "3,2,16,7"},
                      DamagedCase{"too_many_fields", "3,2,16,7,1,0"}, DamagedCase{"empty_field", "3,,16,7,1"},
                      DamagedCase{"negative", "-3,2,16,7,1"}, DamagedCase{"sign", "+3,2,16,7,1"},
                      DamagedCase{"fraction", "3.5,2,16,7,1"}, DamagedCase{"inner_blank", "3, 2,16,7,1"},
                      DamagedCase{"overflow", "99999999999,2,16,7,1"},
                      DamagedCase{"more_wins_than_games", "2,3,24,7,0"},
                      DamagedCase{"rows_without_wins", "3,0,16,0,0"}, DamagedCase{"best_without_wins", "3,0,0,5,0"},
                      DamagedCase{"best_beyond_the_rows", "3,2,26,13,0"}, DamagedCase{"best_zero_with_wins", "3,2,16,0,0"},
                      DamagedCase{"rows_below_best", "3,2,9,5,0"}, DamagedCase{"rows_beyond_twelve_each", "3,2,25,7,0"},
                      DamagedCase{"trailing_comma", "3,2,16,7,1,"}, DamagedCase{"binary", "\x01\x02\xff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameStats, EmptyValueIsNoGamesNotDamage) {
  EXPECT_EQ(ParseStats(""), SizeStats{});
  // A best of 0 is valid here because there are no wins; the same 0 beside 2 wins is damage.
  EXPECT_EQ(ParseStats("0,0,0,0,0"), SizeStats{});
}

// Recording and resetting write the STATS keys and nothing else: every
// byte outside the section stays, and so do the section's other lines.
TEST(GameStats, OtherSectionsAndKeysStayAsTheyWere) {
  TestDir dir;
  const std::string before =
      "; my settings\r\n[MAIN]\r\nPEGS=8\r\nCOLORS=12\r\n\r\n[STATS]\r\n; kept\r\nNOTE=mine\r\nP4C6D0=1,1,4,4,0\r\n"
      "\r\n[SKIN]\r\nNAME=Wood\r\n";
  dir.Write("Kelvorn.ini", before);
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  RecordGame(ini, k8x12, {true, 10, false});
  RecordGame(ini, k4x6NoDup, {false, 12, false});
  EXPECT_EQ(OutsideStats(dir.Read("Kelvorn.ini")), OutsideStats(before));
  // The record already in the file is continued, not replaced. The loss raises the games from 1 to
  // 2 and leaves wins, row sum and best as they were.
  EXPECT_EQ(ReadStats(ini, k4x6NoDup), (SizeStats{2, 1, 4, 4, 0, 0, 0, 0}));

  ResetStats(ini);
  const std::string after = dir.Read("Kelvorn.ini");
  EXPECT_EQ(OutsideStats(after), OutsideStats(before));
  EXPECT_EQ(ini.ReadString("STATS", "NOTE", ""), "mine");
  EXPECT_NE(after.find("; kept\r\n"), std::string::npos);
  EXPECT_TRUE(ReadAllStats(ini).empty());
  EXPECT_TRUE(ReadStats(ini, k8x12).Empty());
}

TEST(GameStats, ResetOfAFileWithoutStatsWritesNothing) {
  TestDir dir;
  const std::string before = "[MAIN]\r\nPEGS=6\r\n";
  dir.Write("Kelvorn.ini", before);
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  ResetStats(ini);
  // Comparing the whole file also shows that a reset does not add an empty [STATS] section.
  EXPECT_EQ(dir.Read("Kelvorn.ini"), before);
}

TEST(GameStats, KeysNameEveryBoardSizeOnce) {
  EXPECT_EQ(StatsKey(k8x12), "P8C12D1");
  EXPECT_EQ(StatsKey(k4x6NoDup), "P4C6D0");
  const auto sizes = AllBoardSizes();
  EXPECT_EQ(sizes.size(), 38u);  // 5 pegs x 4 colours x 2, less 7 and 8 pegs of 6 colours without duplicates
  // Without duplicates each peg needs its own colour, so a size with fewer colours than pegs could
  // never be filled.
  for (const BoardSize& s : sizes) EXPECT_TRUE(s.duplicates || s.colors >= s.pegs);
}

TEST(GameStats, CountersStopAtTheirLimit) {
  // Games, rows and assisted games are at the limit, but wins are one below it, so there is still
  // room for one more win.
  SizeStats s{SizeStats::MaxCount, SizeStats::MaxCount - 1, SizeStats::MaxCount, 3, SizeStats::MaxCount};
  const SizeStats after = ApplyOutcome(ApplyOutcome(s, {true, 5, false}), {true, 5, true});
  // The win is not counted even though its own counter has room. Once games are full the whole
  // outcome is dropped, which keeps the counters in step with each other.
  EXPECT_EQ(after, s);
  // The full row sum is smaller than best times wins, 3 x (MaxCount - 1), which would count as
  // damage in an ordinary record. A sum that stopped at its limit must still be readable.
  EXPECT_TRUE(ParseStats(FormatStats(s)).has_value());
}

}  // namespace
}  // namespace kelvorn
