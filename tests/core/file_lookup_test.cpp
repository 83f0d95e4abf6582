// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_lookup.h"

#include <gtest/gtest.h>

#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;
namespace fs = std::filesystem;

TEST(FileLookup, MatchesEveryComponentWithoutRegardToCase) {
  TestDir dir;
  // The folder and the file name are each asked for below in another spelling than the one written
  // here.
  const fs::path real = dir.Write("Skins/base/kexec.bmp", "x");
  const auto found = FindPath(dir.Path() / "skins" / "BASE" / "Kexec.bmp");
  ASSERT_TRUE(found);
#ifdef _WIN32
  // The system itself matches names without regard to case: any spelling
  // of the name is the file.
  EXPECT_TRUE(fs::equivalent(*found, real));
#else
  // The result carries the spelling on disk, not the one asked for.
  EXPECT_EQ(*found, real);
#endif
  EXPECT_TRUE(FileExists(JoinWindowsRelative(dir.Path(), "skins\\base\\Kexec.bmp")));
  EXPECT_TRUE(DirectoryExists(dir.Path() / "SKINS"));
  EXPECT_FALSE(FileExists(dir.Path() / "SKINS")) << "a folder is not a file";
  // The name must match as a whole; exec.bmp is just the tail of kexec.bmp.
  EXPECT_FALSE(FileExists(dir.Path() / "skins" / "base" / "exec.bmp"));
  EXPECT_FALSE(FileExists(fs::path()));
}

TEST(FileLookup, ExactSpellingWinsOverOthers) {
  TestDir dir;
  dir.Write("a/Audio.mid", "1");
  const fs::path exact = dir.Write("a/audio.mid", "2");
  // Both files match when case is ignored, so the order in which the folder lists them must not
  // decide.
  EXPECT_EQ(FindPath(dir.Path() / "a" / "audio.mid"), exact);
}

TEST(FileLookup, UpperAsciiChangesOnlyLetters) {
  // The bytes c3 a8 are one accented letter in UTF-8; bytes above ASCII must pass unchanged.
  EXPECT_EQ(UpperAscii("c:\\Giochi\\base-\xc3\xa8"), "C:\\GIOCHI\\BASE-\xc3\xa8");
}

}  // namespace
}  // namespace kelvorn
