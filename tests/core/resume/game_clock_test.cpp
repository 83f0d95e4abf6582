// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_clock.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kelvorn {
namespace {

// A day of the clock as a script: "start", "min"/"unmin", "box"/"unbox",
// "stop", each at its millisecond ("@1000 box").
struct ClockCase {
  const char* name;
  const char* script;
  // The moment at which the clock is read; it may lie well after the last step of the script.
  GameClock::Ms at;
  GameClock::Ms elapsed;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockScripts : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockScripts, ShowTheTimePlayed) {
  const ClockCase& c = GetParam();
  GameClock clock;
  std::istringstream in(c.script);
  // Takes two words per step and drops the "@" before reading the number. An empty script runs no
  // step, which leaves the clock unstarted.
  for (std::string when, what; in >> when >> what;) {
    const GameClock::Ms now = std::stoll(when.substr(1));
    if (what == "start") clock.Start(now);
    // Starts with 60 seconds already played, so reading it 1500 ms later gives 61500.
    if (what == "resume") clock.Start(now, 60'000);
    if (what == "min") clock.SetMinimised(true, now);
    if (what == "unmin") clock.SetMinimised(false, now);
    if (what == "box") clock.BoxOpened(now);
    if (what == "unbox") clock.BoxClosed(now);
    if (what == "stop") clock.Stop(now);
  }
  EXPECT_EQ(clock.Elapsed(c.at), c.elapsed);
}

// Boxes are counted: with two open at 2000 and one closed at 3000 the clock still stands until
// 8000, so at 9000 it shows 1000 + 1000. Being minimised is a separate hold, and both must end
// before time runs. A close with no box open must not lower the count below zero, or the box at
// 2000 would only bring it back to zero and the last case would show 5000 instead of 3000.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockScripts,
    ::testing::Values(ClockCase{"not_started", "", 5000, 0}, ClockCase{"runs", "@1000 start", 4000, 3000},
                      ClockCase{"minimised_stands_still", "@0 start @1000 min @9000 unmin", 10000, 2000},
                      ClockCase{"a_box_stands_still", "@0 start @1000 box @5000 unbox", 6000, 2000},
                      ClockCase{"boxes_over_each_other", "@0 start @1000 box @2000 box @3000 unbox @8000 unbox",
                                9000, 2000},
                      ClockCase{"minimised_under_a_box", "@0 start @1000 box @2000 min @3000 unbox @7000 unmin", 8000,
                                2000},
                      ClockCase{"stopped_at_the_end", "@0 start @4000 stop", 99000, 4000},
                      ClockCase{"stopped_while_minimised", "@0 start @2000 min @3000 stop @4000 unmin", 99000, 2000},
                      ClockCase{"a_continued_game_goes_on_from_its_time", "@0 resume", 1500, 61500},
                      ClockCase{"a_new_game_starts_from_zero", "@0 start @5000 stop @6000 start", 7000, 1000},
                      ClockCase{"a_box_closed_twice_does_not_run_ahead",
                                "@0 start @1000 unbox @2000 box @4000 unbox", 5000, 3000}),
    [](const auto& info) { return std::string(info.param.name); });

// Part seconds are cut off, not rounded, so 59,999 ms is still 0:59. Hours appear only from
// 3,600,000 ms, and the minutes then take two digits. A negative time shows as zero.
TEST(GameClock, FormatsMinutesAndSeconds) {
  EXPECT_EQ(FormatElapsed(0), "0:00");
  EXPECT_EQ(FormatElapsed(59'999), "0:59");
  EXPECT_EQ(FormatElapsed(61'000), "1:01");
  EXPECT_EQ(FormatElapsed(3'599'000), "59:59");
  EXPECT_EQ(FormatElapsed(3'600'000 + 5'000), "1:00:05");
  EXPECT_EQ(FormatElapsed(-5), "0:00");
}

}  // namespace
}  // namespace kelvorn
