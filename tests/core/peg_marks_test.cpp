// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/peg_marks.h"

#include <gtest/gtest.h>

#include <set>

namespace kelvorn::marks {
namespace {

// Checks the lookups that give each peg colour a name, a symbol and an ink, and each key peg a
// mark. Pegs count from 1 to MaxColors and index PegPalette directly, while 0 stands for a colour
// that is no peg.
TEST(PegMarks, EveryPegColourHasItsOwnNameAndSymbol) {
  std::set<std::string_view> names;
  std::set<PegSymbol> symbols;
  for (int p = 1; p <= MaxColors; ++p) {
    // The second member of insert's result is false for a value already in the set, so a name
    // shared by two pegs fails here.
    EXPECT_TRUE(names.insert(PegColorName(p)).second) << p;
    EXPECT_NE(SymbolFor(p), PegSymbol::None) << p;
    EXPECT_TRUE(symbols.insert(SymbolFor(p)).second) << p;
    EXPECT_EQ(PegIndexOf(PegPalette[static_cast<std::size_t>(p)]), p);
    EXPECT_EQ(SymbolForColor(PegPalette[static_cast<std::size_t>(p)]), SymbolFor(p));
  }
  EXPECT_EQ(PegColorName(1), "aqua");
  EXPECT_EQ(PegColorName(12), "black");
}

TEST(PegMarks, TheEmptyHoleAndOtherColoursCarryNoSymbol) {
  for (Color c : {EmptyHoleColor, SecretMarker, GuessMarker, NoColor, Color{0x00123456}}) {
    EXPECT_EQ(PegIndexOf(c), 0) << std::hex << c;
    EXPECT_EQ(SymbolForColor(c), PegSymbol::None) << std::hex << c;
  }
  EXPECT_EQ(SymbolFor(0), PegSymbol::None);
  EXPECT_EQ(SymbolFor(13), PegSymbol::None);
}

TEST(PegMarks, DarkFillsAreThoseOnWhichWhiteReadsBetter) {
  // aqua red lime yellow blue fuchsia green navy teal purple maroon black
  const bool dark[] = {false, false, false, false, true, false, true, true, true, true, true, true};
  // Pegs count from 1 but the array from 0: blue is peg 5 and dark[4].
  for (int p = 1; p <= MaxColors; ++p) {
    const Color c = PegPalette[static_cast<std::size_t>(p)];
    EXPECT_EQ(IsDark(c), dark[p - 1]) << PegColorName(p);
    EXPECT_EQ(InkOn(c), dark[p - 1] ? LightInk : DarkInk) << PegColorName(p);
  }
  EXPECT_FALSE(IsDark(EmptyHoleColor));
  EXPECT_EQ(LuminanceMilli(0x00FFFFFF), 1000);
  EXPECT_EQ(LuminanceMilli(0x00000000), 0);
  // Red sits in the low byte; its weight of 0.2126 rounds to 213 thousandths.
  EXPECT_EQ(LuminanceMilli(0x000000FF), 213) << "red";
}

TEST(PegMarks, KeyPegsHaveTwoMarks) {
  EXPECT_EQ(KeyMarkFor(KeyBlack), KeyMark::Hit);
  EXPECT_EQ(KeyMarkFor(KeyRed), KeyMark::Near);
  EXPECT_EQ(KeyMarkFor(NoColor), KeyMark::None);
}

}  // namespace
}  // namespace kelvorn::marks
