// SPDX-License-Identifier: GPL-3.0-or-later
// The look on the main window: the skin menu, the skin and background
// commands, the start-up pictures and the tiled background, on fixtures laid
// out in a temporary program folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include "core/file_lookup.h"
#include "windows/form1.h"
#include "platform/image_control.h"
#include "core/layout.h"
#include "platform/bitmap_file.h"
#include "kit/bmp_writer.h"
#include "kit/music_fixtures.h"
#include "core/skin_folders.h"
#include "kit/window_under_test.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;
using test::FakeUi;
using test::TestDir;

// Red is in the high byte here, and Rgb() below unpacks it that way. The colours given to
// MakeBmp24 run the other way: there 0x000000FF is red.
constexpr unsigned Marker = 0xFF0000;  // the top-left pixel of a marked tile
constexpr unsigned Field = 0x0000FF;   // the rest of it

// A square picture whose top-left pixel alone is the marker colour, so that
// every drawn copy shows where it starts.
std::string MarkedBmp(int side) {
  test::BmpRecipe recipe;
  recipe.Width = side;
  recipe.Height = side;
  recipe.Pixel = [](int x, int y) { return x == 0 && y == 0 ? Marker : Field; };
  return test::WriteBmp(recipe);
}

// A picture of one colour, for tests that care about its size and whether it covers the window.
std::string SolidBmp(int width, int height) {
  test::BmpRecipe recipe;
  recipe.Width = width;
  recipe.Height = height;
  recipe.Pixel = [](int, int) { return Field; };
  return test::WriteBmp(recipe);
}

// Turns a recipe colour into the opaque value that QImage::pixel returns for an RGB32 image.
QRgb Rgb(unsigned c) { return qRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// The file exists but cannot be decoded, which the program treats differently from a file that is
// missing.
const char* const Garbage = "this file is called a bitmap but holds only words";

// Each test lays out files in `dir`, starts the window on them and then reads back the menu, the
// pictures and the settings file. Files must be written before Start(), which reads the settings
// and lists the skins. Dialog answers come from `ui`, and error boxes end up in `errors`.
class LookTest : public ::testing::Test {
 protected:
  // A window started before is gone once the next one starts.
  TForm1* Start() { return &window.Start(); }

  std::string Key(std::string_view key) const {
    return ProfileFile(dir.SettingsPath()).ReadString("SKIN", key, "<none>");
  }

  // The same spelling of a path as the program stores, so the two can be compared as text.
  std::string PathText(const fs::path& relative) const { return PathToUtf8(dir.Path() / relative); }

  static QAction* Item(const TForm1& form, const QString& caption) {
    for (QAction* a : test::SubMenu(form, "Skins")->actions())
      if (a->text() == caption) return a;
    // Records the failure but returns null, so a test that goes on to use the item would crash
    // after this message.
    ADD_FAILURE() << "no skin item " << caption.toStdString();
    return nullptr;
  }

  static QStringList Captions(const TForm1& form) {
    QStringList captions;
    for (QAction* a : test::SubMenu(form, "Skins")->actions()) captions << a->text();
    return captions;
  }

  // A list and not a single name, so that no mark, or two at once, would also show.
  static QStringList Checked(const TForm1& form) {
    QStringList checked;
    for (QAction* a : test::SubMenu(form, "Skins")->actions())
      if (a->isChecked()) checked << a->text();
    return checked;
  }

  // One paint of the window itself (without the board's objects) into a
  // picture of its client area, over a colour no picture uses.
  static QImage Paint(TForm1& form) {
    QImage image(form.size(), QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    form.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
  }

  // Scans row by row from the top, so the first entry is the top-left copy and the last is the
  // bottom-right one. The tiling tests rely on this order.
  static std::vector<QPoint> Markers(const QImage& image) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == Rgb(Marker)) found.emplace_back(x, y);
    return found;
  }

  // Must stay above `dir` and `ui`, which are references into it and are bound in the order of
  // declaration.
  test::WindowUnderTest window;
  TestDir& dir = window.dir;
  FakeUi& ui = window.ui;
  test::ErrorBoxRecorder errors;
};

// ---- The skin menu

TEST_F(LookTest, SkinMenuListsVisibleFoldersSortedAndNumberedAfterThePath) {
  for (const char* name : {"Wood", "base", "alien", ".secret"}) dir.MakeDir(fs::path("Skins") / name);
  dir.Write("Skins/notes.txt", "a file is no skin");
  const auto form = Start();

  EXPECT_TRUE(test::SubMenu(*form, "Skins")->menuAction()->isEnabled());
  // The order ignores case: by character codes, Wood with its capital would come first. The dot
  // folder and the plain file are left out.
  ASSERT_EQ(Captions(*form), (QStringList{"alien", "base", "Wood"}));
  // Made canonical because the temporary folder may be reached through a symbolic link, while
  // current_path gives the resolved path.
  const fs::path skins = fs::canonical(dir.Path() / "Skins");
  EXPECT_EQ(fs::current_path(), skins) << "the Skins folder becomes the current directory";
  // The root, each folder of the path and Skins itself come first.
  int lead = 1;
  // For a path like /tmp/x/Skins the count is 1 + 3 = 4, so the first skin would be Item4.
  for (const fs::path& part : skins.relative_path()) lead += part.empty() ? 0 : 1;
  const QList<QAction*> items = test::SubMenu(*form, "Skins")->actions();
  for (int i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->objectName(), QString("Item%1").arg(lead + i));
    EXPECT_TRUE(items[i]->isCheckable());
    EXPECT_EQ(items[i]->actionGroup(), items[0]->actionGroup()) << "one radio group";
  }
  // Skins and peg counts need separate groups; in a shared one, choosing a skin would uncheck the
  // peg count.
  EXPECT_NE(items[0]->actionGroup(), test::Item(*form, "N4Pegs1")->actionGroup());
}

TEST_F(LookTest, AnEmptySkinsFolderGivesAnEnabledEmptySubMenu) {
  // An empty folder still enables the submenu; it simply has no items.
  dir.MakeDir("Skins");
  const auto form = Start();
  EXPECT_TRUE(test::SubMenu(*form, "Skins")->menuAction()->isEnabled());
  EXPECT_TRUE(test::SubMenu(*form, "Skins")->actions().isEmpty());
}

TEST_F(LookTest, TheStoredSkinNameIsCheckedAtStartUpWithoutRegardToCase) {
  dir.MakeDir("Skins/Base");
  dir.MakeDir("Skins/wood");
  {
    const auto form = Start();
    EXPECT_TRUE(Checked(*form).isEmpty()) << "with no NAME stored, the default names no skin's caption";
  }
  // Written between the two starts, since the stored name is read when the window starts.
  dir.Write("Kelvorn.ini", "[SKIN]\r\nNAME=base\r\n");
  const auto form = Start();
  // The mark is on the folder's own spelling, Base, though the settings say base.
  EXPECT_EQ(Checked(*form), QStringList{"Base"});
}

TEST_F(LookTest, ChoosingASkinMovesTheCheckMarkAndChoosingItAgainKeepsIt) {
  dir.MakeDir("Skins/alien");
  dir.MakeDir("Skins/base");
  // Stored in capitals while the folder is lower-case, so the first mark depends on a match that
  // ignores case.
  dir.Write("Kelvorn.ini", "[SKIN]\r\nNAME=BASE\r\n");
  const auto form = Start();
  Item(*form, "alien")->trigger();
  EXPECT_EQ(Checked(*form), QStringList{"alien"});
  // An exclusive action group does not let its checked item be switched off by choosing it again.
  Item(*form, "alien")->trigger();
  EXPECT_EQ(Checked(*form), QStringList{"alien"});
  Item(*form, "base")->trigger();
  EXPECT_EQ(Checked(*form), QStringList{"base"});
}

// ---- The skin command

TEST_F(LookTest, ASkinWithOnlyABackgroundResizesTheWindowAndStoresBackAndName) {
  dir.Write("Skins/Sand/back.bmp", SolidBmp(400, 300));
  // Gives the program a stored music path, so that the check below can tell a kept path from a
  // default one.
  dir.Write("Kelvorn.ini", "[SKIN]\r\nMIDI=" + PathText("elsewhere.mid") + "\r\n");
  dir.Write("elsewhere.mid", "MThd");
  const auto form = Start();
  form->show();
  // The test waits until the window is really on the screen, because the skin is about to change
  // its size.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  // The state before the command; a skin that lacks these files must leave the button pictures and
  // the music alone.
  const QImage exec = form->Look().ExecBitmap();
  const QImage menu = form->Look().MenuBitmap();
  const fs::path music = form->Music().MusicPath();

  Item(*form, "Sand")->trigger();

  // The outer size follows the picture, 400 x 300, not the client area.
  EXPECT_EQ(form->OuterWidth(), 400);
  EXPECT_EQ(form->OuterHeight(), 300);
  EXPECT_EQ(Key("BACK"), PathText("Skins/Sand/back.bmp"));
  EXPECT_EQ(Key("NAME"), "Sand") << "the caption, not upper-cased";
  EXPECT_EQ(form->Look().SkinName(), "Sand");
  // A picture the skin does not have writes no key, so an earlier choice would stay stored.
  EXPECT_EQ(Key("EXEC"), "<none>");
  EXPECT_EQ(Key("KEXEC"), "<none>");
  EXPECT_EQ(form->Look().ExecBitmap(), exec);
  EXPECT_EQ(form->Look().MenuBitmap(), menu);
  EXPECT_EQ(form->Music().MusicPath(), music);
  EXPECT_EQ(form->Look().BackBitmap().size(), QSize(400, 300));
  // The board is laid out again for the new client area.
  const layout::BoardLayout laidOut = layout::ComputeLayout(
      {form->width(), form->height(), form->Play().Game().PegCount, form->Play().Game().ColorCount, form->Play().Game().CurrentRow});
  ASSERT_NE(form->Play().MenuButton(), nullptr);
  EXPECT_EQ(form->Play().MenuButton()->pos(), QPoint(laidOut.MenuButton.Left, laidOut.MenuButton.Top));
  // Drawn once from the client area's top-left corner.
  const QImage painted = Paint(*form);
  EXPECT_EQ(painted.pixel(0, 0), Rgb(Field));
  // The client area is no larger than the outer 400 x 300, so one copy reaches its far corner as
  // well.
  EXPECT_EQ(painted.pixel(painted.width() - 1, painted.height() - 1), Rgb(Field));
}

TEST_F(LookTest, ASkinWithOnlyTheOkPictureChangesThatButtonAndStoresNoName) {
  // This folder only has to exist so that the stored name has an item to be checked; its
  // background is not stored.
  dir.Write("Skins/base/back.bmp", test::MakeBmp24(30, 30));
  dir.Write("Skins/Brick/exec.bmp", test::MakeBmp24(32, 32, 0x000080FF));
  dir.Write("Kelvorn.ini", "[SKIN]\r\nNAME=base\r\n");
  const auto form = Start();
  const QImage menu = form->Look().MenuBitmap();
  const fs::path back = form->Look().BackPath();

  Item(*form, "Brick")->trigger();

  EXPECT_EQ(Key("EXEC"), PathText("Skins/Brick/exec.bmp"));
  EXPECT_EQ(form->Look().ExecPath(), dir.Path() / "Skins" / "Brick" / "exec.bmp");
  EXPECT_EQ(form->Look().ExecBitmap().size(), QSize(32, 32));
  // The fixture's 0x000080FF has red in the low byte, so the pixel is red FF, green 80, blue 00.
  EXPECT_EQ(form->Look().ExecBitmap().pixel(5, 5), qRgb(0xFF, 0x80, 0x00));
  EXPECT_EQ(form->Play().ExecButton()->Picture(), form->Look().ExecBitmap());
  EXPECT_EQ(form->Look().MenuBitmap(), menu);
  EXPECT_EQ(Key("NAME"), "base") << "no background, so the stored skin stays";
  EXPECT_EQ(Key("BACK"), "<none>");
  EXPECT_EQ(form->Look().BackPath(), back);
  // The mark follows the click although the stored name is still base, so menu and settings differ
  // until the next start.
  EXPECT_EQ(Checked(*form), QStringList{"Brick"});

  // At the next start the check mark goes back to the stored skin.
  const auto next = Start();
  EXPECT_EQ(Checked(*next), QStringList{"base"});
  EXPECT_EQ(next->Look().ExecBitmap().pixel(5, 5), qRgb(0xFF, 0x80, 0x00)) << "the stored OK picture loads at start-up";
}

TEST_F(LookTest, EveryPictureOfASkinIsLoadedAndStoredWithoutRegardToCase) {
  // Folder and files are spelt in mixed case on purpose, to show that lookup works where the file
  // system itself tells cases apart.
  dir.Write("skins/wood/EXEC.BMP", test::MakeBmp24(8, 8, 0x000000FF));
  dir.Write("skins/wood/kexec.bmp", test::MakeBmp24(8, 8, 0x0000FF00));
  dir.Write("skins/wood/ExecX.bmp", test::MakeBmp24(8, 8, 0x00FF0000));
  dir.Write("skins/wood/kexecx.BMP", test::MakeBmp24(8, 8, 0x00FFFFFF));
  dir.Write("skins/wood/Back.bmp", test::MakeBmp24(320, 410, 0x00404040));
  const auto form = Start();
  ASSERT_TRUE(test::SubMenu(*form, "Skins")->menuAction()->isEnabled()) << "\"skins\" is the Skins folder";

  Item(*form, "wood")->trigger();

  // The four button pictures have different colours, so a picture loaded into the wrong place
  // would be noticed.
  EXPECT_EQ(form->Look().ExecBitmap().pixel(0, 0), qRgb(0xFF, 0, 0));
  EXPECT_EQ(form->Look().MenuBitmap().pixel(0, 0), qRgb(0, 0xFF, 0));
  EXPECT_EQ(form->Look().ExecPressedBitmap().pixel(0, 0), qRgb(0, 0, 0xFF));
  EXPECT_EQ(form->Look().MenuPressedBitmap().pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(form->Look().BackBitmap().size(), QSize(320, 410));
  EXPECT_EQ(form->OuterWidth(), 320);
  EXPECT_EQ(form->OuterHeight(), 410);
  // The paths as the program builds them; the files are found either way.
  EXPECT_EQ(Key("EXEC"), PathText("Skins/wood/exec.bmp"));
  EXPECT_EQ(Key("KEXEC"), PathText("Skins/wood/Kexec.bmp"));
  EXPECT_EQ(Key("EXECX"), PathText("Skins/wood/execX.bmp"));
  EXPECT_EQ(Key("KEXECX"), PathText("Skins/wood/KexecX.bmp"));
  EXPECT_EQ(Key("BACK"), PathText("Skins/wood/back.bmp"));
  EXPECT_EQ(Key("NAME"), "wood");
  EXPECT_EQ(form->Play().MenuButton()->Picture(), form->Look().MenuBitmap());

  // The next start loads the same look.
  const auto next = Start();
  // Read from the settings alone this time; no skin item has been chosen in this window.
  EXPECT_EQ(next->Look().MenuPressedBitmap().pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(next->Look().BackBitmap().size(), QSize(320, 410));
  EXPECT_EQ(next->OuterWidth(), 320);
  EXPECT_EQ(Checked(*next), QStringList{"wood"});
}

TEST_F(LookTest, ASkinWithWaveAndMidiTakesTheWaveAsItsLastStep) {
  dir.Write("Skins/Both/exec.bmp", test::MakeBmp24(8, 8, 0x000000FF));
  dir.Write("Skins/Both/Audio.wav", test::MakeWav(1500));
  dir.Write("Skins/Both/Audio.mid", test::MakeSimpleMidi(4));
  const auto form = Start();

  Item(*form, "Both")->trigger();

  EXPECT_EQ(form->Music().MusicPath(), dir.Path() / "Skins" / "Both" / "Audio.wav");
  // The MIDI key holds the path of a wave here: it stores the chosen music whatever its format.
  EXPECT_EQ(Key("MIDI"), PathText("Skins/Both/Audio.wav"));
  EXPECT_EQ(Key("EXEC"), PathText("Skins/Both/exec.bmp"));
  EXPECT_TRUE(test::Item(*form, "Sound")->isEnabled());
}

TEST_F(LookTest, AnUnreadablePictureEndsTheSkinCommandWhereItFails) {
  dir.Write("Skins/base/back.bmp", test::MakeBmp24(30, 30));
  dir.Write("Skins/Broken/exec.bmp", test::MakeBmp24(8, 8, 0x000000FF));
  // The second picture of the sequence is the broken one. The files after it are good, so if they
  // are not applied it is because the command stopped and not because they were unusable.
  dir.Write("Skins/Broken/Kexec.bmp", Garbage);
  dir.Write("Skins/Broken/execX.bmp", test::MakeBmp24(8, 8, 0x00FF0000));
  dir.Write("Skins/Broken/back.bmp", test::MakeBmp24(400, 300));
  dir.Write("Skins/Broken/Audio.wav", test::MakeWav(500));
  dir.Write("Kelvorn.ini", "[SKIN]\r\nNAME=base\r\n");
  const auto form = Start();
  const QImage menu = form->Look().MenuBitmap();
  const QImage pressed = form->Look().ExecPressedBitmap();
  const int width = form->OuterWidth();

  // The handler is called directly so that the exception reaches the test; through trigger() it
  // would end up in the error box.
  EXPECT_THROW(form->SkinItemClick(Item(*form, "Broken")), std::runtime_error);

  EXPECT_EQ(Key("EXEC"), PathText("Skins/Broken/exec.bmp")) << "the step before the failure is done";
  EXPECT_EQ(form->Look().MenuPath(), dir.Path() / "Skins" / "Broken" / "Kexec.bmp") << "the path names the new file";
  EXPECT_EQ(Key("KEXEC"), "<none>") << "its key is not written";
  // The old picture stays although MenuPath already names the new file, so after a failure path
  // and picture no longer belong together.
  EXPECT_EQ(form->Look().MenuBitmap(), menu);
  EXPECT_EQ(form->Look().ExecPressedBitmap(), pressed) << "later steps are not carried out";
  EXPECT_EQ(Key("EXECX"), "<none>");
  EXPECT_EQ(Key("NAME"), "base");
  EXPECT_EQ(form->OuterWidth(), width);
  // The check mark moves before the pictures are loaded, and a failure does not move it back.
  EXPECT_EQ(Checked(*form), QStringList{"Broken"});
  EXPECT_EQ(Key("MIDI"), "<none>") << "nor the music step";
}

TEST_F(LookTest, AnUnreadableBackgroundOfASkinLeavesTheWindowAndTheName) {
  dir.Write("Skins/Broken/exec.bmp", test::MakeBmp24(8, 8, 0x000000FF));
  // Cut to 2000 bytes, where the pixels alone need 400 * 3 * 300 = 360000: a file that begins
  // correctly but lacks most of its data.
  dir.Write("Skins/Broken/back.bmp", test::MakeBmp24(400, 300).substr(0, 2000));
  const auto form = Start();
  // A size unlike the picture's 400 x 300, so that a resize made in spite of the failure would
  // show.
  form->SetOuterWidth(478);
  form->SetOuterHeight(512);
  const std::string name = form->Look().SkinName();
  // Cleared on purpose: if the command went on to hand the pictures to the buttons, this one would
  // no longer be null.
  form->Play().ExecButton()->SetPicture(QImage());

  // Through the menu: the error box shows the failure and the program goes on.
  QAction* item = Item(*form, "Broken");
  EXPECT_THROW(form->SkinItemClick(item), std::runtime_error);

  EXPECT_EQ(form->Look().BackPath(), dir.Path() / "Skins" / "Broken" / "back.bmp");
  EXPECT_EQ(Key("BACK"), "<none>");
  EXPECT_EQ(Key("NAME"), "<none>");
  EXPECT_EQ(form->Look().SkinName(), name);
  EXPECT_EQ(form->OuterWidth(), 478);
  EXPECT_EQ(form->OuterHeight(), 512);
  // The OK picture comes before the background in the sequence, so its key is already written when
  // the background fails.
  EXPECT_EQ(Key("EXEC"), PathText("Skins/Broken/exec.bmp"));
  EXPECT_TRUE(form->Play().ExecButton()->Picture().isNull()) << "the buttons are not reassigned";
}

TEST_F(LookTest, TheErrorOfAFailedSkinReachesTheErrorBox) {
  dir.Write("Skins/Broken/back.bmp", Garbage);
  const auto form = Start();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  QAction* item = Item(*form, "Broken");
  // Delivered as a click is: through the application's event dispatch.
  QMetaObject::invokeMethod(
      item, [item] { item->trigger(); }, Qt::QueuedConnection);
  // The click is only queued above, so nothing has happened yet; the wait runs the event loop
  // until the box has been recorded.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.messages.isEmpty(); }, 5000));
  EXPECT_TRUE(errors.messages[0].contains("back.bmp\" is not a readable bitmap")) << errors.messages[0].toStdString();
  EXPECT_TRUE(form->isVisible());
}

TEST_F(LookTest, ACommandThatFailsShowsTheErrorBoxOnceAndTheProgramGoesOn) {
  const fs::path bad = dir.Write("bad.bmp", Garbage);
  const auto form = Start();
  // Queues the file that the next open dialog will return as the user's choice.
  ui.openFileAnswers.push_back(QString::fromStdString(PathToUtf8(bad)));
  // Triggered directly, not through the event dispatch: the command's own
  // guard stops the failure before it crosses Qt's frames.
  test::Item(*form, "Background")->trigger();
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_TRUE(errors.messages[0].contains("bad.bmp\" is not a readable bitmap")) << errors.messages[0].toStdString();
  test::Item(*form, "N5Pegs1")->trigger();
  EXPECT_EQ(form->Play().Game().PegCount, 5) << "the next command runs";
  // Still one message: the second command neither failed nor repeated the first error.
  EXPECT_EQ(errors.messages.size(), 1);
}

TEST_F(LookTest, ASkinFolderNameWithAnAmpersandShowsItAndFindsItsFiles) {
  dir.Write("Skins/Rock&Roll/exec.bmp", test::MakeBmp24(8, 8, 0x000000FF));
  const auto form = Start();
  // In a menu text a single ampersand marks the access key and is not shown, so the caption
  // doubles it. The path must be built from the folder's name, not from this caption.
  ASSERT_EQ(Captions(*form), QStringList{"Rock&&Roll"}) << "shown as written, no access key";
  test::SubMenu(*form, "Skins")->actions()[0]->trigger();
  EXPECT_EQ(Key("EXEC"), PathText("Skins/Rock&Roll/exec.bmp"));
}

// ---- Start-up pictures

TEST_F(LookTest, StartUpLoadsTheStoredPicturesAndTakesTheBackgroundsSize) {
  dir.Write("look/ok.bmp", test::MakeBmp24(16, 16, 0x000000FF));
  dir.Write("look/okdown.bmp", test::MakeBmp24(16, 16, 0x0000FF00));
  dir.Write("look/back.bmp", test::MakeBmp24(470, 485));
  // The EXECX path is in capitals while the file is in lower case, so stored paths too are found
  // without regard to case.
  dir.Write("Kelvorn.ini", "[SKIN]\r\nEXEC=" + PathText("look/ok.bmp") + "\r\nEXECX=" + PathText("LOOK/OKDOWN.BMP") +
                               "\r\nBACK=" + PathText("look/back.bmp") + "\r\n");
  const auto form = Start();
  EXPECT_EQ(form->Look().ExecBitmap().pixel(0, 0), qRgb(0xFF, 0, 0));
  EXPECT_EQ(form->Look().ExecPressedBitmap().pixel(0, 0), qRgb(0, 0xFF, 0));
  EXPECT_EQ(form->Look().BackBitmap().size(), QSize(470, 485));
  // No WIDTH or HEIGHT is stored, so the window takes the size of its background.
  EXPECT_EQ(form->OuterWidth(), 470);
  EXPECT_EQ(form->OuterHeight(), 485);
  EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(LookTest, AnUnreadableBackgroundAtStartUpIsShownAfterAFullSecondStage) {
  dir.Write("look/ok.bmp", test::MakeBmp24(16, 16, 0x000000FF));
  dir.Write("look/back.bmp", Garbage);
  dir.Write("Kelvorn.ini", "[SKIN]\r\nEXEC=" + PathText("look/ok.bmp") + "\r\nBACK=" + PathText("look/back.bmp") +
                               "\r\n[MAIN]\r\nPEGS=5\r\nCOLORS=8\r\n");
  const auto form = Start();
  // At start-up the failure ends in the error box instead of an exception, and the window is still
  // usable afterwards.
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_TRUE(errors.messages[0].contains("back.bmp\" is not a readable bitmap")) << errors.messages[0].toStdString();
  EXPECT_EQ(form->Look().ExecBitmap().pixel(0, 0), qRgb(0xFF, 0, 0)) << "the button pictures came before";
  EXPECT_TRUE(form->Look().BackBitmap().isNull());
  EXPECT_EQ(form->OuterWidth(), 300) << "the size defaults stay those of a missing background";
  EXPECT_EQ(form->OuterHeight(), 400);
  // PEGS=5 comes from the settings, so the part of the start that builds the game ran in spite of
  // the error.
  EXPECT_EQ(form->Play().Game().PegCount, 5) << "the second stage ran";
  EXPECT_EQ(form->Play().Game().CurrentRow, 1);
  const QImage painted = Paint(*form);
  EXPECT_EQ(painted.pixel(10, 10), form->palette().color(QPalette::Window).rgb()) << "the window's own colour";
}

TEST_F(LookTest, AnUnreadableButtonPictureAtStartUpLeavesTheLaterOnesEmbedded) {
  // A start without settings, to get hold of the built-in menu picture. The QImage copy stays
  // valid after this window has gone.
  const auto plain = Start();
  const QImage embeddedMenu = plain->Look().MenuBitmap();
  dir.Write("look/ok.bmp", Garbage);
  dir.Write("look/menu.bmp", test::MakeBmp24(16, 16, 0x0000FF00));
  dir.Write("look/back.bmp", test::MakeBmp24(350, 420));
  dir.Write("Kelvorn.ini", "[SKIN]\r\nEXEC=" + PathText("look/ok.bmp") + "\r\nKEXEC=" + PathText("look/menu.bmp") +
                               "\r\nBACK=" + PathText("look/back.bmp") + "\r\n");
  const auto form = Start();
  ASSERT_EQ(errors.messages.size(), 1);
  // menu.bmp is a good file, but loading stops at the first failure, so the menu button keeps its
  // built-in picture.
  EXPECT_EQ(form->Look().MenuBitmap(), embeddedMenu);
  EXPECT_TRUE(form->Look().BackBitmap().isNull());
  // The width is the default 300 and not the picture's 350, which shows that the background was
  // not reached either.
  EXPECT_EQ(form->OuterWidth(), 300);
}

// ---- The background command and painting

TEST_F(LookTest, ABackgroundOf50PixelsIsTiledOverTheWholeWindow) {
  dir.MakeDir("Skins/base");
  dir.Write("Kelvorn.ini", "[SKIN]\r\nNAME=base\r\n");
  const fs::path tile = dir.Write("pictures/Tile.bmp", MarkedBmp(50));
  const auto form = Start();
  // Set after the start, so that the number of tiles expected below is fixed.
  form->SetOuterWidth(478);
  form->SetOuterHeight(512);
  ui.openFileAnswers.push_back(QString::fromStdString(PathToUtf8(tile)));

  test::Item(*form, "Background")->trigger();

  ASSERT_EQ(ui.openDialogs.size(), 1);
  EXPECT_EQ(ui.openDialogs[0].Filters, QStringList{"Bitmaps (*.bmp)"});
  EXPECT_EQ(Key("BACK"), PathToUtf8(tile));
  // Here the command differs from a skin, whose background does resize the window.
  EXPECT_EQ(form->OuterWidth(), 478) << "the window keeps its size";
  EXPECT_EQ(Checked(*form), QStringList{"base"}) << "the check mark stays";
  const std::vector<QPoint> markers = Markers(Paint(*form));
  // Copies start at x = 0, 50 ... 450 within 478 pixels, which makes 10 columns, and at y = 0, 50
  // ... 500 within 512, which makes 11 rows. The last of each is cut off at the edge.
  ASSERT_EQ(markers.size(), 10u * 11u);
  EXPECT_EQ(markers.front(), QPoint(0, 0));
  EXPECT_EQ(markers.back(), QPoint(450, 500));

  // The dialog starts from the last picture chosen.
  test::Item(*form, "Background")->trigger();
  // No answer was queued for this second dialog, so it is cancelled; what matters is the file name
  // it was opened with.
  ASSERT_EQ(ui.openDialogs.size(), 2);
  EXPECT_EQ(ui.openDialogs[1].FileName, QString::fromStdString(PathToUtf8(tile)));
}

TEST_F(LookTest, A64PixelBackgroundIsDrawnEightTimesInEightRowsOfADesignedWindow) {
  const fs::path tile = dir.Write("t64.bmp", MarkedBmp(64));
  // A stored WIDTH and HEIGHT win over the size of the picture, which would otherwise make the
  // window 64 x 64 or its minimum.
  dir.Write("Kelvorn.ini", "[SKIN]\r\nBACK=" + PathToUtf8(tile) + "\r\n[MAIN]\r\nWIDTH=478\r\nHEIGHT=512\r\n");
  const auto form = Start();
  ASSERT_EQ(form->size(), QSize(478, 512));
  const std::vector<QPoint> markers = Markers(Paint(*form));
  // 478 / 64 is about 7.5, so eight columns with the last one cut off; 512 / 64 is exactly 8 rows.
  // That gives 64 copies.
  ASSERT_EQ(markers.size(), 64u);
  // Markers come row by row, so index 9 is column 1 of row 1, at (64, 64).
  for (std::size_t i = 0; i < markers.size(); ++i)
    EXPECT_EQ(markers[i], QPoint(static_cast<int>(i % 8) * 64, static_cast<int>(i / 8) * 64));
}

TEST_F(LookTest, NothingIsTiledWhenNoFileIsAtTheBackgroundPath) {
  const fs::path tile = dir.Write("t64.bmp", MarkedBmp(64));
  dir.Write("Kelvorn.ini", "[SKIN]\r\nBACK=" + PathToUtf8(tile) + "\r\n");
  const auto form = Start();
  ASSERT_FALSE(form->Look().BackBitmap().isNull());
  // Shows first that tiles are drawn while the file is there; without this the empty result below
  // would prove nothing.
  ASSERT_FALSE(Markers(Paint(*form)).empty());
  // The window is not told of the removal, so painting has to look for the file itself.
  fs::remove(tile);
  const QImage painted = Paint(*form);
  EXPECT_TRUE(Markers(painted).empty()) << "the picture is still held, but its file is gone";
  EXPECT_EQ(painted.pixel(10, 10), form->palette().color(QPalette::Window).rgb());
}

TEST_F(LookTest, AnUnreadableBackgroundChosenLeavesAnEmptyPictureAndWritesNothing) {
  const fs::path good = dir.Write("good.bmp", MarkedBmp(64));
  const fs::path bad = dir.Write("bad.bmp", Garbage);
  dir.Write("Kelvorn.ini", "[SKIN]\r\nBACK=" + PathToUtf8(good) + "\r\n");
  const auto form = Start();
  ui.openFileAnswers.push_back(QString::fromStdString(PathToUtf8(bad)));

  // Called directly, like the skin handler above, so that the exception can be checked.
  EXPECT_THROW(form->BackgroundClick(test::Item(*form, "Background")), std::runtime_error);

  EXPECT_EQ(form->Look().BackPath(), bad);
  // The old background is dropped, whereas a button picture that fails to load leaves the old one
  // in place.
  EXPECT_TRUE(form->Look().BackBitmap().isNull());
  // The settings go on naming the good picture, since the key is written only after a successful
  // load.
  EXPECT_EQ(Key("BACK"), PathToUtf8(good));
  // The file exists but the picture is empty: no tiles, the window's colour.
  const QImage painted = Paint(*form);
  EXPECT_TRUE(Markers(painted).empty());
  EXPECT_EQ(painted.pixel(0, 0), form->palette().color(QPalette::Window).rgb());
}

TEST_F(LookTest, ACancelledBackgroundDialogChangesNothing) {
  const fs::path good = dir.Write("good.bmp", MarkedBmp(64));
  dir.Write("Kelvorn.ini", "[SKIN]\r\nBACK=" + PathToUtf8(good) + "\r\n");
  const auto form = Start();
  // The whole file is compared, so a change to some other key would be caught too.
  const std::string before = dir.Read("Kelvorn.ini");
  test::Item(*form, "Background")->trigger();
  // Shows that the dialog did open; with no answer queued it counts as cancelled.
  ASSERT_EQ(ui.openDialogs.size(), 1);
  EXPECT_EQ(dir.Read("Kelvorn.ini"), before);
  EXPECT_EQ(form->Look().BackPath(), good);
  EXPECT_EQ(form->Look().BackBitmap().size(), QSize(64, 64));
}

}  // namespace
}  // namespace kelvorn
