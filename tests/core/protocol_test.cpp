// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/protocol.h"

#include <gtest/gtest.h>

#include "core/dotted_ipv4.h"

namespace kelvorn::protocol {
namespace {

// Pins the text protocol that host and guests exchange: taking messages apart, building them,
// classifying them at either end, and turning them into bytes and back. A combination message goes
// through two steps, ParseCombinationMessage, which yields nothing for a malformed text, and then
// ApplyCombination, which writes the parsed values into a GameState. Most tests walk a local table
// and stream the input text, so a failure names its row. The dotted IPv4 parser is tested here
// too. The tests share no state and can run in any order.
struct SplitCase {
  const char* text;
  const char* head;
  const char* tail;
};

TEST(Protocol, MsgAndFieldSplits) {
  // The split is made at the first bar only, so "a|b|c" gives "a" and "b|c". Without a bar the
  // head is empty and the whole text is the tail, which is why "RESTORE" comes back from MsgTail.
  const SplitCase msg[] = {
      {"RESTORE", "", "RESTORE"},
      {"a|b|c", "a", "b|c"},
      {"|x", "", "x"},
      {"WIN| is the Winner!!", "WIN", " is the Winner!!"},
      {"", "", ""},
  };
  for (const auto& c : msg) {
    EXPECT_EQ(MsgHead(c.text), c.head) << c.text;
    EXPECT_EQ(MsgTail(c.text), c.tail) << c.text;
  }
  // Same rule with a comma. Repeated splits read a list one number at a time: "4,6,3," gives "4"
  // and leaves "6,3,". A last number without its comma has an empty head, so it does not count as
  // a field.
  const SplitCase field[] = {
      {"7", "", "7"},
      {"7,", "7", ""},
      {"4,6,3,", "4", "6,3,"},
      {",5", "", "5"},
  };
  for (const auto& c : field) {
    EXPECT_EQ(FieldHead(c.text), c.head) << c.text;
    EXPECT_EQ(FieldTail(c.text), c.tail) << c.text;
  }
}

TEST(Protocol, MessageTexts) {
  EXPECT_EQ(WinMessage("Ann"), "WIN|Ann is the Winner!!");
  // An empty name still leaves the space after the bar; this is the text that the split table
  // above takes apart.
  EXPECT_EQ(WinMessage(""), "WIN| is the Winner!!");
  EXPECT_EQ(LossMessage("Bo"), "LOSE|Bo has Lost!!");
  EXPECT_EQ(ChatLine("", "hi"), ": hi");
  // The farewell is exactly a chat line spoken by "WARNING", so a classifier has to compare the
  // whole text to tell it from chat.
  EXPECT_EQ(ChatLine("WARNING", "Server Disconnected!"), Farewell);
  // Index rows count from 1 and element 0 is a filler that is not sent. The message is the peg
  // count, the colour count and then one index per peg, each closed by a comma: 4 and 6, then 3,
  // 1, 6, 2.
  IndexRow four{0, 3, 1, 6, 2};
  EXPECT_EQ(BuildCombinationMessage(4, 6, four), "COMB|4,6,3,1,6,2,");
  IndexRow eight{0, 12, 1, 2, 3, 4, 5, 11, 10};
  EXPECT_EQ(BuildCombinationMessage(8, 12, eight), "COMB|8,12,12,1,2,3,4,5,11,10,");
}

TEST(Protocol, Classification) {
  struct Case {
    const char* text;
    HostKind host;
    GuestKind guest;
  };
  // Acknowledgements may arrive joined, so a text made wholly of "RESTORE" is still one, while any
  // other text after it makes the whole a chat line. A guest goes by the prefix alone: "LOSE|x:
  // hi" is a loss there but chat at the host, which also wants the closing words.
  const Case cases[] = {
      {"RESTORE", HostKind::Acknowledgement, GuestKind::RelayedAcknowledgement},
      {"RESTORERESTORE", HostKind::Acknowledgement, GuestKind::RelayedAcknowledgement},
      {"RESTOREAnn: hi", HostKind::Chat, GuestKind::Chat},
      {"WIN|Ann is the Winner!!", HostKind::Win, GuestKind::Win},
      // At the host a win must end as its sentence does.
      {"WIN|x: chat that looks like a win", HostKind::Chat, GuestKind::Win},
      {"WIN|x is the Winner!!", HostKind::Win, GuestKind::Win},
      {"LOSE|x: hi", HostKind::Chat, GuestKind::Loss},
      {"LOSE|Bo has Lost!!", HostKind::Loss, GuestKind::Loss},
      {"COMB|4,6,1,2,3,4,", HostKind::Combination, GuestKind::Combination},
      {"WARNING: Server Disconnected!", HostKind::Farewell, GuestKind::Farewell},
      {"WARNING: Server Disconnected!!", HostKind::Chat, GuestKind::Chat},
      {"win|lower case", HostKind::Chat, GuestKind::Chat},
      {"Ann: hello", HostKind::Chat, GuestKind::Chat},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyAtHost(c.text), c.host) << c.text;
    EXPECT_EQ(ClassifyAtGuest(c.text), c.guest) << c.text;
  }
  EXPECT_EQ(CountAcknowledgements("RESTORE"), 1);
  EXPECT_EQ(CountAcknowledgements("RESTORERESTORERESTORE"), 3);
  // A broken repeat spoils the whole text: the count is 0 here, not 1 for the part that is
  // complete.
  EXPECT_EQ(CountAcknowledgements("RESTORERESTOR"), 0);
  EXPECT_EQ(CountAcknowledgements(""), 0);
}

TEST(Protocol, ChatRelayedIsChatForEveryGuest) {
  // The head column holds the expected text and the tail is not used. The bytes C2 A6 are the
  // broken bar in UTF-8. Only the bar that would end a message word is replaced, so the second one
  // in "COMB|x: a|b" stays.
  const SplitCase cases[] = {
      {"Ann: hi", "Ann: hi", ""},
      {"WIN|x: hi", "WIN\xC2\xA6x: hi", ""},
      {"COMB|x: a|b", "COMB\xC2\xA6x: a|b", ""},
      {"LOSE|: hi", "LOSE\xC2\xA6: hi", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SafeChatForGuests(c.text), c.head) << c.text;
    // Guests classify by prefix, so "WIN|x: hi" relayed unchanged would end their game as a win;
    // this checks the replacement against the classifier itself.
    EXPECT_EQ(ClassifyAtGuest(SafeChatForGuests(c.text)), GuestKind::Chat) << c.text;
  }
}

TEST(Protocol, CombinationParsing) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Every field needs its comma, and what follows the last index is ignored. Numbers are plain
  // digits: a sign, a space or a letter fails, and so does a number too long for an int. The index
  // 16 must fail as sixteen; a reader that stopped after one digit would take it for 1 and accept
  // it.
  const Case cases[] = {
      {"COMB|4,6,3,1,6,2,", true},
      {"COMB|4,6,3,1,6,2,trailing text", true},
      {"COMB|8,12,12,1,2,3,4,5,11,10,", true},
      {"COMB|4,6,3,1,6,2", false},      // last index without its comma
      {"COMB|4,6,3,1,6,", false},       // too few indexes
      {"COMB|4,6,", false},
      {"COMB|", false},
      {"COMB|3,6,1,2,3,", false},       // pegs below 4
      {"COMB|9,12,1,2,3,4,5,6,7,8,9,", false},
      {"COMB|4,7,1,2,3,4,", false},     // odd colours
      {"COMB|4,14,1,2,3,4,", false},
      {"COMB|4,6,0,1,2,3,", false},     // index 0
      {"COMB|4,6,1,2,3,7,", false},     // index above the colour count
      {"COMB|4,6,1,2,3,16,", false},
      {"COMB|4,6,1,-2,3,4,", false},
      {"COMB|4,6,1,+2,3,4,", false},
      {"COMB|4,6,1, 2,3,4,", false},
      {"COMB|4,6,1,x,3,4,", false},
      {"COMB|4,6,1,99999999999,3,4,", false},
      {"COMB|four,6,1,2,3,4,", false},
      {"COMB4,6,1,2,3,4,", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCombinationMessage(c.text).has_value(), c.valid) << c.text;

  const auto parsed = ParseCombinationMessage("COMB|4,6,3,1,6,2,");
  ASSERT_TRUE(parsed);
  GameState game;
  // The value 9 cannot come from a game of 6 colours, so it marks the old indexes and shows below
  // that applying the message left them alone. Only the colours are derived, as PegPalette[index].
  game.SecretIndexes = {0, 9, 9, 9, 9, 9, 9, 9, 9};
  ApplyCombination(*parsed, game);
  EXPECT_EQ(game.PegCount, 4);
  EXPECT_EQ(game.ColorCount, 6);
  EXPECT_EQ(game.SecretColors[1], PegPalette[3]);
  EXPECT_EQ(game.SecretColors[2], PegPalette[1]);
  EXPECT_EQ(game.SecretColors[3], PegPalette[6]);
  EXPECT_EQ(game.SecretColors[4], PegPalette[2]);
  EXPECT_EQ(game.SecretIndexes[1], 9) << "a guest keeps its own indexes";
}

TEST(Protocol, WireTextIsCodePage1252) {
  // The accented e is two bytes in UTF-8 and the single byte E9 on the wire. The euro sign shrinks
  // from three bytes to 80, a place where Latin-1 has only a control character, so it tells the
  // two encodings apart.
  EXPECT_EQ(EncodeForWire("Jos\xC3\xA9: \xE2\x82\xAC"), "Jos\xE9: \x80");
  EXPECT_EQ(DecodeFromWire("Jos\xE9: \x80"), "Jos\xC3\xA9: \xE2\x82\xAC");
}

TEST(DottedIPv4, OnlyFourDecimalNumbers) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Exactly four numbers, none above 255, with nothing before or after them. Short and hexadecimal
  // forms such as "127.1" and "0x7f.0.0.1", which inet_aton would take, are refused; a leading
  // zero is accepted.
  const Case cases[] = {
      {"127.0.0.1", true},   {"192.168.0.255", true}, {"0.0.0.0", true},     {"010.1.1.1", true},
      {"256.0.0.1", false},  {"127.1", false},        {"127.0.0.1.", false}, {"localhost", false},
      {"1.2.3.4x", false},   {"", false},             {"1..2.3", false},     {"1.2.3.1234", false},
      {"::1", false},        {" 1.2.3.4", false},     {"0x7f.0.0.1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDottedIPv4(c.text).has_value(), c.valid) << c.text;
  // The first number lands in the highest byte: 127 is 7F, so the value is in host order and not
  // yet in network order.
  EXPECT_EQ(*ParseDottedIPv4("127.0.0.1"), 0x7F000001u);
}

}  // namespace
}  // namespace kelvorn::protocol
