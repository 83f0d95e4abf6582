// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_probe.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>

#include "kit/posix_only.h"
#include "kit/test_dir.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;
using test::TestDir;

// Asks FolderAcceptsNewFiles about folders that take files and places that do not: a fresh folder,
// a missing path, a plain file, a system folder and one made read-only. The answer must come from
// trying to create a file, and the trial must leave no trace.
TEST(FolderProbe, AFolderOfOurOwnAcceptsFilesAndTheProbeLeavesNoneBehind) {
  TestDir dir;
  EXPECT_TRUE(FolderAcceptsNewFiles(dir.Path()));
  EXPECT_TRUE(fs::is_empty(dir.Path())) << "the probe file is gone";
}

TEST(FolderProbe, WhatIsNoFolderAcceptsNothing) {
  TestDir dir;
  // A path that does not exist gives false, not an exception.
  EXPECT_FALSE(FolderAcceptsNewFiles(dir.Path() / "missing"));
  const fs::path file = dir.Write("plain.txt", "x");
  EXPECT_FALSE(FolderAcceptsNewFiles(file));
}

TEST(FolderProbe, AFolderNoOneMayWriteIsRefusedEvenToRoot) {
  // The process information folder takes no new files whoever asks: the
  // probe tries, it does not read permission bits that root ignores.
  if (!fs::is_directory("/proc/self")) GTEST_SKIP() << "no /proc on this system";
  EXPECT_FALSE(FolderAcceptsNewFiles("/proc/self"));
}

TEST(FolderProbe, AReadOnlyFolderIsRefusedToAnOrdinaryUser) {
  KELVORN_POSIX_ONLY("a folder's mode; Windows ignores a folder's read-only attribute");
#ifndef _WIN32
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the desktop test covers this as another user";
  TestDir dir;
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // The answer is kept and checked later, so that the folder is writable again whatever it was.
  const bool accepted = FolderAcceptsNewFiles(dir.Path());
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_FALSE(accepted);
#endif
}

}  // namespace
}  // namespace kelvorn
