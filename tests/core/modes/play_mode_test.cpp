// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/play_mode.h"

#include <gtest/gtest.h>

#include "core/view_options.h"
#include "kit/test_dir.h"

namespace kelvorn::modes {
namespace {

// Checks that the play mode survives a trip through a profile file: with no file the mode is
// Classic, each mode written is the one read next, and ParseMode maps stored texts to modes.
TEST(PlayMode, StoredUnderViewAndClassicByDefault) {
  test::TestDir dir;
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(ReadMode(ini), PlayMode::Classic);
  // Classic comes last, so reading it back shows that it replaced TwoPlayers and not that the
  // default was used.
  for (PlayMode m : {PlayMode::Daily, PlayMode::Hide, PlayMode::TwoPlayers, PlayMode::Classic}) {
    WriteMode(ini, m);
    EXPECT_EQ(ReadMode(ini), m);
  }
  WriteMode(ini, PlayMode::TwoPlayers);
  EXPECT_EQ(ini.ReadString("VIEW", "MODE", ""), "TWO");
  // The other View options are left alone.
  EXPECT_FALSE(view::ReadOptions(ini).Symbols);
}

// Case and blanks around a word are ignored; other texts, "2" included, give Classic.
TEST(PlayMode, ValuesReadBack) {
  struct Case {
    const char* value;
    PlayMode mode;
  } const cases[] = {
      {"CLASSIC", PlayMode::Classic}, {"DAILY", PlayMode::Daily}, {"HIDE", PlayMode::Hide},
      {"TWO", PlayMode::TwoPlayers},  {"daily", PlayMode::Daily}, {" Hide ", PlayMode::Hide},
      {"", PlayMode::Classic},        {"2", PlayMode::Classic},   {"TWOPLAYERS", PlayMode::Classic},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMode(c.value), c.mode) << c.value;
}

}  // namespace
}  // namespace kelvorn::modes
