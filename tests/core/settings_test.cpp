// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include <gtest/gtest.h>

#include "core/file_lookup.h"
#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;
namespace fs = std::filesystem;

// Drives the settings readers and the shutdown writer with real INI files in a TestDir, and checks
// both the values returned and the text left on disk. The size cases form a table: a row holds the
// INI text, the pair expected, and whether reading must have rewritten the file, and one
// parameterized body runs them. The other tests cover number parsing, window dimensions, the look
// with its fallbacks, and the keys written at shutdown.
struct SizeCase {
  const char* name;
  const char* file;
  int pegs;
  int colors;
  bool resetWritten;
};
// GoogleTest finds this overload by argument-dependent lookup. Without it, a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }


class GameSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GameSizeTest, ValidatesAndResetsBothTogether) {
  const SizeCase& c = GetParam();
  TestDir dir;
  // An empty text creates no file, so "no_file" tests a missing file, not an empty one.
  if (*c.file) dir.Write("Kelvorn.ini", c.file);
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  const settings::GameSize size = settings::ReadGameSize(ini);
  EXPECT_EQ(size.PegCount, c.pegs) << c.name;
  EXPECT_EQ(size.ColorCount, c.colors) << c.name;
  if (c.resetWritten) {
    // Both keys are checked even where one value was good: PEGS=6 with COLORS=14 must turn PEGS
    // into 8 too.
    EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "8") << c.name;
    EXPECT_EQ(ini.ReadString("MAIN", "COLORS", ""), "12") << c.name;
  } else {
    // The whole text is compared, so a rewrite that kept the values but changed the layout would
    // fail too. For "no_file" the expected text is empty.
    EXPECT_EQ(dir.Read("Kelvorn.ini"), c.file) << c.name << ": a valid size writes nothing";
  }
}

// Colour counts 7 and 11 are refused although 6 and 10 pass, so a plain range check would not do.
// The lambda's names must be unique and hold just letters, digits and underscores, or GoogleTest
// refuses them.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSizeTest,
    ::testing::Values(SizeCase{"no_file", "", 8, 12, false},
                      SizeCase{"pegs9_colors8", "[MAIN]\r\nPEGS=9\r\nCOLORS=8\r\n", 8, 12, true},
                      SizeCase{"colors7_odd", "[MAIN]\r\nPEGS=5\r\nCOLORS=7\r\n", 8, 12, true},
                      SizeCase{"colors11_odd", "[MAIN]\r\nPEGS=5\r\nCOLORS=11\r\n", 8, 12, true},
                      SizeCase{"pegs3", "[MAIN]\r\nPEGS=3\r\nCOLORS=6\r\n", 8, 12, true},
                      SizeCase{"colors14", "[MAIN]\r\nPEGS=6\r\nCOLORS=14\r\n", 8, 12, true},
                      SizeCase{"negative", "[MAIN]\r\nPEGS=-6\r\nCOLORS=8\r\n", 8, 12, true},
                      SizeCase{"pegs4_colors6", "[MAIN]\r\nPEGS=4\r\nCOLORS=6\r\n", 4, 6, false},
                      SizeCase{"pegs7_colors10", "[MAIN]\r\nPEGS=7\r\nCOLORS=10\r\n", 7, 10, false},
                      SizeCase{"pegs_not_a_number", "[MAIN]\r\nPEGS=six\r\nCOLORS=8\r\n", 8, 12, true},
                      SizeCase{"colors_not_a_number", "[MAIN]\r\nPEGS=6\r\nCOLORS=8.0\r\n", 8, 12, true},
                      SizeCase{"colors_empty", "[MAIN]\r\nPEGS=6\r\nCOLORS=\r\n", 8, 12, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, ParseIntegerAcceptsOnlyWholeNumbers) {
  EXPECT_EQ(settings::ParseInteger("42"), 42);
  EXPECT_EQ(settings::ParseInteger(" -7 "), -7);
  EXPECT_EQ(settings::ParseInteger("+5"), 5);
  EXPECT_EQ(settings::ParseInteger(""), std::nullopt);
  EXPECT_EQ(settings::ParseInteger("12px"), std::nullopt);
  // Too large for a 32-bit int: the result must be empty, not a wrapped or clamped number.
  EXPECT_EQ(settings::ParseInteger("99999999999"), std::nullopt);
}

TEST(Settings, DimensionNotANumberGivesTheDefault) {
  TestDir dir;
  dir.Write("Kelvorn.ini", "[MAIN]\r\nWIDTH=wide\r\nHEIGHT=333\r\n");
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(settings::ReadDimension(ini, "WIDTH", 300), 300);
  EXPECT_EQ(settings::ReadDimension(ini, "HEIGHT", 400), 333);
  EXPECT_EQ(settings::ReadDimension(ini, "NOPE", 400), 400);
}

TEST(Settings, LookDefaultsComeFromTheProgramFolder) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  const settings::Look look = settings::ReadLook(ini, dir.Path());
  const fs::path base = dir.Path() / "skins" / "base";
  // The default name is built from "base" directly under the program folder, while the pictures
  // below come from "skins/base".
  EXPECT_EQ(look.SkinName, UpperAscii(PathToUtf8(dir.Path() / "base")));
  EXPECT_EQ(look.BackPath, base / "back.bmp");
  EXPECT_EQ(look.ExecPath, base / "exec.bmp");
  EXPECT_EQ(look.ExecPressedPath, base / "execX.bmp");
  EXPECT_EQ(look.MenuPath, base / "Kexec.bmp");
  EXPECT_EQ(look.MenuPressedPath, base / "KexecX.bmp");
  EXPECT_EQ(look.WinText, "You Win!!");
  EXPECT_EQ(look.LoseText, "You Lose!!");
  // No base "Audio.wav": the music falls back to the base skin's MIDI file.
  EXPECT_EQ(look.MusicPath, base / "Audio.mid");
  EXPECT_FALSE(fs::exists(dir.Path() / "Kelvorn.ini")) << "reading writes nothing";
}

TEST(Settings, LookReadsStoredKeysAndUpperCasesTheSkinName) {
  TestDir dir;
  // The wave file has to exist, because a missing one is replaced by the base MIDI file. BACK is
  // different: its path is returned as stored, though no such picture is created here.
  const fs::path wav = dir.Write("music/song.wav", "RIFF");
  dir.Write("Kelvorn.ini", "[SKIN]\r\nNAME=Ocean\r\nBACK=/x/back.bmp\r\nMIDI=" + wav.string() +
                               "\r\n[MAIN]\r\nWIN=Bravo\r\nLOSE=Peccato\r\n");
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  const settings::Look look = settings::ReadLook(ini, dir.Path());
  EXPECT_EQ(look.SkinName, "OCEAN");
  EXPECT_EQ(look.BackPath, fs::path("/x/back.bmp"));
  EXPECT_EQ(look.MusicPath, wav);
  EXPECT_EQ(look.WinText, "Bravo");
  EXPECT_EQ(look.LoseText, "Peccato");
}

TEST(Settings, DeletedWaveFallsBackToBaseMidi) {
  TestDir dir;
  dir.Write("Kelvorn.ini", "[SKIN]\r\nMIDI=/gone/away.wav\r\n");
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(settings::ReadLook(ini, dir.Path()).MusicPath, dir.Path() / "skins" / "base" / "Audio.mid");
}

TEST(Settings, ShutdownWritesTheFourKeysInOrder) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  settings::WriteShutdown(ini, 6, 10, 478, 512);
  // Comparing the whole file fixes the section, the key order and the CRLF line ends.
  EXPECT_EQ(dir.Read("Kelvorn.ini"), "[MAIN]\r\nPEGS=6\r\nCOLORS=10\r\nWIDTH=478\r\nHEIGHT=512\r\n");
}

}  // namespace
}  // namespace kelvorn
