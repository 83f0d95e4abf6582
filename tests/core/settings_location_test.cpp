#include "core/settings_location.h"

#include <gtest/gtest.h>

#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;
namespace fs = std::filesystem;

struct FoldersCase {
  const char* name;
  const char* home;
  const char* config;
  const char* data;
  const char* expectConfig;
  const char* expectData;
};

TEST(UserFolders, FollowTheXdgVariablesAndFallBackUnderHome) {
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
  EXPECT_EQ(UserSkinsFolder({"/cfg", "/home/ann/.local/share"}), fs::path("/home/ann/.local/share/kelvorn/Skins"));
  EXPECT_EQ(UserSkinsFolder({"/cfg", ""}), fs::path()) << "no data folder, no user's skins";
}

TEST(SettingsLocation, AWritableProgramFolderKeepsTheFileBesideTheProgram) {
  const SettingsLocation at = ChooseSettingsLocation("/opt/kelvorn", true, {"/home/ann/.config", "/d"});
  EXPECT_EQ(at.File, fs::path("/opt/kelvorn/Kelvorn.ini"));
  EXPECT_TRUE(at.BesideProgram);
  EXPECT_FALSE(at.SeedFrom.has_value());
}

TEST(SettingsLocation, AReadOnlyProgramFolderSendsTheFileToTheUsersConfigurationFolder) {
  const SettingsLocation at = ChooseSettingsLocation("/usr/lib/kelvorn", false, {"/home/ann/.config", "/d"});
  EXPECT_EQ(at.File, fs::path("/home/ann/.config/kelvorn/Kelvorn.ini"));
  EXPECT_FALSE(at.BesideProgram);
  EXPECT_EQ(at.SeedFrom, fs::path("/usr/lib/kelvorn/Kelvorn.ini"));
}

TEST(SettingsLocation, WithNoConfigurationFolderTheFileStaysBesideTheProgram) {
  // Its writes then fail, and shut-down says so.
  const SettingsLocation at = ChooseSettingsLocation("/usr/lib/kelvorn", false, {"", ""});
  EXPECT_EQ(at.File, fs::path("/usr/lib/kelvorn/Kelvorn.ini"));
  EXPECT_TRUE(at.BesideProgram);
}

TEST(SettingsLocation, TheUsersFileStartsAsTheOneBesideTheProgram) {
  TestDir dir;
  dir.Write("app/Kelvorn.ini", "[MAIN]\r\nPEGS=5\r\n");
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
  EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none);
}

TEST(SettingsLocation, AnExistingUsersFileIsNeverReplaced) {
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
  PrepareSettingsFile(ChooseSettingsLocation(dir.Path() / "app", false, {dir.Path() / "cfg", ""}));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "cfg/kelvorn")) << "so that the first write can make the file";
  EXPECT_FALSE(fs::exists(dir.Path() / "cfg/kelvorn/Kelvorn.ini"));
}

TEST(SettingsLocation, BesideTheProgramNothingIsPrepared) {
  TestDir dir;
  PrepareSettingsFile(ChooseSettingsLocation(dir.Path() / "app", true, {dir.Path() / "cfg", ""}));
  EXPECT_FALSE(fs::exists(dir.Path() / "cfg"));
  EXPECT_FALSE(fs::exists(dir.Path() / "app"));
}

}  // namespace
}  // namespace kelvorn
