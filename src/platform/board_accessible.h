// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board through Qt's accessibility interfaces: the board view is a
// pane whose children are its parts (palette discs and guess holes as
// buttons, key holes, each row's score, the reveal row and Shape3 as
// texts), each with the name the window gives it; the image buttons are
// buttons that a screen reader can press.

#include "core/board_parts.h"

namespace kelvorn {

class BoardView;

// Installs the factory once; every board view and image control made after
// is read through it.
void InstallBoardAccessibility();

// Tells assistive tools that the keyboard focus moved to a part.
void NotifyFocus(BoardView* view, const board::Part& part);

}  // namespace kelvorn
