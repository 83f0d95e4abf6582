// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings file and the user's own skins live.
//
// A program folder the user can write (a portable copy, the build folder)
// keeps everything beside the program: "Kelvorn.ini" there, as always. A
// folder the user cannot write (the program installed under /usr) sends the
// settings to the user's configuration folder, $XDG_CONFIG_HOME/kelvorn/
// (default ~/.config/kelvorn/), made on first use from the file beside the
// program when there is one, as Windows does for a program under Program
// Files. The user's own skins are looked for in $XDG_DATA_HOME/kelvorn/Skins
// (default ~/.local/share/kelvorn/Skins) in both cases. On Windows both are
// %APPDATA%\Kelvorn: %APPDATA%\Kelvorn\Kelvorn.ini and %APPDATA%\Kelvorn\Skins.

#include <filesystem>
#include <optional>
#include <string>

namespace kelvorn {

// The user's base folders; empty when neither the variable nor HOME gives one.
struct UserFolders {
  std::filesystem::path ConfigHome;
  std::filesystem::path DataHome;
};

// From the environment's values (null when unset), as the XDG base
// directories define them: an unset, empty or relative value takes its
// default under HOME (".config", ".local/share").
UserFolders UserFoldersFrom(const char* home, const char* xdgConfigHome, const char* xdgDataHome);
// Windows: the roaming application-data folder holds both; a relative or
// empty value is none.
UserFolders UserFoldersFromAppData(const std::filesystem::path& appData);
// The system's own rule: XDG on Linux, %APPDATA% on Windows.
UserFolders UserFoldersFromEnvironment();

// The program's folder inside the user's base folders: "kelvorn" as XDG
// programs name theirs, "Kelvorn" as Windows programs do.
extern const char* const UserProgramFolder;

// The folder of the user's own skins; empty when there is no data folder.
std::filesystem::path UserSkinsFolder(const UserFolders& user);

struct SettingsLocation {
  std::filesystem::path File;  // the settings file the program reads and writes
  // The file beside the program that the user's file starts as, when the
  // user's file is not there yet; nullopt beside the program.
  std::optional<std::filesystem::path> SeedFrom;
  bool BesideProgram = true;
};

// The decision itself: beside the program when its folder is writable (or
// the user has no configuration folder to go to), else the user's file.
SettingsLocation ChooseSettingsLocation(const std::filesystem::path& appDir, bool appDirWritable,
                                        const UserFolders& user);

// Readies the user's settings file before the first read: makes its folder
// and, when the file is not there yet, copies the seed into it. Nothing to do
// beside the program. A failure is left for the first write to report.
void PrepareSettingsFile(const SettingsLocation& location);

}  // namespace kelvorn
