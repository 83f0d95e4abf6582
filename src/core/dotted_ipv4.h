// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The server address a guest types: four decimal numbers 0 to 255 joined by
// dots, never a host name (nothing is looked up).

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvorn {

// The address in host byte order, or nothing when the text is not exactly
// four dot-separated decimal numbers of 1 to 3 digits, each at most 255.
std::optional<std::uint32_t> ParseDottedIPv4(std::string_view text);

}  // namespace kelvorn
