#pragma once
// The skins beside the program: the sub-folders of "Skins", listed as a
// directory list shows them. Such a list begins with the drive root and each
// folder of the path down to the listed folder itself, then holds that
// folder's sub-folders; each skin is numbered by its position in that list.

#include <filesystem>
#include <string>
#include <vector>

namespace kelvorn {

struct SkinFolder {
  std::string Name;  // the folder's name (UTF-8): the skin's name and caption
  int Number = 0;    // its position in the directory list, counted from 0
};

// Entries a directory list shows before the sub-folders of an absolute path:
// the root and every folder down to the path itself. "C:\Games\Kelvorn\Skins"
// gives 4; "/home/u/kelvorn/Skins" gives 5 (the root "/" counts as the drive).
int DirectoryListLead(const std::filesystem::path& absoluteFolder);

// Whether a folder is left out of the list: hidden or system folders (a name
// starting with a dot where the file system has no such attributes).
bool IsHiddenFolder(const std::filesystem::directory_entry& entry);

// The sub-folders of skinsFolder without "." "..", hidden and system folders,
// sorted by name without regard to case, numbered after the list's lead.
// A folder that cannot be read gives an empty list.
std::vector<SkinFolder> ListSkinFolders(const std::filesystem::path& skinsFolder);

// Orders two skin names as the list does: without regard to case (letters
// a to z), and by their exact spelling when they differ in case only.
bool SkinNameLess(const std::string& a, const std::string& b);

}  // namespace kelvorn
