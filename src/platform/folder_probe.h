// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the running user can make files in a folder. Asked by trying: a
// file of a unique name is made and removed again, so the answer takes in
// everything that decides it (permissions, a read-only mount, ACLs), not
// only the permission bits.

#include <filesystem>

namespace kelvorn {

bool FolderAcceptsNewFiles(const std::filesystem::path& folder);

}  // namespace kelvorn
