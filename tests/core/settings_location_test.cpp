// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_location.h"

#include <gtest/gtest.h>

#include "kit/posix_only.h"
#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;
namespace fs = std::filesystem;

// Checks where the program keeps its settings and the user's skins. The user's folders come first,
// worked out from environment values; ChooseSettingsLocation then picks between the program's
// folder and the user's, and PrepareSettingsFile acts on that choice by making the folder and
// copying a first file. The early tests compare paths only, while the later ones work on real
// files in a temporary directory.
struct FoldersCase {
  const char* name;
  const char* home;
  // Null means that the variable is not set, as getenv reports it; the table tests it apart from
  // an empty value, though both fall back.
  const char* config;
  const char* data;
  const char* expectConfig;
  const char* expectData;
};

TEST(UserFolders, FollowTheXdgVariablesAndFallBackUnderHome) {
  KELVORN_POSIX_ONLY("absolute paths without a drive");
  // Each variable is judged by itself: an absolute path is taken, anything else falls back to the
  // folder under home. Without an absolute home there is nothing to fall back to, so the result is
  // an empty path rather than a relative one.
  const FoldersCase cases[] = {
      {"defaults", "/home/ann", nullptr, nullptr, "/home/ann/.config", "/home/ann/.local/share"},
      {"both set", "/home/ann", "/cfg", "/data", "/cfg", "/data"},
      {"empty values", "/home/ann", "", "", "/home/ann/.config", "/home/ann/.local/share"},
      {"relative values are ignored", "/home/ann", "cfg", "./data", "/home/ann/.config", "/home/ann/.local/share"},
      {"no home, variables set", nullptr, "/cfg", "/data", "/cfg", "/data"},
      {"no home, no variables", nullptr, nullptr, nullptr, "", ""},
      {"a relative home is no home", "ann", nullptr, nullptr, "", ""},
  };
  for (const FoldersCase& c : cases) {
    const UserFolders folders = UserFoldersFrom(c.home, c.config, c.data);
    EXPECT_EQ(folders.ConfigHome, fs::path(c.expectConfig)) << c.name;
    EXPECT_EQ(folders.DataHome, fs::path(c.expectData)) << c.name;
  }
}

TEST(UserFolders, TheUsersSkinsLiveUnderTheDataFolder) {
  EXPECT_EQ(UserSkinsFolder({"/cfg", "/home/ann/.local/share"}),
            fs::path("/home/ann/.local/share") / UserProgramFolder / "Skins");
  // Joining the names to an empty path would give a relative folder, looked up wherever the
  // program happens to be started.
  EXPECT_EQ(UserSkinsFolder({"/cfg", ""}), fs::path()) << "no data folder, no user's skins";
}

// An absolute folder of the system the tests run on.
#ifdef _WIN32
const fs::path AppData = "C:\\Users\\ann\\AppData\\Roaming";
#else
// A path without a drive is not absolute on Windows, and one with a drive letter is only a
// relative name here, so each system needs its own constant.
const fs::path AppData = "/home/ann/AppData/Roaming";
#endif

TEST(UserFolders, WindowsKeepsBothInTheRoamingApplicationData) {
  const UserFolders folders = UserFoldersFromAppData(AppData);
  EXPECT_EQ(folders.ConfigHome, AppData);
  EXPECT_EQ(folders.DataHome, AppData);
  EXPECT_EQ(UserFoldersFromAppData("").ConfigHome, fs::path()) << "no variable, no folder";
  EXPECT_EQ(UserFoldersFromAppData("Roaming").DataHome, fs::path()) << "a relative value is none";
}

#ifdef _WIN32
// With the program's folder not writable the file moves to the user's folder, and the one beside
// the program becomes the seed for it.
TEST(SettingsLocation, InstalledOnWindowsTheSettingsAndSkinsLiveInAppDataKelvorn) {
  const UserFolders user = UserFoldersFromAppData(AppData);
  const SettingsLocation at = ChooseSettingsLocation("C:\\Program Files\\Kelvorn", false, user);
  EXPECT_EQ(at.File, AppData / "Kelvorn" / "Kelvorn.ini");
  EXPECT_EQ(UserSkinsFolder(user), AppData / "Kelvorn" / "Skins");
  EXPECT_EQ(at.SeedFrom, fs::path("C:\\Program Files\\Kelvorn\\Kelvorn.ini"));
}

TEST(UserFolders, WindowsReadsAppDataFromTheEnvironment) {
  const wchar_t* appData = _wgetenv(L"APPDATA");
  // Stops before a null pointer could reach the path constructor below.
  ASSERT_NE(appData, nullptr) << "Windows always sets APPDATA";
  EXPECT_EQ(UserFoldersFromEnvironment().ConfigHome, fs::path(appData));
}
#endif

// The user's folders are given but play no part once the program's folder is writable, and with no
// copy to make there is no seed.
TEST(SettingsLocation, AWritableProgramFolderKeepsTheFileBesideTheProgram) {
  const SettingsLocation at = ChooseSettingsLocation("/opt/kelvorn", true, {"/home/ann/.config", "/d"});
  EXPECT_EQ(at.File, fs::path("/opt/kelvorn/Kelvorn.ini"));
  EXPECT_TRUE(at.BesideProgram);
  EXPECT_FALSE(at.SeedFrom.has_value());
}

TEST(SettingsLocation, AReadOnlyProgramFolderSendsTheFileToTheUsersConfigurationFolder) {
  const SettingsLocation at = ChooseSettingsLocation("/usr/lib/kelvorn", false, {"/home/ann/.config", "/d"});
  EXPECT_EQ(at.File, fs::path("/home/ann/.config") / UserProgramFolder / "Kelvorn.ini");
  EXPECT_FALSE(at.BesideProgram);
  // The seed is only a place to look: a file need not be there, as a test further down shows.
  EXPECT_EQ(at.SeedFrom, fs::path("/usr/lib/kelvorn/Kelvorn.ini"));
}

TEST(SettingsLocation, WithNoConfigurationFolderTheFileStaysBesideTheProgram) {
  // Its writes then fail, and shut-down says so.
  const SettingsLocation at = ChooseSettingsLocation("/usr/lib/kelvorn", false, {"", ""});
  EXPECT_EQ(at.File, fs::path("/usr/lib/kelvorn/Kelvorn.ini"));
  // The same answer as for a writable folder, although false was passed in. BesideProgram
  // therefore tells where the file is, not that it can be written.
  EXPECT_TRUE(at.BesideProgram);
}

TEST(SettingsLocation, TheUsersFileStartsAsTheOneBesideTheProgram) {
  TestDir dir;
  dir.Write("app/Kelvorn.ini", "[MAIN]\r\nPEGS=5\r\n");
  // Choosing only names the place; the call after it does the work on disk. The folder "cfg" does
  // not exist yet, so its missing parents are made as well.
  const SettingsLocation at = ChooseSettingsLocation(dir.Path() / "app", false, {dir.Path() / "cfg", ""});
  PrepareSettingsFile(at);
  EXPECT_EQ(dir.Read("cfg/kelvorn/Kelvorn.ini"), "[MAIN]\r\nPEGS=5\r\n");
}

TEST(SettingsLocation, TheUsersCopyOfAReadOnlySeedIsTheUsersToWrite) {
  TestDir dir;
  const fs::path seed = dir.Write("app/Kelvorn.ini", "[MAIN]\r\nPEGS=5\r\n");
  fs::permissions(seed, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  PrepareSettingsFile(ChooseSettingsLocation(dir.Path() / "app", false, {dir.Path() / "cfg", ""}));
  const fs::perms mode = fs::status(dir.Path() / "cfg/kelvorn/Kelvorn.ini").permissions();
  // Copying a file with std::filesystem carries its permissions along, so the copy of a read-only
  // seed needs the owner's write permission added, or later changes to the settings could not be
  // stored.
  EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none);
}

TEST(SettingsLocation, AnExistingUsersFileIsNeverReplaced) {
  // Where case is ignored, the last check would find the user's file under either spelling and
  // fail, so the test runs only where the two names are different files.
  KELVORN_POSIX_ONLY("file names that differ only in case");
  TestDir dir;
  dir.Write("app/Kelvorn.ini", "[MAIN]\r\nPEGS=5\r\n");
  dir.Write("cfg/kelvorn/kelvorn.INI", "[MAIN]\r\nPEGS=7\r\n");
  PrepareSettingsFile(ChooseSettingsLocation(dir.Path() / "app", false, {dir.Path() / "cfg", ""}));
  EXPECT_EQ(dir.Read("cfg/kelvorn/kelvorn.INI"), "[MAIN]\r\nPEGS=7\r\n");
  EXPECT_FALSE(fs::exists(dir.Path() / "cfg/kelvorn/Kelvorn.ini")) << "found as it is spelt, not copied beside it";
}

TEST(SettingsLocation, WithoutAFileBesideTheProgramOnlyTheFolderIsMade) {
  TestDir dir;
  fs::create_directories(dir.Path() / "app");
  // The seed named by the choice does not exist here, and that must count as nothing to copy, not
  // as a failure that leaves the folder unmade.
  PrepareSettingsFile(ChooseSettingsLocation(dir.Path() / "app", false, {dir.Path() / "cfg", ""}));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "cfg/kelvorn")) << "so that the first write can make the file";
  EXPECT_FALSE(fs::exists(dir.Path() / "cfg/kelvorn/Kelvorn.ini"));
}

TEST(SettingsLocation, BesideTheProgramNothingIsPrepared) {
  TestDir dir;
  // The folder "app" was never created. Preparing must leave it so, and must not make the user's
  // folder either, since no file will be kept there.
  PrepareSettingsFile(ChooseSettingsLocation(dir.Path() / "app", true, {dir.Path() / "cfg", ""}));
  EXPECT_FALSE(fs::exists(dir.Path() / "cfg"));
  EXPECT_FALSE(fs::exists(dir.Path() / "app"));
}

}  // namespace
}  // namespace kelvorn
