// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile_file.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstring>
#include <functional>
#include <random>
#include <map>

#include "core/file_lookup.h"
#include "kit/posix_only.h"
#include "kit/test_dir.h"

namespace kelvorn {
namespace {

using test::TestDir;

// Checks ProfileFile, which reads and writes INI files, down to the bytes it leaves on disk. A
// test puts a file into its own TestDir folder, reads or sets keys through ProfileFile, then
// compares the value or the whole file. Tables cover lookup and line ends, and a random test
// compares what every other key reads before and after one is added. The later tests cover
// encoding, permissions and links; where permissions must be enforced, the work runs through
// AsOrdinaryUser and comes back as text.
struct ReadCase {
  const char* name;
  const char* file;  // nullptr: no file at all
  const char* section;
  const char* key;
  std::string expected;
};
// GoogleTest finds this overload by the argument's type. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }


class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {};

// No file in the table contains "dflt", so that result can only mean that the key was not found.
TEST_P(ProfileReadTest, ReadsValueOrDefault) {
  const ReadCase& c = GetParam();
  TestDir dir;
  if (c.file) dir.Write("Kelvorn.ini", c.file);
  const ProfileFile ini(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(ini.ReadString(c.section, c.key, "dflt"), c.expected) << c.name;
}

// CR, LF and CR LF each end a line, even mixed in one file. Of two sections with the same name, in
// whatever case, only the first is searched, so a key found just in the second gives the default.
// A value starts after the first '=' and loses its outer blanks and quotes. The function at the
// end names the tests, so case names must be unique and hold only letters, digits and underscores.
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
        ReadCase{"lone_cr_line_ends", "[G]\rk=1\r", "G", "k", "1"},
        ReadCase{"lone_cr_second_key", "[G]\rj=0\rk=1", "G", "k", "1"},
        ReadCase{"mixed_line_ends", "[G]\r\nj=0\rk=1\n", "G", "k", "1"},
        ReadCase{"duplicate_section_first_only", "[G]\r\nj=0\r\n[H]\r\n[G]\r\nk=1\r\n", "G", "k", "dflt"},
        ReadCase{"duplicate_section_first_wins", "[G]\r\nk=0\r\n[g]\r\nk=1\r\n", "G", "k", "0"},
        ReadCase{"empty_value", "[MAIN]\r\nWIN=\r\n", "MAIN", "WIN", ""},
        ReadCase{"value_with_equals", "[MAIN]\r\nWIN=a=b\r\n", "MAIN", "WIN", "a=b"},
        ReadCase{"quoted_value", "[MAIN]\r\nWIN=\"Bravo!\"\r\n", "MAIN", "WIN", "Bravo!"},
        ReadCase{"comment_line_ignored", "[MAIN]\r\n;PEGS=4\r\nPEGS=5\r\n", "MAIN", "PEGS", "5"},
        ReadCase{"ansi_text_to_utf8", "[MAIN]\r\nWIN=Hai vinto \xe8 bello\r\n", "MAIN", "WIN",
                 "Hai vinto \xc3\xa8 bello"}),
    [](const auto& info) { return std::string(info.param.name); });

// An overlong value is no error: the first 1023 of its 1500 characters come back and the other 477
// are dropped.
TEST(ProfileFile, LongValueIsCutTo1023Characters) {
  TestDir dir;
  dir.Write("k.ini", "[MAIN]\r\nWIN=" + std::string(1500, 'x') + "\r\n");
  EXPECT_EQ(ProfileFile(dir.Path() / "k.ini").ReadString("MAIN", "WIN", ""), std::string(1023, 'x'));
}

// There is no line end in the file to follow here, so the new lines get CR LF.
TEST(ProfileFile, WriteCreatesFileWithSection) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("MAIN", "PEGS", "8");
  EXPECT_EQ(dir.Read("k.ini"), "[MAIN]\r\nPEGS=8\r\n");
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "8");
}

// The stored names are [main] and pegs. A search that regarded case would add a second section or
// key instead of changing this line.
TEST(ProfileFile, WriteReplacesInPlaceAndKeepsEveryOtherLine) {
  TestDir dir;
  const std::string before = "; my settings\r\n[SKIN]\r\nNAME=Wood\r\n\r\n[main]\r\nWIN=Yes!\r\npegs=5\r\nCOLORS=8\r\n";
  dir.Write("k.ini", before);
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("MAIN", "PEGS", "6");
  EXPECT_EQ(dir.Read("k.ini"), "; my settings\r\n[SKIN]\r\nNAME=Wood\r\n\r\n[main]\r\nWIN=Yes!\r\npegs=6\r\nCOLORS=8\r\n");
}

TEST(ProfileFile, AReplacedKeyKeepsItsStoredSpelling) {
  TestDir dir;
  dir.Write("k.ini", "[main]\r\npegs=5\r\n");
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("MAIN", "PEGS", "6");
  EXPECT_EQ(dir.Read("k.ini"), "[main]\r\npegs=6\r\n");
  // Only the spelling of the key survives a replacement. The line is written anew, so its indent
  // and the blanks around '=' go.
  dir.Write("k.ini", "[MAIN]\r\n  Pegs = 5\r\n");
  ini.WriteString("MAIN", "PEGS", "7");
  EXPECT_EQ(dir.Read("k.ini"), "[MAIN]\r\nPegs=7\r\n");
}

TEST(ProfileFile, WriteKeepsLoneCarriageReturns) {
  TestDir dir;
  dir.Write("k.ini", "[G]\rk=1\r");
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("G", "k", "2");
  EXPECT_EQ(dir.Read("k.ini"), "[G]\rk=2\r");
  // The added line takes the lone CR of its neighbours; a CR LF here would mix line ends in a file
  // that had one kind.
  ini.WriteString("G", "j", "3");
  EXPECT_EQ(dir.Read("k.ini"), "[G]\rk=2\rj=3\r");
  EXPECT_EQ(ini.ReadString("G", "j", ""), "3");
}

// Writing must pick the same section as reading. Were the k of the second [G] changed, the value
// just written would still read as missing.
TEST(ProfileFile, ASectionThatAppearsTwiceIsReadAndWrittenInItsFirstOccurrence) {
  TestDir dir;
  dir.Write("k.ini", "[G]\r\nj=0\r\n[G]\r\nk=1\r\n");
  ProfileFile ini(dir.Path() / "k.ini");
  EXPECT_EQ(ini.ReadString("G", "k", "none"), "none");
  ini.WriteString("G", "k", "2");
  EXPECT_EQ(dir.Read("k.ini"), "[G]\r\nj=0\r\nk=2\r\n[G]\r\nk=1\r\n");
  EXPECT_EQ(ini.ReadString("G", "k", "none"), "2");
}

// The new key goes below the last line of its section that is not blank, so the empty line still
// stands between SKIN and MAIN.
TEST(ProfileFile, WriteAddsKeyAtEndOfItsSection) {
  TestDir dir;
  dir.Write("k.ini", "[SKIN]\r\nNAME=Wood\r\n\r\n[MAIN]\r\nPEGS=5\r\n");
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("SKIN", "BACK", "C:\\x.bmp");
  EXPECT_EQ(dir.Read("k.ini"), "[SKIN]\r\nNAME=Wood\r\nBACK=C:\\x.bmp\r\n\r\n[MAIN]\r\nPEGS=5\r\n");
}

// The unfinished last line must get its end first, or the header would run on from it as
// PEGS=5[SKIN] and be read as part of that value.
TEST(ProfileFile, WriteAddsNewSectionAtEnd) {
  TestDir dir;
  dir.Write("k.ini", "[MAIN]\r\nPEGS=5");  // no final line end
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("SKIN", "NAME", "Ocean");
  EXPECT_EQ(dir.Read("k.ini"), "[MAIN]\r\nPEGS=5\r\n[SKIN]\r\nNAME=Ocean\r\n");
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "5");
  EXPECT_EQ(ini.ReadString("skin", "name", ""), "Ocean");
}

// Bytes before a write, the write, and every byte after it: a new line never
// changes how the lines around it read, whatever line ends the file mixes.
struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class ProfileWriteBytesTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriteBytesTest, WritesExactlyTheseBytes) {
  const WriteCase& c = GetParam();
  TestDir dir;
  dir.Write("k.ini", c.before);
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString(c.section, c.key, c.value);
  EXPECT_EQ(dir.Read("k.ini"), c.after);
  // The bytes alone do not show that the reader agrees with the writer, so the value is also read
  // back.
  EXPECT_EQ(ini.ReadString(c.section, c.key, "none"), c.value);
}

// In these cases an added key ends its line as the line above does. Where that line has no end, as
// in "[G]\rj=0", both get the end used earlier in the file. A file without line ends, such as one
// holding only the mark, gets CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriteBytesTest,
    ::testing::Values(
        // The lone CR of the file's first line would join the empty line's
        // LF into one CR LF, and the empty line would be lost.
        WriteCase{"lone_cr_before_empty_lf_line", "[G]\rk=1\n\n[H]\n", "G", "k2", "v",
                  "[G]\rk=1\nk2=v\n\n[H]\n"},
        WriteCase{"lone_cr_elsewhere_then_lf_blank", "[A]\rx=1\r[G]\nj=0\n\n", "G", "k", "1",
                  "[A]\rx=1\r[G]\nj=0\nk=1\n\n"},
        WriteCase{"after_section_line_before_lf_blank", "[G]\r\n\n", "G", "k", "v", "[G]\r\nk=v\r\n\n"},
        WriteCase{"crlf_file", "[G]\r\nj=0\r\n\r\n[H]\r\n", "G", "k", "1", "[G]\r\nj=0\r\nk=1\r\n\r\n[H]\r\n"},
        WriteCase{"last_line_without_end", "[G]\rj=0", "G", "k", "1", "[G]\rj=0\rk=1\r"},
        WriteCase{"replace_keeps_every_end", "[G]\rk=1\n\r\n[H]\r", "G", "k", "22", "[G]\rk=22\n\r\n[H]\r"},
        WriteCase{"new_section_after_blank_lines", "[G]\nk=1\n\n", "H", "j", "2", "[G]\nk=1\n\n[H]\nj=2\n"},
        WriteCase{"new_section_no_blank_added", "[G]\r\nk=1\r\n", "H", "j", "2", "[G]\r\nk=1\r\n[H]\r\nj=2\r\n"},
        // A name holding ']' reads back up to its line's last ']'.
        WriteCase{"section_name_with_bracket", "", "a]b", "k", "1", "[a]b]\r\nk=1\r\n"},
        WriteCase{"section_name_with_bracket_again", "[a]b]\r\nk=1\r\n", "a]b", "k", "2", "[a]b]\r\nk=2\r\n"},
        // A byte-order mark stays first, and the file stays UTF-8.
        WriteCase{"mark_kept_on_replace", "\xEF\xBB\xBF[MAIN]\r\nPEGS=5\r\n", "MAIN", "PEGS", "6",
                  "\xEF\xBB\xBF[MAIN]\r\nPEGS=6\r\n"},
        WriteCase{"mark_kept_on_new_section", "\xEF\xBB\xBF[MAIN]\nPEGS=5\n", "SKIN", "NAME", "B\xc3\xa8",
                  "\xEF\xBB\xBF[MAIN]\nPEGS=5\n[SKIN]\nNAME=B\xc3\xa8\n"},
        WriteCase{"mark_only", "\xEF\xBB\xBF", "MAIN", "PEGS", "6", "\xEF\xBB\xBF[MAIN]\r\nPEGS=6\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files of random lines and line ends: adding a key changes what no other
// key reads, and adds exactly its own line (and its section's, when new).
TEST(ProfileFile, AddingAKeyLeavesEveryOtherLineAsItReadsWhateverTheLineEnds) {
  // Entries listed twice are drawn more often: files with a [G], or with two of them, are common,
  // and so are empty lines between differing line ends.
  const std::vector<std::string> texts = {"[G]", "[G]", "[H]", "k=1", "j=2", "", "", ";c", "  "};
  const std::vector<std::string> ends = {"\r", "\n", "\r\n"};
  // No text above sets m, so its reads must give "none" both before and after the write.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"G", "k"}, {"G", "j"}, {"G", "m"}, {"H", "k"}, {"H", "j"}, {"H", "m"}};
  // Counts lines by their ends: CR LF counts once, at its LF, and a lone CR counts by itself. Text
  // after the last end is one more line. So "[G]\rk=1\r\n;c" gives 3: the lone CR, the LF and the
  // unfinished ";c".
  const auto lineCount = [](const std::string& bytes) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++n;
    return n + (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r' ? 1 : 0);
  };
  // The seed is fixed and the C++ standard defines this generator's sequence, so a failing file
  // comes up again on the next run. Taking remainders keeps that true across libraries, whose
  // distributions may differ.
  std::mt19937 random(20261225);
  TestDir dir;
  ProfileFile ini(dir.Path() / "k.ini");
  for (int round = 0; round < 2000; ++round) {
    std::string before;
    // Between 0 and 6 lines, so the empty file is tried too. The bytes may hold fewer: a line
    // ending in CR, followed by an empty one ending in LF, becomes one line with CR LF.
    const int lines = static_cast<int>(random() % 7);
    for (int l = 0; l < lines; ++l) {
      before += texts[random() % texts.size()];
      // The last line may have no end.
      if (l + 1 < lines || random() % 2) before += ends[random() % ends.size()];
    }
    dir.Write("k.ini", before);
    std::map<std::pair<std::string, std::string>, std::string> read;
    for (const auto& [section, key] : keys) read[{section, key}] = ini.ReadString(section, key, "none");
    // A [G] without k also reads as the default, so the text itself is searched for the header.
    const bool sectionThere = ini.ReadString("G", "k", "x") != "x" || before.find("[G]") != std::string::npos;
    ini.WriteString("G", "new", "v");
    const std::string after = dir.Read("k.ini");
    for (const auto& [section, key] : keys)
      EXPECT_EQ(ini.ReadString(section, key, "none"), (read[{section, key}])) << section << "/" << key << " in "
                                                                                  << ::testing::PrintToString(before);
    EXPECT_EQ(ini.ReadString("G", "new", "none"), "v") << ::testing::PrintToString(before);
    // An unfinished last line is already in the first count, so giving it an end adds nothing. For
    // ";c" the count goes from 1 to 3: the new header and the new key.
    const std::size_t added = lineCount(after) - lineCount(before);
    EXPECT_EQ(added, sectionThere ? 1u : 2u) << ::testing::PrintToString(before) << " -> "
                                             << ::testing::PrintToString(after);
  }
}

// The mark's three bytes stand before the '['. If they were not skipped, the first line would not
// be taken as a section and PEGS would not be found.
TEST(ProfileFile, AByteOrderMarkDoesNotHideTheFirstSection) {
  TestDir dir;
  dir.Write("k.ini", "\xEF\xBB\xBF[MAIN]\r\nPEGS=6\r\nWIN=Bravo \xc3\xa8\r\n");
  const ProfileFile ini(dir.Path() / "k.ini");
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", "none"), "6");
  // After the mark the text is UTF-8, not code page 1252.
  EXPECT_EQ(ini.ReadString("MAIN", "WIN", "none"), "Bravo \xc3\xa8");
}

// Blanks at the start of a default are kept and those at its end dropped, whether the key, the
// section or the whole file is missing. A default of blanks alone becomes empty.
TEST(ProfileFile, ADefaultComesWithoutItsTrailingBlanks) {
  TestDir dir;
  dir.Write("k.ini", "[MAIN]\r\nPEGS=6\r\n");
  const ProfileFile ini(dir.Path() / "k.ini");
  EXPECT_EQ(ini.ReadString("MAIN", "WIN", "  You Win!!  "), "  You Win!!");
  EXPECT_EQ(ini.ReadString("NONE", "WIN", "   "), "");
  EXPECT_EQ(ProfileFile(dir.Path() / "missing.ini").ReadString("MAIN", "WIN", "x "), "x");
  // A stored value keeps what the file has inside its quotes.
  dir.Write("k.ini", "[MAIN]\r\nWIN=\"a \"\r\n");
  // The file was rewritten after ini was made, so a read must see the file as it is now.
  EXPECT_EQ(ini.ReadString("MAIN", "WIN", ""), "a ");
}

// The euro sign takes three bytes in UTF-8 and the single byte 80 in code page 1252. Latin-1 has
// no euro sign, so this character tells the two encodings apart.
TEST(ProfileFile, WriteStoresCodePage1252) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("MAIN", "WIN", "Hai vinto \xc3\xa8 \xe2\x82\xac");
  EXPECT_EQ(dir.Read("k.ini"), "[MAIN]\r\nWIN=Hai vinto \xe8 \x80\r\n");
}

// The line feed is stored as a blank. Kept as it is, it would put PEGS=99.bmp on a line of its
// own, which would then read as a key of SKIN.
TEST(ProfileFile, LineBreaksInAValueCannotForgeKeys) {
  TestDir dir;
  ProfileFile ini(dir.Path() / "k.ini");
  ini.WriteString("SKIN", "BACK", "/tmp/a\nPEGS=99.bmp");
  EXPECT_EQ(ini.ReadString("SKIN", "PEGS", "none"), "none");
  EXPECT_EQ(ini.ReadString("SKIN", "BACK", ""), "/tmp/a PEGS=99.bmp");
}

// A missing folder is not created; the write throws, and the message names the full path. FAIL is
// reached only if nothing was thrown.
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

namespace fs = std::filesystem;

// status follows links, so for a link this is the mode of its target. The mask drops all but the
// mode bits, which lets the tests compare with ==.
fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

// Runs the body as an ordinary user, whose permissions the system enforces:
// under root (as in CI) in a child process that has given up root for
// "nobody" and owns the test folder. The body's report comes back as text.
std::string AsOrdinaryUser(const TestDir& dir, const std::function<std::string()>& body) {
#ifdef _WIN32
  // Windows keeps a read-only file from its administrators too.
  (void)dir;
  return body();
#else
  if (geteuid() != 0) return body();
  constexpr uid_t Nobody = 65534;
  // The folder was made by root. Unless it is handed over, the child could not create in it the
  // files the body writes.
  if (chown(dir.Path().c_str(), Nobody, Nobody) != 0) return std::string("chown: ") + std::strerror(errno);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "pipe failed";
  // From here the body works on a copy of the test's memory. Variables it sets are lost to the
  // parent, and a failed EXPECT inside it would not fail the parent's test, so findings must be in
  // the returned text.
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // The group has to change first: once setuid has given up root, the process may no longer
    // switch to that group. The body runs only if both calls succeed.
    std::string report = (setgid(Nobody) == 0 && setuid(Nobody) == 0) ? body() : "could not give up root";
    const ssize_t ignored = write(pipeEnds[1], report.data(), report.size());
    (void)ignored;
    // _exit leaves without destructors or exit handlers. The child is a copy of the whole test
    // program and must neither go on to further tests nor flush output buffers it shares by copy
    // with the parent.
    _exit(0);
  }
  // The read loop ends only when no writing end is open. Were the parent's own copy left open, it
  // would wait for ever.
  close(pipeEnds[1]);
  std::string report;
  char buffer[256];
  // The pipe is emptied before the child is waited for. In the other order, a report larger than
  // the pipe holds would block the child in write and the parent in waitpid.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  // Collects the ended child, so that it does not stay behind as a zombie. One that died before
  // writing leaves an empty report, which none of the callers' expected texts match.
  waitpid(child, &status, 0);
  return report;
#endif
}

// An exception cannot pass from the child process to the test, so the outcome is made into text:
// "written", or the error's message.
std::string TryWrite(ProfileFile& ini, const char* section, const char* key, const char* value) {
  try {
    ini.WriteString(section, key, value);
    return "written";
  } catch (const ProfileWriteError& e) {
    return e.what();
  }
}

// On POSIX systems, putting a new file in place of an old one takes write permission on the
// folder, not on the file. The user owns this folder, so the write fails only if the mode of the
// file itself is respected.
TEST(ProfileFile, AReadOnlyFileIsNotReplacedAndTheWriteFails) {
  TestDir dir;
  const fs::path path = dir.Path() / "Kelvorn.ini";
  const std::string before = "[MAIN]\r\nPEGS=5\r\n";
  const std::string report = AsOrdinaryUser(dir, [&] {
    dir.Write("Kelvorn.ini", before);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ProfileFile ini(path);
    return TryWrite(ini, "MAIN", "PEGS", "6");
  });
  EXPECT_EQ(report, "Unable to write to " + path.string());
  EXPECT_EQ(dir.Read("Kelvorn.ini"), before);
  EXPECT_EQ(Mode(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(fs::exists(dir.Path() / "Kelvorn.ini.tmp"));
}

TEST(ProfileFile, AFileThatCannotBeReplacedWholeIsNotWrittenInPlace) {
  KELVORN_POSIX_ONLY("a folder's mode that closes it to new files");
  // The file may be written but its folder not: the text is never written
  // into the file itself, where a failure could leave half of it.
  TestDir dir;
  const fs::path path = dir.Path() / "app" / "Kelvorn.ini";
  const std::string before = "[MAIN]\r\nPEGS=5\r\n";
  const std::string report = AsOrdinaryUser(dir, [&] {
    dir.Write("app/Kelvorn.ini", before);
    // Read and execute without write: files in the folder can still be opened, but none can be
    // created, renamed or deleted there.
    fs::permissions(dir.Path() / "app", fs::perms::owner_read | fs::perms::owner_exec);
    ProfileFile ini(path);
    std::string result = TryWrite(ini, "MAIN", "PEGS", "6");
    // Opened again before returning, since the files of a folder closed to writing could not be
    // deleted afterwards.
    fs::permissions(dir.Path() / "app", fs::perms::owner_all);
    return result;
  });
  EXPECT_EQ(report, "Unable to write to " + path.string());
  EXPECT_EQ(dir.Read("app/Kelvorn.ini"), before);
}

TEST(ProfileFile, AWrittenFileKeepsItsMode) {
  KELVORN_POSIX_ONLY("group and other permission bits");
  // The modes are 0600 and 0664. A newly created file would usually get 0644 under the common
  // umask 022, which equals neither, so a mode that is not carried over shows in at least one
  // round.
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                               fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::group_write | fs::perms::others_read}) {
    TestDir dir;
    const fs::path path = dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=5\r\n");
    fs::permissions(path, mode);
    ProfileFile ini(path);
    ini.WriteString("MAIN", "PEGS", "6");
    EXPECT_EQ(dir.Read("Kelvorn.ini"), "[MAIN]\r\nPEGS=6\r\n");
    EXPECT_EQ(Mode(path), mode);
  }
}

TEST(ProfileFile, ALinkIsWrittenThroughToItsTargetAndStaysALink) {
  KELVORN_POSIX_ONLY("symbolic links made by an ordinary user, and folder modes");
  TestDir dir;
  // The link's folder is closed to the writer: the new text must be made
  // beside the target, never beside the link.
  const std::string report = AsOrdinaryUser(dir, [&] {
    const fs::path target = dir.Write("real/settings.ini", "[MAIN]\r\nPEGS=5\r\n");
    fs::create_directories(dir.Path() / "app");
    // A relative target counts from the folder of the link: from app, ".." leads to the test
    // folder and on to real. Taken from the working directory it would miss the file.
    fs::create_symlink("../real/settings.ini", dir.Path() / "app" / "Kelvorn.ini");
    fs::permissions(dir.Path() / "app", fs::perms::owner_read | fs::perms::owner_exec);
    ProfileFile ini(dir.Path() / "app" / "Kelvorn.ini");
    std::string result = TryWrite(ini, "MAIN", "PEGS", "6");
    fs::permissions(dir.Path() / "app", fs::perms::owner_all);
    return result;
  });
  EXPECT_EQ(report, "written");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.Path() / "app" / "Kelvorn.ini")));
  EXPECT_EQ(dir.Read("real/settings.ini"), "[MAIN]\r\nPEGS=6\r\n");
  EXPECT_EQ(ProfileFile(dir.Path() / "app" / "Kelvorn.ini").ReadString("MAIN", "PEGS", ""), "6");
  // One entry in each folder means that no temporary file was left beside the target or the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "real"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "app"), fs::directory_iterator()), 1);
}

// A check for existence that follows the link finds nothing here. The write must still go to the
// place the link names, and not put a plain file where the link is. The target's folder exists
// beforehand.
TEST(ProfileFile, ALinkToAMissingFileCreatesItsTarget) {
  KELVORN_POSIX_ONLY("symbolic links made by an ordinary user");
  TestDir dir;
  fs::create_directories(dir.Path() / "real");
  fs::create_symlink(dir.Path() / "real" / "settings.ini", dir.Path() / "Kelvorn.ini");
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  ini.WriteString("MAIN", "PEGS", "6");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.Path() / "Kelvorn.ini")));
  EXPECT_EQ(dir.Read("real/settings.ini"), "[MAIN]\r\nPEGS=6\r\n");
}

// Where the file system regards case, Kelvorn.ini does not exist here. Both reading and writing
// must settle on the kelvorn.INI that does, or the write would leave a second file and the old
// value in the first.
TEST(ProfileFile, FileNameMatchesWithoutRegardToCase) {
  TestDir dir;
  dir.Write("kelvorn.INI", "[MAIN]\r\nPEGS=4\r\n");
  ProfileFile ini(dir.Path() / "Kelvorn.ini");
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "4");
  ini.WriteString("MAIN", "PEGS", "5");
  EXPECT_EQ(dir.Read("kelvorn.INI"), "[MAIN]\r\nPEGS=5\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Kelvorn.ini.tmp"));
}

#ifdef _WIN32
TEST(ProfileFile, AFileWithTheReadOnlyAttributeIsRefusedAndKept) {
  // The attribute alone, as Explorer's Properties box sets it.
  TestDir dir;
  const std::string before = "[MAIN]\r\nPEGS=5\r\n";
  const fs::path path = dir.Write("Kelvorn.ini", before);
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  ProfileFile ini(path);
  EXPECT_EQ(TryWrite(ini, "MAIN", "PEGS", "6"), "Unable to write to " + PathToUtf8(path));
  EXPECT_EQ(dir.Read("Kelvorn.ini"), before);
  EXPECT_EQ(ini.ReadString("MAIN", "PEGS", ""), "5");
  EXPECT_FALSE(fs::exists(dir.Path() / "Kelvorn.ini.tmp"));
  // Windows refuses to delete a file that has the read-only attribute, so it is cleared before the
  // test folder goes.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}
#endif

}  // namespace
}  // namespace kelvorn
