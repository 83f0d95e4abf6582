// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at any size: the smallest client area it accepts, the
// Reset window size command, and the shipped skins drawn right at three
// sizes (their panels under the holes, the background tiled without seams).

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "core/client_size.h"
#include "core/file_lookup.h"
#include "core/profile_file.h"
#include "kit/bmp_writer.h"
#include "platform/board_view.h"
#include "platform/image_control.h"
#include "kit/look_checks.h"
#include "kit/window_under_test.h"
#include "windows/form1.h"
#include "windows/look_controller.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;
using test::WindowUnderTest;

// The tests drive the main window through settings files, resizes and menu actions, then check
// either its measures or the pixels it shows. Where a test needs skins or settings, it writes them
// into the WindowUnderTest's folder before the start, so that the window opens with them. The
// panel tests grab the window as an image and pass it with an expected look to CheckLook, whose
// fault texts become test failures. The peg test compares two pixels of one palette disc instead.
const fs::path ShippedSkins = KELVORN_SHIPPED_SKINS;

// The pixel callback ignores its coordinates, so one colour fills the picture. The default colour
// serves the tests where only the picture's size or its place on disk matters.
std::string Solid(int width, int height, unsigned color = 0x336699u) {
  test::BmpRecipe recipe;
  recipe.Width = width;
  recipe.Height = height;
  recipe.Pixel = [color](int, int) { return color; };
  return test::WriteBmp(recipe);
}

// ---- The smallest size

TEST(WindowSize, AStoredSizeBelowTheMinimumOpensAtTheMinimumAndIsStoredSo) {
  WindowUnderTest w;
  w.dir.Write("Kelvorn.ini", "[MAIN]\r\nWIDTH=120\r\nHEIGHT=100\r\n");
  TForm1& form = w.Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.size(), QSize(layout::MinClientWidth, layout::MinClientHeight)) << "120 x 100 is not accepted";
  // The outer size is read while the window is still open. WIDTH and HEIGHT in the settings are
  // compared with these outer measures, not with the client size checked above, and the file is
  // read only after Leave.
  const int outerW = form.OuterWidth();
  const int outerH = form.OuterHeight();
  w.Leave();
  const ProfileFile ini(w.dir.SettingsPath());
  EXPECT_EQ(ini.ReadString("MAIN", "WIDTH", ""), std::to_string(outerW));
  EXPECT_EQ(ini.ReadString("MAIN", "HEIGHT", ""), std::to_string(outerH));
}

TEST(WindowSize, NeitherTheUserNorASkinMakesItSmaller) {
  WindowUnderTest w;
  w.dir.Write("Skins/Tiny/back.bmp", Solid(100, 80));
  TForm1& form = w.StartShown(478, 512);
  form.resize(120, 100);
  EXPECT_EQ(form.size(), QSize(layout::MinClientWidth, layout::MinClientHeight));
  // 640 stands as asked, while 200 is below the least height and is raised to it. A check that
  // rejected the whole size would lose the 640 as well.
  form.resize(640, 200);
  EXPECT_EQ(form.size(), QSize(640, layout::MinClientHeight)) << "each dimension on its own";
  // Tiny is the one skin folder written here, so the sub-menu's first action is expected to choose
  // it. Its 100 x 80 picture would make the window smaller than the minimum if its size were taken
  // as it is.
  test::SubMenu(form, "Skins")->actions().front()->trigger();
  EXPECT_EQ(form.size(), QSize(layout::MinClientWidth, layout::MinClientHeight));
  EXPECT_EQ(form.Look().BackBitmap().size(), QSize(100, 80)) << "the skin's picture itself, tiled";
}

// ---- Reset window size

TEST(WindowSize, ResetGoesBackToTheBackgroundPicturesSize) {
  WindowUnderTest w;
  w.dir.Write("Skins/Sand/back.bmp", Solid(520, 460));
  // Only BACK is set, with no NAME: the reset depends on the picture in use, not on a chosen skin.
  w.dir.Write("Kelvorn.ini", "[SKIN]\r\nBACK=" + PathToUtf8(w.dir.Path() / "Skins/Sand/back.bmp") + "\r\n");
  TForm1& form = w.StartShown(900, 700);
  QAction* reset = test::Item(form, "ResetSize");
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->text(), QString("Reset &window size"));
  reset->trigger();
  // The picture's 520 x 460 becomes the outer size. The start at 900 x 700 differs in both
  // dimensions, so an unchanged window cannot pass.
  EXPECT_EQ(form.OuterWidth(), 520);
  EXPECT_EQ(form.OuterHeight(), 460);
  // Laid out again at the new size.
  const layout::BoardLayout laidOut = layout::ComputeLayout({form.width(), form.height(), 8, 12, 1});
  // The expected place is computed from the form's present size, so the check follows the layout
  // rules instead of fixed coordinates.
  EXPECT_EQ(form.Play().MenuButton()->pos(), QPoint(laidOut.MenuButton.Left, laidOut.MenuButton.Top));
}

TEST(WindowSize, ResetWithoutABackgroundGoesToTheDefaultSize) {
  WindowUnderTest w;
  TForm1& form = w.StartShown(900, 700);
  test::Item(form, "ResetSize")->trigger();
  // 300 x 400 is an outer size too, like the picture's size in the test before.
  EXPECT_EQ(form.OuterWidth(), 300);
  EXPECT_EQ(form.OuterHeight(), 400);
}

// ---- The shipped skins at three sizes

struct SkinAtSize {
  // Folder name of the skin. It also goes into the name of the test, where googletest accepts only
  // letters, digits and underscores.
  const char* skin;
  int width;
  int height;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// SkinAtSize. Without it a failing case would be shown as raw bytes.
void PrintTo(const SkinAtSize& c, std::ostream* os) { *os << c.skin << " " << c.width << "x" << c.height; }

// A program folder holding the shipped skins, started with one of them
// chosen (its files named in the settings, as the skin command leaves them).
void ChooseShippedSkin(WindowUnderTest& w, const std::string& skin) {
  // All the skins are copied, not just the chosen one, so a test can go on to another: the Neon
  // test later opens Ocean's picture.
  fs::copy(ShippedSkins, w.dir.Path() / "Skins", fs::copy_options::recursive);
  const fs::path folder = w.dir.Path() / "Skins" / skin;
  std::string ini = "[SKIN]\r\nNAME=" + skin + "\r\n";
  const std::pair<const char*, const char*> keys[] = {
      {"BACK", "back.bmp"}, {"EXEC", "exec.bmp"}, {"EXECX", "execX.bmp"}, {"KEXEC", "Kexec.bmp"}, {"KEXECX", "KexecX.bmp"}};
  // Each pair gives one line, for example BACK= followed by the full path of back.bmp in the
  // skin's folder.
  for (const auto& [key, file] : keys) ini += std::string(key) + "=" + PathToUtf8(folder / file) + "\r\n";
  w.dir.Write("Kelvorn.ini", ini);
}

// The fixture holds no state and only carries the parameter; the window is made in the test body,
// after its files can be written.
class ShippedSkinLook : public ::testing::TestWithParam<SkinAtSize> {};

TEST_P(ShippedSkinLook, PanelsSitUnderTheHolesAndTheTilesMeetWithoutASeam) {
  const SkinAtSize& c = GetParam();
  WindowUnderTest w;
  ChooseShippedSkin(w, c.skin);
  TForm1& form = w.StartShown(c.width, c.height);
  ASSERT_TRUE(form.Look().Panels().has_value()) << "the shipped skins describe their panels";
  const QImage shot = form.grab().toImage();
  // A grab is measured in device pixels, so this also requires a scale of 1. At a scale of 2 the
  // 478 x 512 window would give a 956 x 1024 image and stop here.
  ASSERT_EQ(shot.size(), QSize(c.width, c.height));
  const auto faults = test::CheckLook(shot, test::ExpectSkin(ShippedSkins / c.skin));
  // Each fault is a failure of its own that does not end the test, so one run lists them all.
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(
    ThreeSizes, ShippedSkinLook,
    ::testing::Values(SkinAtSize{"base", 478, 512}, SkinAtSize{"base", 800, 600}, SkinAtSize{"base", 1400, 1000},
                      SkinAtSize{"Ocean", 478, 512}, SkinAtSize{"Ocean", 800, 600}, SkinAtSize{"Ocean", 1400, 1000},
                      SkinAtSize{"Neon", 478, 512}, SkinAtSize{"Neon", 800, 600}, SkinAtSize{"Neon", 1400, 1000}),
    [](const auto& info) {
      // Gives names such as base_478x512, so a single skin and size can be picked with a test
      // filter.
      return std::string(info.param.skin) + "_" + std::to_string(info.param.width) + "x" +
             std::to_string(info.param.height);
    });

TEST(PanelsLook, FollowTheBoardWhenANewGameChangesItsSize) {
  WindowUnderTest w;
  ChooseShippedSkin(w, "Ocean");
  TForm1& form = w.StartShown(800, 600);
  // These two choices must agree with the 4 and 6 given to ExpectSkin below, which then expects
  // the panels around that board.
  test::Item(form, "N4Pegs1")->trigger();
  test::Item(form, "N6Color1")->trigger();
  const auto faults = test::CheckLook(form.grab().toImage(), test::ExpectSkin(ShippedSkins / "Ocean", 4, 6));
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST(PanelsLook, ASkinWithoutADescriptionLooksAsItsPictureAlone) {
  WindowUnderTest w;
  w.dir.Write("Skins/Plain/back.bmp", Solid(64, 64, 0x204060u));
  w.dir.Write("Kelvorn.ini", "[SKIN]\r\nBACK=" + PathToUtf8(w.dir.Path() / "Skins/Plain/back.bmp") + "\r\n");
  TForm1& form = w.StartShown(800, 600);
  EXPECT_FALSE(form.Look().Panels().has_value());
  // Only Back is filled in, so the rest of the expectation keeps its defaults and the background
  // picture is all that is described.
  test::LookExpectation plain;
  // The conversion puts the picture in a known 32-bit format without alpha, whatever format the
  // skin was loaded in.
  plain.Back = form.Look().BackBitmap().convertToFormat(QImage::Format_RGB32);
  const auto faults = test::CheckLook(form.grab().toImage(), plain);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST(PanelsLook, FollowTheBackgroundPictureNotTheSkinMenu) {
  WindowUnderTest w;
  ChooseShippedSkin(w, "Neon");
  w.dir.Write("pictures/own.bmp", Solid(50, 50));
  TForm1& form = w.StartShown(478, 512);
  ASSERT_TRUE(form.Look().Panels().has_value());
  // The answer is queued before the trigger, because the command asks for a file while it runs.
  w.ui.openFileAnswers.push_back(QString::fromStdString(PathToUtf8(w.dir.Path() / "pictures/own.bmp")));
  test::Item(form, "Background")->trigger();
  EXPECT_FALSE(form.Look().Panels().has_value()) << "a picture from elsewhere brings no panels";
  w.ui.openFileAnswers.push_back(QString::fromStdString(PathToUtf8(w.dir.Path() / "Skins/Ocean/back.bmp")));
  test::Item(form, "Background")->trigger();
  // The next line dereferences the panels, so the test has to stop here when there are none.
  ASSERT_TRUE(form.Look().Panels().has_value());
  EXPECT_EQ(form.Look().Panels()->Keys, ReadSkinDescription(ShippedSkins / "Ocean")->Keys);
}

// ---- The pegs' look

// Whether the board's first palette disc, as the window shows it, is shaded:
// its own colour at the centre and darker towards the lower right of its
// rim, where a flat disc keeps one colour to its outline.
bool FirstDiscLooksShaded(TForm1& form) {
  const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // BoxOf answers in the view's coordinates and the grab is in the form's, so the view's position
  // is added. This relies on the view's position being relative to the form.
  const QRect box = form.Play().View()->BoxOf(board::Disc(1)).translated(form.Play().View()->pos());
  const QPoint centre = box.center();
  // For a box of 30 x 30 this is 9 pixels right and 9 down, about 12.7 from the centre and so
  // within the radius of 15.
  const int reach = std::min(box.width(), box.height()) * 3 / 10;  // well inside a flat disc's outline
  const QRgb middle = shot.pixel(centre);
  const QRgb towardsRim = shot.pixel(centre + QPoint(reach, reach));
  // The margin of 8 grey levels keeps tiny differences from counting as shading: with 120 at the
  // centre, 111 passes and 112 does not.
  return qGray(towardsRim) + 8 < qGray(middle);
}

// The Skins sub-menu's item of a skin folder.
QAction* SkinItem(const TForm1& form, const char* name) {
  // The search covers all actions below the form. The name must match the action's data, and the
  // action must be checkable, so another action carrying the same data is passed over.
  for (QAction* item : form.findChildren<QAction*>())
    if (item->data().toString() == QLatin1String(name) && item->isCheckable()) return item;
  ADD_FAILURE() << "no skin item " << name;
  return nullptr;
}

TEST(PegStyleLook, FollowsTheSkinsDescriptionAtStartTheSkinMenuAndTheBackground) {
  WindowUnderTest w;
  // Both skins get the same panel colours, so the Pegs line is what their descriptions differ in.
  const std::string panels = "[PANELS]\r\nPalette=#C0C0C0\r\nGuesses=#C8C8C8\r\nKeys=#D0D0D0\r\nBorder=#202020\r\n";
  w.dir.Write("Skins/Round/back.bmp", Solid(64, 64, 0x204060u));
  w.dir.Write("Skins/Round/Skin.ini", panels + "Pegs=shaded\r\n");
  w.dir.Write("Skins/Plain/back.bmp", Solid(64, 64, 0x406020u));
  w.dir.Write("Skins/Plain/Skin.ini", panels + "Pegs=flat\r\n");
  w.dir.Write("pictures/own.bmp", Solid(50, 50));
  w.dir.Write("Kelvorn.ini", "[SKIN]\r\nNAME=Round\r\nBACK=" + PathToUtf8(w.dir.Path() / "Skins" / "Round" / "back.bmp") +
                                 "\r\n");
  TForm1& form = w.StartShown(800, 600);
  EXPECT_TRUE(FirstDiscLooksShaded(form)) << "at start, with a skin that says shaded";
  SkinItem(form, "Plain")->trigger();
  EXPECT_FALSE(FirstDiscLooksShaded(form)) << "a skin that says flat, from the menu";
  SkinItem(form, "Round")->trigger();
  EXPECT_TRUE(FirstDiscLooksShaded(form)) << "back to the shaded skin";
  // The pictures folder has no Skin.ini beside own.bmp, unlike the two skin folders.
  w.ui.openFileAnswers.push_back(QString::fromStdString(PathToUtf8(w.dir.Path() / "pictures" / "own.bmp")));
  test::Item(form, "Background")->trigger();
  EXPECT_FALSE(FirstDiscLooksShaded(form)) << "a background from elsewhere brings flat pegs";
}

}  // namespace
}  // namespace kelvorn
