// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view_options.h"

#include <gtest/gtest.h>

#include "kit/test_dir.h"

namespace kelvorn::view {
namespace {

using test::TestDir;

TEST(ViewOptions, AllOffButAnimationsWithoutTheSection) {
  TestDir dir;
  dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=4\r\n");
  // The first file exists but has no [VIEW] section, the second does not exist at all. Both must
  // give the same defaults without an error.
  EXPECT_EQ(ReadOptions(ProfileFile(dir.Path() / "Kelvorn.ini")), Options{});
  EXPECT_EQ(ReadOptions(ProfileFile(dir.Path() / "missing.ini")), Options{});
  const Options defaults;
  EXPECT_FALSE(defaults.Symbols || defaults.Contrast || defaults.AskScore || defaults.AskLeave);
  EXPECT_TRUE(defaults.Animations) << "motion is on until a player turns it off";
  dir.Write("Kelvorn.ini", "[VIEW]\r\nANIMATIONS=0\r\n");
  EXPECT_FALSE(ReadOptions(ProfileFile(dir.Path() / "Kelvorn.ini")).Animations);
  // A value that reads as no number leaves motion as it is at first.
  for (const char* unreadable : {"yes", "", "on"}) {
    dir.Write("Kelvorn.ini", std::string("[VIEW]\r\nANIMATIONS=") + unreadable + "\r\n");
    EXPECT_TRUE(ReadOptions(ProfileFile(dir.Path() / "Kelvorn.ini")).Animations) << "\"" << unreadable << "\"";
  }
}

TEST(ViewOptions, OnlyAWholeNumberOtherThanZeroTurnsAnOptionOn) {
  TestDir dir;
  // Four rules in one file: section and key names in other case, a word instead of a number, a
  // plain zero, and a number other than 1 with blanks around it.
  dir.Write("Kelvorn.ini", "[view]\r\nsymbols=1\r\nCONTRAST=yes\r\nASKSCORE=0\r\nASKLEAVE= 2 \r\n");
  const Options o = ReadOptions(ProfileFile(dir.Path() / "Kelvorn.ini"));
  EXPECT_TRUE(o.Symbols) << "names match without regard to case";
  EXPECT_FALSE(o.Contrast) << "not a number: the option as it is at first";
  EXPECT_FALSE(o.AskScore);
  EXPECT_TRUE(o.AskLeave);
}

TEST(ViewOptions, EachWriteReadsBackAndLeavesEveryOtherLineAlone) {
  TestDir dir;
  const std::string before = "[SKIN]\r\nNAME=OCEAN\r\n[MAIN]\r\nPEGS=5\r\nWIN=Yes!\r\n";
  dir.Write("Kelvorn.ini", before);
  ProfileFile file(dir.Path() / "Kelvorn.ini");
  Options expected;
  for (const OptionKey& option : OptionKeys) {
    WriteOption(file, option.Key, true);
    // The expectation builds up over the loop, so each pass also checks that the options written
    // earlier are still on. Animations start on, so for that one only the line in the file is new.
    expected.*option.Member = true;
    EXPECT_EQ(ReadOptions(file), expected) << option.Key;
  }
  // Switching off writes a 0 and keeps the line. CONTRAST stays in second place below, so an
  // existing key is changed where it stands and not added again.
  WriteOption(file, ContrastKey, false);
  expected.Contrast = false;
  EXPECT_EQ(ReadOptions(file), expected);
  // The new section follows the old text, which is unchanged to the byte, and its lines stand in
  // the order in which the loop wrote them.
  EXPECT_EQ(dir.Read("Kelvorn.ini"),
            before + "[VIEW]\r\nSYMBOLS=1\r\nCONTRAST=0\r\nASKSCORE=1\r\nASKLEAVE=1\r\nANIMATIONS=1\r\n");
}

}  // namespace
}  // namespace kelvorn::view
