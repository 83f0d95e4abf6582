// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dotted_ipv4.h"

namespace kelvorn {

// Reads the text in one pass, shifting each number in from the right: 1, 2, 3 and 4 give
// 0x01020304. Leftover characters refuse the whole text.
std::optional<std::uint32_t> ParseDottedIPv4(std::string_view text) {
  std::uint32_t address = 0;
  int parts = 0;
  std::size_t at = 0;
  while (parts < 4) {
    int value = 0;
    int digits = 0;
    // A fourth digit is read only to be refused below, which bounds value at 9999.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
      value = value * 10 + (text[at] - '0');
      ++digits;
      ++at;
    }
    if (digits == 0 || digits > 3 || value > 255) return std::nullopt;
    address = (address << 8) | static_cast<std::uint32_t>(value);
    ++parts;
    if (parts < 4) {
      if (at >= text.size() || text[at] != '.') return std::nullopt;
      ++at;
    }
  }
  if (at != text.size()) return std::nullopt;
  return address;
}

}  // namespace kelvorn
