// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/protocol.h"

#include <charconv>

#include "core/text_codec.h"

namespace kelvorn::protocol {

namespace {

// Builds the game's message texts and takes received ones apart. A text is classified by the part
// before its first bar or as a whole; a combination is then parsed and range-checked in full
// before ApplyCombination copies it into a game. Splitting always cuts at the first mark, so later
// bars and commas stay in the remainder for the next step. Nothing is remembered between calls,
// and only the last two functions change the encoding.
std::string Before(std::string_view text, char mark, bool wholeWhenMissing) {
  const auto at = text.find(mark);
  if (at == std::string_view::npos) return wholeWhenMissing ? std::string(text) : std::string();
  return std::string(text.substr(0, at));
}

// Without the mark the whole text comes back, so repeated calls stop shortening it. The parser
// therefore notices the end by the empty FieldHead, not by this result.
std::string After(std::string_view text, char mark) {
  const auto at = text.find(mark);
  if (at == std::string_view::npos) return std::string(text);
  return std::string(text.substr(at + 1));
}

// A plain decimal number of at most three digits: the protocol's counts and
// indexes are all below 100, and the bound keeps the conversion exact.
std::optional<int> SmallDecimal(std::string_view field) {
  if (field.empty() || field.size() > 3) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  // from_chars accepts a leading minus, so "-5" would get past the checks above; the first
  // character must be a digit.
  if (field.front() < '0' || field.front() > '9') return std::nullopt;
  return value;
}

}  // namespace

std::string MsgHead(std::string_view text) { return Before(text, '|', false); }
std::string MsgTail(std::string_view text) { return After(text, '|'); }
std::string FieldHead(std::string_view text) { return Before(text, ',', false); }
std::string FieldTail(std::string_view text) { return After(text, ','); }

std::string WinSentence(std::string_view nick) { return std::string(nick) + std::string(WinSuffix); }
std::string LossSentence(std::string_view nick) { return std::string(nick) + std::string(LossSuffix); }
std::string WinMessage(std::string_view nick) { return std::string(WinHead) + "|" + WinSentence(nick); }
std::string LossMessage(std::string_view nick) { return std::string(LossHead) + "|" + LossSentence(nick); }
std::string ChatLine(std::string_view nick, std::string_view typed) {
  return std::string(nick) + std::string(ChatSeparator) + std::string(typed);
}


std::string MalformedQuote(std::string_view text) {
  // Counted in UTF-8 lead bytes, so a character is never cut in two.
  std::size_t end = 0;
  std::size_t characters = 0;
  while (end < text.size()) {
    const auto byte = static_cast<unsigned char>(text[end]);
    // Only a lead byte raises the count, and the loop stops at the one after the last allowed
    // character, so that character's continuation bytes are still taken: 100 two-byte characters
    // give 80 characters in 160 bytes.
    if ((byte & 0xC0) != 0x80 && characters++ == MalformedQuoteLength) break;
    ++end;
  }
  return std::string(text.substr(0, end));
}


// For 4 pegs, 6 colours and indexes 1 2 3 4 the text is "COMB|4,6,1,2,3,4,". A span shorter than
// pegCount yields fewer indexes, which ParseCombinationMessage refuses.
std::string BuildCombinationMessage(int pegCount, int colorCount, std::span<const int> indexes) {
  std::string text = std::string(CombinationHead) + "|" + std::to_string(pegCount) + "," + std::to_string(colorCount);
  for (int i = 0; i < pegCount && static_cast<std::size_t>(i) < indexes.size(); ++i)
    text += "," + std::to_string(indexes[static_cast<std::size_t>(i)]);
  text += ",";
  return text;
}

std::string BuildCombinationMessage(int pegCount, int colorCount, const IndexRow& secretIndexes) {
  // Element 0 of an IndexRow is unused, so it is skipped to put position 1 first.
  return BuildCombinationMessage(pegCount, colorCount, std::span<const int>(secretIndexes).subspan(1));
}

std::optional<Combination> ParseCombinationMessage(std::string_view text) {
  if (MsgHead(text) != CombinationHead) return std::nullopt;
  std::string rest = MsgTail(text);
  // Each call consumes one field from rest: "4,6,1," gives 4 and leaves "6,1,". The order of the
  // calls is thus the order of the fields.
  auto next = [&rest]() -> std::optional<int> {
    // FieldHead is empty when no comma follows: a missing field.
    const auto value = SmallDecimal(FieldHead(rest));
    rest = FieldTail(rest);
    return value;
  };
  Combination c;
  const auto pegs = next();
  const auto colors = next();
  // Must come before the loop, which uses the peg count as its bound when writing to Indexes.
  if (!pegs || !colors || !IsValidGameSize(*pegs, *colors)) return std::nullopt;
  c.PegCount = *pegs;
  c.ColorCount = *colors;
  for (int i = 1; i <= c.PegCount; ++i) {
    const auto index = next();
    if (!index || *index < 1 || *index > c.ColorCount) return std::nullopt;
    c.Indexes[i] = *index;
  }
  return c;
}

void ApplyCombination(const Combination& combination, GameState& game) {
  game.PegCount = combination.PegCount;
  game.ColorCount = combination.ColorCount;
  // Indexes go into the palette unchecked, so the combination must have passed
  // ParseCombinationMessage. Colours past PegCount keep their old values.
  for (int i = 1; i <= combination.PegCount; ++i) game.SecretColors[i] = PegPalette[combination.Indexes[i]];
}

int CountAcknowledgements(std::string_view text) {
  if (text.empty() || text.size() % Acknowledgement.size() != 0) return 0;
  // The length is a multiple of 7 here, so every step compares a full word; 14 bytes of
  // "RESTORERESTORE" give 2.
  for (std::size_t at = 0; at < text.size(); at += Acknowledgement.size())
    if (text.substr(at, Acknowledgement.size()) != Acknowledgement) return 0;
  return static_cast<int>(text.size() / Acknowledgement.size());
}

HostKind ClassifyAtHost(std::string_view text) {
  if (CountAcknowledgements(text) > 0) return HostKind::Acknowledgement;
  const std::string head = MsgHead(text);
  if (head == WinHead && text.ends_with(WinSuffix)) return HostKind::Win;
  if (head == LossHead && text.ends_with(LossSuffix)) return HostKind::Loss;
  if (head == CombinationHead) return HostKind::Combination;
  if (text == Farewell) return HostKind::Farewell;
  return HostKind::Chat;
}

std::string SafeChatForGuests(std::string_view line) {
  std::string safe(line);
  if (ClassifyAtGuest(safe) == GuestKind::Chat) return safe;
  // U+00A6 BROKEN BAR, in code page 1252 too.
  const auto bar = safe.find('|');
  if (bar != std::string::npos) safe.replace(bar, 1, "\xC2\xA6");
  // Handles texts that match as a whole and have no bar, such as the farewell or "RESTORE": a
  // leading space breaks the match.
  if (ClassifyAtGuest(safe) != GuestKind::Chat) safe.insert(0, " ");
  return safe;
}

GuestKind ClassifyAtGuest(std::string_view text) {
  // The head alone decides here, without the ending the host demands: "WIN|x: hi" is a win to a
  // guest but chat to the host. SafeChatForGuests tests with this function for that reason.
  const std::string head = MsgHead(text);
  if (head == WinHead) return GuestKind::Win;
  if (head == LossHead) return GuestKind::Loss;
  if (head == CombinationHead) return GuestKind::Combination;
  if (text == Farewell) return GuestKind::Farewell;
  if (CountAcknowledgements(text) > 0) return GuestKind::RelayedAcknowledgement;
  return GuestKind::Chat;
}

std::string EncodeForWire(std::string_view utf8) { return Utf8ToCp1252(utf8); }
std::string DecodeFromWire(std::string_view bytes) { return Cp1252ToUtf8(bytes); }

}  // namespace kelvorn::protocol
