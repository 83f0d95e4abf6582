// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/look_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/board_panels.h"
#include "core/file_lookup.h"
#include "core/row_frames.h"
#include "core/status_strip.h"
#include "platform/bitmap_file.h"
#include "platform/panel_painter.h"
#include "platform/layout_rect.h"

namespace kelvorn::test {

namespace fs = std::filesystem;
using layout::Rect;

namespace {

std::string Where(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

std::string Hex(QRgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", c & 0xFFFFFFu);
  return text;
}

// Every board object's box at a fresh game (both buttons level with row 1),
// one pixel larger all round for the edge of anti-aliased figures.
std::vector<QRect> ObjectBoxes(const layout::BoardLayout& board, int pegs, int colors) {
  std::vector<QRect> boxes;
  const auto add = [&](const Rect& r) { boxes.push_back(ToQRect(r).adjusted(-1, -1, 1, 1)); };
  add(board.Shape3);
  add(board.MenuButton);
  add(board.ExecButton);
  for (int p = 1; p <= colors; ++p) add(board.PaletteShapes[p]);
  // The status strip, where it has room.
  if (const auto strip = board::StatusStripBox(board)) add(*strip);
  // The ring that marks disc 1, picked at a fresh game.
  const Rect& first = board.PaletteShapes[1];
  const int ring = 2 + std::min(first.Width, first.Height) / 6;
  add({first.Left - ring, first.Top - ring, first.Width + 2 * ring, first.Height + 2 * ring});
  // The current row's frames (row 1): their lines, wide enough for the
  // rounded corners.
  const layout::RowFrames frames = layout::CurrentRowFrames(board, 1, pegs);
  for (const Rect& f : {frames.Guess, frames.Keys}) {
    const int line = 2 * frames.Line + 1;
    add({f.Left, f.Top, f.Width, line});
    add({f.Left, f.Top + f.Height - line, f.Width, line});
    add({f.Left, f.Top, line, f.Height});
    add({f.Left + f.Width - line, f.Top, line, f.Height});
  }
  // The keyboard's cursor ring, on the first hole from the start.
  add(layout::CursorRingBounds(board.GuessHoles[1][1], frames.Ring));
  for (int c = 1; c <= pegs; ++c) {
    add(board.SecretShapes[c]);
    for (int r = 1; r <= RowCount; ++r) {
      add(board.GuessHoles[r][c]);
      add(board.KeyHoles[r][c]);
    }
  }
  return boxes;
}

bool InAny(const std::vector<QRect>& boxes, int x, int y) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.contains(x, y); });
}

// The boxes as one mask of the picture, for looking at every pixel.
class Cover {
 public:
  Cover(QSize size, const std::vector<QRect>& boxes) : width_(size.width()), covered_(size.width() * size.height()) {
    const QRect all(QPoint(0, 0), size);
    for (const QRect& box : boxes) {
      const QRect r = box & all;
      for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill_n(covered_.begin() + y * width_ + r.left(), r.width(), true);
    }
  }
  bool operator()(int x, int y) const { return covered_[y * width_ + x]; }

 private:
  int width_;
  std::vector<bool> covered_;
};

int Difference(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Mean difference between column x - 1 and x (or row y - 1 and y) over the
// uncovered pixels; nullopt with too few of them to judge.
std::optional<double> MeanStep(const QImage& img, const Cover& covered, int at, bool across) {
  long sum = 0;
  int count = 0;
  const int length = across ? img.height() : img.width();
  for (int i = 0; i < length; ++i) {
    const int x0 = across ? at - 1 : i, y0 = across ? i : at - 1;
    const int x1 = across ? at : i, y1 = across ? i : at;
    if (covered(x0, y0) || covered(x1, y1)) continue;
    sum += Difference(img.pixel(x0, y0), img.pixel(x1, y1));
    ++count;
  }
  if (count < 40) return std::nullopt;
  return static_cast<double>(sum) / count;
}

}  // namespace

LookExpectation ExpectSkin(const fs::path& skinFolder, int pegCount, int colorCount) {
  LookExpectation e;
  e.Back = LoadBitmapFile(skinFolder / "back.bmp").convertToFormat(QImage::Format_RGB32);
  e.Panels = ReadSkinDescription(skinFolder);
  e.PegCount = pegCount;
  e.ColorCount = colorCount;
  return e;
}

std::vector<std::string> CheckSeams(const QImage& shot, const QImage& back, const std::vector<QRect>& boxes) {
  std::vector<std::string> faults;
  const Cover covered(shot.size(), boxes);
  for (const bool across : {true, false}) {
    const int tile = across ? back.width() : back.height();
    const int extent = across ? shot.width() : shot.height();
    if (tile < 4) continue;
    // Inside the first tile: the steps between its own neighbouring lines.
    std::vector<double> inside;
    for (int at = 1; at < std::min(tile, extent); ++at)
      if (auto step = MeanStep(shot, covered, at, across)) inside.push_back(*step);
    if (inside.empty()) continue;
    std::sort(inside.begin(), inside.end());
    const double limit = inside.back();
    for (int edge = tile; edge < extent; edge += tile) {
      const auto step = MeanStep(shot, covered, edge, across);
      if (!step) continue;
      if (*step > limit) {
        std::ostringstream line;
        line << "seam at " << (across ? "x = " : "y = ") << edge << ": neighbours differ by " << *step
             << " on average, inside a tile at most " << limit;
        faults.push_back(line.str());
      }
    }
  }
  return faults;
}

std::vector<std::string> CheckLook(const QImage& picture, const LookExpectation& expected) {
  std::vector<std::string> faults;
  const QImage shot = picture.convertToFormat(QImage::Format_RGB32);
  const int cw = shot.width();
  const int ch = shot.height();
  const layout::LayoutInput in{cw, ch, expected.PegCount, expected.ColorCount, 1};
  const layout::BoardLayout board = layout::ComputeLayout(in);
  const std::vector<QRect> objects = ObjectBoxes(board, expected.PegCount, expected.ColorCount);
  const Cover onObject(shot.size(), objects);

  std::vector<QRect> panelBoxes;
  if (expected.Panels) {
    const layout::BoardPanels panels = layout::PanelLayout(in);
    const PanelStyle& style = *expected.Panels;
    const std::pair<Rect, PanelColor> fills[] = {
        {panels.Palette, style.Palette}, {panels.Guesses, style.Guesses}, {panels.Keys, style.Keys}};
    const char* names[] = {"palette", "guesses", "keys"};
    for (int i = 0; i < 3; ++i) {
      const QRect box = ToQRect(fills[i].first);
      panelBoxes.push_back(box);
      const QRgb want = ToQColor(fills[i].second).rgb();
      // Clear of the outline and of the rounded corners.
      const int inset = std::max(2, style.Radius / 2 + 2);
      int wrong = 0, seen = 0;
      std::string first;
      for (int y = box.top() + inset; y <= box.bottom() - inset; y += 2)
        for (int x = box.left() + inset; x <= box.right() - inset; x += 2) {
          if (onObject(x, y)) continue;
          ++seen;
          if (shot.pixel(x, y) != want) {
            if (!wrong++) first = Where(x, y) + " is " + Hex(shot.pixel(x, y));
          }
        }
      if (wrong)
        faults.push_back(std::string("the ") + names[i] + " panel is not " + Hex(want) + " at " +
                         std::to_string(wrong) + " of " + std::to_string(seen) + " points, first " + first);
      // Its outline, midway along the top and left sides.
      const QRgb border = ToQColor(style.Border).rgb();
      const int mx = box.left() + box.width() / 2, my = box.top() + box.height() / 2;
      if (box.top() > 0 && !InAny(objects, mx, box.top()) && shot.pixel(mx, box.top()) != border)
        faults.push_back(std::string("the ") + names[i] + " panel has no outline at " + Where(mx, box.top()));
      if (box.left() > 0 && !InAny(objects, box.left(), my) && shot.pixel(box.left(), my) != border)
        faults.push_back(std::string("the ") + names[i] + " panel has no outline at " + Where(box.left(), my));
    }
    // Under the holes: an unscored key hole has no fill, so its centre shows
    // the keys panel; a guess hole's and a palette disc's box corner, beside
    // the circle, shows its panel.
    const QRgb keys = ToQColor(style.Keys).rgb();
    for (int r = 1; r <= RowCount; ++r)
      for (int c = 1; c <= expected.PegCount; ++c) {
        const QRect hole = ToQRect(board.KeyHoles[r][c]);
        const QPoint centre = hole.center();
        if (shot.pixel(centre) != keys) {
          faults.push_back("key hole row " + std::to_string(r) + " column " + std::to_string(c) + " at " +
                           Where(centre.x(), centre.y()) + " shows " + Hex(shot.pixel(centre)) + ", not the keys panel");
          r = RowCount + 1;
          break;
        }
      }
    const auto corner = [&](const Rect& r, const PanelColor& panel, const std::string& what) {
      const QRect box = ToQRect(r);
      if (box.width() == box.height()) return;  // a circle that fills its box leaves no corner to look at
      const QPoint at = box.topLeft() + QPoint(1, 1);
      if (shot.pixel(at) != ToQColor(panel).rgb())
        faults.push_back(what + " at " + Where(at.x(), at.y()) + " does not stand on its panel (" +
                         Hex(shot.pixel(at)) + ")");
    };
    // Row 2: row 1's frame runs under its first hole's box at the window's
    // edge.
    corner(board.GuessHoles[2][1], style.Guesses, "guess hole row 2 column 1");
    corner(board.GuessHoles[12][expected.PegCount], style.Guesses, "guess hole row 12, last column");
    corner(board.PaletteShapes[1], style.Palette, "palette disc 1");
    corner(board.PaletteShapes[expected.ColorCount], style.Palette, "the last palette disc");
  }

  // Everywhere else: the background picture, unscaled, tiled from (0, 0).
  std::vector<QRect> covered = objects;
  for (const QRect& p : panelBoxes) covered.push_back(p.adjusted(-1, -1, 1, 1));
  if (!expected.Back.isNull()) {
    const Cover isCovered(shot.size(), covered);
    int wrong = 0, seen = 0;
    std::string first;
    for (int y = 0; y < ch; y += 3)
      for (int x = 0; x < cw; x += 3) {
        if (isCovered(x, y)) continue;
        ++seen;
        const QRgb want = expected.Back.pixel(x % expected.Back.width(), y % expected.Back.height());
        if (shot.pixel(x, y) != want && !wrong++)
          first = Where(x, y) + " is " + Hex(shot.pixel(x, y)) + ", the tile has " + Hex(want);
      }
    if (wrong)
      faults.push_back("the background is not the tiled picture at " + std::to_string(wrong) + " of " +
                       std::to_string(seen) + " points, first " + first);
    for (std::string& seam : CheckSeams(shot, expected.Back, covered)) faults.push_back(std::move(seam));
  }
  return faults;
}

}  // namespace kelvorn::test
