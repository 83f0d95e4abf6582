// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key event as the key table reads it. The digits of the keypad count as
// the digits above the letters, and its Enter as Enter. Shift on a key that
// types a digit, "-" or "=" is taken as part of typing it.

#include "core/keyboard.h"

class QKeyEvent;

namespace kelvorn {

keyboard::Chord ChordOf(const QKeyEvent& event);

}  // namespace kelvorn
