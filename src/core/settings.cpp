// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include <charconv>
#include <optional>

#include "core/file_lookup.h"
#include "core/rules.h"

namespace kelvorn::settings {

namespace fs = std::filesystem;

fs::path SettingsPath(const fs::path& appDir) { return appDir / Utf8ToPath(FileName); }

namespace {
// The default goes through the file's text form too, so a found value and a default are converted
// back alike.
fs::path ReadPath(const ProfileFile& file, std::string_view section, std::string_view key, const fs::path& def) {
  return Utf8ToPath(file.ReadString(section, key, PathToUtf8(def)));
}
}  // namespace

Look ReadLook(const ProfileFile& file, const fs::path& appDir) {
  const fs::path base = JoinWindowsRelative(appDir, "skins\\base");
  Look look;
  look.SkinName = UpperAscii(file.ReadString(SkinSection, NameKey, PathToUtf8(appDir / "base")));
  look.BackPath = ReadPath(file, SkinSection, BackKey, base / "back.bmp");
  look.ExecPath = ReadPath(file, SkinSection, ExecKey, base / "exec.bmp");
  look.LoseText = file.ReadString(MainSection, LoseKey, DefaultLoseText);
  look.WinText = file.ReadString(MainSection, WinKey, DefaultWinText);
  look.ExecPressedPath = ReadPath(file, SkinSection, ExecPressedKey, base / "execX.bmp");
  look.MenuPath = ReadPath(file, SkinSection, MenuKey, base / "Kexec.bmp");
  look.MenuPressedPath = ReadPath(file, SkinSection, MenuPressedKey, base / "KexecX.bmp");
  look.MusicPath = ReadPath(file, SkinSection, MusicKey, base / "Audio.wav");
  // This covers the default as well: without a MIDI key "Audio.wav" is tried first. The fallback
  // itself is not checked, so MusicPath may still name a missing file.
  if (!FileExists(look.MusicPath)) look.MusicPath = base / "Audio.mid";
  return look;
}

std::optional<int> ParseInteger(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus, so the plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // The number must use up the whole text: "12x" stops early and "3000000000" overflows a 32-bit
  // int, and both give nullopt.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

GameSize ReadGameSize(ProfileFile& file) {
  const auto pegs = ParseInteger(file.ReadString(MainSection, PegsKey, "8"));
  const auto colors = ParseInteger(file.ReadString(MainSection, ColorsKey, "12"));
  // The two values stand or fall together: 6 pegs with 9 colours resets both, because 9 is odd.
  // Missing keys read as "8" and "12", which pass here, so nothing is written for them.
  if (pegs && colors && IsValidGameSize(*pegs, *colors)) return {*pegs, *colors};
  GameSize size;
  file.WriteString(MainSection, PegsKey, "8");
  size.PegCount = DefaultPegCount;
  file.WriteString(MainSection, ColorsKey, "12");
  size.ColorCount = DefaultColorCount;
  return size;
}

// Only the text's form is checked: zero or a negative number is returned as it stands, and the
// caller must expect it.
int ReadDimension(const ProfileFile& file, std::string_view key, int defaultValue) {
  return ParseInteger(file.ReadString(MainSection, key, std::to_string(defaultValue))).value_or(defaultValue);
}

// Values are written as given, without a check; ReadGameSize judges the pegs and colours when they
// are next read.
void WriteShutdown(ProfileFile& file, int pegCount, int colorCount, int outerWidth, int outerHeight) {
  file.WriteString(MainSection, PegsKey, std::to_string(pegCount));
  file.WriteString(MainSection, ColorsKey, std::to_string(colorCount));
  file.WriteString(MainSection, WidthKey, std::to_string(outerWidth));
  file.WriteString(MainSection, HeightKey, std::to_string(outerHeight));
}

}  // namespace kelvorn::settings
