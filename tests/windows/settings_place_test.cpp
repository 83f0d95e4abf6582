// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window keeps its settings and finds the user's own skins:
// beside the program when its folder takes new files, else in the user's
// configuration folder; the user's skins after the installed ones.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "core/file_lookup.h"
#include "core/profile_file.h"
#include "core/skin_folders.h"
#include "kit/bmp_writer.h"
#include "kit/window_under_test.h"
#include "windows/form1.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;
using test::WindowUnderTest;

// WriteBmp takes the colour of a pixel from the callback, which gives one colour everywhere, so
// that only the size tells one such picture from another.
std::string Solid(int width, int height) {
  test::BmpRecipe recipe;
  recipe.Width = width;
  recipe.Height = height;
  recipe.Pixel = [](int, int) { return 0x336699u; };
  return test::WriteBmp(recipe);
}

// Binary mode keeps "\r\n" as it stands, so a comparison with the written text is byte for byte. A
// file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SettingsPlace, AWritableProgramFolderKeepsEverythingBesideTheProgram) {
  WindowUnderTest w;
  w.appDirWritable = true;
  w.Start();
  EXPECT_TRUE(w.Form().SettingsPlace().BesideProgram);
  w.Leave();
  EXPECT_TRUE(w.dir.Exists("Kelvorn.ini"));
  // The folder itself must be missing, so even an empty one made along the way fails the test.
  EXPECT_FALSE(fs::exists(w.User().ConfigHome)) << "nothing is made in the user's folders";
}

TEST(SettingsPlace, TheProgramFolderIsAskedWhenNobodySays) {
  // The test's own folder takes new files: beside the program, as in the
  // build folder.
  WindowUnderTest w;
  w.Start();
  EXPECT_TRUE(w.Form().SettingsPlace().BesideProgram);
}

// Two starts share one set of folders. The shipped file says 5 pegs and the menu changes that to
// 7. As the shipped file still says 5 at the end, the 7 of the second start can only come from the
// user's file.
TEST(SettingsPlace, AReadOnlyProgramFolderSendsTheSettingsToTheUserAndReadsThemBack) {
  WindowUnderTest w;
  w.appDirWritable = false;
  const std::string shipped = "[MAIN]\r\nPEGS=5\r\nCOLORS=8\r\n";
  w.dir.Write("Kelvorn.ini", shipped);

  TForm1& first = w.Start();
  EXPECT_FALSE(first.SettingsPlace().BesideProgram);
  EXPECT_EQ(first.SettingsPlace().File, w.UserSettingsPath());
  // This has to be compared before the menu item is triggered and the window left, since both
  // change the user's file.
  EXPECT_EQ(ReadFile(w.UserSettingsPath()), shipped) << "the user's file starts as the one beside the program";
  EXPECT_EQ(first.Play().Game().PegCount, 5);
  EXPECT_EQ(first.Play().Game().ColorCount, 8);
  test::Item(first, "N7Pegs1")->trigger();
  w.Leave();

  EXPECT_EQ(w.dir.Read("Kelvorn.ini"), shipped) << "the file beside the program is never written";
  const ProfileFile user(w.UserSettingsPath());
  EXPECT_EQ(user.ReadString("MAIN", "PEGS", ""), "7");
  // The shipped text has no WIDTH, so a value here was put in by the program during this run and
  // not copied.
  EXPECT_NE(user.ReadString("MAIN", "WIDTH", ""), "");

  TForm1& second = w.Start();
  EXPECT_EQ(second.Play().Game().PegCount, 7) << "read back from the user's file";
  EXPECT_EQ(ReadFile(w.dir.Path() / "Kelvorn.ini"), shipped);
}

TEST(SettingsPlace, WithoutAFileBesideTheProgramTheUsersFileIsMadeByTheFirstWrite) {
  WindowUnderTest w;
  w.appDirWritable = false;
  w.Start();
  EXPECT_FALSE(fs::exists(w.UserSettingsPath())) << "start-up writes nothing";
  w.Leave();
  // There was no file to copy from, so the 8 is the program's own default.
  EXPECT_EQ(ProfileFile(w.UserSettingsPath()).ReadString("MAIN", "PEGS", ""), "8");
  EXPECT_FALSE(w.dir.Exists("Kelvorn.ini"));
}

TEST(SettingsPlace, WhenEvenTheUsersFileCannotBeWrittenShutDownSaysSoAndStillCloses) {
  test::ErrorBoxRecorder errors;
  WindowUnderTest w;
  w.appDirWritable = false;
  // The configuration "folder" is a file: no folder can be made in it.
  w.home.Write(".config", "not a folder");
  TForm1& form = w.Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // close() returns true only when the window accepts the closing, so a failed write must not turn
  // it down.
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  // An ASSERT, as the next line reads messages[0] and must not run on an empty list.
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_EQ(errors.messages[0], "Unable to write to " + QString::fromStdString(PathToUtf8(w.UserSettingsPath())));
}

// ---- The user's own skins

QStringList Captions(const TForm1& form) {
  QStringList captions;
  // The captions come in the menu's own order, so comparing the list checks the sorting as well as
  // the names.
  for (QAction* a : test::SubMenu(form, "Skins")->actions()) captions << a->text();
  return captions;
}

// value(n) gives a null pointer past the end. The tests dereference the result, so they compare
// Captions first.
QAction* NthItem(const TForm1& form, int n) { return test::SubMenu(form, "Skins")->actions().value(n); }

// The user's folders are made as Moss, amber and expected as amber, Moss. Neither the order of
// making nor a plain character comparison, where "M" sorts before "a", would give that.
TEST(UsersSkins, AreListedAfterTheInstalledOnesEachNumberedInItsOwnFolder) {
  WindowUnderTest w;
  w.dir.MakeDir("Skins/base");
  w.dir.MakeDir("Skins/Ocean");
  fs::create_directories(w.UserSkinsPath() / "Moss");
  fs::create_directories(w.UserSkinsPath() / "amber");
  TForm1& form = w.Start();
  EXPECT_EQ(Captions(form), (QStringList{"base", "Ocean", "amber", "Moss"}));
  // The numbers start from a lead worked out from the folder's resolved path. The user's first
  // skin is third in the menu yet bears the lead itself, and the next one lead + 1, so the count
  // does not run on from the installed skins.
  const int userLead = DirectoryListLead(fs::weakly_canonical(w.UserSkinsPath()));
  EXPECT_EQ(NthItem(form, 2)->objectName(), QString("Item%1").arg(userLead));
  EXPECT_EQ(NthItem(form, 3)->objectName(), QString("Item%1").arg(userLead + 1));
  EXPECT_EQ(NthItem(form, 2)->actionGroup(), NthItem(form, 0)->actionGroup()) << "one radio group for all";
}

TEST(UsersSkins, WithoutInstalledSkinsTheBoxStillShowsAndTheUsersAreOffered) {
  WindowUnderTest w;
  fs::create_directories(w.UserSkinsPath() / "Moss");
  TForm1& form = w.Start();
  EXPECT_EQ(w.ui.informations.size(), 1) << "the installed Skins folder is missing";
  EXPECT_TRUE(test::SubMenu(form, "Skins")->menuAction()->isEnabled());
  EXPECT_EQ(Captions(form), QStringList{"Moss"});
}

TEST(UsersSkins, AUsersSkinIsLoadedFromItsFolderAndCheckedAgainAtTheNextStart) {
  WindowUnderTest w;
  w.dir.MakeDir("Skins/base");
  const fs::path mine = w.UserSkinsPath() / "base";
  fs::create_directories(mine);
  // The stream is a temporary that closes at the end of this statement, so the picture is complete
  // on disk before the window starts.
  std::ofstream(mine / "back.bmp", std::ios::binary) << Solid(500, 420);
  TForm1& form = w.Start();
  ASSERT_EQ(Captions(form), (QStringList{"base", "base"})) << "an installed and a user's skin of one name";
  NthItem(form, 1)->trigger();
  EXPECT_EQ(form.Look().BackPath(), mine / "back.bmp");
  EXPECT_EQ(form.OuterWidth(), 500);
  // The file is read while the window is still open, so the choice has to be written when the skin
  // is picked and not only at the close.
  const ProfileFile ini(w.dir.SettingsPath());
  EXPECT_EQ(ini.ReadString("SKIN", "BACK", ""), PathToUtf8(mine / "back.bmp"));
  EXPECT_EQ(ini.ReadString("SKIN", "NAME", ""), "base");
  w.Leave();

  TForm1& again = w.Start();
  // Both skins are named "base", so NAME cannot tell them apart. Only the picture's path in BACK
  // leads to the second item.
  EXPECT_FALSE(NthItem(again, 0)->isChecked());
  EXPECT_TRUE(NthItem(again, 1)->isChecked()) << "the skin whose picture is in use";
}

}  // namespace
}  // namespace kelvorn
