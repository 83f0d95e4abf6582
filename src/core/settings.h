// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's settings file "Kelvorn.ini": its thirteen keys, their defaults
// (built from the program's folder), the validation of the game size and the
// writes of shut-down.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/profile_file.h"

namespace kelvorn::settings {

inline constexpr std::string_view FileName = "Kelvorn.ini";

inline constexpr std::string_view SkinSection = "SKIN";
inline constexpr std::string_view MainSection = "MAIN";

inline constexpr std::string_view NameKey = "NAME";
inline constexpr std::string_view BackKey = "BACK";
inline constexpr std::string_view ExecKey = "EXEC";
inline constexpr std::string_view ExecPressedKey = "EXECX";
inline constexpr std::string_view MenuKey = "KEXEC";
inline constexpr std::string_view MenuPressedKey = "KEXECX";
inline constexpr std::string_view MusicKey = "MIDI";
inline constexpr std::string_view LoseKey = "LOSE";
inline constexpr std::string_view WinKey = "WIN";
// The end-of-game boxes' texts when the file names none (the windows word
// these two in the player's language; a text of the player's own stays).
inline constexpr std::string_view DefaultLoseText = "You Lose!!";
inline constexpr std::string_view DefaultWinText = "You Win!!";
inline constexpr std::string_view PegsKey = "PEGS";
inline constexpr std::string_view ColorsKey = "COLORS";
inline constexpr std::string_view WidthKey = "WIDTH";
inline constexpr std::string_view HeightKey = "HEIGHT";

inline constexpr int DefaultPegCount = 8;
inline constexpr int DefaultColorCount = 12;
inline constexpr int DefaultWidth = 300;
inline constexpr int DefaultHeight = 400;

// The look and the two end-of-game texts, as start-up reads them.
struct Look {
  std::string SkinName;  // upper-cased (a to z only)
  std::filesystem::path BackPath;
  std::filesystem::path ExecPath;
  std::string LoseText;
  std::string WinText;
  std::filesystem::path ExecPressedPath;
  std::filesystem::path MenuPath;
  std::filesystem::path MenuPressedPath;
  std::filesystem::path MusicPath;
};

std::filesystem::path SettingsPath(const std::filesystem::path& appDir);

// Reads the look keys in start-up order. A MIDI key whose file is missing
// falls back to the base skin's "Audio.mid".
Look ReadLook(const ProfileFile& file, const std::filesystem::path& appDir);

struct GameSize {
  int PegCount = DefaultPegCount;
  int ColorCount = DefaultColorCount;
};

// Reads PEGS and COLORS. A value out of range, an odd colour count or a text
// that is not a whole number resets both to 8 and 12, in memory and in the
// file (PEGS first, then COLORS).
GameSize ReadGameSize(ProfileFile& file);

// WIDTH or HEIGHT; a text that is not a whole number gives the default.
int ReadDimension(const ProfileFile& file, std::string_view key, int defaultValue);

// The four writes of shut-down, in their order.
void WriteShutdown(ProfileFile& file, int pegCount, int colorCount, int outerWidth, int outerHeight);

// The platform's whole-number conversion: optional blanks, an optional sign
// and decimal digits within 32 bits; nullopt otherwise.
std::optional<int> ParseInteger(std::string_view text);

}  // namespace kelvorn::settings
