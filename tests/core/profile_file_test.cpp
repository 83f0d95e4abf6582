#include "core/profile_file.h"

#include <gtest/gtest.h>

#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;

struct ReadCase {
  const char* name;
  const char* file;  // nullptr: no file at all
  const char* section;
  const char* key;
  std::string expected;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }


class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReadTest, ReadsValueOrDefault) {
  const ReadCase& c = GetParam();
  TestDir dir;
  if (c.file) dir.Write("Kelvorn.ini", c.file);
  const ProfileFile ini(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(ini.ReadString(c.section, c.key, "dflt"), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(
        ReadCase{"plain", "[MAIN]\r\nPEGS=6\r\n", "MAIN", "PEGS", "6"},
        ReadCase{"section_and_key_any_case", "[main]\r\npegs=6\r\n", "MAIN", "PEGS", "6"},
        ReadCase{"missing_file", nullptr, "MAIN", "PEGS", "dflt"},
        ReadCase{"missing_section", "[SKIN]\r\nPEGS=6\r\n", "MAIN", "PEGS", "dflt"},
        ReadCase{"missing_key", "[MAIN]\r\nCOLORS=6\r\n", "MAIN", "PEGS", "dflt"},
        ReadCase{"key_in_other_section_only", "[SKIN]\r\nPEGS=5\r\n[MAIN]\r\nCOLORS=6\r\n", "MAIN", "PEGS", "dflt"},
        ReadCase{"blanks_around", "[ MAIN ]\r\n  PEGS =  7  \r\n", "MAIN", "PEGS", "7"},
        ReadCase{"unix_line_ends", "[MAIN]\nPEGS=5\nCOLORS=8\n", "MAIN", "COLORS", "8"},
        ReadCase{"empty_value", "[MAIN]\r\nWIN=\r\n", "MAIN", "WIN", ""},
        ReadCase{"value_with_equals", "[MAIN]\r\nWIN=a=b\r\n", "MAIN", "WIN", "a=b"},
        ReadCase{"quoted_value", "[MAIN]\r\nWIN=\"Bravo!\"\r\n", "MAIN", "WIN", "Bravo!"},
        ReadCase{"comment_line_ignored", "[MAIN]\r\n;PEGS=4\r\nPEGS=5\r\n", "MAIN", "PEGS", "5"},
        ReadCase{"ansi_text_to_utf8", "[MAIN]\r\nWIN=Hai vinto \xe8 bello\r\n", "MAIN", "WIN",
                 "Hai vinto \xc3\xa8 bello"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFile, LongValueIsCutTo1023Characters) {
  TestDir dir;
  dir.Write("k.ini", "[MAIN]\r\nWIN=" + std::string(1500, 'x') + "\r\n");
  EXPECT_EQ(ProfileFile(dir.Path() / "k.ini").ReadString("MAIN", "WIN", ""), std::string(1023, 'x'));
}

TEST(ProfileFile, WriteCreatesFileWithSection) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("MAIN", "PEGS", "8");
  EXPECT_EQ(dir.Read("k.ini"), "[MAIN]\r\nPEGS=8\r\n");
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "8");
}

TEST(ProfileFile, WriteReplacesInPlaceAndKeepsEveryOtherLine) {
  TestDir dir;
  const std::string before = "; my settings\r\n[SKIN]\r\nNAME=Wood\r\n\r\n[main]\r\nWIN=Yes!\r\npegs=5\r\nCOLORS=8\r\n";
  dir.Write("k.ini", before);
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("MAIN", "PEGS", "6");
  EXPECT_EQ(dir.Read("k.ini"), "; my settings\r\n[SKIN]\r\nNAME=Wood\r\n\r\n[main]\r\nWIN=Yes!\r\nPEGS=6\r\nCOLORS=8\r\n");
}

TEST(ProfileFile, WriteAddsKeyAtEndOfItsSection) {
  TestDir dir;
  dir.Write("k.ini", "[SKIN]\r\nNAME=Wood\r\n\r\n[MAIN]\r\nPEGS=5\r\n");
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("SKIN", "BACK", "C:\\x.bmp");
  EXPECT_EQ(dir.Read("k.ini"), "[SKIN]\r\nNAME=Wood\r\nBACK=C:\\x.bmp\r\n\r\n[MAIN]\r\nPEGS=5\r\n");
}

TEST(ProfileFile, WriteAddsNewSectionAtEnd) {
  TestDir dir;
  dir.Write("k.ini", "[MAIN]\r\nPEGS=5");  // no final line end
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("SKIN", "NAME", "Ocean");
  EXPECT_EQ(dir.Read("k.ini"), "[MAIN]\r\nPEGS=5\r\n\r\n[SKIN]\r\nNAME=Ocean\r\n");
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "5");
  EXPECT_EQ(ini.ReadString("skin", "name", ""), "Ocean");
}

TEST(ProfileFile, WriteStoresCodePage1252) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("MAIN", "WIN", "Hai vinto \xc3\xa8 \xe2\x82\xac");
  EXPECT_EQ(dir.Read("k.ini"), "[MAIN]\r\nWIN=Hai vinto \xe8 \x80\r\n");
}

TEST(ProfileFile, LineBreaksInAValueCannotForgeKeys) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("SKIN", "BACK", "/tmp/a\nPEGS=99.bmp");
  EXPECT_EQ(ini.ReadString("SKIN", "PEGS", "none"), "none");
  EXPECT_EQ(ini.ReadString("SKIN", "BACK", ""), "/tmp/a PEGS=99.bmp");
}

TEST(ProfileFile, FailedWriteReportsThePathAndLeavesNoFile) {
  TestDir dir;
  const auto path = dir.Path() / "no-such-folder" / "k.ini";
  ProfileFile ini(path);
  try {
    ini.WriteString("MAIN", "PEGS", "8");
    FAIL() << "write into a missing folder succeeded";
  } catch (const ProfileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.string());
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ProfileFile, FileNameMatchesWithoutRegardToCase) {
  TestDir dir;
  dir.Write("kelvorn.INI", "[MAIN]\r\nPEGS=4\r\n");
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "4");
  ini.WriteString("MAIN", "PEGS", "5");
  EXPECT_EQ(dir.Read("kelvorn.INI"), "[MAIN]\r\nPEGS=5\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Kelvorn.ini.tmp"));
}

}  // namespace
}  // namespace kelvorn
