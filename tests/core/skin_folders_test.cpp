#include "core/skin_folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "kit/test_dir.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::vector<SkinFolder>& skins) {
  std::vector<std::string> names;
  for (const SkinFolder& s : skins) names.push_back(s.Name);
  return names;
}

TEST(DirectoryListLead, CountsTheRootAndEveryFolderDownToTheListedOne) {
  EXPECT_EQ(DirectoryListLead("/home/u/kelvorn/Skins"), 5);
  EXPECT_EQ(DirectoryListLead("/home/u/kelvorn/Skins/"), 5);
  EXPECT_EQ(DirectoryListLead("/home/u/kelvorn/../kelvorn/Skins"), 5);
  EXPECT_EQ(DirectoryListLead("/Skins"), 2);
  EXPECT_EQ(DirectoryListLead("/"), 1);
#ifdef _WIN32
  EXPECT_EQ(DirectoryListLead("C:\\Games\\Kelvorn\\Skins"), 4);
#endif
}

TEST(SkinFolders, ListsVisibleFoldersSortedWithoutRegardToCase) {
  test::TestDir dir;
  const fs::path skins = dir.Path() / "Skins";
  for (const char* name : {"Wood", "base", "alien", ".hidden", "Zebra", "marble"}) fs::create_directories(skins / name);
  std::ofstream(skins / "readme.txt") << "not a skin";
  std::ofstream(skins / "Aardvark.bmp") << "a file, not a folder";

  const std::vector<SkinFolder> list = ListSkinFolders(skins);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"alien", "base", "marble", "Wood", "Zebra"}));
  const int lead = DirectoryListLead(fs::weakly_canonical(skins));
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].Number, lead + static_cast<int>(i));
}

TEST(SkinFolders, NamesDifferingInCaseOnlyKeepAFixedOrder) {
  EXPECT_TRUE(SkinNameLess("Wood", "wood"));
  EXPECT_FALSE(SkinNameLess("wood", "Wood"));
  EXPECT_TRUE(SkinNameLess("alien", "Base"));
  EXPECT_TRUE(SkinNameLess("Base", "basement"));
  EXPECT_FALSE(SkinNameLess("base", "base"));
}

TEST(SkinFolders, AnEmptyOrMissingFolderGivesNoSkins) {
  test::TestDir dir;
  fs::create_directories(dir.Path() / "Skins");
  EXPECT_TRUE(ListSkinFolders(dir.Path() / "Skins").empty());
  EXPECT_TRUE(ListSkinFolders(dir.Path() / "nothing here").empty());
}

}  // namespace
}  // namespace kelvorn
