// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skins beside the program: the sub-folders of "Skins", listed as a
// directory list shows them. Such a list begins with the drive root and each
// folder of the path down to the listed folder itself, then holds that
// folder's sub-folders; each skin is numbered by its position in that list.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// A skin of the Skins sub-menu: the installed ones first, then the user's own.
struct SkinChoice {
  std::string Name;              // the folder's name: the item's caption
  int Number = 0;                // its position in its own folder's directory list
  std::filesystem::path Folder;  // the skin's folder
  bool UsersOwn = false;
};

// The installed skins (the sub-folders of the program's "Skins") and after
// them the user's own (the sub-folders of userSkins), each group sorted and
// numbered as its folder's directory list shows it. A folder that is missing
// adds nothing; a user's folder that is the installed one is not listed twice.
std::vector<SkinChoice> ListSkins(const std::filesystem::path& installedSkins, const std::filesystem::path& userSkins);

// The skin whose item carries the check mark at start-up: the one named
// upperName (a to z in capitals); when two carry that name, the one whose
// folder holds the background picture in use. nullopt when none matches.
std::optional<std::size_t> CheckedSkin(const std::vector<SkinChoice>& skins, std::string_view upperName,
                                       const std::filesystem::path& backPath);

// Orders two skin names as the list does: without regard to case (letters
// a to z), and by their exact spelling when they differ in case only.
bool SkinNameLess(const std::string& a, const std::string& b);

}  // namespace kelvorn
