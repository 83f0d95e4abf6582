// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/skin_description.h"

#include <algorithm>

#include "core/profile_file.h"
#include "core/settings.h"

namespace kelvorn {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<PanelColor> ParsePanelColor(std::string_view text) {
  if (text.size() != 7 || text.front() != '#') return std::nullopt;
  std::uint8_t channels[3] = {};
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return PanelColor{channels[0], channels[1], channels[2]};
}

std::optional<PanelStyle> ReadSkinDescription(const std::filesystem::path& skinFolder) {
  // ProfileFile finds the file without regard to case; a missing file reads
  // as all defaults, which fail as colours below.
  const ProfileFile file(skinFolder / std::filesystem::path(SkinDescriptionFile));
  const auto color = [&](std::string_view key) { return ParsePanelColor(file.ReadString(PanelsSection, key, "")); };
  const auto palette = color("Palette");
  const auto guesses = color("Guesses");
  const auto keys = color("Keys");
  const auto border = color("Border");
  if (!palette || !guesses || !keys || !border) return std::nullopt;
  const int radius = settings::ParseInteger(file.ReadString(PanelsSection, "Radius", "0")).value_or(0);
  return PanelStyle{*palette, *guesses, *keys, *border, std::clamp(radius, 0, MaxPanelRadius)};
}

}  // namespace kelvorn
