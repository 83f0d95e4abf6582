// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/hide_game.h"

#include <gtest/gtest.h>

namespace kelvorn::modes {
namespace {

using solver::Code;
using solver::CodeSpace;

constexpr CodeSpace Classic{4, 6, true};

// The computer finds a combination the program scores itself, within the
// classic board's five rows; on a large board within the twelve.
TEST(HideGame, TheComputerFindsTheHiddenCombination) {
  struct Case {
    CodeSpace space;
    Code secret;
    int most;
  } const cases[] = {
      {Classic, {6, 5, 4, 4}, 5},
      {Classic, {1, 1, 2, 3}, 1},
      {{5, 8, false}, {8, 1, 7, 2, 6}, 8},
      {{8, 12, true}, {12, 12, 1, 5, 5, 9, 3, 10}, 12},
  };
  for (const Case& c : cases) {
    HideGame game(c.space, c.secret, 7);
    while (game.State() == HideGame::Phase::Guessing) ASSERT_TRUE(game.ScoreItself());
    EXPECT_EQ(game.State(), HideGame::Phase::Won);
    EXPECT_EQ(game.Rows().back().guess, c.secret);
    EXPECT_LE(static_cast<int>(game.Rows().size()), c.most);
  }
}

// The player scores by hand, without telling the program the combination:
// the scores a secret 3 3 5 1 earns win the game.
TEST(HideGame, ScoredByHand) {
  HideGame game(Classic, std::nullopt, 1);
  EXPECT_FALSE(game.CanScoreItself());
  EXPECT_FALSE(game.ScoreItself());
  const Code secret{3, 3, 5, 1};
  while (game.State() == HideGame::Phase::Guessing) {
    ASSERT_TRUE(game.Pending());
    ASSERT_TRUE(game.Score(solver::ScoreCodes(4, *game.Pending(), secret)));
  }
  EXPECT_EQ(game.State(), HideGame::Phase::Won);
  EXPECT_EQ(game.Rows().back().guess, secret);
}

// A wrong score stops the game at the row that cannot be right; the
// player corrects it and the computer goes on to find the combination.
TEST(HideGame, AContradictionIsShownAndCorrected) {
  HideGame game(Classic, std::nullopt, 1);
  const Code secret{2, 4, 6, 6};
  ASSERT_FALSE(game.Score({3, 1}));  // no row can be scored so
  // The first row scored as if none of its colours were there, then the
  // truth for every row after it.
  ASSERT_TRUE(game.Score({0, 0}));
  while (game.State() == HideGame::Phase::Guessing)
    ASSERT_TRUE(game.Score(solver::ScoreCodes(4, *game.Pending(), secret)));
  ASSERT_EQ(game.State(), HideGame::Phase::Contradicted);
  ASSERT_TRUE(game.Contradicted());
  EXPECT_FALSE(game.Pending());
  const std::vector<int>& conflicts = game.Contradicted()->conflicts;
  EXPECT_NE(std::find(conflicts.begin(), conflicts.end(), 0), conflicts.end()) << "the first row is among them";
  EXPECT_FALSE(game.Correct(99, {0, 0}));
  ASSERT_TRUE(game.Correct(0, solver::ScoreCodes(4, game.Rows()[0].guess, secret)));
  while (game.State() == HideGame::Phase::Guessing)
    ASSERT_TRUE(game.Score(solver::ScoreCodes(4, *game.Pending(), secret)));
  EXPECT_EQ(game.State(), HideGame::Phase::Won);
  EXPECT_EQ(game.Rows().back().guess, secret);
}

// The computer's thought worked out apart from the game (as a window does
// on a thread of its own): the game waits for it, takes only the answer to
// its latest question, and plays exactly the rows it plays at once.
TEST(HideGame, TheComputersThoughtWorkedOutApart) {
  const Code secret{2, 4, 6, 6};
  HideGame atOnce(Classic, std::nullopt, 5);
  HideGame asked(Classic, std::nullopt, 5, HideGame::Thinking::Asked);
  EXPECT_EQ(asked.State(), HideGame::Phase::Thinking);
  EXPECT_FALSE(asked.Pending());
  EXPECT_FALSE(asked.Score({0, 0})) << "no row to score yet";
  std::optional<HideQuestion> q = asked.Question();
  ASSERT_TRUE(q);
  HideThought stale = Think(*q);
  stale.generation += 1;
  EXPECT_FALSE(asked.Answer(stale));
  EXPECT_EQ(asked.State(), HideGame::Phase::Thinking);
  ASSERT_TRUE(asked.Answer(Think(*q)));
  EXPECT_FALSE(asked.Question()) << "answered";
  EXPECT_FALSE(asked.Answer(Think(*q))) << "once";

  // A wrong first score, then the truth: the contradiction comes by the
  // answer too, and a correction makes the question before it stale.
  const auto both = [&](Score keys) {
    ASSERT_EQ(asked.Pending(), atOnce.Pending());
    ASSERT_TRUE(atOnce.Score(keys));
    ASSERT_TRUE(asked.Score(keys));
    ASSERT_EQ(asked.State(), HideGame::Phase::Thinking);
    ASSERT_TRUE(asked.Answer(Think(*asked.Question())));
    ASSERT_EQ(asked.State(), atOnce.State());
  };
  both({0, 0});
  while (atOnce.State() == HideGame::Phase::Guessing) both(solver::ScoreCodes(4, *atOnce.Pending(), secret));
  ASSERT_EQ(asked.State(), HideGame::Phase::Contradicted);
  EXPECT_EQ(asked.Contradicted(), atOnce.Contradicted());
  const Score truth = solver::ScoreCodes(4, asked.Rows()[0].guess, secret);
  ASSERT_TRUE(asked.Correct(0, {1, 0}));
  q = asked.Question();
  ASSERT_TRUE(q);
  ASSERT_TRUE(asked.Correct(0, truth));
  EXPECT_FALSE(asked.Answer(Think(*q))) << "asked before the last correction";
  ASSERT_TRUE(asked.Answer(Think(*asked.Question())));
  ASSERT_TRUE(atOnce.Correct(0, truth));
  while (atOnce.State() == HideGame::Phase::Guessing) both(solver::ScoreCodes(4, *atOnce.Pending(), secret));
  EXPECT_EQ(asked.State(), HideGame::Phase::Won);
  EXPECT_EQ(asked.Rows().back().guess, secret);
  EXPECT_EQ(asked.Rows().size(), atOnce.Rows().size());
}

TEST(HideGame, ScoresNoRowCanHave) {
  struct Case {
    int pegs;
    Score keys;
    bool possible;
  } const cases[] = {
      {4, {3, 1}, false}, {4, {2, 3}, false}, {4, {0, 5}, false}, {4, {-1, 0}, false}, {4, {0, 4}, true},
      {4, {4, 0}, true},  {8, {7, 1}, false}, {8, {6, 2}, true},  {8, {0, 8}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(PossibleScore(c.pegs, c.keys), c.possible) << c.keys.Blacks << "," << c.keys.Reds;
}

}  // namespace
}  // namespace kelvorn::modes
