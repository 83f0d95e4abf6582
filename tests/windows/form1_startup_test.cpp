#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "windows/form1.h"
#include "kit/fake_ui.h"
#include "kit/temp_app_dir.h"

namespace kelvorn {
namespace {

using test::FakeUi;
using test::TempAppDir;

AppEnvironment EnvFor(const TempAppDir& dir, FakeUi& ui) {
  AppEnvironment env;
  env.AppDir = dir.Path();
  env.Ui = &ui;
  return env;
}

TEST(Form1Startup, FirstRunWithNothingBesideTheProgram) {
  TempAppDir dir;
  FakeUi ui;
  TForm1 form(EnvFor(dir, ui));

  ASSERT_EQ(ui.informations.size(), 1);
  EXPECT_EQ(ui.informations[0], QString("Se vuoi gli Skins collegati al sito:\r www.dravolen.example"));
  EXPECT_FALSE(form.Skins->menuAction()->isEnabled());
  EXPECT_EQ(form.Game.PegCount, 8);
  EXPECT_EQ(form.Game.ColorCount, 12);
  EXPECT_TRUE(form.N8Pegs1->isChecked());
  EXPECT_FALSE(form.N4Pegs1->isChecked());
  EXPECT_TRUE(form.N12Color1->isChecked());
  EXPECT_FALSE(form.N6Color1->isChecked());
  EXPECT_TRUE(form.Duplicates->isChecked());
  EXPECT_FALSE(form.Sound->isEnabled());
  EXPECT_EQ(form.Sound->text(), QString("Sound &OFF"));
  EXPECT_EQ(form.Game.CurrentRow, 1);
  EXPECT_EQ(form.Game.PickedColor, PegPalette[1]);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_GE(form.Game.SecretIndexes[i], 1);
    EXPECT_LE(form.Game.SecretIndexes[i], 12);
  }
  EXPECT_FALSE(dir.Exists("Kelvorn.ini")) << "start-up writes nothing";

  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.OuterWidth(), 300);
  EXPECT_EQ(form.OuterHeight(), 400);
  EXPECT_EQ(form.windowTitle(), QString("Kelvorn - Network!! - ver. 1.5"));

  form.close();
  EXPECT_EQ(dir.Read("Kelvorn.ini"), "[MAIN]\r\nPEGS=8\r\nCOLORS=12\r\nWIDTH=300\r\nHEIGHT=400\r\n");
}

TEST(Form1Startup, StoredSizeIsReappliedAndWrittenBackUnchanged) {
  TempAppDir dir;
  dir.MakeDir("Skins");
  dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=5\r\nCOLORS=6\r\nWIDTH=470\r\nHEIGHT=520\r\n");
  FakeUi ui;
  {
    TForm1 form(EnvFor(dir, ui));
    EXPECT_TRUE(ui.informations.isEmpty()) << "a Skins folder exists";
    EXPECT_TRUE(form.Skins->menuAction()->isEnabled());
    EXPECT_EQ(form.Game.PegCount, 5);
    EXPECT_EQ(form.Game.ColorCount, 6);
    EXPECT_TRUE(form.N5Pegs1->isChecked());
    EXPECT_TRUE(form.N6Color1->isChecked());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.OuterWidth(), 470);
    EXPECT_EQ(form.OuterHeight(), 520);
    form.close();
  }
  EXPECT_EQ(dir.Read("Kelvorn.ini"), "[MAIN]\r\nPEGS=5\r\nCOLORS=6\r\nWIDTH=470\r\nHEIGHT=520\r\n");
}

TEST(Form1Startup, BadValuesStillCompleteStartup) {
  TempAppDir dir;
  dir.MakeDir("Skins");
  dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=lots\r\nCOLORS=6\r\nWIDTH=abc\r\nHEIGHT=\r\n");
  FakeUi ui;
  TForm1 form(EnvFor(dir, ui));
  EXPECT_EQ(form.Game.PegCount, 8);
  EXPECT_EQ(form.Game.ColorCount, 12);
  EXPECT_EQ(form.OuterWidth(), 300);
  EXPECT_EQ(form.OuterHeight(), 400);
  ProfileFile ini(dir.SettingsPath());
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "8");
  EXPECT_EQ(ini.ReadString("MAIN", "COLORS", ""), "12");
}

TEST(Form1Startup, FailedWriteAtCloseIsShownOnceAndTheWindowCloses) {
  TempAppDir dir;
  dir.MakeDir("Skins");
  // A folder where the settings file should be: every write fails.
  dir.MakeDir("Kelvorn.ini");
  FakeUi ui;
  test::ErrorBoxRecorder errors;
  TForm1 form(EnvFor(dir, ui));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_TRUE(errors.messages[0].startsWith("Unable to write to ")) << errors.messages[0].toStdString();
}

TEST(Form1Menu, HoldsEveryItemInOrderWithItsDesignedState) {
  TempAppDir dir;
  dir.MakeDir("Skins");
  FakeUi ui;
  TForm1 form(EnvFor(dir, ui));
  QStringList captions;
  for (QAction* a : form.PopupMenu1->actions()) captions << (a->isSeparator() ? QString("-") : a->text());
  EXPECT_EQ(captions, (QStringList{"&New Game", "Network &Game", "-", "&Pegs", "&Colors", "WITH &Duplicates", "-",
                                   "S&kins", "&Background...", "Sound &OFF", "&Sound Selection...", "-", "&Help",
                                   "&About..."}));
  QStringList pegs, colors;
  for (QAction* a : form.PegsMenu->actions()) pegs << a->text();
  for (QAction* a : form.ColorMenu->actions()) colors << a->text();
  EXPECT_EQ(pegs, (QStringList{"&4 Pegs", "&5 Pegs", "&6 Pegs", "&7 Pegs", "&8 Pegs"}));
  EXPECT_EQ(colors, (QStringList{"&6 Colors", "&8 Colors", "&10 Colors", "1&2 Colors"}));
  EXPECT_TRUE(form.Duplicates->isCheckable());
  EXPECT_EQ(form.Duplicates->actionGroup(), nullptr) << "a plain check mark";
  EXPECT_NE(form.N4Pegs1->actionGroup(), nullptr);
  EXPECT_EQ(form.N4Pegs1->actionGroup(), form.N8Pegs1->actionGroup());
  EXPECT_NE(form.N4Pegs1->actionGroup(), form.N6Color1->actionGroup());
}

TEST(Form1Menu, ChoosingAnItemDoesNotCheckItByItself) {
  TempAppDir dir;
  dir.MakeDir("Skins");
  FakeUi ui;
  TForm1 form(EnvFor(dir, ui));
  form.CheckPegsItem(6);
  EXPECT_TRUE(form.N6Pegs1->isChecked());
  EXPECT_FALSE(form.N8Pegs1->isChecked());
  form.CheckColorsItem(10);
  EXPECT_TRUE(form.N10Color1->isChecked());
  EXPECT_FALSE(form.N12Color1->isChecked());
}

}  // namespace
}  // namespace kelvorn

namespace kelvorn {
namespace {

TEST(Form1Menu, TriggeringARadioItemLeavesExactlyTheHandlersCheck) {
  test::TempAppDir dir;
  dir.MakeDir("Skins");
  test::FakeUi ui;
  AppEnvironment env;
  env.AppDir = dir.Path();
  env.Ui = &ui;
  TForm1 form(env);
  form.N5Pegs1->trigger();
  QStringList checked;
  for (QAction* a : form.PegsMenu->actions())
    if (a->isChecked()) checked << a->text();
  EXPECT_EQ(checked, QStringList{"&5 Pegs"});
  EXPECT_EQ(form.Game.PegCount, 5);
  // The same item again: still one check, a new game each time.
  form.N5Pegs1->trigger();
  checked.clear();
  for (QAction* a : form.PegsMenu->actions())
    if (a->isChecked()) checked << a->text();
  EXPECT_EQ(checked, QStringList{"&5 Pegs"});
  // Duplicates inverts exactly once per click.
  const bool before = form.Duplicates->isChecked();
  form.Duplicates->trigger();
  EXPECT_NE(form.Duplicates->isChecked(), before);
}

}  // namespace
}  // namespace kelvorn
