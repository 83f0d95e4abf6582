// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net_options.h"

#include "core/dotted_ipv4.h"
#include "core/settings.h"

namespace kelvorn::net {

namespace {

// Reads each network setting on its own, so one bad value leaves the others in force. A number out
// of range is replaced by the default, not clamped: port 70000 gives 1025.
int ReadBounded(const ProfileFile& file, std::string_view key, int lowest, int highest, int defaultValue) {
  const std::optional<int> value = settings::ParseInteger(file.ReadString(Section, key, ""));
  return value && *value >= lowest && *value <= highest ? *value : defaultValue;
}

}  // namespace

Options ReadOptions(const ProfileFile& file) {
  Options options;
  options.MaxGuests = ReadBounded(file, MaxGuestsKey, 1, MostGuests, DefaultMaxGuests);
  options.AnnouncePort = ReadBounded(file, AnnouncePortKey, 1, 65535, DefaultAnnouncePort);
  const std::string address = file.ReadString(Section, AnnounceAddressKey, DefaultAnnounceAddress);
  // The text is kept as written once it parses; otherwise the initial value of Options stands.
  if (ParseDottedIPv4(address)) options.AnnounceAddress = address;
  return options;
}

}  // namespace kelvorn::net
