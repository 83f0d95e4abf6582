// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_chord.h"

#include <QKeyEvent>

namespace kelvorn {

namespace {

// Turns a Qt key event into the key table's chord: KeyOf translates the key code, then ChordOf
// adds the modifiers, dropping Shift for keys that type a character.
keyboard::Key KeyOf(int qtKey) {
  using K = keyboard::Key;
  // Mapped by offset, so Digit0 to Digit9 must stay consecutive: Key_7 gives Digit0 + 7.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<K>(static_cast<int>(K::Digit0) + (qtKey - Qt::Key_0));
  switch (qtKey) {
    case Qt::Key_Minus: return K::Minus;
    case Qt::Key_Equal: return K::Equal;
    case Qt::Key_Left: return K::Left;
    case Qt::Key_Right: return K::Right;
    case Qt::Key_Home: return K::Home;
    case Qt::Key_End: return K::End;
    case Qt::Key_Space: return K::Space;
    case Qt::Key_Backspace: return K::Backspace;
    case Qt::Key_Delete: return K::Delete;
    case Qt::Key_Return: return K::Return;
    case Qt::Key_Enter: return K::Enter;
    case Qt::Key_N: return K::N;
    case Qt::Key_Q: return K::Q;
    case Qt::Key_Z: return K::Z;
    case Qt::Key_F1: return K::F1;
    case Qt::Key_F10: return K::F10;
    case Qt::Key_Menu: return K::Menu;
    // An unlisted key, such as Key_A, still yields a chord with its modifiers.
    default: return K::Other;
  }
}

}  // namespace

keyboard::Chord ChordOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  keyboard::Chord chord;
  // Set before Shift, whose test reads Code.
  chord.Code = KeyOf(event.key());
  chord.Ctrl = mods.testFlag(Qt::ControlModifier);
  // A character key already says what it typed: where "=" needs Shift, as
  // on many layouts, Shift is part of typing it.
  const bool character = chord.Code >= keyboard::Key::Digit0 && chord.Code <= keyboard::Key::Equal;
  // Shift with Key_Equal gives false, with Key_Left true; the test relies on the enum's order from
  // Digit0 to Equal.
  chord.Shift = mods.testFlag(Qt::ShiftModifier) && !character;
  chord.Alt = mods.testFlag(Qt::AltModifier);
  return chord;
}

}  // namespace kelvorn
