// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player_text.h"

namespace kelvorn::protocol {

namespace {

bool IsControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The length of the UTF-8 sequence that starts with this byte (1 for a
// stray continuation byte, so that a broken text still moves on).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
bool IsC1Control(std::string_view text, std::size_t at) {
  return at + 1 < text.size() && static_cast<unsigned char>(text[at]) == 0xC2 &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

NickProblem CheckNick(std::string_view nick) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < nick.size();) {
    const auto c = static_cast<unsigned char>(nick[at]);
    if (c == '|') return NickProblem::Bar;
    if (IsControlByte(c) || IsC1Control(nick, at)) return NickProblem::ControlCharacter;
    at += SequenceLength(c);
    ++characters;
  }
  return characters > MaxNickLength ? NickProblem::TooLong : NickProblem::None;
}

std::string CleanChatText(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (IsControlByte(c)) {
      clean += ' ';
      ++at;
    } else if (IsC1Control(text, at)) {
      clean += ' ';
      at += 2;
    } else {
      clean += static_cast<char>(c);
      ++at;
    }
  }
  return clean;
}

}  // namespace kelvorn::protocol
