// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What players type that goes to other players: the nick, checked before a
// set-up is confirmed, and chat texts, cleaned before they are shown or
// relayed, so that neither can pass for a message or a line of the
// system's own.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvorn::protocol {

// The longest nick, in characters.
inline constexpr std::size_t MaxNickLength = 24;

enum class NickProblem { None, Bar, ControlCharacter, TooLong };
// UTF-8 text. A bar would let the nick's chat lines read as other messages;
// a control character (CR and LF among them) would break a line in two.
NickProblem CheckNick(std::string_view nick);

// Control characters (below 32, DEL, and C1 controls) become blanks. UTF-8.
std::string CleanChatText(std::string_view text);

}  // namespace kelvorn::protocol
