// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network game's own settings, in section "NET" of the settings file:
// how many guests a host keeps, and where the host's announcement of its
// game on the local network goes. Read at start-up; a missing or unreadable
// value gives its default.

#include <string>
#include <string_view>

#include "core/profile_file.h"

namespace kelvorn::net {

inline constexpr std::string_view Section = "NET";
inline constexpr std::string_view MaxGuestsKey = "MAXGUESTS";
inline constexpr std::string_view AnnounceAddressKey = "ANNOUNCEADDRESS";
inline constexpr std::string_view AnnouncePortKey = "ANNOUNCEPORT";

inline constexpr int DefaultMaxGuests = 250;
// A cap beyond this would only wait for the descriptor limit.
inline constexpr int MostGuests = 100000;
// The local network's broadcast address, and a port of the game's own.
inline constexpr std::string_view DefaultAnnounceAddress = "255.255.255.255";
inline constexpr int DefaultAnnouncePort = 1025;

struct Options {
  int MaxGuests = DefaultMaxGuests;
  // Dotted IPv4; the listener takes announcements on any address.
  std::string AnnounceAddress = std::string(DefaultAnnounceAddress);
  int AnnouncePort = DefaultAnnouncePort;
  friend bool operator==(const Options&, const Options&) = default;
};

// MAXGUESTS must be 1 to MostGuests, ANNOUNCEPORT 1 to 65535 and
// ANNOUNCEADDRESS a dotted IPv4 address; anything else gives the default.
Options ReadOptions(const ProfileFile& file);

}  // namespace kelvorn::net
