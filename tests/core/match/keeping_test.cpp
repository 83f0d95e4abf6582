// SPDX-License-Identifier: GPL-3.0-or-later
// A match kept for the next start and continued from it.

#include <gtest/gtest.h>

#include "core/match/match.h"
#include "core/peg_marks.h"
#include "kit/fixed_random.h"

namespace kelvorn::match {
namespace {

using test::FixedRandom;

// Palette indexes stand for pegs, with 0 for an empty hole. Other values go straight into
// PegPalette unchecked, so they must lie within the palette.
std::vector<Color> Row(std::initializer_list<int> indexes) {
  std::vector<Color> out;
  for (const int i : indexes) out.push_back(i == 0 ? EmptyHoleColor : PegPalette[static_cast<std::size_t>(i)]);
  return out;
}

// The game at each stage goes to text and back into a fresh match, which
// then holds the same game: the same rows, keys, combination and hints.
class KeptAtEachStage : public ::testing::TestWithParam<int> {};

// The parameter is the number of rows scored before the game is kept.
TEST_P(KeptAtEachStage, ContinuesIdentical) {
  FixedRandom random({2, 0, 7, 1});  // combination 3 1 8 2
  Match m(random);
  m.StartUp({4, 8, "You Win!!", "You Lose!!"});
  // No row here is the combination 3 1 8 2, so the game is still open at each stage.
  const std::vector<std::vector<Color>> rows = {Row({1, 2, 3, 4}), Row({3, 8, 1, 5}), Row({0, 0, 0, 0}),
                                                 Row({6, 6, 6, 6})};
  for (int r = 0; r < GetParam(); ++r) m.Score(rows[static_cast<std::size_t>(r)]);
  // Stages 2 and 4 are assisted, stages 0 and 1 are not, so both values of the flag make the trip
  // through text.
  if (GetParam() >= 2) m.RevealOnePeg();
  // Colour 12 lies outside the 8 in play and two holes are empty: an unscored row is kept just as
  // it stands.
  const std::vector<Color> current = Row({3, 0, 12, 0});
  const std::optional<resume::SavedGame> kept = m.Keep(current, 4'200);
  ASSERT_TRUE(kept);
  const resume::ReadResult back = resume::Parse(resume::Format(*kept));
  ASSERT_EQ(back.Status, resume::ReadStatus::Ok);
  ASSERT_EQ(*back.Game, *kept);

  // Had Resume drawn from this source, the combination would be 6 6 6 6 and not the kept one.
  FixedRandom other({5, 5, 5, 5});
  Match again(other);
  // The start options ask for 8 pegs and 12 colours, so the checks below show that the kept 4 and
  // 8 win over them.
  const Effects out = again.Resume({8, 12, "You Win!!", "You Lose!!"}, *back.Game);
  EXPECT_EQ(other.reseeds, 0) << "nothing drawn";
  EXPECT_EQ(again.Game().PegCount, 4);
  EXPECT_EQ(again.Game().ColorCount, 8);
  EXPECT_EQ(again.Game().CurrentRow, GetParam() + 1);
  EXPECT_EQ(again.Game().SecretColors, m.Game().SecretColors);
  EXPECT_EQ(again.Game().SecretIndexes, m.Game().SecretIndexes);
  EXPECT_EQ(again.Assisted(), m.Assisted());
  ASSERT_EQ(again.ScoredRows().size(), m.ScoredRows().size());
  for (std::size_t i = 0; i < m.ScoredRows().size(); ++i) {
    EXPECT_EQ(again.ScoredRows()[i].Guess, m.ScoredRows()[i].Guess);
    EXPECT_EQ(again.ScoredRows()[i].Keys, m.ScoredRows()[i].Keys);
  }
  EXPECT_EQ(again.Keep(current, 4'200), kept) << "kept again, the same game";
  // The board is built and filled as it stood.
  EXPECT_EQ(std::count(out.begin(), out.end(), Effect{RebuildBoard{4, 8}}), 1);
  EXPECT_NE(std::find(out.begin(), out.end(), Effect{FillRow{GetParam() + 1, current}}), out.end());
  // Rows count from 1 in the effects and from 0 in ScoredRows, hence r - 1.
  for (int r = 1; r <= GetParam(); ++r) {
    const kelvorn::Score keys = m.ScoredRows()[static_cast<std::size_t>(r - 1)].Keys;
    EXPECT_NE(std::find(out.begin(), out.end(), Effect{PaintKeys{r, keys.Blacks, keys.Reds}}), out.end()) << r;
    EXPECT_NE(std::find(out.begin(), out.end(), Effect{MakeRowSource{r}}), out.end()) << r;
  }
  EXPECT_EQ(out.back(), Effect{LayOutBoard{}});
  // It goes on as the first would have: the combination wins.
  const Effects win = again.Score(Row({3, 1, 8, 2}));
  // The row count carries on: with two rows kept, the win is on row 3.
  EXPECT_NE(std::find(win.begin(), win.end(), Effect{GameEnded{true, GetParam() + 1, m.Assisted()}}), win.end());
}

INSTANTIATE_TEST_SUITE_P(Rows, KeptAtEachStage, ::testing::Values(0, 1, 2, 4));

TEST(Keeping, NothingToKeepOnceClosedOrInANetworkGame) {
  FixedRandom random({2, 0, 7, 1});
  Match m(random);
  m.StartUp({4, 8, "", ""});
  // An open game with nothing scored can be kept, so the refusals below come from the state of the
  // game, not from the empty row.
  EXPECT_TRUE(m.Keep(Row({0, 0, 0, 0}), 0));
  m.Score(Row({3, 1, 8, 2}));
  EXPECT_FALSE(m.Keep(Row({0, 0, 0, 0}), 0)) << "won";
  m.NewGame();
  m.GiveUp();
  EXPECT_FALSE(m.Keep(Row({0, 0, 0, 0}), 0)) << "given up";
  m.NewGame();
  m.SetUpConfirmed(SetUpRole::Server, "Host");
  EXPECT_FALSE(m.Keep(Row({0, 0, 0, 0}), 0)) << "a network game";
}

// Eight pegs cannot be filled from six colours without a repeat.
TEST(Keeping, ABoardWithFewerColoursThanPegsLocksDuplicates) {
  resume::SavedGame g;
  g.PegCount = 8;
  g.ColorCount = 6;
  g.Duplicates = true;
  g.Secret = {1, 1, 2, 2, 3, 3, 4, 4};
  g.Current = std::vector<int>(8, 0);
  FixedRandom random;
  Match m(random);
  const Effects out = m.Resume({}, g);
  // Checked but disabled: the player cannot switch duplicates off on this board.
  EXPECT_NE(std::find(out.begin(), out.end(), Effect{SetDuplicatesItem{true, false}}), out.end());
  EXPECT_TRUE(m.DuplicatesChecked());
}

}  // namespace
}  // namespace kelvorn::match
