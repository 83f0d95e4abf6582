// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lan_announcement.h"

#include <charconv>

#include "core/player_text.h"
#include "core/protocol.h"

namespace kelvorn::protocol {

namespace {

// A plain decimal number from `lowest` to `highest`, at most six digits.
std::optional<int> Number(std::string_view field, int lowest, int highest) {
  // The first character must be a digit because from_chars would otherwise take a minus sign. Six
  // digits at most also keep the value well inside an int; leading zeros pass, so "007" reads as
  // 7.
  if (field.empty() || field.size() > 6 || field.front() < '0' || field.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" parses as 12 but is refused
  // because the end was not reached.
  if (error != std::errc() || end != field.data() + field.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

}  // namespace

std::string BuildAnnouncement(const HostedGame& game) {
  // Nothing is checked here: port 4000 with 2 guests gives "KELVORN-GAME|1|4000|2|" and the
  // encoded nick, and port 0 would give text that ParseAnnouncement refuses.
  return std::string(AnnouncementHead) + std::to_string(game.Port) + "|" + std::to_string(game.Guests) + "|" +
         EncodeForWire(game.Nick);
}

std::optional<HostedGame> ParseAnnouncement(std::string_view datagram) {
  if (datagram.size() > MaxAnnouncementDatagram || !datagram.starts_with(AnnouncementHead)) return std::nullopt;
  std::string_view rest = datagram.substr(AnnouncementHead.size());
  const auto bar = rest.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  const auto port = Number(rest.substr(0, bar), 1, 65535);
  rest = rest.substr(bar + 1);
  const auto bar2 = rest.find('|');
  if (!port || bar2 == std::string_view::npos) return std::nullopt;
  const auto guests = Number(rest.substr(0, bar2), 0, 999999);
  if (!guests) return std::nullopt;
  // All that follows the second bar becomes the nick, further bars included, which leaves them to
  // CheckNick.
  HostedGame game{*port, *guests, DecodeFromWire(rest.substr(bar2 + 1))};
  // The nick obeys the set-up's rules: no bar, no control character.
  if (CheckNick(game.Nick) != NickProblem::None) return std::nullopt;
  return game;
}

}  // namespace kelvorn::protocol
