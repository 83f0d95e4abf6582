// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looks at a picture of the main window's client area as a person would:
// the skin's panels sit under the palette, the guess holes and the key holes
// where the layout puts them at that size; everywhere else the background
// shows, tiled unscaled from the top-left corner; and no seam shows where one
// tile meets the next. Shared by the window tests (grabbed pictures) and the
// desktop test (screenshots of the real program).

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "core/skin_description.h"

namespace kelvorn::test {

struct LookExpectation {
  QImage Back;                      // the skin's background picture
  std::optional<PanelStyle> Panels;  // the skin's "Skin.ini", if any
  int PegCount = 8;
  int ColorCount = 12;
};

// The skin folder's background and description.
LookExpectation ExpectSkin(const std::filesystem::path& skinFolder, int pegCount = 8, int colorCount = 12);

// One line per fault found; empty when the picture looks right.
std::vector<std::string> CheckLook(const QImage& shot, const LookExpectation& expected);

// Tile edges only: how much neighbouring pixels differ across each edge,
// against inside a tile. Over the background picture itself tiled to size.
std::vector<std::string> CheckSeams(const QImage& shot, const QImage& back, const std::vector<QRect>& covered);

}  // namespace kelvorn::test
