// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/game_stats.h"

#include <gtest/gtest.h>

#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;

constexpr BoardSize k8x12{8, 12, true};
constexpr BoardSize k4x6NoDup{4, 6, false};

// The file's text without the lines of its STATS section.
std::string OutsideStats(const std::string& text) {
  std::string out;
  bool inStats = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && line[0] == '[') inStats = line.rfind("[STATS]", 0) == 0;
    if (!inStats) out += line;
    start = end;
  }
  return out;
}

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
  EXPECT_EQ(big, (SizeStats{3, 2, 16, 7, 1}));
  EXPECT_DOUBLE_EQ(*big.WinRate(), 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(*big.AverageRows(), 8.0);
  EXPECT_EQ(again.ReadString("STATS", "P8C12D1", ""), "3,2,16,7,1");
  const auto all = ReadAllStats(again);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].first, k4x6NoDup);  // menu order: fewer pegs first
  EXPECT_EQ(all[1].first, k8x12);
  EXPECT_TRUE(ReadStats(again, {6, 10, true}).Empty());
}

TEST(GameStats, OnlyAssistedGamesHaveNoRateOrAverage) {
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
  EXPECT_FALSE(ParseStats(GetParam().value).has_value());
  EXPECT_TRUE(ReadStats(ini, k8x12).Empty());
  EXPECT_TRUE(ReadAllStats(ini).empty());
  RecordGame(ini, k8x12, {true, 8, false});
  EXPECT_EQ(ReadStats(ini, k8x12), (SizeStats{1, 1, 8, 8, 0}));
}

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
  EXPECT_EQ(ReadStats(ini, k4x6NoDup), (SizeStats{2, 1, 4, 4, 0}));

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
  EXPECT_EQ(dir.Read("Kelvorn.ini"), before);
}

TEST(GameStats, KeysNameEveryBoardSizeOnce) {
  EXPECT_EQ(StatsKey(k8x12), "P8C12D1");
  EXPECT_EQ(StatsKey(k4x6NoDup), "P4C6D0");
  const auto sizes = AllBoardSizes();
  EXPECT_EQ(sizes.size(), 38u);  // 5 pegs x 4 colours x 2, less 7 and 8 pegs of 6 colours without duplicates
  for (const BoardSize& s : sizes) EXPECT_TRUE(s.duplicates || s.colors >= s.pegs);
}

TEST(GameStats, CountersStopAtTheirLimit) {
  SizeStats s{SizeStats::MaxCount, SizeStats::MaxCount - 1, SizeStats::MaxCount, 3, SizeStats::MaxCount};
  const SizeStats after = ApplyOutcome(ApplyOutcome(s, {true, 5, false}), {true, 5, true});
  EXPECT_EQ(after, s);
  EXPECT_TRUE(ParseStats(FormatStats(s)).has_value());
}

}  // namespace
}  // namespace kelvorn
