// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/resume/saved_game.h"

#include <gtest/gtest.h>

#include "kit/test_dir.h"

namespace kelvorn::resume {
namespace {

using test::TestDir;

// Combination red, blue, lime, yellow (2 5 3 4) on a 4-peg, 6-colour board.
SavedGame Stage(int rows) {
  SavedGame g;
  g.PegCount = 4;
  g.ColorCount = 6;
  g.Duplicates = false;
  g.Secret = {2, 5, 3, 4};
  // The keys must be the true answers to the secret 2 5 3 4, because a save whose keys do not
  // follow from it is refused. For {5, 2, 3, 0} the 3 is in place and the 5 and 2 are swapped,
  // giving 1 and 2; the 0 is an empty hole. No row wins, since a won game cannot be continued.
  const std::vector<SavedRow> all = {
      {{1, 1, 1, 1}, 0, 0}, {{2, 2, 6, 6}, 1, 0}, {{5, 2, 3, 0}, 1, 2}, {{2, 3, 5, 4}, 2, 2}};
  // The count must be 0 to 4; a larger one would run past the end of the list.
  g.Rows.assign(all.begin(), all.begin() + rows);
  // With no rows played the current row is empty; later it is half filled, so that zeros between
  // colours are written and read back too.
  g.Current = rows == 0 ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{2, 0, 6, 0};
  g.Assisted = rows >= 3;
  // Revealed pegs begin one stage before Assisted is set, so stage 2 has one without the other and
  // neither can be derived from its neighbour on reading.
  if (rows >= 2) g.Revealed = {1, 4};
  g.ElapsedMs = 12'345 * rows;
  return g;
}

class SavedAtEachStage : public ::testing::TestWithParam<int> {};

TEST_P(SavedAtEachStage, ReadsBackIdentical) {
  TestDir dir;
  const auto path = dir.Path() / FileName;
  const SavedGame g = Stage(GetParam());
  ASSERT_TRUE(Write(path, g));
  const ReadResult back = Read(path);
  // Stops the test here if there is no game, because the next line dereferences it; the message
  // shows the file as written.
  ASSERT_EQ(back.Status, ReadStatus::Ok) << dir.Read(FileName);
  EXPECT_EQ(*back.Game, g);
}

INSTANTIATE_TEST_SUITE_P(Rows, SavedAtEachStage, ::testing::Values(0, 1, 2, 3, 4));

TEST(SavedGame, TheFileIsAFewLinesOfText) {
  // The exact text is the contract with saves already on disk. SIZE holds pegs, colours and the
  // duplicates flag, and TIME is 12,345 * 2. The number on the first line is the format version,
  // which Parse checks.
  EXPECT_EQ(Format(Stage(2)),
            "KELVORN GAME 1\nSIZE 4 6 0\nSECRET 2 5 3 4\nROW 1 1 1 1 KEYS 0 0\nROW 2 2 6 6 KEYS 1 0\n"
            "CURRENT 2 0 6 0\nHINTS 0 REVEALED 1 4\nTIME 24690\nEND\n");
}

struct BadCase {
  const char* name;
  std::string text;
  ReadStatus status;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// A valid text that the cases below damage in one way each, so the status can be put down to that
// one change.
std::string Good() { return Format(Stage(2)); }
// Changes the first occurrence only. The searched text must be there: otherwise find returns npos
// and replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

class NoGameToContinue : public ::testing::TestWithParam<BadCase> {};

// Damaged is a text that does not read as a save, Mismatched one that reads well but contradicts
// the game, and FutureVersion one with a higher number on its first line. None of the three may
// hand out a game, not even a partial one.
TEST_P(NoGameToContinue, StartsANewGame) {
  const ReadResult r = Parse(GetParam().text);
  EXPECT_EQ(r.Status, GetParam().status);
  EXPECT_FALSE(r.Game.has_value());
}

// The first cut drops the 4 characters of "END" and its line end. The noise case gives its length,
// 19, because the text holds a zero byte. A later version is told by the first line alone,
// whatever follows. The case with a repeated 2 in the secret also removes the rows, as their keys
// would no longer fit and would hide the cause. The won row has correct keys, 4 and 0, and is
// refused because that game is over.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoGameToContinue,
    ::testing::Values(
        BadCase{"empty", "", ReadStatus::Damaged},
        BadCase{"cut_before_its_end_line", Good().substr(0, Good().size() - 4), ReadStatus::Damaged},
        BadCase{"cut_in_the_middle_of_a_line", Good().substr(0, 40), ReadStatus::Damaged},
        BadCase{"cut_without_the_last_line_end", Good().substr(0, Good().size() - 1), ReadStatus::Damaged},
        BadCase{"another_file", "[MAIN]\r\nPEGS=8\r\n", ReadStatus::Damaged},
        BadCase{"a_letter_for_a_number", Replaced(Good(), "SECRET 2", "SECRET x"), ReadStatus::Damaged},
        BadCase{"a_peg_missing", Replaced(Good(), "CURRENT 2 0 6 0", "CURRENT 2 0 6"), ReadStatus::Damaged},
        BadCase{"lines_out_of_order", Replaced(Good(), "SIZE 4 6 0\nSECRET 2 5 3 4", "SECRET 2 5 3 4\nSIZE 4 6 0"),
                ReadStatus::Damaged},
        BadCase{"something_after_the_end", Good() + "ROW 1 1 1 1 KEYS 0 0\n", ReadStatus::Damaged},
        BadCase{"binary_noise", std::string("KELVORN GAME 1\n\0\xff\x01\n", 19), ReadStatus::Damaged},
        BadCase{"a_later_version", Replaced(Good(), "GAME 1", "GAME 2"), ReadStatus::FutureVersion},
        BadCase{"a_much_later_version", "KELVORN GAME 9\nWHATEVER COMES\n", ReadStatus::FutureVersion},
        BadCase{"keys_the_combination_would_not_give", Replaced(Good(), "KEYS 1 0", "KEYS 0 1"),
                ReadStatus::Mismatched},
        BadCase{"a_colour_out_of_play", Replaced(Good(), "SECRET 2 5 3 4", "SECRET 2 5 3 9"),
                ReadStatus::Mismatched},
        BadCase{"repeats_without_duplicates", Replaced(Replaced(Good(), "SECRET 2 5 3 4", "SECRET 2 2 3 4"),
                                                       "ROW 1 1 1 1 KEYS 0 0\nROW 2 2 6 6 KEYS 1 0\n", ""),
                ReadStatus::Mismatched},
        BadCase{"a_board_size_the_game_lacks", Replaced(Good(), "SIZE 4 6 0", "SIZE 4 7 0"), ReadStatus::Mismatched},
        BadCase{"a_won_row", Replaced(Good(), "ROW 1 1 1 1 KEYS 0 0", "ROW 2 5 3 4 KEYS 4 0"),
                ReadStatus::Mismatched},
        BadCase{"a_revealed_peg_off_the_board", Replaced(Good(), "REVEALED 1 4", "REVEALED 1 5"),
                ReadStatus::Mismatched}),
    [](const auto& info) { return std::string(info.param.name); });

// Missing is kept apart from Damaged, which an empty file gives, so a first start can be told from
// a broken save.
TEST(SavedGame, NoFileIsNothingToSay) {
  TestDir dir;
  EXPECT_EQ(Read(dir.Path() / FileName).Status, ReadStatus::Missing);
}

TEST(SavedGame, LivesBesideTheSettingsFile) {
  TestDir dir;
  // The name is spelt out here, which pins the value of FileName that the other tests use.
  EXPECT_EQ(SavePathBeside(dir.SettingsPath()), dir.Path() / "Kelvorn.sav");
}

TEST(SavedGame, AWriteCutShortLeavesThePreviousSaveWhole) {
  TestDir dir;
  const auto path = dir.Path() / FileName;
  ASSERT_TRUE(Write(path, Stage(1)));
  // A write that stopped half-way (the program killed, the power cut) left
  // half a new file beside the save; the save itself is as it was.
  const std::string next = Format(Stage(3));
  // Stands in for an interrupted write: the temporary file lies beside the save, under its name
  // with ".tmp" added.
  dir.Write("Kelvorn.sav.tmp", next.substr(0, next.size() / 2));
  // Comparing the optional with a game also fails when nothing was read, so no separate status
  // check is needed.
  EXPECT_EQ(Read(path).Game, Stage(1));
  // The next write goes through all the same.
  ASSERT_TRUE(Write(path, Stage(3)));
  EXPECT_EQ(Read(path).Game, Stage(3));
  // A finished write leaves no temporary file behind, not even the stale one it found.
  EXPECT_FALSE(dir.Exists("Kelvorn.sav.tmp"));
}

TEST(SavedGame, AWriteThatCannotFinishKeepsThePreviousSave) {
  TestDir dir;
  const auto path = dir.Path() / FileName;
  ASSERT_TRUE(Write(path, Stage(1)));
  // The new text cannot even be made: the temporary name is taken by a folder.
  dir.MakeDir("Kelvorn.sav.tmp");
  // The failure must be reported by the return value, and before the old save has been touched.
  EXPECT_FALSE(Write(path, Stage(3)));
  EXPECT_EQ(Read(path).Game, Stage(1));
}

TEST(SavedGame, RemovedWhenThereIsNothingToContinue) {
  TestDir dir;
  const auto path = dir.Path() / FileName;
  ASSERT_TRUE(Write(path, Stage(1)));
  EXPECT_TRUE(Remove(path));
  EXPECT_EQ(Read(path).Status, ReadStatus::Missing);
  EXPECT_TRUE(Remove(path)) << "nothing there is fine too";
}

}  // namespace
}  // namespace kelvorn::resume
