// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_chord.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace kelvorn {
namespace {

using keyboard::Action;
using keyboard::CommandFor;

// Checks that a Qt key press ends up as the right board command. The helper builds a real
// QKeyEvent, turns it into a chord with ChordOf and passes that to CommandFor, so an expectation
// covers both steps at once. The first test compares whole commands where the number counts and
// just the action elsewhere. The second holds combinations that must come out as Action::None.
keyboard::Command Of(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QKeyEvent event(QEvent::KeyPress, key, mods);
  return CommandFor(ChordOf(event));
}

TEST(KeyChord, QtKeysReachTheirCommands) {
  EXPECT_EQ(Of(Qt::Key_1), (keyboard::Command{Action::PickAndPlace, 1}));
  EXPECT_EQ(Of(Qt::Key_0), (keyboard::Command{Action::PickAndPlace, 10}));
  EXPECT_EQ(Of(Qt::Key_Minus), (keyboard::Command{Action::PickAndPlace, 11}));
  EXPECT_EQ(Of(Qt::Key_Equal), (keyboard::Command{Action::PickAndPlace, 12}));
  // Qt sets KeypadModifier for keys on the number pad, so it must not count as a modifier that
  // blocks the command.
  EXPECT_EQ(Of(Qt::Key_7, Qt::KeypadModifier), (keyboard::Command{Action::PickAndPlace, 7})) << "keypad digits";
  EXPECT_EQ(Of(Qt::Key_Equal, Qt::ShiftModifier), (keyboard::Command{Action::PickAndPlace, 12}))
      << "a layout where = needs Shift";
  EXPECT_EQ(Of(Qt::Key_Enter, Qt::KeypadModifier).Does, Action::Score);
  EXPECT_EQ(Of(Qt::Key_Return).Does, Action::Score);
  EXPECT_EQ(Of(Qt::Key_Left).Does, Action::CursorLeft);
  EXPECT_EQ(Of(Qt::Key_End).Does, Action::CursorEnd);
  EXPECT_EQ(Of(Qt::Key_Space).Does, Action::Place);
  EXPECT_EQ(Of(Qt::Key_Backspace).Does, Action::EmptyBack);
  EXPECT_EQ(Of(Qt::Key_Delete).Does, Action::Empty);
  EXPECT_EQ(Of(Qt::Key_N, Qt::ControlModifier).Does, Action::NewGame);
  EXPECT_EQ(Of(Qt::Key_Z, Qt::ControlModifier).Does, Action::Undo);
  EXPECT_EQ(Of(Qt::Key_Q, Qt::ControlModifier).Does, Action::Quit);
  EXPECT_EQ(Of(Qt::Key_F1).Does, Action::Help);
  EXPECT_EQ(Of(Qt::Key_F10, Qt::ShiftModifier).Does, Action::OpenMenu);
  EXPECT_EQ(Of(Qt::Key_Menu).Does, Action::OpenMenu);
}

TEST(KeyChord, ModifiersAndOtherKeysGiveNothing) {
  // The same digit without Ctrl picks colour 1, so an extra modifier has to cancel the match.
  EXPECT_EQ(Of(Qt::Key_1, Qt::ControlModifier).Does, Action::None);
  EXPECT_EQ(Of(Qt::Key_N).Does, Action::None);
  EXPECT_EQ(Of(Qt::Key_X, Qt::ControlModifier).Does, Action::None);
  EXPECT_EQ(Of(Qt::Key_Z).Does, Action::None);
  EXPECT_EQ(Of(Qt::Key_F10).Does, Action::None);
  EXPECT_EQ(Of(Qt::Key_Left, Qt::AltModifier).Does, Action::None);
}

}  // namespace
}  // namespace kelvorn
