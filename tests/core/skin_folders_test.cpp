// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/skin_folders.h"

#include <gtest/gtest.h>

#include <fstream>

#ifdef _WIN32
#include <windows.h>
#endif

#include "kit/test_dir.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;

// Checks how skin folders are listed, numbered and check-marked. ListSkinFolders sorts one
// directory and numbers its entries upwards from DirectoryListLead; ListSkins puts the user's list
// after the installed one, and each part keeps its own numbering; CheckedSkin then picks an index
// in that joined list from a skin name and a picture path. The directories are built in a TestDir
// whose depth varies by machine, so the expected numbers are computed from the lead instead of
// being written out.
std::vector<std::string> Names(const std::vector<SkinFolder>& skins) {
  std::vector<std::string> names;
  for (const SkinFolder& s : skins) names.push_back(s.Name);
  return names;
}

TEST(DirectoryListLead, CountsTheRootAndEveryFolderDownToTheListedOne) {
  // The root, home, u, kelvorn and Skins make 5. The next two spellings give 5 as well, so a
  // trailing slash adds nothing and ".." is resolved before counting.
  EXPECT_EQ(DirectoryListLead("/home/u/kelvorn/Skins"), 5);
  EXPECT_EQ(DirectoryListLead("/home/u/kelvorn/Skins/"), 5);
  EXPECT_EQ(DirectoryListLead("/home/u/kelvorn/../kelvorn/Skins"), 5);
  EXPECT_EQ(DirectoryListLead("/Skins"), 2);
  EXPECT_EQ(DirectoryListLead("/"), 1);
#ifdef _WIN32
  // The drive with its root counts as one, then Games, Kelvorn and Skins make 4.
  EXPECT_EQ(DirectoryListLead("C:\\Games\\Kelvorn\\Skins"), 4);
#endif
}

TEST(SkinFolders, ListsVisibleFoldersSortedWithoutRegardToCase) {
  test::TestDir dir;
  const fs::path skins = dir.Path() / "Skins";
  // Made out of order and in mixed case: a plain byte comparison would put Wood and Zebra before
  // alien.
  for (const char* name : {"Wood", "base", "alien", ".hidden", "Zebra", "marble"}) fs::create_directories(skins / name);
#ifdef _WIN32
  // Windows hides a folder by its attribute; a leading dot is a plain name.
  ASSERT_TRUE(SetFileAttributesW((skins / ".hidden").c_str(), FILE_ATTRIBUTE_HIDDEN));
#endif
  std::ofstream(skins / "readme.txt") << "not a skin";
  // If files were listed, this name would sort first and shift the number of each skin.
  std::ofstream(skins / "Aardvark.bmp") << "a file, not a folder";

  const std::vector<SkinFolder> list = ListSkinFolders(skins);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"alien", "base", "marble", "Wood", "Zebra"}));
  // The lead comes from the resolved path, since a temporary directory may be reached through a
  // symbolic link and then have another depth.
  const int lead = DirectoryListLead(fs::weakly_canonical(skins));
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].Number, lead + static_cast<int>(i));
}

TEST(SkinFolders, NamesDifferingInCaseOnlyKeepAFixedOrder) {
  // When two names differ in case only, the capital goes first, so the order does not depend on
  // how the file system returns them.
  EXPECT_TRUE(SkinNameLess("Wood", "wood"));
  EXPECT_FALSE(SkinNameLess("wood", "Wood"));
  EXPECT_TRUE(SkinNameLess("alien", "Base"));
  EXPECT_TRUE(SkinNameLess("Base", "basement"));
  // A name is never less than itself, which std::sort requires of a comparison.
  EXPECT_FALSE(SkinNameLess("base", "base"));
}

TEST(SkinFolders, AnEmptyOrMissingFolderGivesNoSkins) {
  test::TestDir dir;
  fs::create_directories(dir.Path() / "Skins");
  EXPECT_TRUE(ListSkinFolders(dir.Path() / "Skins").empty());
  EXPECT_TRUE(ListSkinFolders(dir.Path() / "nothing here").empty());
}

TEST(SkinChoices, TheUsersOwnSkinsFollowTheInstalledOnesEachNumberedByItsOwnList) {
  test::TestDir dir;
  const fs::path installed = dir.Path() / "lib/kelvorn/Skins";
  const fs::path user = dir.Path() / "home/data/kelvorn/Skins";
  for (const char* name : {"Ocean", "base", "Neon"}) fs::create_directories(installed / name);
  for (const char* name : {"zinc", "Amber", "base"}) fs::create_directories(user / name);

  const std::vector<SkinChoice> skins = ListSkins(installed, user);
  std::vector<std::string> names;
  for (const SkinChoice& s : skins) names.push_back(s.Name + (s.UsersOwn ? " (user)" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"base", "Neon", "Ocean", "Amber (user)", "base (user)", "zinc (user)"}));
  const int userLead = DirectoryListLead(fs::weakly_canonical(user));
  EXPECT_EQ(skins[0].Number, DirectoryListLead(fs::weakly_canonical(installed)));
  // Index 3 is Amber, after the three installed skins. Its number starts again at the user
  // folder's lead, so zinc, at index 5, has lead + 2.
  EXPECT_EQ(skins[3].Number, userLead) << "the first of the user's is first in its own folder's list";
  EXPECT_EQ(skins[5].Number, userLead + 2);
  // Both lists have a "base"; the folder tells them apart.
  EXPECT_EQ(skins[4].Folder, user / "base");
}

TEST(SkinChoices, AMissingFolderAddsNothingAndOneFolderIsNotListedTwice) {
  test::TestDir dir;
  const fs::path installed = dir.Path() / "Skins";
  fs::create_directories(installed / "base");
  EXPECT_EQ(ListSkins(installed, dir.Path() / "no such folder").size(), 1u);
  EXPECT_EQ(ListSkins(dir.Path() / "missing", installed).size(), 1u) << "only the user's";
  EXPECT_TRUE(ListSkins(installed, dir.Path() / "missing")[0].UsersOwn == false);
  // The same directory spelled another way, so comparing the two paths as text would list it
  // twice.
  EXPECT_EQ(ListSkins(installed, dir.Path() / "./Skins").size(), 1u);
  EXPECT_EQ(ListSkins(installed, "").size(), 1u) << "no data folder at all";
}

TEST(SkinChoices, TheCheckMarkGoesToTheNamedSkinAndToTheOneInUseWhenTwoShareTheName) {
  test::TestDir dir;
  const fs::path installed = dir.Path() / "lib/Skins";
  const fs::path user = dir.Path() / "data/Skins";
  fs::create_directories(installed / "base");
  fs::create_directories(installed / "Ocean");
  fs::create_directories(user / "Base");
  const std::vector<SkinChoice> skins = ListSkins(installed, user);  // base, Ocean, Base (user)
  EXPECT_EQ(CheckedSkin(skins, "OCEAN", installed / "Ocean/back.bmp"), 1u);
  // Indexes 0 and 2 both match BASE without regard to case, and the folder of the back picture
  // decides between them.
  EXPECT_EQ(CheckedSkin(skins, "BASE", user / "Base/back.bmp"), 2u) << "the user's base is in use";
  EXPECT_EQ(CheckedSkin(skins, "BASE", installed / "base/back.bmp"), 0u);
  EXPECT_EQ(CheckedSkin(skins, "BASE", dir.Path() / "elsewhere/back.bmp"), 0u) << "else the first so named";
  // The picture lies in Ocean's folder, but the name must match first, so nothing is checked.
  EXPECT_EQ(CheckedSkin(skins, "NEON", installed / "Ocean/back.bmp"), std::nullopt);
}

}  // namespace
}  // namespace kelvorn
