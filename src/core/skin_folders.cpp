// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/skin_folders.h"

#include <algorithm>
#include <system_error>

#include "core/file_lookup.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelvorn {

namespace fs = std::filesystem;

// Counts the root as one and each folder below it as one more: "/usr/share/skins" gives 4.
// Normalizing first drops "." and "..", and the empty part left by a trailing separator is
// skipped.
int DirectoryListLead(const fs::path& absoluteFolder) {
  int count = absoluteFolder.has_root_path() ? 1 : 0;
  for (const fs::path& part : absoluteFolder.lexically_normal().relative_path())
    if (!part.empty()) ++count;
  return count;
}

bool IsHiddenFolder(const fs::directory_entry& entry) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(entry.path().c_str());
  // A folder whose attributes cannot be read counts as hidden, so it stays out of the list.
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  return (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
#else
  const std::string name = PathToUtf8(entry.path().filename());
  return !name.empty() && name.front() == '.';
#endif
}

bool SkinNameLess(const std::string& a, const std::string& b) {
  const std::string ua = UpperAscii(a);
  const std::string ub = UpperAscii(b);
  // Names that differ only in case fall back to the exact comparison, which gives them a fixed
  // order: "Base" comes before "base".
  return ua != ub ? ua < ub : a < b;
}

std::vector<SkinFolder> ListSkinFolders(const fs::path& skinsFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  // Errors end the walk instead of throwing: a folder that cannot be opened gives an empty list, a
  // later failure keeps the names found so far.
  for (fs::directory_iterator it(skinsFolder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code, so that one unreadable entry is skipped without ending the loop.
    std::error_code typeError;
    if (!it->is_directory(typeError) || IsHiddenFolder(*it)) continue;
    names.push_back(PathToUtf8(it->path().filename()));
  }
  std::sort(names.begin(), names.end(), SkinNameLess);

  // The list shows the folder as the system resolves it (as the current
  // directory reads back), links and "..", resolved.
  fs::path shown = fs::weakly_canonical(skinsFolder, ec);
  if (ec) shown = fs::absolute(skinsFolder, ec).lexically_normal();
  const int lead = DirectoryListLead(shown);
  std::vector<SkinFolder> skins;
  skins.reserve(names.size());
  // With a lead of 4 the sorted skins are numbered 4, 5, 6 and so on.
  for (std::size_t i = 0; i < names.size(); ++i) skins.push_back({names[i], lead + static_cast<int>(i)});
  return skins;
}

namespace {

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const bool same = fs::equivalent(a, b, ec);
  // Paths that cannot be compared, such as missing ones, count as different.
  return !ec && same;
}

}  // namespace

std::vector<SkinChoice> ListSkins(const fs::path& installedSkins, const fs::path& userSkins) {
  std::vector<SkinChoice> skins;
  // Listed as found on disk; each skin's folder is built from the path as
  // given, which is how its files' paths are stored.
  const auto add = [&skins](const fs::path& found, const fs::path& given, bool usersOwn) {
    for (const SkinFolder& skin : ListSkinFolders(found))
      skins.push_back({skin.Name, skin.Number, given / Utf8ToPath(skin.Name), usersOwn});
  };
  const auto installed = installedSkins.empty() ? std::nullopt : FindPath(installedSkins);
  if (installed) add(*installed, installedSkins, false);
  const auto user = userSkins.empty() ? std::nullopt : FindPath(userSkins);
  // When both paths lead to one folder, its skins are listed once, as installed. Otherwise the
  // user's skins follow, numbered from their own folder's lead, so numbers can repeat across the
  // list.
  if (user && !(installed && SameFolder(*installed, *user))) add(*user, userSkins, true);
  return skins;
}

std::optional<std::size_t> CheckedSkin(const std::vector<SkinChoice>& skins, std::string_view upperName,
                                       const fs::path& backPath) {
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    if (UpperAscii(skins[i].Name) != upperName) continue;
    if (!first) first = i;
    // Among skins of the same name, the one holding the background file wins; if none does, the
    // first is taken. upperName must already be upper-cased.
    if (SameFolder(skins[i].Folder, backPath.parent_path())) return i;
  }
  return first;
}

}  // namespace kelvorn
