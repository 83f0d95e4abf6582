// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/message_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvorn::protocol {
namespace {

using Texts = std::vector<std::string>;

// Feeds the reads one by one, taking every message after each; Flush at the
// end stands for the peer's pause.
Texts Split(const Texts& reads, bool flush = true) {
  // Each call starts with an empty splitter, so bytes held at the end of one case cannot join the
  // next case's first read.
  MessageSplitter splitter;
  Texts out;
  for (const std::string& read : reads) {
    splitter.Feed(read);
    while (auto m = splitter.Next()) out.push_back(*m);
  }
  // Without the flush, a text still held is missing from the result and the comparison fails, so
  // passing false shows that Next alone completed the messages.
  if (flush)
    if (auto rest = splitter.Flush()) out.push_back(*rest);
  return out;
}

struct Case {
  const char* what;
  Texts reads;
  Texts messages;
};

// The texts carry no separator, so each boundary has to follow from a message's own shape. In
// COMB|4,6,3,1,6,2, the first field gives 4 pegs, so four values follow the colour count and the
// comma after the last one ends the message. A win ends at its closing words, not at a bar, so the
// nick a|b stays whole.
TEST(MessageSplitter, JoinedTextsAreTheMessagesTheyAre) {
  const Case cases[] = {
      {"one message", {"WIN|Ann is the Winner!!"}, {"WIN|Ann is the Winner!!"}},
      {"acknowledgements run together", {"RESTORERESTORERESTORE"}, {"RESTORE", "RESTORE", "RESTORE"}},
      {"an acknowledgement before chat", {"RESTOREHost: hi"}, {"RESTORE", "Host: hi"}},
      {"an acknowledgement after chat", {"Ann: hiRESTORE"}, {"Ann: hi", "RESTORE"}},
      {"wins sent close together", {"WIN|A is the Winner!!WIN|B is the Winner!!"},
       {"WIN|A is the Winner!!", "WIN|B is the Winner!!"}},
      {"a combination behind chat", {"Ann: helloCOMB|4,6,3,1,6,2,"}, {"Ann: hello", "COMB|4,6,3,1,6,2,"}},
      {"chat behind a combination", {"COMB|4,6,3,1,6,2,Ann: hi"}, {"COMB|4,6,3,1,6,2,", "Ann: hi"}},
      {"a combination of 8 pegs and 12 colours", {"COMB|8,12,12,1,2,3,4,5,11,10,LOSE|Bo has Lost!!"},
       {"COMB|8,12,12,1,2,3,4,5,11,10,", "LOSE|Bo has Lost!!"}},
      {"the farewell, then a win", {"WARNING: Server Disconnected!WIN|A is the Winner!!"},
       {"WARNING: Server Disconnected!", "WIN|A is the Winner!!"}},
      {"a nick with a bar is whole in its sentence", {"WIN|a|b is the Winner!!"}, {"WIN|a|b is the Winner!!"}},
      {"an empty nick", {"WIN| is the Winner!!"}, {"WIN| is the Winner!!"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.reads), c.messages) << c.what;
}

// These cases run without Flush: giving out a beginning such as RES too early would yield two
// texts instead of one. A combination is whole only with its last comma.
TEST(MessageSplitter, SplitTextsWaitForTheirRest) {
  const Case cases[] = {
      {"a win cut in its nick", {"WIN|An", "n is the Winner!!"}, {"WIN|Ann is the Winner!!"}},
      {"a win cut in its head", {"WI", "N|Ann is the Win", "ner!!"}, {"WIN|Ann is the Winner!!"}},
      {"an acknowledgement cut", {"RES", "TORE"}, {"RESTORE"}},
      {"a combination cut between fields", {"COMB|4,6,3", ",1,6,2,"}, {"COMB|4,6,3,1,6,2,"}},
      {"a combination cut before its last comma", {"COMB|4,6,3,1,6,2", ",RESTORE"},
       {"COMB|4,6,3,1,6,2,", "RESTORE"}},
      {"the farewell cut", {"WARNING: Server", " Disconnected!"}, {"WARNING: Server Disconnected!"}},
      {"byte by byte", {"L", "O", "S", "E", "|", "B", " has Lost!!"}, {"LOSE|B has Lost!!"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.reads, false), c.messages) << c.what;
}

TEST(MessageSplitter, PartialTextsAreHeldAndLetGoByFlush) {
  MessageSplitter splitter;
  splitter.Feed("Ann: hiWIN|Bo");
  EXPECT_EQ(splitter.Next(), "Ann: hiWIN|Bo") << "inside chat only a whole message splits";
  // The partial win now stands at the start of the text, where it may still grow into a message,
  // so Next gives nothing and all 17 bytes stay held.
  splitter.Feed("WIN|Bo is the Win");
  EXPECT_EQ(splitter.Next(), std::nullopt);
  EXPECT_EQ(splitter.Held(), 17u);
  EXPECT_EQ(splitter.Flush(), "WIN|Bo is the Win");
  EXPECT_EQ(splitter.Held(), 0u);
  EXPECT_EQ(splitter.Flush(), std::nullopt);
}

// RESTORE and the farewell are fixed texts and split off even with chat around them; the single !
// left behind the farewell becomes a text of its own.
TEST(MessageSplitter, ShapesThatCannotBeTheMessageAreChat) {
  const Case cases[] = {
      {"a nick that begins like a win", {"WIN|x: hello"}, {"WIN|x: hello"}},
      {"a combination with letters", {"COMB|4,6,a,b,c,d,"}, {"COMB|4,6,a,b,c,d,"}},
      {"a combination of 12 pegs", {"COMB|12,6,1,1,1,1,"}, {"COMB|12,6,1,1,1,1,"}},
      {"a chat word in capitals", {"Ann: RESTORE it"}, {"Ann: ", "RESTORE", " it"}},
      {"lower case", {"win|Ann is the Winner!!"}, {"win|Ann is the Winner!!"}},
      {"the farewell with more behind", {"WARNING: Server Disconnected!!"}, {"WARNING: Server Disconnected!", "!"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.reads), c.messages) << c.what;
}

TEST(MessageSplitter, HoldsAreBounded) {
  // A win whose ending never comes is let go at the bound, as chat.
  MessageSplitter splitter;
  // The head's 4 bytes come on top of the bound, and the whole text must come out in one piece.
  splitter.Feed("WIN|" + std::string(MessageSplitter::MaxAnnouncementBytes, 'x'));
  const auto m = splitter.Next();
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->size(), MessageSplitter::MaxAnnouncementBytes + 4);
  // A long chat text comes in pieces of the longest message.
  splitter.Feed("Ann: " + std::string(3 * MessageSplitter::MaxMessageBytes, 'y'));
  // The 5 bytes of the nick part come on top of three full lengths, so three pieces cannot hold
  // the text. The last, short piece must come from Next too, without a Flush.
  std::size_t pieces = 0;
  while (auto piece = splitter.Next()) {
    EXPECT_LE(piece->size(), MessageSplitter::MaxMessageBytes);
    ++pieces;
  }
  EXPECT_EQ(pieces, 4u);
  EXPECT_EQ(splitter.Held(), 0u);
}

}  // namespace
}  // namespace kelvorn::protocol
