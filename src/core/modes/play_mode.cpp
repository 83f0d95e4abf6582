// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/play_mode.h"

#include <cctype>
#include <string>

#include "core/view_options.h"

namespace kelvorn::modes {

namespace {
// Translates between modes and their stored words through one table, searched in both directions,
// so that reading and writing cannot disagree on a spelling.
constexpr std::array<std::pair<PlayMode, std::string_view>, 4> Values = {{
    {PlayMode::Classic, "CLASSIC"},
    {PlayMode::Daily, "DAILY"},
    {PlayMode::Hide, "HIDE"},
    {PlayMode::TwoPlayers, "TWO"},
}};
}  // namespace

std::string_view ModeValue(PlayMode mode) {
  for (const auto& [m, v] : Values)
    if (m == mode) return v;
  return Values[0].second;
}

PlayMode ParseMode(std::string_view value) {
  // A value typed by hand may differ in case or carry spaces.
  std::string v;
  // Blanks go wherever they stand, so " t wo" reads as TWO. The cast to unsigned char matters:
  // toupper is undefined for negative values other than EOF.
  for (char c : value)
    if (c != ' ' && c != '\t') v += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [m, name] : Values)
    if (v == name) return m;
  return PlayMode::Classic;
}

PlayMode ReadMode(const ProfileFile& file) { return ParseMode(file.ReadString(view::Section, ModeKey, "")); }

void WriteMode(ProfileFile& file, PlayMode mode) { file.WriteString(view::Section, ModeKey, ModeValue(mode)); }

}  // namespace kelvorn::modes
