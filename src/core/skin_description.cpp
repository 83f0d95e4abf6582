// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/skin_description.h"

#include <algorithm>
#include <string>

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

// A whole number of pixels, cut to the limit however many digits it has
// (a number too long for an int is still a number beyond the limit); a
// negative one or anything else is 0.
int ParseRadius(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return 0;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = std::min(value * 10 + (c - '0'), MaxPanelRadius);
  }
  return value;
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
  const int radius = ParseRadius(file.ReadString(PanelsSection, "Radius", "0"));
  return PanelStyle{*palette, *guesses, *keys, *border, radius};
}

}  // namespace kelvorn

namespace kelvorn {

PegStyle ReadPegStyle(const std::filesystem::path& skinFolder) {
  const ProfileFile file(skinFolder / std::filesystem::path(SkinDescriptionFile));
  std::string value = file.ReadString(PanelsSection, "Pegs", "");
  for (char& c : value)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.erase(value.begin());
  return value == "shaded" ? PegStyle::Shaded : PegStyle::Flat;
}

}  // namespace kelvorn
