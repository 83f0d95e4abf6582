// SPDX-License-Identifier: GPL-3.0-or-later
// High contrast as a player reads it on the real window, with every shipped
// skin and without one, at the smallest size and larger: a black key peg
// looks black, a red one red, and an empty key hole is lighter than both.

#include <gtest/gtest.h>

#include <QImage>

#include "core/board_parts.h"
#include "core/file_lookup.h"
#include "kit/window_under_test.h"
#include "platform/board_view.h"
#include "windows/form1.h"

namespace kelvorn {
namespace {

namespace fs = std::filesystem;
using test::WindowUnderTest;

const fs::path ShippedSkins = KELVORN_SHIPPED_SKINS;

struct Mean {
  double Red = 0, Green = 0, Blue = 0;
  double Grey() const { return 0.2126 * Red + 0.7152 * Green + 0.0722 * Blue; }
};

// The mean colour of the pixels inside the circle drawn in a box (the
// largest that fits, centred).
Mean MeanInCircle(const QImage& shot, const QRect& box) {
  const double r = std::min(box.width(), box.height()) / 2.0;
  const double cx = box.left() + box.width() / 2.0;
  const double cy = box.top() + box.height() / 2.0;
  Mean m;
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy > r * r) continue;
      const QRgb p = shot.pixel(x, y);
      m.Red += qRed(p);
      m.Green += qGreen(p);
      m.Blue += qBlue(p);
      ++n;
    }
  if (n) {
    m.Red /= n;
    m.Green /= n;
    m.Blue /= n;
  }
  return m;
}

struct Case {
  const char* skin;  // empty: no skin
  int width;
  int height;
  bool symbols;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << (*c.skin ? c.skin : "no skin") << " " << c.width << "x" << c.height << (c.symbols ? " symbols" : "");
}

class HighContrastKeys : public ::testing::TestWithParam<Case> {};

TEST_P(HighContrastKeys, BlackReadsBlackRedReadsRedAndEmptyHolesAreLighter) {
  const Case& c = GetParam();
  WindowUnderTest w;
  std::string ini = "[MAIN]\r\nPEGS=4\r\nCOLORS=6\r\n[VIEW]\r\nCONTRAST=1\r\nSYMBOLS=" +
                    std::string(c.symbols ? "1" : "0") + "\r\n";
  w.dir.MakeDir("Skins");
  if (*c.skin) {
    fs::copy(ShippedSkins, w.dir.Path() / "Skins", fs::copy_options::recursive);
    ini += "[SKIN]\r\nBACK=" + PathToUtf8(w.dir.Path() / "Skins" / c.skin / "back.bmp") + "\r\n";
  }
  w.dir.Write("Kelvorn.ini", ini);
  w.fixedDraws = true;
  w.random.values = {0, 1, 2, 3};  // aqua, red, lime, yellow
  TForm1& form = w.StartShown(c.width, c.height);
  // One black (aqua in place), two reds (red and lime swapped), one empty.
  const int guess[] = {1, 3, 2, 5};
  for (int col = 1; col <= 4; ++col) {
    form.ColoreStartDrag(board::Disc(guess[col - 1]));
    form.IndovinaDragOver(board::Hole(1, col));
  }
  form.EseguiClick(nullptr);
  ASSERT_EQ(board::FillOf(form.Play().Picture(), board::KeyHole(1, 1)), KeyBlack);
  ASSERT_EQ(board::FillOf(form.Play().Picture(), board::KeyHole(1, 3)), KeyRed);
  ASSERT_EQ(board::FillOf(form.Play().Picture(), board::KeyHole(1, 4)), NoColor);

  form.Play().View()->FinishAnimations();
  const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const BoardView& view = *form.Play().View();
  const Mean black = MeanInCircle(shot, view.BoxOf(board::KeyHole(1, 1)));
  const Mean red = MeanInCircle(shot, view.BoxOf(board::KeyHole(1, 2)));
  const Mean empty = MeanInCircle(shot, view.BoxOf(board::KeyHole(1, 4)));
  EXPECT_LE(black.Red, 64);
  EXPECT_LE(black.Green, 64);
  EXPECT_LE(black.Blue, 64);
  EXPECT_GE(red.Red, 2 * red.Green) << "red stays red";
  EXPECT_GE(red.Red, 2 * red.Blue);
  EXPECT_GE(red.Red, 96) << "and not dark";
  EXPECT_GT(empty.Grey(), red.Grey() + 40) << "an empty key hole is lighter than a red key peg";
  EXPECT_GT(empty.Grey(), black.Grey() + 40);
}

INSTANTIATE_TEST_SUITE_P(
    SkinsAndSizes, HighContrastKeys,
    ::testing::Values(Case{"", 280, 281, true}, Case{"", 478, 512, true}, Case{"", 478, 512, false},
                      Case{"base", 280, 281, true}, Case{"base", 1400, 1000, true}, Case{"Ocean", 280, 281, true},
                      Case{"Ocean", 478, 512, true}, Case{"Neon", 280, 281, true}, Case{"Neon", 478, 512, true},
                      Case{"Neon", 1400, 1000, false}),
    [](const auto& info) {
      const Case& c = info.param;
      return std::string(*c.skin ? c.skin : "none") + "_" + std::to_string(c.width) + "x" +
             std::to_string(c.height) + (c.symbols ? "_symbols" : "");
    });

}  // namespace
}  // namespace kelvorn
