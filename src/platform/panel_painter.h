// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the panels a skin asks for (its "Skin.ini") over the background and
// under the board: rounded rectangles in the skin's fill colours, outlined in
// its border colour one pixel wide.

#include <QPainter>

#include "core/board_panels.h"
#include "core/skin_description.h"

namespace kelvorn {

QColor ToQColor(const PanelColor& color);

void PaintBoardPanels(QPainter& painter, const layout::BoardPanels& panels, const PanelStyle& style);

}  // namespace kelvorn
