// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a screen reader and a keyboard-only player meet it: the
// accessible tree read back through Qt's accessibility interfaces (roles,
// names, the focus), Tab and Shift+Tab over the palette, the current row and
// the two buttons, and Space or Return acting on the focused part.

#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "kit/board_fixture.h"
#include "platform/board_view.h"
#include "platform/image_control.h"

namespace kelvorn {
namespace {

// The helpers go through QAccessible::queryAccessibleInterface on the view, so the tests see the
// objects an assistive tool would get, not the board's own data. Keys are sent to the form, and
// the answer is read back from the accessible tree.
class BoardAccess : public test::BoardFixture {
 protected:
  // Qt's accessibility cache owns the returned interface, so a caller must not delete it.
  QAccessibleInterface* Pane() { return QAccessible::queryAccessibleInterface(&View()); }
  // The board's accessible object for a part, found by walking the tree.
  QAccessibleInterface* Find(const QString& name) {
    // The whole name must match, and a name carries the part's state: "Row 1, hole 1: empty" stops
    // matching once that hole is painted. Tests use this to check both that a state is there and
    // that it has gone.
    QAccessibleInterface* pane = Pane();
    for (int i = 0; i < pane->childCount(); ++i)
      if (QAccessibleInterface* child = pane->child(i); child && child->text(QAccessible::Name) == name)
        return child;
    return nullptr;
  }
  // Null while the focus is on OK or Menu, which are widgets beside the board and not parts of it.
  QAccessibleInterface* Focused() { return Pane()->focusChild(); }
  QString FocusedName() {
    // Without a focused part the name is an empty string, so comparisons and startsWith simply
    // fail instead of dereferencing null.
    QAccessibleInterface* f = Focused();
    return f ? f->text(QAccessible::Name) : QString();
  }
  void Type(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&Form(), key, mods); }
};

// What a screen reader finds on the window itself, beside the board: every
// object names itself (the current row's frames too), none is a bare filler.
TEST_F(BoardAccess, NothingOnTheWindowIsAnUnnamedObject) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Form());
  ASSERT_NE(window, nullptr);
  QStringList names;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    // Hidden children are passed over; the naming rule is checked on the visible ones alone.
    if (!child || child->state().invisible) continue;
    const QString name = child->text(QAccessible::Name);
    // EXPECT and not ASSERT, so that one run reports each unnamed object with its role.
    EXPECT_FALSE(name.isEmpty()) << "an object of role " << child->role() << " has no name";
    names << name;
  }
  EXPECT_TRUE(names.contains("Current row")) << names.join("|").toStdString();
  EXPECT_TRUE(names.contains("Current row's score")) << names.join("|").toStdString();
}

TEST_F(BoardAccess, EveryPartIsAnObjectWithARoleAndAName) {
  OpenWithSecret(4, 12, {1, 2, 3, 4});
  QAccessibleInterface* pane = Pane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->role(), QAccessible::Pane);
  // 12 discs, 12 rows of 4 holes, a score and 4 key holes, 4 reveal shapes,
  // Shape3.
  EXPECT_EQ(pane->childCount(), 12 + 12 * (4 + 1 + 4) + 4 + 1);
  // Samples from each kind of part. Disc 1 has "picked" in its name because it is the pick at
  // start-up. The pane count above comes to 12 + 108 + 4 + 1 = 125.
  const struct {
    const char* name;
    QAccessible::Role role;
  } expected[] = {
      {"Palette: Aqua, key 1, picked", QAccessible::Button},
      {"Palette: Teal, key 9", QAccessible::Button},
      {"Palette: Black, key =", QAccessible::Button},
      {"Row 1, hole 1: empty", QAccessible::Button},
      {"Row 12, hole 4: empty", QAccessible::Button},
      {"Row 1 score: not scored", QAccessible::StaticText},
      {"Row 3, key peg 2: empty", QAccessible::StaticText},
      {"Combination, peg 1: hidden", QAccessible::StaticText},
      {"Picked colour: Aqua", QAccessible::StaticText},
  };
  for (const auto& e : expected) {
    QAccessibleInterface* part = Find(QString::fromUtf8(e.name));
    ASSERT_NE(part, nullptr) << e.name;
    EXPECT_EQ(part->role(), e.role) << e.name;
    EXPECT_TRUE(part->isValid());
    EXPECT_FALSE(part->rect().isEmpty()) << e.name;
    // Compared by address: Qt keeps one cached interface for the view while it lives, so the part
    // must lead back to that same object.
    EXPECT_EQ(part->parent(), pane);
  }
  // The two image buttons.
  QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(ExecButton());
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(MenuButton());
  EXPECT_EQ(ok->role(), QAccessible::Button);
  EXPECT_EQ(ok->text(QAccessible::Name), QString("OK"));
  EXPECT_EQ(menu->role(), QAccessible::Button);
  EXPECT_EQ(menu->text(QAccessible::Name), QString("Menu"));
}

TEST_F(BoardAccess, NamesFollowThePlay) {
  OpenWithSecret(4, 12, {1, 2, 3, 4});
  // Against the secret 1 2 3 4, colour 1 is in place (one black), 3 and 2 are swapped (two reds)
  // and 9 does not occur. The blacks come first in the key holes, so peg 1 is black, pegs 2 and 3
  // are red and peg 4 stays empty.
  FillRow(1, {1, 3, 2, 9});
  Score();
  EXPECT_NE(Find("Row 1, hole 2: Lime"), nullptr);
  EXPECT_NE(Find("Row 1, hole 4: Teal"), nullptr);
  EXPECT_NE(Find("Row 1 score: 1 black, 2 red"), nullptr);
  EXPECT_NE(Find("Row 1, key peg 1: black"), nullptr);
  EXPECT_NE(Find("Row 1, key peg 3: red"), nullptr);
  EXPECT_NE(Find("Row 1, key peg 4: empty"), nullptr);
  EXPECT_NE(Find("Palette: Teal, key 9, picked"), nullptr) << "the last colour put down";
  // The old name must be gone as well; otherwise two discs would both read as picked.
  EXPECT_EQ(Find("Palette: Aqua, key 1, picked"), nullptr);
  // This row equals the secret, so scoring it wins the game and the combination's names change
  // from hidden to their colours.
  FillRow(2, {1, 2, 3, 4});
  Score();
  EXPECT_NE(Find("Combination, peg 3: Lime"), nullptr) << "revealed on the win";
}

TEST_F(BoardAccess, APressByAnAssistiveToolPicksADiscAndPaintsAHole) {
  Open(4, 8);
  QAccessibleInterface* red = Find("Palette: Red, key 2");
  ASSERT_NE(red, nullptr);
  // The calls below dereference this pointer, so the test has to stop here if it is null.
  ASSERT_NE(red->actionInterface(), nullptr);
  EXPECT_EQ(red->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  red->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(PickedColor(), PegPalette[2]);
  // The hole takes the colour picked by the press before it, so the disc has to be pressed first.
  Find("Row 1, hole 3: empty")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Fill(Hole(1, 3)), PegPalette[2]);
  EXPECT_EQ(Find("Row 1, key peg 1: empty")->actionInterface(), nullptr) << "a key hole is not pressed";
  QAccessible::queryAccessibleInterface(ExecButton())
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // Hole 3 is the sole filled hole, and the incomplete row is still scored: the current row goes
  // from 1 to 2.
  EXPECT_EQ(Game().CurrentRow, 2) << "the OK button scores";
}

TEST_F(BoardAccess, TabGoesRoundThePaletteTheRowAndTheButtonsWithAMarkOnEach) {
  Open(4, 8);
  EXPECT_EQ(FocusedName(), QString("Row 1, hole 1: empty")) << "the row has the focus at the start";
  EXPECT_TRUE(Focused()->state().focused);
  Type(Qt::Key_Tab);
  EXPECT_EQ(Focused(), nullptr) << "on OK, outside the board";
  // FocusBox is in the view's coordinates. It can be compared with a button's geometry because the
  // view covers the form's whole client area.
  EXPECT_EQ(View().FocusBox(), ExecButton()->geometry());
  Type(Qt::Key_Tab);
  EXPECT_EQ(View().FocusBox(), MenuButton()->geometry());
  Type(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), QString("Palette: Aqua, key 1, picked"));
  // Taken while the focus is still on disc 1, so the later difference comes from the focus
  // reaching disc 2. The 6 pixel margin takes in a mark drawn outside the disc's own box.
  const QImage before = Form().grab(Box(Disc(2)).adjusted(-6, -6, 6, 6)).toImage();
  Type(Qt::Key_Right);
  EXPECT_EQ(FocusedName(), QString("Palette: Red, key 2"));
  EXPECT_NE(Form().grab(Box(Disc(2)).adjusted(-6, -6, 6, 6)).toImage(), before) << "a visible mark";
  Type(Qt::Key_Left);
  // From disc 2 the first Left reaches disc 1 and the second wraps round. The game has 8 colours,
  // so it lands on disc 8 and not on disc 12.
  Type(Qt::Key_Left);
  EXPECT_EQ(FocusedName(), QString("Palette: Navy, key 8")) << "round to the last disc in play";
  Type(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), QString("Row 1, hole 1: empty"));
  // Backtab is the key Qt reports for Shift+Tab. The palette takes the focus back on disc 8, where
  // it was left.
  Type(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedName(), QString("Palette: Navy, key 8")) << "Shift+Tab goes back";
}

TEST_F(BoardAccess, SpaceOrReturnActOnTheFocusedPart) {
  OpenWithSecret(4, 8, {1, 2, 3, 4});
  // Sent here as Tab with the Shift modifier, where the test above sends Backtab. Both have to
  // lead from the row back to the palette.
  Type(Qt::Key_Tab, Qt::ShiftModifier);
  // This must be an ASSERT: with the focus outside the palette, the loop below might never meet
  // the Lime disc and would not end.
  ASSERT_TRUE(FocusedName().startsWith("Palette"));
  while (!FocusedName().startsWith("Palette: Lime")) Type(Qt::Key_Right);
  Type(Qt::Key_Space);
  EXPECT_EQ(PickedColor(), PegPalette[3]) << "Space picks the focused disc";
  Type(Qt::Key_Tab);
  Type(Qt::Key_Space);
  EXPECT_EQ(Fill(Hole(1, 1)), PegPalette[3]) << "on the row, Space puts the pick in the cursor hole";
  EXPECT_EQ(FocusedName(), QString("Row 1, hole 2: empty")) << "and moves on";
  Type(Qt::Key_Tab);
  Type(Qt::Key_Return);
  EXPECT_EQ(Game().CurrentRow, 2) << "Return on OK scores the row";
  // Row 1 held Lime in hole 1 alone, and the secret has Lime in place 3: right colour, wrong
  // place, so the first key peg is red.
  EXPECT_EQ(Fill(Key(1, 1)), KeyRed);
}

}  // namespace
}  // namespace kelvorn
