// SPDX-License-Identifier: GPL-3.0-or-later
// The Mode sub-menu on the real window: the game of the day played, kept
// and copied; two players taking turns behind the Look away page; the
// computer guessing a combination the player set, scored by the program or
// by the player, with a contradiction pointed out and corrected.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/modes/daily_result.h"
#include "core/modes/play_mode.h"
#include "core/solver/code_space.h"
#include "core/stats/game_stats.h"
#include "kit/board_fixture.h"
#include "windows/combination_form.h"
#include "windows/mode_controller.h"
#include "windows/score_form.h"
#include "windows/stats_form.h"

namespace kelvorn {
namespace {

class ModesTest : public test::BoardFixture {
 protected:
  void Choose(const char* name) { Item(name)->trigger(); }
  ProfileFile Ini() { return ProfileFile(dir.SettingsPath()); }
  std::vector<Color> Colors(const std::vector<int>& indexes) {
    std::vector<Color> out;
    for (int i : indexes) out.push_back(PegPalette[static_cast<std::size_t>(i)]);
    return out;
  }
  std::vector<int> Secret() {
    std::vector<int> out;
    for (int i = 1; i <= Game().PegCount; ++i) out.push_back(Game().SecretIndexes[static_cast<std::size_t>(i)]);
    return out;
  }
  kelvorn::Score Keys(int row) {
    kelvorn::Score s;
    for (Color k : KeyColors(row)) {
      s.Blacks += k == KeyBlack ? 1 : 0;
      s.Reds += k == KeyRed ? 1 : 0;
    }
    return s;
  }
};

TEST_F(ModesTest, TheGameOfTheDayIsPlayedKeptAndCopied) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  const modes::CivilDate today = ModeController::Today();
  const std::vector<int> daily = modes::DailyCombination(today, {4, 6, true});
  Choose("DailyMode1");
  EXPECT_TRUE(Item("DailyMode1")->isChecked());
  EXPECT_FALSE(Item("ClassicMode1")->isChecked());
  EXPECT_EQ(Ini().ReadString("VIEW", "MODE", ""), "DAILY");
  EXPECT_EQ(Secret(), daily) << "the day's combination, not the draw";
  EXPECT_FALSE(Item("CopyResult1")->isEnabled()) << "nothing to copy before it is played";

  // A miss, then the answer.
  std::vector<int> miss = daily;
  miss[0] = miss[0] % 6 + 1;
  FillRow(1, miss);
  Score();
  FillRow(2, daily);
  Score();
  EXPECT_EQ(ui.informations, QStringList{"You Win!!"});
  const std::optional<modes::DailyResult> kept = modes::ReadDailyResult(Ini(), {4, 6, true}, today);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->won);
  EXPECT_EQ(kept->guesses, (std::vector<std::vector<int>>{miss, daily}));
  EXPECT_EQ(ReadStats(Ini(), {4, 6, true}).won, 1u) << "an ordinary game for the statistics too";
  EXPECT_TRUE(Item("CopyResult1")->isEnabled());

  QApplication::clipboard()->clear();
  Choose("CopyPlain1");
  const QString copied = QApplication::clipboard()->text();
  if (!copied.isEmpty()) {  // the headless window system may keep no clipboard
    EXPECT_EQ(copied.toStdString(), modes::ShareText(*kept, "4 pegs, 6 colours", modes::ShareStyle::Plain));
    EXPECT_TRUE(copied.startsWith(QString::fromStdString("Kelvorn " + modes::DateText(today))));
  }

  // A new game the same day shows the day's game again, closed.
  ui.informations.clear();
  Choose("NewGame1");
  ASSERT_EQ(ui.informations.size(), 1);
  EXPECT_TRUE(ui.informations[0].contains("won, in 2 rows")) << ui.informations[0].toStdString();
  EXPECT_FALSE(Play().Match().RowToScore()) << "closed until tomorrow";
  EXPECT_EQ(RowColors(2), Colors(daily));
  EXPECT_EQ(KeyColors(2), std::vector<Color>(4, KeyBlack));
  EXPECT_EQ(ReadStats(Ini(), {4, 6, true}).played, 1u) << "not counted again";

  // Another size has its own game that day.
  Item("N5Pegs1")->trigger();
  EXPECT_EQ(Secret(), modes::DailyCombination(today, {5, 6, true}));
  EXPECT_TRUE(Play().Match().RowToScore());

  // The streak in Statistics.
  QString streak;
  ui.onModal = [&](QDialog& d) {
    if (auto* s = dynamic_cast<TStatsForm*>(&d)) streak = s->StreakLabel->text();
    return 0;
  };
  Choose("Statistics1");
  EXPECT_EQ(streak, "Game of the day: 1 days in a row won (best 1)");

  // After a restart the mode is the day's, and its game still shows.
  Item("N4Pegs1")->trigger();
  window.StartShown(470, 485);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Play().Match().RowToScore().has_value(); }, 5000));
  EXPECT_TRUE(Item("DailyMode1")->isChecked());
  EXPECT_EQ(RowColors(2), Colors(daily));
}

TEST_F(ModesTest, TwoPlayersTakeTurnsBehindTheLookAwayPage) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  std::deque<std::vector<int>> combinations = {{1, 2, 3, 4}, {6, 6, 5, 5}};
  QStringList lookAway;
  ui.onModal = [&](QDialog& d) {
    auto* form = dynamic_cast<TCombinationForm*>(&d);
    if (!form) return 0;
    // The first page tells the guesser to look away and shows no colour.
    EXPECT_EQ(form->Pages->currentIndex(), 0);
    lookAway << form->findChild<QLabel*>("LookAwayLabel")->text();
    form->ReadyButton->click();
    EXPECT_EQ(form->Pages->currentIndex(), 1);
    form->SetCombination(combinations.front());
    combinations.pop_front();
    return static_cast<int>(QDialog::Accepted);
  };
  Choose("TwoMode1");
  EXPECT_EQ(lookAway, QStringList{"Look away, Player 2!\nPlayer 1 hides a combination."});
  EXPECT_EQ(ui.informations, QStringList{"Player 2: your turn to guess."});
  EXPECT_EQ(Secret(), (std::vector<int>{1, 2, 3, 4}));
  for (const char* name : {"Suggest1", "Reveal1", "Finish1"}) EXPECT_FALSE(Item(name)->isEnabled()) << name;

  ui.informations.clear();
  FillRow(1, {1, 1, 2, 2});
  Score();
  FillRow(2, {2, 1, 3, 4});
  Score();
  FillRow(3, {1, 2, 3, 4});
  Score();
  ASSERT_EQ(ui.informations.size(), 3) << ui.informations.join("|").toStdString();
  EXPECT_EQ(ui.informations[0], "You Win!!");
  EXPECT_EQ(ui.informations[1], "Rows so far: Player 1 0, Player 2 3.\nNow Player 2 hides and Player 1 guesses.");
  EXPECT_EQ(ui.informations[2], "Player 1: your turn to guess.");
  ASSERT_EQ(lookAway.size(), 2);
  EXPECT_EQ(lookAway[1], "Look away, Player 1!\nPlayer 2 hides a combination.");
  EXPECT_EQ(Secret(), (std::vector<int>{6, 6, 5, 5}));
  EXPECT_EQ(ReadStats(Ini(), {4, 6, true}).played, 0u) << "two players' rounds are not the statistics'";

  // Player 1 gives up: thirteen rows, and Player 2 leads.
  ui.informations.clear();
  combinations = {{3, 3, 3, 3}};
  Choose("GiveUp1");
  ASSERT_GE(ui.informations.size(), 2);
  EXPECT_EQ(ui.informations[1], "Rows so far: Player 1 13, Player 2 3.\nPlayer 2 leads.\n"
                                "Now Player 1 hides and Player 2 guesses.");
  EXPECT_EQ(Secret(), (std::vector<int>{3, 3, 3, 3}));
}

TEST_F(ModesTest, TheComputerFindsTheCombinationThePlayerSet) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  ui.onModal = [&](QDialog& d) {
    auto* form = dynamic_cast<TCombinationForm*>(&d);
    if (!form) return 0;
    EXPECT_EQ(form->ReadyButton, nullptr) << "no one to look away";
    form->SetCombination({6, 5, 4, 4});
    form->AutoCheck->setChecked(true);
    return static_cast<int>(QDialog::Accepted);
  };
  Choose("HideMode1");
  EXPECT_EQ(Secret(), (std::vector<int>{6, 5, 4, 4}));
  QTimer* timer = test::Timer(Form(), "HideTimer");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), ModeController::HideIntervalMs);
  timer->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.informations.isEmpty(); }, 10000));
  EXPECT_EQ(ui.informations, QStringList{"The computer found your combination."});
  int won = 0;
  for (int r = 1; r <= 5; ++r)
    if (Keys(r) == kelvorn::Score{4, 0}) won = r;
  ASSERT_GE(won, 2);
  EXPECT_LE(won, 5) << "the classic board within five rows";
  EXPECT_EQ(RowColors(won), Colors({6, 5, 4, 4}));
  // Every row before it was scored against the combination set.
  for (int r = 1; r < won; ++r)
    EXPECT_EQ(Keys(r), ScoreGuess(RowColors(r), Colors({6, 5, 4, 4}))) << "row " << r;
  EXPECT_EQ(ReadStats(Ini(), {4, 6, true}).played + ReadStats(Ini(), {4, 6, true}).assisted, 0u);
  EXPECT_FALSE(timer->isActive());
}

// The player scores the rows, the first one wrongly: once the scores
// cannot all be right, the row that cannot be is asked again with why, and
// then the row it contradicts, which the player corrects; the computer
// then finds the combination.
TEST_F(ModesTest, ThePlayerScoresAndAContradictionIsCorrected) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  const std::vector<int> secret = {1, 2, 3, 4};
  QStringList notes;
  int asked = 0;
  ui.onModal = [&](QDialog& d) {
    if (auto* form = dynamic_cast<TCombinationForm*>(&d)) {
      form->SetCombination(secret);
      form->ShowCheck->setChecked(false);
      return static_cast<int>(QDialog::Accepted);
    }
    auto* score = dynamic_cast<TScoreForm*>(&d);
    if (!score) return 0;
    ++asked;
    if (score->NoteLabel->isVisibleTo(score)) notes << score->windowTitle() + ": " + score->NoteLabel->text();
    if (asked == 1) {
      // Row 1 scored as if none of its colours were there.
      score->SetKeys({0, 0});
      return static_cast<int>(QDialog::Accepted);
    }
    EXPECT_TRUE(score->AutoButton->isEnabled()) << "the combination is known";
    score->AutoButton->click();
    return score->result();
  };
  Choose("HideMode1");
  EXPECT_EQ(Game().SecretColors[1], Colors(secret)[0]);
  EXPECT_EQ(board::FillOf(Form().Play().Picture(), board::SecretShape(1)), EmptyHoleColor) << "hidden from view, as asked";
  test::Timer(Form(), "HideTimer")->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.informations.isEmpty(); }, 20000));
  EXPECT_EQ(ui.informations, QStringList{"The computer found your combination."});
  ASSERT_GE(notes.size(), 2) << notes.join("|").toStdString();
  EXPECT_TRUE(notes[0].contains("cannot be right")) << notes[0].toStdString();
  EXPECT_TRUE(notes.last().startsWith("Score row 1: ")) << notes.last().toStdString();
  // Row 1 shows the corrected keys.
  EXPECT_EQ(Keys(1), ScoreGuess(RowColors(1), Colors(secret)));
}

// A row whose score is corrected to fewer key pegs shows only the new ones.
TEST_F(ModesTest, ACorrectedScoreIsPaintedAnew) {
  Open(4, 6, 470, 485, {1, 2, 3, 4});
  FillRow(1, {1, 3, 2, 5});
  Score();
  EXPECT_EQ(KeyColors(1), (std::vector<Color>{KeyBlack, KeyRed, KeyRed, NoColor}));
  Play().PaintKeys(1, 0, 1);
  EXPECT_EQ(KeyColors(1), (std::vector<Color>{KeyRed, NoColor, NoColor, NoColor}));
}

// The player may keep the combination in mind: every row is then scored
// by hand, and the program cannot offer to.
TEST_F(ModesTest, ACombinationKeptInMindIsScoredByHand) {
  Open(4, 6, 470, 485, {1, 1, 1, 1});
  const std::vector<Color> secret = Colors({2, 2, 5, 1});
  bool offered = true;
  ui.onModal = [&](QDialog& d) {
    if (auto* form = dynamic_cast<TCombinationForm*>(&d)) {
      form->InHeadCheck->setChecked(true);
      EXPECT_FALSE(form->PegBoxes[0]->isEnabled());
      return static_cast<int>(QDialog::Accepted);
    }
    auto* score = dynamic_cast<TScoreForm*>(&d);
    if (!score) return 0;
    offered = offered && score->AutoButton->isEnabled();
    const int row = *Play().Match().RowToScore();
    score->SetKeys(ScoreGuess(RowColors(row), secret));
    return static_cast<int>(QDialog::Accepted);
  };
  Choose("HideMode1");
  test::Timer(Form(), "HideTimer")->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.informations.isEmpty(); }, 20000));
  EXPECT_EQ(ui.informations, QStringList{"The computer found your combination."});
  EXPECT_FALSE(offered);
  EXPECT_EQ(Game().SecretColors[1], secret[0]) << "the winning row is the combination";
}

// Key pegs placed by presses on the key holes and by keys, as the player
// reads them: blacks first, then reds; a score no row can have is refused.
TEST(ScoreForm, KeyPegsArePlacedByPressesAndKeys) {
  TScoreForm form(nullptr, {3, {PegPalette[1], PegPalette[1], PegPalette[2], PegPalette[3]}, {}, {}, std::nullopt});
  form.show();
  auto* pegs = form.Pegs;
  const auto press = [&](int hole) { QTest::mouseClick(pegs, Qt::LeftButton, {}, form.KeyHoleCentre(hole)); };
  struct Step {
    const char* what;
    std::function<void()> act;
    kelvorn::Score keys;
  };
  const Step steps[] = {
      {"a press on an empty hole: black", [&] { press(0); }, {1, 0}},
      {"the same hole again: red", [&] { press(0); }, {0, 1}},
      {"B: a black, before the red", [&] { QTest::keyClick(pegs, Qt::Key_B); }, {1, 1}},
      {"R", [&] { QTest::keyClick(pegs, Qt::Key_R); }, {1, 2}},
      {"Backspace: the last red", [&] { QTest::keyClick(pegs, Qt::Key_Backspace); }, {1, 1}},
      {"the red hole pressed: empty", [&] { press(1); }, {1, 0}},
      {"a press on the last hole: one more black", [&] { press(3); }, {2, 0}},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(form.Keys(), s.keys) << s.what;
  }
  EXPECT_EQ(form.CountLabel->text(), "2 black, 0 red");
  EXPECT_TRUE(form.OkButton->isEnabled());
  EXPECT_FALSE(form.AutoButton->isEnabled()) << "no combination known";
  QTest::keyClick(pegs, Qt::Key_B);
  QTest::keyClick(pegs, Qt::Key_R);
  EXPECT_EQ(form.Keys(), (kelvorn::Score{3, 1}));
  EXPECT_FALSE(form.OkButton->isEnabled()) << "three blacks and a red: no row can be scored so";
  QTest::keyClick(pegs, Qt::Key_R);
  EXPECT_EQ(form.Keys(), (kelvorn::Score{3, 1})) << "no fifth key peg";
}

}  // namespace
}  // namespace kelvorn
