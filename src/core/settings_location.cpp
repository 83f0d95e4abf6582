// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_location.h"

#include <cstdlib>
#include <system_error>

#include "core/file_lookup.h"
#include "core/settings.h"

namespace kelvorn {

namespace fs = std::filesystem;

namespace {

// A base folder from its variable, or the default below HOME.
fs::path BaseFolder(const char* variable, const fs::path& home, const char* homeRelative) {
  if (variable && *variable) {
    fs::path value = Utf8ToPath(variable);
    if (value.is_absolute()) return value;
  }
  if (home.empty()) return {};
  return home / homeRelative;
}

}  // namespace

UserFolders UserFoldersFrom(const char* home, const char* xdgConfigHome, const char* xdgDataHome) {
  fs::path homeFolder;
  if (home && *home && Utf8ToPath(home).is_absolute()) homeFolder = Utf8ToPath(home);
  return {BaseFolder(xdgConfigHome, homeFolder, ".config"), BaseFolder(xdgDataHome, homeFolder, ".local/share")};
}

UserFolders UserFoldersFromAppData(const fs::path& appData) {
  if (!appData.is_absolute()) return {};
  return {appData, appData};
}

#ifdef _WIN32
const char* const UserProgramFolder = "Kelvorn";

UserFolders UserFoldersFromEnvironment() {
  // The wide variable: a user's name need not fit the ANSI code page.
  const wchar_t* appData = _wgetenv(L"APPDATA");
  return UserFoldersFromAppData(appData ? fs::path(appData) : fs::path());
}
#else
const char* const UserProgramFolder = "kelvorn";

UserFolders UserFoldersFromEnvironment() {
  return UserFoldersFrom(std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_DATA_HOME"));
}
#endif

fs::path UserSkinsFolder(const UserFolders& user) {
  if (user.DataHome.empty()) return {};
  return user.DataHome / UserProgramFolder / "Skins";
}

SettingsLocation ChooseSettingsLocation(const fs::path& appDir, bool appDirWritable, const UserFolders& user) {
  const fs::path beside = settings::SettingsPath(appDir);
  if (appDirWritable || user.ConfigHome.empty()) return {beside, std::nullopt, true};
  return {user.ConfigHome / UserProgramFolder / Utf8ToPath(settings::FileName), beside, false};
}

void PrepareSettingsFile(const SettingsLocation& location) {
  if (location.BesideProgram) return;
  std::error_code ec;
  fs::create_directories(location.File.parent_path(), ec);
  if (ec || FindPath(location.File) || !location.SeedFrom) return;
  const auto seed = FindPath(*location.SeedFrom);
  if (!seed || !fs::is_regular_file(*seed, ec)) return;
  if (!fs::copy_file(*seed, location.File, fs::copy_options::skip_existing, ec) || ec) return;
  // The copy is the user's own: a seed the user could not write (installed
  // read-only) must not make the user's file read-only too.
  fs::permissions(location.File, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
}

}  // namespace kelvorn
