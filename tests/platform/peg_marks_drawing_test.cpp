// SPDX-License-Identifier: GPL-3.0-or-later
// The View options' marks as a shape control draws them: symbols, key peg
// marks, the high-contrast ring and the scored dash, read back as pixels;
// and the middle-click and double-click reports.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "core/client_size.h"
#include "core/layout.h"
#include "core/peg_marks.h"
#include "platform/frame_control.h"
#include "platform/shape_control.h"

#include "kit/stage.h"

namespace kelvorn {
namespace {

constexpr QRgb Backdrop = 0xFF3A2410;

// The controls' backdrop, of one colour.
class Stage : public test::Stage {
 public:
  Stage() : test::Stage(Backdrop, QSize(120, 80)) {}
};

// The smallest board: the window at its smallest size.
constexpr int SmallWidth = layout::MinClientWidth;
constexpr int SmallHeight = layout::MinClientHeight;
QSize SmallHole() {
  const layout::BoardLayout l = layout::ComputeLayout({SmallWidth, SmallHeight, 8, 12, 1});
  return {l.GuessHoles[1][1].Width, l.GuessHoles[1][1].Height};
}
QSize SmallKey() {
  const layout::BoardLayout l = layout::ComputeLayout({SmallWidth, SmallHeight, 8, 12, 1});
  return {l.KeyHoles[1][1].Width, l.KeyHoles[1][1].Height};
}

struct Look {
  ShapeControl::Role role = ShapeControl::Role::Peg;
  ShapeControl::Kind kind = ShapeControl::Kind::Circle;
  Color fill = PegPalette[1];
  bool symbols = false;
  bool contrast = false;
  bool scored = false;
};

// One shape drawn over the backdrop, as the window shows it.
QImage Draw(QSize size, const Look& look) {
  Stage stage;
  auto* s = new ShapeControl(&stage);
  s->setGeometry(QRect(QPoint(10, 10), size));
  s->SetShape(look.kind);
  s->SetBrushColor(look.fill);
  s->SetRole(look.role);
  s->SetShowSymbol(look.symbols);
  s->SetHighContrast(look.contrast);
  s->SetScored(look.scored);
  return stage.grab(QRect(QPoint(10, 10), size)).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels where two drawings differ clearly.
std::vector<bool> Changed(const QImage& a, const QImage& b) {
  std::vector<bool> mask(static_cast<std::size_t>(a.width() * a.height()));
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
      mask[static_cast<std::size_t>(y * a.width() + x)] = d > 96;
    }
  return mask;
}
int Count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }
int Differ(const std::vector<bool>& a, const std::vector<bool>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

std::string Name(int p) { return std::string(marks::PegColorName(p)); }

TEST(PegSymbols, EachColoursSymbolDiffersFromEveryOtherAtTheSmallestHole) {
  const QSize hole = SmallHole();
  ASSERT_EQ(std::min(hole.width(), hole.height()), 13) << "the smallest board's guess hole";
  std::vector<std::vector<bool>> symbol(MaxColors + 1);
  for (int p = 1; p <= MaxColors; ++p) {
    const Color fill = PegPalette[static_cast<std::size_t>(p)];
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
    ShapeControl::Kind kind;
  } figures[] = {
      {{29, 29}, ShapeControl::Kind::Circle},      // palette disc
      {{13, 17}, ShapeControl::Kind::RoundSquare}, // reveal row
      {{12, 12}, ShapeControl::Kind::Rectangle},   // picked-colour indicator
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
    EXPECT_EQ(Draw(f.size, empty), Draw(f.size, emptyMarked)) << "the empty hole stays plain";
  }
}

TEST(KeyMarks, BlackAndRedKeyPegsCarryDifferentMarks) {
  const QSize key = SmallKey();
  ASSERT_EQ(std::min(key.width(), key.height()), 8) << "the smallest board's key hole";
  using R = ShapeControl::Role;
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
  using R = ShapeControl::Role;
  const QImage unscored = Draw(key, {.role = R::KeyPeg, .fill = NoColor});
  const QImage scored = Draw(key, {.role = R::KeyPeg, .fill = NoColor, .scored = true});
  const auto dash = Changed(unscored, scored);
  EXPECT_GE(Count(dash), 6);
  // In the middle of the hole, dark on the backdrop.
  EXPECT_TRUE(dash[static_cast<std::size_t>(7 * key.width() + 8)]);
  EXPECT_EQ(Draw(key, {.role = R::KeyPeg, .fill = NoColor, .symbols = true, .contrast = true, .scored = true}),
            scored)
      << "the options add nothing to an empty key hole";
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
    if (!marks::IsDark(fill)) {
      EXPECT_EQ(plain, ringed) << Name(p) << " is light: no ring";
      continue;
    }
    EXPECT_GE(Count(Changed(plain, ringed)), 20) << Name(p);
    // Just inside the outline, left and right of the centre and above it:
    // light now, where the fill was.
    for (QPoint at : {QPoint(2, 15), QPoint(18, 15), QPoint(10, 6)}) {
      EXPECT_EQ(plain.pixel(at), ToQColor(fill).rgb()) << Name(p);
      EXPECT_GE(qGray(ringed.pixel(at)), 180) << Name(p) << " at " << at.x() << "," << at.y();
    }
    // The centre keeps the fill.
    EXPECT_EQ(ringed.pixel(10, 15), ToQColor(fill).rgb()) << Name(p);
  }
  using R = ShapeControl::Role;
  const QSize key(17, 14);
  for (Color fill : {KeyBlack, KeyRed})
    EXPECT_GE(Count(Changed(Draw(key, {.role = R::KeyPeg, .fill = fill}),
                            Draw(key, {.role = R::KeyPeg, .fill = fill, .contrast = true}))),
              10)
        << std::hex << fill;
  EXPECT_EQ(Draw(key, {.role = R::KeyPeg, .fill = NoColor}),
            Draw(key, {.role = R::KeyPeg, .fill = NoColor, .contrast = true}));
}

TEST(MarksOff, EveryRoleDrawsAsAPlainShape) {
  using R = ShapeControl::Role;
  using K = ShapeControl::Kind;
  for (R role : {R::Peg, R::KeyPeg}) {
    for (K kind : {K::Circle, K::RoundSquare, K::Rectangle}) {
      for (Color fill : {PegPalette[1], PegPalette[8], PegPalette[12], KeyRed, EmptyHoleColor, NoColor}) {
        EXPECT_EQ(Draw({21, 30}, {.role = role, .kind = kind, .fill = fill}),
                  Draw({21, 30}, {.role = R::Plain, .kind = kind, .fill = fill}))
            << static_cast<int>(role) << "/" << static_cast<int>(kind) << "/" << std::hex << fill;
      }
    }
  }
}

// ---- Middle and double clicks

class ClickReports : public ::testing::Test {
 protected:
  void SetUp() override {
    hole = new ShapeControl(&stage);
    hole->setGeometry(20, 20, 30, 30);
    hole->SetShape(ShapeControl::Kind::Circle);
    hole->SetDragMode(ShapeControl::DragModes::Automatic);
    hole->SetOnDragOver([this](ShapeControl&, ShapeControl&, QPoint, ShapeControl::DragState s, bool&) {
      if (s == ShapeControl::DragState::Enter) ++paints;
    });
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
  }
  QWindow* W() { return stage.windowHandle(); }
  Stage stage;
  ShapeControl* hole = nullptr;
  int paints = 0;
};

TEST_F(ClickReports, AMiddlePressIsReportedAndStartsNoDrag) {
  int middles = 0;
  hole->SetOnMiddleClick([&](ShapeControl& s) {
    EXPECT_EQ(&s, hole);
    ++middles;
    return true;
  });
  QTest::mousePress(W(), Qt::MiddleButton, {}, {35, 35});
  QTest::mouseRelease(W(), Qt::MiddleButton, {}, {35, 35});
  EXPECT_EQ(middles, 1);
  EXPECT_EQ(paints, 0);
  EXPECT_FALSE(hole->Dragging());
}

TEST_F(ClickReports, ADoubleClickIsReportedInPlaceOfItsSecondPress) {
  int doubles = 0;
  hole->SetOnDoubleClick([&](ShapeControl&) {
    ++doubles;
    return true;
  });
  QTest::mouseDClick(W(), Qt::LeftButton, {}, {35, 35});
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(paints, 1) << "only the first press painted";
  EXPECT_FALSE(hole->Dragging());
}

TEST_F(ClickReports, ADoubleClickNotTakenActsAsAPress) {
  int doubles = 0;
  hole->SetOnDoubleClick([&](ShapeControl&) {
    ++doubles;
    return false;
  });
  QTest::mouseDClick(W(), Qt::LeftButton, {}, {35, 35});
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(paints, 2);
  QTest::mouseDClick(W(), Qt::LeftButton, {}, {35, 35});
  hole->SetOnDoubleClick(nullptr);
  QTest::mouseDClick(W(), Qt::LeftButton, {}, {35, 35});
  EXPECT_EQ(paints, 6) << "without a handler both presses paint";
}

// ---- The frame beneath

TEST(FrameControl, DrawsTwoTonesAlongItsEdgeAndLetsPressesThrough) {
  Stage stage;
  stage.resize(200, 100);
  int presses = 0;
  auto* hole = new ShapeControl(&stage);
  hole->setGeometry(40, 30, 20, 20);
  hole->SetDragMode(ShapeControl::DragModes::Automatic);
  hole->SetOnStartDrag([&](ShapeControl&) { ++presses; });
  auto* frame = new FrameControl(&stage);
  frame->setGeometry(20, 20, 120, 40);
  frame->SetRing(QRect(18, 8, 24, 24));
  stage.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));

  const QImage shot = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Four pixels at the designed size: two dark outside, two light inside.
  EXPECT_EQ(shot.pixel(80, 20), qRgb(0, 0, 0)) << "dark outer tone on the top edge";
  EXPECT_EQ(shot.pixel(80, 21), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(80, 22), FrameControl::LightTone().rgb()) << "light inner tone";
  EXPECT_EQ(shot.pixel(80, 23), FrameControl::LightTone().rgb());
  EXPECT_EQ(shot.pixel(80, 40), Backdrop) << "nothing inside";
  EXPECT_EQ(shot.pixel(80, 59), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(20, 40), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(139, 40), qRgb(0, 0, 0));
  // The ring, antialiased: around where the hole stands.
  EXPECT_LT(qGray(shot.pixel(38, 40)), 60) << "dark outside";
  EXPECT_GE(qGray(shot.pixel(40, 40)), 200) << "white inside";

  // Drawn above the hole here, yet the press reaches the hole.
  QTest::mousePress(stage.windowHandle(), Qt::LeftButton, {}, {50, 40});
  QTest::mouseRelease(stage.windowHandle(), Qt::LeftButton, {}, {50, 40});
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace kelvorn
