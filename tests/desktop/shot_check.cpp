// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a screenshot of the real program's client area against a skin:
//   kelvorn_shot_check SHOT.png SKIN_FOLDER [PEGS COLORS]
// Prints every fault found and exits 1 when there is one.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "core/file_lookup.h"
#include "kit/look_checks.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: %s SHOT.png SKIN_FOLDER [PEGS COLORS]\n", argv[0]);
    return 2;
  }
  // Only pictures are looked at: no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QImage shot(QString::fromLocal8Bit(argv[1]));
  if (shot.isNull()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 2;
  }
  const int pegs = argc == 5 ? std::stoi(argv[3]) : 8;
  const int colors = argc == 5 ? std::stoi(argv[4]) : 12;
  const auto expected = kelvorn::test::ExpectSkin(kelvorn::Utf8ToPath(argv[2]), pegs, colors);
  const auto faults = kelvorn::test::CheckLook(shot, expected);
  for (const std::string& fault : faults) std::printf("%s: %s\n", argv[1], fault.c_str());
  if (faults.empty())
    std::printf("%s: %dx%d, panels under the holes, background tiled without seams\n", argv[1], shot.width(),
                shot.height());
  return faults.empty() ? 0 : 1;
}
