// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/skin_description.h"

#include <gtest/gtest.h>

#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;

// Checks how the Skin.ini of a skin folder becomes panel colours, a corner radius and a peg style.
// Colour parsing is tested alone, then whole descriptions are written to a folder and read back
// through the folder's path. Two kinds of bad input are kept apart: a missing or malformed colour
// means no panels at all, while a bad radius keeps the panels and becomes 0 or MaxPanelRadius. The
// peg style has its own reader and does not need the colours.
TEST(PanelColor, ReadsSixHexDigitsAfterAHash) {
  EXPECT_EQ(ParsePanelColor("#BC9A6C"), (PanelColor{0xBC, 0x9A, 0x6C}));
  EXPECT_EQ(ParsePanelColor("#0a2e4e"), (PanelColor{0x0A, 0x2E, 0x4E})) << "either case";
  EXPECT_EQ(ParsePanelColor("#000000"), (PanelColor{0, 0, 0}));
  // Besides wrong lengths and a non-hex digit, the list holds a space, a minus sign and a 0x
  // prefix, which a lenient parser such as strtol would accept.
  const char* wrong[] = {"", "#", "BC9A6C", "#BC9A6", "#BC9A6C0", "#BC9A6G", "# C9A6C", "0xBC9A6C", "#-C9A6C"};
  for (const char* text : wrong) EXPECT_EQ(ParsePanelColor(text), std::nullopt) << '"' << text << '"';
}

constexpr const char* Shipped =
    "; Kelvorn skin description.\r\n"
    "; Colours are #RRGGBB; Radius rounds the corners, in pixels.\r\n"
    "[PANELS]\r\n"
    "Palette=#BC9A6C\r\n"
    "Guesses=#C8A676\r\n"
    "Keys=#E4CFA4\r\n"
    "Border=#3A2212\r\n"
    "Radius=6\r\n";

TEST(SkinDescription, ReadsThePanelsOfASkinFolder) {
  TestDir dir;
  dir.Write("Wood/Skin.ini", Shipped);
  const auto style = ReadSkinDescription(dir.Path() / "Wood");
  ASSERT_TRUE(style.has_value());
  // The members stand in the order palette, guesses, keys, border, radius; Guesses=#C8A676, for
  // instance, becomes 0xC8, 0xA6, 0x76.
  EXPECT_EQ(*style, (PanelStyle{{0xBC, 0x9A, 0x6C}, {0xC8, 0xA6, 0x76}, {0xE4, 0xCF, 0xA4}, {0x3A, 0x22, 0x12}, 6}));
}

TEST(SkinDescription, FindsTheFileWithoutRegardToCase) {
  TestDir dir;
  // On a case-sensitive file system a reader that opened one fixed spelling would miss this file,
  // since the other tests write "Skin.ini".
  dir.Write("Wood/skin.INI", Shipped);
  EXPECT_TRUE(ReadSkinDescription(dir.Path() / "Wood").has_value());
}

// The radius is compared only when panels are expected and found, so the 0 in the rows without
// panels is a filler.
struct DescriptionCase {
  const char* name;
  const char* file;  // nullptr: no file at all
  bool hasPanels;
  int radius;
};

TEST(SkinDescription, AnIncompleteDescriptionMeansNoPanelsAndABadRadiusMeansSquareCorners) {
  // A number too big for an int still counts as a number: 2147483648, one past the largest 32-bit
  // int, gives MaxPanelRadius, whereas "round" gives 0. The sign counts even then, so -99999999999
  // gives 0. The "no radius" row also writes its section and keys in lower case, which must be
  // found all the same.
  const DescriptionCase cases[] = {
      {"no file", nullptr, false, 0},
      {"empty file", "", false, 0},
      {"colours in another section", "[COLOURS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\nBorder=#444444\n", false, 0},
      {"no border", "[PANELS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\n", false, 0},
      {"a colour by name", "[PANELS]\nPalette=brown\nGuesses=#222222\nKeys=#333333\nBorder=#444444\n", false, 0},
      {"commented out", "[PANELS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\n;Border=#444444\n", false, 0},
      {"no radius", "[panels]\npalette=#111111\nguesses=#222222\nkeys=#333333\nborder=#444444\n", true, 0},
      {"radius not a number", "[PANELS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\nBorder=#444444\nRadius=round\n", true, 0},
      {"negative radius", "[PANELS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\nBorder=#444444\nRadius=-3\n", true, 0},
      {"huge radius", "[PANELS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\nBorder=#444444\nRadius=9999\n", true,
       MaxPanelRadius},
      {"radius past an int", "[PANELS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\nBorder=#444444\nRadius=2147483648\n",
       true, MaxPanelRadius},
      {"radius of eleven digits",
       "[PANELS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\nBorder=#444444\nRadius=99999999999\n", true,
       MaxPanelRadius},
      {"huge negative radius",
       "[PANELS]\nPalette=#111111\nGuesses=#222222\nKeys=#333333\nBorder=#444444\nRadius=-99999999999\n", true, 0},
  };
  for (const DescriptionCase& c : cases) {
    TestDir dir;
    // The folder is made even when there is no file, so "no file" means an existing skin without a
    // description.
    std::filesystem::create_directories(dir.Path() / "Skin");
    if (c.file) dir.Write("Skin/Skin.ini", c.file);
    const auto style = ReadSkinDescription(dir.Path() / "Skin");
    EXPECT_EQ(style.has_value(), c.hasPanels) << c.name;
    // A failed EXPECT does not end the test, so this guard keeps an empty optional from being
    // dereferenced.
    if (style) {
      EXPECT_EQ(style->Radius, c.radius) << c.name;
    }
  }
}

TEST(SkinDescription, ThePegsStyleIsShadedOnlyWhenTheFileSaysSo) {
  // The Pegs=shaded rows hold no colours, so they would give no panels, yet the pegs are shaded.
  // Case and surrounding spaces do not matter, and an unknown word such as "glossy" falls back to
  // Flat.
  const struct {
    const char* file;
    PegStyle want;
  } cases[] = {
      {nullptr, PegStyle::Flat},
      {"[PANELS]\nPalette=#111111\n", PegStyle::Flat},
      {"[PANELS]\nPegs=shaded\n", PegStyle::Shaded},
      {"[panels]\npegs= Shaded \n", PegStyle::Shaded},
      {"[PANELS]\nPegs=flat\n", PegStyle::Flat},
      {"[PANELS]\nPegs=glossy\n", PegStyle::Flat},
      {"[OTHER]\nPegs=shaded\n", PegStyle::Flat},
  };
  for (const auto& c : cases) {
    TestDir dir;
    std::filesystem::create_directories(dir.Path() / "Skin");
    if (c.file) dir.Write("Skin/Skin.ini", c.file);
    EXPECT_EQ(ReadPegStyle(dir.Path() / "Skin"), c.want) << (c.file ? c.file : "no file");
  }
}

}  // namespace
}  // namespace kelvorn
