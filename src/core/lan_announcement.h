// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host's announcement of its game on the local network: one small UDP
// datagram, sent now and then while it hosts, that the set-up dialog of
// another instance lists. Every datagram that arrives is untrusted text:
// its size is bounded, each field is checked, the nick obeys the set-up's
// rules, and the address shown is the datagram's sender, never a text of
// its own.
//
//   "KELVORN-GAME|1|" port "|" guests "|" nick

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvorn::protocol {

inline constexpr std::string_view AnnouncementHead = "KELVORN-GAME|1|";
// A datagram longer than this is no announcement.
inline constexpr std::size_t MaxAnnouncementDatagram = 128;

struct HostedGame {
  int Port = 0;
  int Guests = 0;
  std::string Nick;  // UTF-8
  friend bool operator==(const HostedGame&, const HostedGame&) = default;
};

// The datagram's bytes (the nick in code page 1252 as on the game's wire).
std::string BuildAnnouncement(const HostedGame& game);
// Nothing for a datagram that is not exactly an announcement.
std::optional<HostedGame> ParseAnnouncement(std::string_view datagram);

}  // namespace kelvorn::protocol
