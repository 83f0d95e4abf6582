// SPDX-License-Identifier: GPL-3.0-or-later
// The View options' marks as the board draws them: symbols, key peg marks,
// the high-contrast ring and the scored dash, read back as pixels.

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "core/client_size.h"
#include "core/layout.h"
#include "core/peg_marks.h"
#include "platform/peg_painter.h"

namespace kelvorn {
namespace {

// Draws single pegs and key holes with DrawPeg and judges each option by comparing a picture with
// it against one without. Changed turns such a pair into a mask of clearly differing pixels, and
// Count and Differ measure masks, so a mark is tested by its shape, whatever the fill beneath.
// Where nothing may change, whole images are compared exactly instead. Hole sizes come from the
// real layout where the smallest board matters and are fixed elsewhere.
constexpr QRgb Backdrop = 0xFF3A2410;

// The smallest board: the window at its smallest size.
constexpr int SmallWidth = layout::MinClientWidth;
constexpr int SmallHeight = layout::MinClientHeight;
// Asks the layout for the size instead of repeating it, so the tests follow a changed layout and
// their size assertions then report it.
QSize SmallHole() {
  const layout::BoardLayout l = layout::ComputeLayout({SmallWidth, SmallHeight, 8, 12, 1});
  return {l.GuessHoles[1][1].Width, l.GuessHoles[1][1].Height};
}
QSize SmallKey() {
  const layout::BoardLayout l = layout::ComputeLayout({SmallWidth, SmallHeight, 8, 12, 1});
  return {l.KeyHoles[1][1].Width, l.KeyHoles[1][1].Height};
}

// The defaults describe a plain round peg with the options off, so a test names only what it
// varies.
struct Look {
  PegLook::Role role = PegLook::Role::Peg;
  PegLook::Kind kind = PegLook::Kind::Circle;
  Color fill = PegPalette[1];
  bool symbols = false;
  bool contrast = false;
  bool scored = false;
};

// One figure drawn over the backdrop, as the board shows it.
QImage Draw(QSize size, const Look& look) {
  QImage out(size, QImage::Format_RGB32);
  out.fill(Backdrop);
  QPainter p(&out);
  DrawPeg(p, QRect(QPoint(0, 0), size),
          {.Figure = look.kind, .Fill = look.fill, .Part = look.role, .Symbols = look.symbols,
           .Contrast = look.contrast, .Scored = look.scored},
          1.0);
  // The painter must be finished before the image is handed out.
  p.end();
  return out;
}

// The pixels where two drawings differ clearly.
std::vector<bool> Changed(const QImage& a, const QImage& b) {
  // One entry per pixel, row by row: pixel (x, y) is at y * width + x.
  std::vector<bool> mask(static_cast<std::size_t>(a.width() * a.height()));
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
      // The three channel differences are added up. 32 in each gives 96 and does not count, 33 in
      // each gives 99 and does, so faint smoothing at edges is left out.
      mask[static_cast<std::size_t>(y * a.width() + x)] = d > 96;
    }
  return mask;
}
int Count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }
// Both masks must come from pictures of the same size, since the loop runs over the first one's
// length only.
int Differ(const std::vector<bool>& a, const std::vector<bool>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

std::string Name(int p) { return std::string(marks::PegColorName(p)); }

TEST(PegSymbols, EachColoursSymbolDiffersFromEveryOtherAtTheSmallestHole) {
  const QSize hole = SmallHole();
  ASSERT_EQ(std::min(hole.width(), hole.height()), 13) << "the smallest board's guess hole";
  // Pegs are numbered from 1, so the vector has one entry more than there are colours and entry 0
  // stays empty.
  std::vector<std::vector<bool>> symbol(MaxColors + 1);
  for (int p = 1; p <= MaxColors; ++p) {
    const Color fill = PegPalette[static_cast<std::size_t>(p)];
    // Both drawings share the fill, so only the symbol itself is left in the mask and symbols on
    // different fills can be compared.
    symbol[p] = Changed(Draw(hole, {.fill = fill}), Draw(hole, {.fill = fill, .symbols = true}));
    EXPECT_GE(Count(symbol[p]), 8) << Name(p) << ": a symbol that shows";
  }
  for (int p = 1; p <= MaxColors; ++p)
    for (int q = p + 1; q <= MaxColors; ++q)
      EXPECT_GE(Differ(symbol[p], symbol[q]), 8) << Name(p) << " and " << Name(q) << " look alike";
}

TEST(PegSymbols, DrawnOnEveryPegFigureAndNeverOnAnEmptyHole) {
  const struct {
    QSize size;
    PegLook::Kind kind;
  } figures[] = {
      {{29, 29}, PegLook::Kind::Circle},      // palette disc
      {{13, 17}, PegLook::Kind::RoundSquare}, // reveal row
      {{12, 12}, PegLook::Kind::Rectangle},   // picked-colour indicator
  };
  for (const auto& f : figures) {
    for (int p : {1, 8, 12}) {
      const Color fill = PegPalette[static_cast<std::size_t>(p)];
      const Look plain{.kind = f.kind, .fill = fill};
      Look marked = plain;
      marked.symbols = true;
      EXPECT_GE(Count(Changed(Draw(f.size, plain), Draw(f.size, marked))), 8) << Name(p);
    }
    const Look empty{.kind = f.kind, .fill = EmptyHoleColor};
    Look emptyMarked = empty;
    emptyMarked.symbols = emptyMarked.contrast = true;
    // Compared as whole images, because even a difference too small for Changed would be a mark on
    // the hole.
    EXPECT_EQ(Draw(f.size, empty), Draw(f.size, emptyMarked)) << "the empty hole stays plain";
  }
}

TEST(KeyMarks, BlackAndRedKeyPegsCarryDifferentMarks) {
  const QSize key = SmallKey();
  ASSERT_EQ(std::min(key.width(), key.height()), 8) << "the smallest board's key hole";
  using R = PegLook::Role;
  // As with the symbols, each mark is isolated from its own fill, so the red and the black peg are
  // compared by the shape of their marks and not by colour.
  const auto hit = Changed(Draw(key, {.role = R::KeyPeg, .fill = KeyBlack}),
                           Draw(key, {.role = R::KeyPeg, .fill = KeyBlack, .symbols = true}));
  const auto near = Changed(Draw(key, {.role = R::KeyPeg, .fill = KeyRed}),
                            Draw(key, {.role = R::KeyPeg, .fill = KeyRed, .symbols = true}));
  EXPECT_GE(Count(hit), 4);
  EXPECT_GE(Count(near), 4);
  EXPECT_GE(Differ(hit, near), 6);
  // The black key peg's mark is not the black guess peg's symbol.
  const auto blackPeg = Changed(Draw(key, {.fill = KeyBlack}), Draw(key, {.fill = KeyBlack, .symbols = true}));
  EXPECT_GE(Differ(hit, blackPeg), 6);
}

TEST(ScoredMark, AnEmptyKeyHoleOfAScoredRowShowsADashWhateverTheOptions) {
  const QSize key(17, 14);
  using R = PegLook::Role;
  const QImage unscored = Draw(key, {.role = R::KeyPeg, .fill = NoColor});
  const QImage scored = Draw(key, {.role = R::KeyPeg, .fill = NoColor, .scored = true});
  // In a hole 17 pixels wide, index 7 * 17 + 8 = 127 is the pixel (8, 7), about the centre, which
  // the dash has to cross.
  const auto dash = Changed(unscored, scored);
  EXPECT_GE(Count(dash), 6);
  // In the middle of the hole, dark on the backdrop.
  EXPECT_TRUE(dash[static_cast<std::size_t>(7 * key.width() + 8)]);
  // Compared with the scored hole without symbols, so the dash must stay exactly as it was.
  EXPECT_EQ(Draw(key, {.role = R::KeyPeg, .fill = NoColor, .symbols = true, .scored = true}), scored)
      << "symbols add nothing to an empty key hole";
  // High contrast fills the hole light, the dash still dark on it.
  const QImage contrast = Draw(key, {.role = R::KeyPeg, .fill = NoColor, .contrast = true, .scored = true});
  EXPECT_LT(qGray(contrast.pixel(8, 7)), 80) << "the dash";
  EXPECT_GE(qGray(contrast.pixel(4, 4)), 200) << "the hole around it";
  EXPECT_EQ(Draw(key, {.role = R::KeyPeg, .fill = KeyBlack, .scored = true}),
            Draw(key, {.role = R::KeyPeg, .fill = KeyBlack}))
      << "a key peg hides the dash";
}

TEST(ContrastRing, OnlyOnDarkFillsOfPegsAndOnEveryKeyPeg) {
  const QSize hole(21, 30);
  for (int p = 1; p <= MaxColors; ++p) {
    const Color fill = PegPalette[static_cast<std::size_t>(p)];
    const QImage plain = Draw(hole, {.fill = fill});
    const QImage ringed = Draw(hole, {.fill = fill, .contrast = true});
    // Whether a peg gets a ring depends on its fill alone. Light fills must come out identical and
    // skip the pixel checks below.
    if (!marks::IsDark(fill)) {
      EXPECT_EQ(plain, ringed) << Name(p) << " is light: no ring";
      continue;
    }
    EXPECT_GE(Count(Changed(plain, ringed)), 20) << Name(p);
    // Just inside the outline, left and right of the centre and above it:
    // light now, where the fill was.
    for (QPoint at : {QPoint(2, 15), QPoint(18, 15), QPoint(10, 6)}) {
      // Confirms first that the point lies on the plain fill. Otherwise a light pixel there could
      // come from something other than the ring.
      EXPECT_EQ(plain.pixel(at), ToQColor(fill).rgb()) << Name(p);
      EXPECT_GE(qGray(ringed.pixel(at)), 180) << Name(p) << " at " << at.x() << "," << at.y();
    }
    // The centre keeps the fill.
    EXPECT_EQ(ringed.pixel(10, 15), ToQColor(fill).rgb()) << Name(p);
  }
  using R = PegLook::Role;
  const QSize key(17, 14);
  for (Color fill : {KeyBlack, KeyRed})
    EXPECT_GE(Count(Changed(Draw(key, {.role = R::KeyPeg, .fill = fill}),
                            Draw(key, {.role = R::KeyPeg, .fill = fill, .contrast = true}))),
              10)
        << std::hex << fill;
  // The ring lies outside the key peg: its own colour fills it whole.
  for (Color fill : {KeyBlack, KeyRed}) {
    const QImage ringed = Draw(key, {.role = R::KeyPeg, .fill = fill, .contrast = true});
    // The centre and four points towards the edges: a ring drawn inside the key peg would cover
    // one of the outer ones.
    for (QPoint at : {QPoint(8, 7), QPoint(4, 7), QPoint(12, 7), QPoint(8, 3), QPoint(8, 11)})
      EXPECT_EQ(ringed.pixel(at), ToQColor(fill).rgb()) << std::hex << fill << " at " << at.x() << "," << at.y();
  }
  // An empty key hole turns light, lighter than either key peg.
  const QImage empty = Draw(key, {.role = R::KeyPeg, .fill = NoColor, .contrast = true});
  EXPECT_GE(qGray(empty.pixel(8, 7)), 200);
}

TEST(MarksOff, KeyPegsAndPegsDrawAlikeWithTheOptionsOff) {
  using R = PegLook::Role;
  using K = PegLook::Kind;
  for (K kind : {K::Circle, K::RoundSquare, K::Rectangle}) {
    for (Color fill : {PegPalette[1], PegPalette[8], PegPalette[12], KeyRed, EmptyHoleColor, NoColor}) {
      // The role may matter only once an option or the scored state is set. Without them, all 18
      // pairs of figure and fill must match to the pixel.
      EXPECT_EQ(Draw({21, 30}, {.role = R::KeyPeg, .kind = kind, .fill = fill}),
                Draw({21, 30}, {.role = R::Peg, .kind = kind, .fill = fill}))
          << static_cast<int>(kind) << "/" << std::hex << fill;
    }
  }
}

}  // namespace
}  // namespace kelvorn
