// SPDX-License-Identifier: GPL-3.0-or-later
// Where a user finds things on the board, for the desktop scripts that click
// and look at it: prints one shell assignment per object, its centre in
// client coordinates, from the same layout the window uses.
//   kelvorn_board_points WIDTH HEIGHT PEGS COLORS
// prints palette_X[i] palette_Y[i] (i = 1..COLORS), hole_X[c] hole_Y[c]
// of row 1 (c = 1..PEGS), secret_X[c] secret_Y[c], exec_X exec_Y (level
// with row 1) and row_step.

#include <cstdio>
#include <string>

#include "core/layout.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT PEGS COLORS\n", argv[0]);
    return 2;
  }
  kelvorn::layout::LayoutInput in;
  in.ClientWidth = std::stoi(argv[1]);
  in.ClientHeight = std::stoi(argv[2]);
  in.PegCount = std::stoi(argv[3]);
  in.ColorCount = std::stoi(argv[4]);
  in.CurrentRow = 1;
  const kelvorn::layout::BoardLayout l = kelvorn::layout::ComputeLayout(in);
  auto centre = [](const char* name, int i, const kelvorn::layout::Rect& r) {
    std::printf("%s_X[%d]=%d %s_Y[%d]=%d\n", name, i, r.Left + r.Width / 2, name, i, r.Top + r.Height / 2);
  };
  for (int i = 1; i <= in.ColorCount; ++i) centre("palette", i, l.PaletteShapes[i]);
  for (int c = 1; c <= in.PegCount; ++c) centre("hole", c, l.GuessHoles[1][c]);
  for (int c = 1; c <= in.PegCount; ++c) centre("secret", c, l.SecretShapes[c]);
  std::printf("exec_X=%d exec_Y=%d\n", l.ExecButton.Left + l.ExecButton.Width / 2,
              l.ExecButton.Top + l.ExecButton.Height / 2);
  std::printf("row_step=%d\n", l.RowStep);
  return 0;
}
