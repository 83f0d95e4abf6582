// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/design_layout.h"
#include "platform/platform_fonts.h"

namespace kelvorn {
namespace {

// Checks the helpers that fit a design to the screen at hand. DesignScale turns lengths drawn at
// one density into lengths at another, and the font helpers pick an installed family and the
// largest pixel size at which given lines fit a box. The font tests take their families and text
// widths from the running system, so they hold no fixed face names or widths.
struct ScaleCase {
  double screenDpi;
  int designDpi;
  int designValue;
  int expected;
};

TEST(DesignScale, ScalesByTheRatioOfDensitiesRoundingHalvesUp) {
  const ScaleCase cases[] = {
      {96, 96, 464, 464},   // same density: unchanged
      {96, 120, 521, 417},  // 416.8
      {96, 120, 41, 33},    // 32.8
      {96, 120, 35, 28},    // the Help title's height
      {144, 96, 97, 146},   // 145.5: a half goes up
      {120, 120, 542, 542},
      {192, 96, 301, 602},
  };
  for (const ScaleCase& c : cases) {
    const DesignScale scale(c.screenDpi, c.designDpi);
    EXPECT_EQ(scale(c.designValue), c.expected) << c.designValue << " from " << c.designDpi << " to " << c.screenDpi;
  }
  // At a ratio of 0.8 the four values are scaled one by one: 128, 230.4, 288.8 and 199.2. The
  // bottom edge is then 230 + 199 = 429, although 537 scaled by itself would round to 430.
  EXPECT_EQ(DesignScale(96.0, 120).Rect(160, 288, 361, 249), QRect(128, 230, 289, 199));
}

TEST(PlatformFonts, TakesTheFirstFamilyPresentAndNeverAMissingOne) {
  const QStringList present = QFontDatabase::families();
  ASSERT_FALSE(present.isEmpty());
  const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  // The last installed family is listed ahead of the first, so the result must follow the list's
  // order, not the database's.
  EXPECT_EQ(FirstPresentFamily({"No Such Face 1", present.last(), present.first()}), present.last());
  EXPECT_EQ(FirstPresentFamily({"No Such Face 1", "No Such Face 2"}), general);
  EXPECT_EQ(FirstPresentFamily({}), general);
  for (const QStringList& list : {SansSerifFamilies(), SerifFamilies()}) {
    const QString chosen = FirstPresentFamily(list);
    EXPECT_TRUE(present.contains(chosen, Qt::CaseInsensitive) || chosen == general) << chosen.toStdString();
  }
  const QFont font = PixelFont(SerifFamilies(), 35, true, true);
  EXPECT_EQ(font.pixelSize(), 35);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
}

TEST(PlatformFonts, ADeferredFontDrawsWithTheFirstPresentFamily) {
  // Two faces that draw under their own names (not aliases, not "Name
  // [Foundry]" spellings).
  QStringList faces;
  for (const QString& family : QFontDatabase::families())
    if (faces.size() < 2 && !family.contains(u'[') && QFontInfo(QFont(family)).family() == family) faces << family;
  // Stops here when fewer than two faces qualify, since faces[1] is read next.
  ASSERT_EQ(faces.size(), 2);
  EXPECT_EQ(QFontInfo(DeferredFamilyFont({"No Such Face 1", faces[1], faces[0]})).family(), faces[1]);
  for (const QStringList& list : {SansSerifFamilies(), SerifFamilies()})
    EXPECT_EQ(QFontInfo(DeferredFamilyFont(list)).family(), FirstPresentFamily(list)) << list.join(", ").toStdString();
}

TEST(PlatformFonts, FittingSizeIsTheLargestAtWhichEveryLineFits) {
  const QFont font = PixelFont(SansSerifFamilies(), 20);
  const QStringList lines{"short", "a much longer line of text, with trailing blanks      ", ""};
  // Measured without the trailing blanks, so that size 20 fits exactly only if they are left out
  // of the width.
  const int wide = QFontMetrics(font).horizontalAdvance("a much longer line of text, with trailing blanks");
  const int tall = 3 * QFontMetrics(font).lineSpacing();

  EXPECT_EQ(FittingPixelSize(font, lines, wide, tall, 6), 20) << "trailing blanks do not count";
  EXPECT_TRUE(LinesFit(font, lines, wide, tall));

  // Half the width forces a smaller size. That it is the largest is shown from both sides: size
  // fits and size + 1 does not.
  const int size = FittingPixelSize(font, lines, wide / 2, tall, 6);
  EXPECT_LT(size, 20);
  QFont fitted = font;
  fitted.setPixelSize(size);
  EXPECT_TRUE(LinesFit(fitted, lines, wide / 2, tall));
  fitted.setPixelSize(size + 1);
  EXPECT_FALSE(LinesFit(fitted, lines, wide / 2, tall));

  // Four times the width takes that limit away and leaves only the height, in which the empty
  // third line counts too.
  const int shorter = FittingPixelSize(font, lines, wide * 4, tall / 2, 6);
  EXPECT_LT(shorter, 20) << "the height limits the size too";
  fitted.setPixelSize(shorter);
  EXPECT_LE(3 * QFontMetrics(fitted).lineSpacing(), tall / 2);
  EXPECT_EQ(FittingPixelSize(font, lines, 3, tall, 6), 6) << "never below the floor";
}

}  // namespace
}  // namespace kelvorn
