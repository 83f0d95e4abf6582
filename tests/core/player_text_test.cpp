// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player_text.h"

#include <gtest/gtest.h>

#include "core/lan_announcement.h"
#include "core/net_options.h"
#include "kit/test_dir.h"

namespace kelvorn::protocol {
namespace {

// Checks how text from players and settings is held to bounds. CheckNick gives the reason a nick
// is refused, while CleanChatText repairs a chat line instead of refusing it. An announcement is
// built and parsed as one datagram, with the same limits on its nick, and network options come
// from a profile file.
TEST(PlayerText, NicksThatCouldForgeOrBreakLinesAreRefused) {
  struct Case {
    std::string nick;
    NickProblem problem;
  };
  const Case cases[] = {
      {"", NickProblem::None},
      {"Ann", NickProblem::None},
      {std::string(24, 'a'), NickProblem::None},
      // 24 characters, 48 bytes: counted as characters.
      {[] { std::string s; for (int i = 0; i < 24; ++i) s += "\xC3\xA9"; return s; }(), NickProblem::None},
      {std::string(25, 'a'), NickProblem::TooLong},
      {"WIN|x", NickProblem::Bar},
      {"COMB|4,6,1,1,1,1,", NickProblem::Bar},
      {"a\rb", NickProblem::ControlCharacter},
      {"a\nb", NickProblem::ControlCharacter},
      {"tab\t", NickProblem::ControlCharacter},
      {"c1\xC2\x85", NickProblem::ControlCharacter},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckNick(c.nick), c.problem) << c.nick;
}

// Each control character becomes one blank, so CR LF leaves two, and the two bytes C2 9B, which
// are the single character U+009B, leave one. Other characters of several bytes pass unchanged.
TEST(PlayerText, ChatControlsBecomeBlanks) {
  EXPECT_EQ(CleanChatText("a\r\nSYSTEM: -- NEW Game Started!! --"), "a  SYSTEM: -- NEW Game Started!! --");
  EXPECT_EQ(CleanChatText("x\ty\x7Fz\xC2\x9B"), "x y z ");
  EXPECT_EQ(CleanChatText("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(LanAnnouncement, RoundTripsAndRefusesWhatIsNotExactlyOne) {
  const HostedGame game{1024, 3, "Ann\xC3\xA9"};
  const std::string datagram = BuildAnnouncement(game);
  // The nick's two UTF-8 bytes C3 A9 travel as the single byte E9, and parsing turns them back.
  EXPECT_EQ(datagram, "KELVORN-GAME|1|1024|3|Ann\xE9");
  EXPECT_EQ(ParseAnnouncement(datagram), game);
  const std::string bad[] = {
      "",
      "KELVORN-GAME|1|1024|3",
      "KELVORN-GAME|2|1024|3|Ann",
      "KELVORN-GAME|1|0|3|Ann",
      "KELVORN-GAME|1|70000|3|Ann",
      "KELVORN-GAME|1|-1|3|Ann",
      "KELVORN-GAME|1|1024|x|Ann",
      "KELVORN-GAME|1|1024|3|WIN|x",
      "KELVORN-GAME|1|1024|3|a\nb",
      "KELVORN-GAME|1|1024|3|" + std::string(25, 'a'),
      "KELVORN-GAME|1|1024|3|" + std::string(200, 'a'),
  };
  for (const std::string& d : bad) EXPECT_EQ(ParseAnnouncement(d), std::nullopt) << d;
}

TEST(NetOptions, DefaultsAndBounds) {
  test::TestDir dir;
  ProfileFile file(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(net::ReadOptions(file), net::Options{});
  EXPECT_EQ(net::ReadOptions(file).MaxGuests, 250);
  file.WriteString(net::Section, net::MaxGuestsKey, "3");
  file.WriteString(net::Section, net::AnnouncePortKey, "4000");
  file.WriteString(net::Section, net::AnnounceAddressKey, "127.0.0.1");
  EXPECT_EQ(net::ReadOptions(file), (net::Options{3, "127.0.0.1", 4000}));
  // None of these three values can be used. Each option then takes its default and is not moved to
  // the nearest bound: 0 guests gives 250, not 1.
  file.WriteString(net::Section, net::MaxGuestsKey, "0");
  file.WriteString(net::Section, net::AnnouncePortKey, "70000");
  file.WriteString(net::Section, net::AnnounceAddressKey, "my-lan");
  EXPECT_EQ(net::ReadOptions(file), net::Options{});
}

}  // namespace
}  // namespace kelvorn::protocol
