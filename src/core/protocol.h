// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's wire protocol: plain text over TCP, one send per message, no
// terminator, no length prefix. Texts are UTF-8 here and code page 1252 on
// the wire (EncodeForWire / DecodeFromWire are the edge).
//
//   combination  "COMB|" pegs "," colours ("," index){pegs} ","   host -> guests
//   win          "WIN|" nick " is the Winner!!"                   any -> all
//   loss         "LOSE|" nick " has Lost!!"                       any -> all
//   ack          "RESTORE"                                        guest -> host
//   farewell     "WARNING: Server Disconnected!"                  host -> guests
//   chat         nick ": " text  (anything not of the kinds above)
//
// Numbers are decimal without sign. The host relays every text it receives
// to every guest, the sender included, before it acts on it. A text's kind is
// read from the part before the first "|" (MsgHead) or from the whole text:
//   host:  "RESTORE" whole, then WIN and LOSE by their endings, then the
//          texts only a host sends (COMB, the farewell), else chat;
//   guest: WIN, LOSE, COMB, the farewell whole, "RESTORE" whole, else chat.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/rules.h"

namespace kelvorn::protocol {

inline constexpr std::string_view CombinationHead = "COMB";
inline constexpr std::string_view WinHead = "WIN";
inline constexpr std::string_view LossHead = "LOSE";
inline constexpr std::string_view Acknowledgement = "RESTORE";
inline constexpr std::string_view Farewell = "WARNING: Server Disconnected!";
inline constexpr std::string_view WinSuffix = " is the Winner!!";
inline constexpr std::string_view LossSuffix = " has Lost!!";
inline constexpr std::string_view ChatSeparator = ": ";
// What a host sends a guest it cannot take, before it closes the
// connection: a chat-shaped text, which every guest shows as a line.
inline constexpr std::string_view GameFullNotice = "SYSTEM: Sorry, this game is full.";
// How much of an ignored combination its line quotes, in characters.
inline constexpr std::size_t MalformedQuoteLength = 80;

// The first MalformedQuoteLength characters (not bytes) of an ignored
// text, as its line quotes it.
std::string MalformedQuote(std::string_view text);

// The text before the first "|"; empty when there is none.
std::string MsgHead(std::string_view text);
// The text after the first "|"; the whole text when there is none.
std::string MsgTail(std::string_view text);
// The text before the first ","; empty when there is none.
std::string FieldHead(std::string_view text);
// The text after the first ","; the whole text when there is none.
std::string FieldTail(std::string_view text);

// The sentences shown to people, and the announcements that carry them.
std::string WinSentence(std::string_view nick);
std::string LossSentence(std::string_view nick);
std::string WinMessage(std::string_view nick);
std::string LossMessage(std::string_view nick);
std::string ChatLine(std::string_view nick, std::string_view typed);

// "COMB|" + pegs + "," + colours + ("," + index) per position + ",".
std::string BuildCombinationMessage(int pegCount, int colorCount, const IndexRow& secretIndexes);
// indexes[0] is position 1; pegCount entries are used.
std::string BuildCombinationMessage(int pegCount, int colorCount, std::span<const int> indexes);
inline std::string BuildCombinationMessage(const GameState& game) {
  return BuildCombinationMessage(game.PegCount, game.ColorCount, game.SecretIndexes);
}

struct Combination {
  int PegCount = 0;
  int ColorCount = 0;
  // Palette indexes of positions 1 to PegCount; 0 is unused.
  IndexRow Indexes{};
};

// Takes a combination message apart. Nothing comes back when a field is not
// a plain decimal number, an index is missing (the last one needs its
// comma), or a value lies outside 4 to 8 pegs, 6/8/10/12 colours or palette
// indexes 1 to the colour count: such a message is ignored whole. Text after
// the last index is ignored.
std::optional<Combination> ParseCombinationMessage(std::string_view text);

// Stores a combination as a guest does: the counts and the colours; the
// guest's own indexes stay as they were.
void ApplyCombination(const Combination& combination, GameState& game);

// At the host a win or a loss must end as its sentence does ("WIN|x: hi" is
// a chat line), and a combination or the farewell is named so that it can
// be refused: only a host sends them.
enum class HostKind { Acknowledgement, Win, Loss, Combination, Farewell, Chat };
enum class GuestKind { Win, Loss, Combination, Farewell, RelayedAcknowledgement, Chat };

HostKind ClassifyAtHost(std::string_view text);
GuestKind ClassifyAtGuest(std::string_view text);

// A chat line as the host relays it: one that any guest, of today's or of
// older versions, reads as chat. Where the text would read as another kind
// (a nick that begins "WIN|"), its first bar becomes a broken bar.
std::string SafeChatForGuests(std::string_view line);

// How many acknowledgements a received text holds: 1 for "RESTORE", k for k
// of them run together by the network (TCP may join messages sent close
// together), 0 for anything else.
int CountAcknowledgements(std::string_view text);

// Code page 1252 on the wire, UTF-8 inside.
std::string EncodeForWire(std::string_view utf8);
std::string DecodeFromWire(std::string_view bytes);

}  // namespace kelvorn::protocol

namespace kelvorn {
using protocol::BuildCombinationMessage;
}  // namespace kelvorn
