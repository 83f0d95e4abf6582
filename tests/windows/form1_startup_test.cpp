// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <optional>

#include "platform/application.h"
#include "windows/form1.h"
#include "kit/window_under_test.h"

namespace kelvorn {
namespace {

using test::WindowUnderTest;

// Runs the main window in a directory of its own and checks what it takes in at start-up, what it
// writes when it closes, and how its menu is built and checked. A test makes a WindowUnderTest,
// puts a Skins folder or a Kelvorn.ini in place if it needs one, and only then starts the window,
// because start-up looks at both. Game sizes are then read through Play().Game() and menu items by
// object name, so renaming an item breaks the lookups. Settings go from the file to the game and
// window, and back to the file at close.
TEST(Form1Startup, FirstRunWithNothingBesideTheProgram) {
  WindowUnderTest w;
  // Bound as references before Start, so boxes recorded during start-up and files written at close
  // show up through them later.
  const test::TestDir& dir = w.dir;
  const test::FakeUi& ui = w.ui;
  TForm1& form = w.Start();

  // Asserted rather than expected, because the next line reads entry 0 and must not run on an
  // empty list.
  ASSERT_EQ(ui.informations.size(), 1);
  EXPECT_EQ(ui.informations[0], QString("Se vuoi gli Skins collegati al sito:\r www.dravolen.example"));
  EXPECT_FALSE(test::SubMenu(form, "Skins")->menuAction()->isEnabled());
  EXPECT_EQ(form.Play().Game().PegCount, 8);
  EXPECT_EQ(form.Play().Game().ColorCount, 12);
  EXPECT_TRUE(test::Item(form, "N8Pegs1")->isChecked());
  EXPECT_FALSE(test::Item(form, "N4Pegs1")->isChecked());
  EXPECT_TRUE(test::Item(form, "N12Color1")->isChecked());
  EXPECT_FALSE(test::Item(form, "N6Color1")->isChecked());
  EXPECT_TRUE(test::Item(form, "Duplicates")->isChecked());
  EXPECT_FALSE(test::Item(form, "Sound")->isEnabled());
  EXPECT_EQ(test::Item(form, "Sound")->text(), QString("Sound &OFF"));
  EXPECT_EQ(form.Play().Game().CurrentRow, 1);
  EXPECT_EQ(form.Play().PickedColor(), PegPalette[1]);
  // Holes count from 1, so index 0 is left alone. The bounds follow from 12 colours. Repeated
  // values are not rejected, since Duplicates is checked above.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_GE(form.Play().Game().SecretIndexes[i], 1);
    EXPECT_LE(form.Play().Game().SecretIndexes[i], 12);
  }
  // Has to stand before close(), which creates the file.
  EXPECT_FALSE(dir.Exists("Kelvorn.ini")) << "start-up writes nothing";

  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.OuterWidth(), 300);
  EXPECT_EQ(form.OuterHeight(), 400);
  EXPECT_EQ(form.windowTitle(), QString("Kelvorn - Network!! - ver. 1.5"));

  form.close();
  // Compares the whole file, so the key order, the CRLF line ends and the absence of further keys
  // are all fixed here.
  EXPECT_EQ(dir.Read("Kelvorn.ini"), "[MAIN]\r\nPEGS=8\r\nCOLORS=12\r\nWIDTH=300\r\nHEIGHT=400\r\n");
}

// A round trip with values that differ from the defaults: 5 and 6 instead of 8 and 12, 470 by 520
// instead of 300 by 400. A start that ignored the file could not pass.
TEST(Form1Startup, StoredSizeIsReappliedAndWrittenBackUnchanged) {
  WindowUnderTest w;
  const test::TestDir& dir = w.dir;
  const test::FakeUi& ui = w.ui;
  dir.MakeDir("Skins");
  dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=5\r\nCOLORS=6\r\nWIDTH=470\r\nHEIGHT=520\r\n");
  {
    // The block keeps the name form from being used after Leave.
    TForm1& form = w.Start();
    EXPECT_TRUE(ui.informations.isEmpty()) << "a Skins folder exists";
    EXPECT_TRUE(test::SubMenu(form, "Skins")->menuAction()->isEnabled());
    EXPECT_EQ(form.Play().Game().PegCount, 5);
    EXPECT_EQ(form.Play().Game().ColorCount, 6);
    EXPECT_TRUE(test::Item(form, "N5Pegs1")->isChecked());
    EXPECT_TRUE(test::Item(form, "N6Color1")->isChecked());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.OuterWidth(), 470);
    EXPECT_EQ(form.OuterHeight(), 520);
    w.Leave();
  }
  // The same text as was written at the top. If the frame were counted on one side of the trip
  // only, 470 would come back as another number and the window would change size from run to run.
  EXPECT_EQ(dir.Read("Kelvorn.ini"), "[MAIN]\r\nPEGS=5\r\nCOLORS=6\r\nWIDTH=470\r\nHEIGHT=520\r\n");
}

// Peg and colour counts stand or fall together: COLORS=6 is accepted beside PEGS=5 in the test
// above, but beside PEGS=lots it gives way to 12. A width that is no number and an empty height
// fall back to 300 and 400.
TEST(Form1Startup, BadValuesStillCompleteStartup) {
  WindowUnderTest w;
  const test::TestDir& dir = w.dir;
  dir.MakeDir("Skins");
  dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=lots\r\nCOLORS=6\r\nWIDTH=abc\r\nHEIGHT=\r\n");
  TForm1& form = w.Start();
  EXPECT_EQ(form.Play().Game().PegCount, 8);
  EXPECT_EQ(form.Play().Game().ColorCount, 12);
  EXPECT_EQ(form.OuterWidth(), 300);
  EXPECT_EQ(form.OuterHeight(), 400);
  // The window is still open here, so the corrected pair was written by start-up itself and not by
  // a close.
  ProfileFile ini(dir.SettingsPath());
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "8");
  EXPECT_EQ(ini.ReadString("MAIN", "COLORS", ""), "12");
}

// A close has several values to store, as the first test shows with its four keys, yet a failing
// file may bring up one box only and may not keep the window open.
TEST(Form1Startup, FailedWriteAtCloseIsShownOnceAndTheWindowCloses) {
  WindowUnderTest w;
  w.dir.MakeDir("Skins");
  // A folder where the settings file should be: every write fails.
  w.dir.MakeDir("Kelvorn.ini");
  // Set up before Start, so a box raised during start-up would be counted too and break the
  // expected total of one.
  test::ErrorBoxRecorder errors;
  TForm1& form = w.Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // QWidget::close returns false when the close is refused, so this shows that the failed write
  // does not veto it.
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(errors.messages.size(), 1);
  // Only the beginning is compared; the rest of the message is left open.
  EXPECT_TRUE(errors.messages[0].startsWith("Unable to write to ")) << errors.messages[0].toStdString();
}

// A close takes the window off the screen before anything else: the box
// of a settings file that cannot be written already finds it gone.
TEST(Form1Startup, ACloseHidesTheWindowFirst) {
  WindowUnderTest w;
  w.dir.MakeDir("Skins");
  w.dir.MakeDir("Kelvorn.ini");
  // The window must be on screen before the close, or finding it hidden later would prove nothing.
  TForm1& form = w.StartShown(333, 444);
  // Empty until the handler runs. A plain bool starting as false would pass even if no box ever
  // came up.
  std::optional<bool> visibleAtTheBox;
  KelvornApplication::SetErrorBoxHandler([&](const QString&) { visibleAtTheBox = form.isVisible(); });
  form.close();
  // The handler holds references to locals of this test, so it is removed before they go. This
  // comes ahead of the assertion because a failed ASSERT returns at once and would leave the
  // handler in place.
  KelvornApplication::SetErrorBoxHandler(nullptr);
  ASSERT_TRUE(visibleAtTheBox.has_value()) << "the write failed and was shown";
  EXPECT_FALSE(*visibleAtTheBox);
}

// Whole caption lists are compared, so an item added, moved or renamed fails here, and so does a
// changed mnemonic, because the ampersands are part of the text.
TEST(Form1Menu, HoldsEveryItemInOrderWithItsDesignedState) {
  WindowUnderTest w;
  w.dir.MakeDir("Skins");
  TForm1& form = w.Start();
  QStringList captions;
  // Separators are entered as a dash so that their positions are compared as well.
  for (QAction* a : form.findChild<QMenu*>("PopupMenu1")->actions()) captions << (a->isSeparator() ? QString("-") : a->text());
  EXPECT_EQ(captions, (QStringList{"&New Game", "&Undo", "Network &Game", "-", "&Pegs", "&Colors", "WITH &Duplicates",
                                   "-", "S&kins", "&Background...", "Sound &OFF", "&Sound Selection...", "-",
                                   "&Help", "&About...", "-", "&Mode", "Hin&ts", "&View", "-", "&Quit"}));
  // The keys beside the items that have them, as the key table names them.
  EXPECT_EQ(test::Item(form, "NewGame1")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(test::Item(form, "Undo1")->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(test::Item(form, "Help")->shortcut(), QKeySequence("F1"));
  EXPECT_EQ(test::Item(form, "Quit1")->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_TRUE(test::Item(form, "About1")->shortcut().isEmpty());
  QStringList mode;
  for (QAction* a : test::SubMenu(form, "ModeMenu")->actions()) mode << (a->isSeparator() ? QString("-") : a->text());
  // The last caption carries a tab: Qt draws what follows it in the shortcut column, but it stays
  // part of text() and sets no shortcut.
  EXPECT_EQ(mode, (QStringList{"&Classic", "Game of the &day", "&You hide, the computer guesses", "&Two players", "-",
                               "Copy &result", "Copy result as &plain text", "-",
                               "Show &my combination on the reveal row", "&Keep my combination in mind",
                               "Let the program score &every row", "Let the program &score this row\tP"}));
  EXPECT_TRUE(test::Item(form, "HideShown1")->isChecked()) << "a combination set is shown by default";
  EXPECT_FALSE(test::Item(form, "HideInMind1")->isChecked());
  EXPECT_FALSE(test::Item(form, "HideAuto1")->isChecked());
  EXPECT_FALSE(test::Item(form, "ProgramScore1")->isEnabled()) << "no row waits for a score";
  EXPECT_TRUE(test::Item(form, "ClassicMode1")->isChecked()) << "the classic game by default";
  EXPECT_FALSE(test::Item(form, "CopyResult1")->isEnabled());
  QStringList pegs, colors, hints, view;
  for (QAction* a : test::SubMenu(form, "PegsMenu")->actions()) pegs << a->text();
  for (QAction* a : test::SubMenu(form, "ColorMenu")->actions()) colors << a->text();
  for (QAction* a : test::SubMenu(form, "HintsMenu")->actions()) hints << (a->isSeparator() ? QString("-") : a->text());
  EXPECT_EQ(pegs, (QStringList{"&4 Pegs", "&5 Pegs", "&6 Pegs", "&7 Pegs", "&8 Pegs"}));
  // The mnemonics are 6, 8, 1 and 2. In 12 the second digit is marked, which keeps it apart from
  // the 1 of 10.
  EXPECT_EQ(colors, (QStringList{"&6 Colors", "&8 Colors", "&10 Colors", "1&2 Colors"}));
  // Reading actions() does not open the sub-menu, so aboutToShow is not sent and the codes line
  // still has no count.
  EXPECT_EQ(hints, (QStringList{"&Suggest a guess", "Codes still possible", "&Reveal one peg",
                                "Let the computer &finish", "&Give up", "-", "S&tatistics..."}));
  EXPECT_FALSE(test::Item(form, "CodesLeft1")->isEnabled()) << "an information line";
  for (QAction* a : test::SubMenu(form, "ViewMenu")->actions()) view << (a->isSeparator() ? QString("-") : a->text());
  EXPECT_EQ(view, (QStringList{"Peg &symbols", "&High contrast", "&Ask before scoring an incomplete row",
                               "Ask before &leaving a game in progress", "A&nimations", "Sound &effects", "-",
                               "Reset &window size", "&English help", "-", "Lan&guage"}));
  QStringList languages;
  for (QAction* a : test::SubMenu(form, "LanguageMenu")->actions()) {
    languages << a->text();
    // A QActionGroup is exclusive unless told otherwise, so membership is what clears the previous
    // language.
    EXPECT_TRUE(a->isCheckable() && a->actionGroup()) << "one language at a time";
  }
  EXPECT_EQ(languages, (QStringList{"&System", "English", "Italiano", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol"}));
  EXPECT_TRUE(test::Item(form, "LanguageSystem1")->isChecked()) << "the desktop's language unless one is chosen";
  EXPECT_TRUE(test::Item(form, "SoundEffects1")->isChecked()) << "the game's sounds are on by default";
  EXPECT_TRUE(test::Item(form, "Animations1")->isChecked()) << "motion is on by default";
  // These options are independent. In a shared exclusive group, switching one on would switch
  // another off.
  for (const char* name : {"PegSymbols1", "HighContrast1", "AskScore1", "AskLeave1"}) {
    EXPECT_TRUE(test::Item(form, name)->isCheckable()) << name;
    EXPECT_FALSE(test::Item(form, name)->isChecked()) << name << " is off by default";
    EXPECT_EQ(test::Item(form, name)->actionGroup(), nullptr) << name << ": a plain check mark";
  }
  EXPECT_TRUE(test::Item(form, "Animations1")->isCheckable());
  EXPECT_TRUE(test::Item(form, "Animations1")->isChecked()) << "motion is on by default";
  EXPECT_FALSE(test::Item(form, "EnglishHelp1")->isCheckable());
  EXPECT_TRUE(test::Item(form, "Duplicates")->isCheckable());
  EXPECT_EQ(test::Item(form, "Duplicates")->actionGroup(), nullptr) << "a plain check mark";
  // Needed before the next line, where two items without a group would also compare equal.
  EXPECT_NE(test::Item(form, "N4Pegs1")->actionGroup(), nullptr);
  EXPECT_EQ(test::Item(form, "N4Pegs1")->actionGroup(), test::Item(form, "N8Pegs1")->actionGroup());
  // With one group for both menus, choosing a colour count would clear the check on the peg count.
  EXPECT_NE(test::Item(form, "N4Pegs1")->actionGroup(), test::Item(form, "N6Color1")->actionGroup());
}

TEST(Form1Menu, AGameSizeItemIsCheckedByItsCommandAndClearsTheOthers) {
  WindowUnderTest w;
  w.dir.MakeDir("Skins");
  TForm1& form = w.Start();
  // trigger() runs the command as a click would, without opening the menu.
  test::Item(form, "N6Pegs1")->trigger();
  EXPECT_TRUE(test::Item(form, "N6Pegs1")->isChecked());
  EXPECT_FALSE(test::Item(form, "N8Pegs1")->isChecked());
  test::Item(form, "N10Color1")->trigger();
  EXPECT_TRUE(test::Item(form, "N10Color1")->isChecked());
  EXPECT_FALSE(test::Item(form, "N12Color1")->isChecked());
  EXPECT_TRUE(test::Item(form, "N6Pegs1")->isChecked()) << "the other group keeps its check";
  // Read after both commands: the change to 10 colours must keep the 6 pegs chosen before it.
  EXPECT_EQ(form.Play().Game().PegCount, 6);
  EXPECT_EQ(form.Play().Game().ColorCount, 10);
}

}  // namespace
}  // namespace kelvorn

namespace kelvorn {
namespace {

// QAction changes the check of a checkable item itself before it emits triggered, so a handler
// that also sets checks could leave two or none. The test gathers every checked peg item and
// expects a list of exactly one.
TEST(Form1Menu, TriggeringARadioItemLeavesExactlyTheHandlersCheck) {
  test::WindowUnderTest w;
  w.dir.MakeDir("Skins");
  TForm1& form = w.Start();
  test::Item(form, "N5Pegs1")->trigger();
  QStringList checked;
  for (QAction* a : test::SubMenu(form, "PegsMenu")->actions())
    if (a->isChecked()) checked << a->text();
  EXPECT_EQ(checked, QStringList{"&5 Pegs"});
  EXPECT_EQ(form.Play().Game().PegCount, 5);
  // The same item again: still one check, a new game each time.
  test::Item(form, "N5Pegs1")->trigger();
  // Without this the caption from the first pass would remain and the list would hold it twice.
  checked.clear();
  for (QAction* a : test::SubMenu(form, "PegsMenu")->actions())
    if (a->isChecked()) checked << a->text();
  EXPECT_EQ(checked, QStringList{"&5 Pegs"});
  // Duplicates inverts exactly once per click.
  const bool before = test::Item(form, "Duplicates")->isChecked();
  // If the handler inverted the check on top of Qt's own toggle, the two would cancel out and the
  // item would end as it began.
  test::Item(form, "Duplicates")->trigger();
  EXPECT_NE(test::Item(form, "Duplicates")->isChecked(), before);
}

}  // namespace
}  // namespace kelvorn
