// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the mouse on the real window: picking, painting, scoring,
// winning and losing, the game commands, and the scoring's boxes when the
// game changes under them.

#include <QAction>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <set>

#include "kit/board_fixture.h"
#include "kit/loopback.h"
#include "windows/mess_form.h"
#include "windows/net_form.h"
#include "windows/net_session.h"
#include "platform/image_control.h"
#include "platform/board_view.h"
#include "platform/client_socket.h"
#include "platform/server_socket.h"

namespace kelvorn {
namespace {

// The palette counts from 1, and Disc(n) picks PegPalette[n], so the same numbers serve in
// guesses, secrets and disc clicks.
constexpr Color Aqua = PegPalette[1], Red = PegPalette[2], Lime = PegPalette[3], Blue = PegPalette[5],
                Black = PegPalette[12];
// Row r's ExecButton top at client height 485: row 1 at 367, 28 a row.
constexpr int ExecTopAtRow(int r) { return 367 - 28 * (r - 1); }

class PlayTest : public test::BoardFixture {
 protected:
  // Scores rows from..to with a guess sharing no colour with {1, 2, 3, 4}.
  void MissRows(int from, int to) {
    // Score works on the current row, whatever row was filled, so from has to equal
    // Game().CurrentRow. Fives and sixes are absent from the secret {1, 2, 3, 4}, so no row wins
    // and each one moves the game on by one.
    for (int r = from; r <= to; ++r) {
      FillRow(r, {5, 5, 6, 6});
      Score();
    }
  }
  // Reads the colours painted in the secret holes rather than Game().SecretColors, so a
  // combination still hidden comes back as EmptyHoleColor in every place.
  std::vector<Color> Revealed() {
    std::vector<Color> out;
    for (int c = 1; c <= Game().PegCount; ++c) out.push_back(Fill(Secret(c)));
    return out;
  }
};

TEST_F(PlayTest, PressingOnHolesFillsThemWithThePickedColour) {
  Open(4, 6);
  // No disc is clicked in this test, so all the colours expected below rest on this starting pick.
  ASSERT_EQ(PickedColor(), Aqua);
  const QPoint hole = Centre(Hole(1, 1));
  Press(hole);
  // Press and release are separate calls here so that the fill can be seen before the button goes
  // up; Click would hide which of the two painted it.
  EXPECT_EQ(Fill(Hole(1, 1)), Aqua) << "painted on the press itself";
  Release(hole);
  for (int c = 2; c <= 4; ++c) Click(Hole(1, c));
  EXPECT_EQ(RowColors(1), std::vector<Color>(4, Aqua));
  EXPECT_EQ(Fill(Shape3()), Aqua);
}

TEST_F(PlayTest, OneDragPaintsEveryHoleItCrosses) {
  Open(4, 6);
  Press(Centre(Disc(2)));
  EXPECT_EQ(Fill(Shape3()), Red) << "picked on the press, before any move";
  // Up to row 1, then along it through the gaps between its holes.
  MoveTo(Centre(Hole(2, 1)) + QPoint(0, 60));
  // Each pass goes to a hole's centre, then 4 pixels beyond its right edge: for a hole 20 wide, 10
  // + 4 = 14 from the centre. The drag therefore leaves one hole before it enters the next.
  for (int c = 1; c <= 4; ++c) {
    MoveTo(Centre(Hole(1, c)));
    MoveTo(Centre(Hole(1, c)) + QPoint(Box(Hole(1, c)).width() / 2 + 4, 0));
  }
  Release(Centre(Hole(1, 4)));
  EXPECT_EQ(RowColors(1), std::vector<Color>(4, Red));
  EXPECT_EQ(RowColors(2), std::vector<Color>(4, EmptyHoleColor)) << "row 2 was not crossed";
  EXPECT_EQ(Fill(Disc(2)), Red);

  // Later rows take colours in advance.
  Press(Centre(Disc(3)));
  // Row 1 is still the current row, so this shows that painting is not tied to the row about to be
  // scored.
  MoveTo(Centre(Hole(7, 2)));
  Release(Centre(Hole(7, 2)));
  EXPECT_EQ(Fill(Hole(7, 2)), Lime);
}

TEST_F(PlayTest, DraggingOntoTheRestOfTheBoardChangesNothing) {
  Open(4, 6);
  Press(Centre(Disc(2)));
  // The drag carries Red over one part of each kind that must not take it. Disc(4) matters twice:
  // it must keep its own colour, and crossing it in mid-drag must not change the pick, which is
  // why Shape3 is still Red at the end.
  for (const board::Part& part : {Disc(4), Key(1, 1), Secret(2), Shape3()}) MoveTo(Centre(part));
  MoveTo({460, 200});
  Release({460, 200});
  EXPECT_EQ(Fill(Disc(4)), PegPalette[4]);
  // An unused key hole reads NoColor, while an unrevealed secret hole reads EmptyHoleColor; the
  // two are not interchangeable in these checks.
  EXPECT_EQ(Fill(Key(1, 1)), NoColor);
  EXPECT_EQ(Fill(Secret(2)), EmptyHoleColor);
  EXPECT_EQ(Fill(Shape3()), Red);
}

TEST_F(PlayTest, AScoredRowIsASecondPaletteAndTakesNoMoreColours) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  // Only hole 1 gets Red, so the pick made by clicking it below cannot be confused with the Aqua
  // of the other three.
  FillRow(1, {2, 1, 1, 1});
  Score();
  for (int c = 1; c <= 4; ++c) {
    // A Target takes the dragged colour and a Source gives its own; scoring switches the holes of
    // the row from the first to the second.
    EXPECT_FALSE((InputOf(Hole(1, c)) == board::Input::Target));
    EXPECT_TRUE((InputOf(Hole(1, c)) == board::Input::Source));
  }
  Click(Hole(1, 1));
  EXPECT_EQ(PickedColor(), Red);
  EXPECT_EQ(Fill(Shape3()), Red);

  Press(Centre(Disc(3)));
  // The drag passes over a scored Aqua hole on its way to open row 2. The hole must neither turn
  // Lime nor hand its Aqua to the drag, so Hole(2, 2) still ends up Lime.
  MoveTo(Centre(Hole(1, 2)));
  MoveTo(Centre(Hole(2, 2)));
  Release(Centre(Hole(2, 2)));
  EXPECT_EQ(Fill(Hole(1, 2)), Aqua) << "a scored hole never changes";
  EXPECT_EQ(Fill(Hole(2, 2)), Lime);
}

TEST_F(PlayTest, AnEmptyRowScoresNoKeyPegAndTheButtonMovesUp) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  Score();
  EXPECT_EQ(KeyColors(1), std::vector<Color>(4, NoColor));
  // A row left empty still uses up a turn: the button goes from 367 to 367 - 28 = 339.
  EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(2));
  EXPECT_EQ(Game().CurrentRow, 2);
  EXPECT_TRUE(ui.informations.isEmpty());
}

TEST_F(PlayTest, KeyPegsAreBlacksThenRedsFromTheFirstKeyHole) {
  OpenWithSecret(4, 6, {2, 2, 5, 5});
  // Hole 2 matches in place and gives the black. The 5 in hole 1 and the 2 in hole 3 match secret
  // places elsewhere and give two reds, and the 3 gives nothing. The black comes first although a
  // red was earned in hole 1, so key pegs do not show which hole earned them.
  FillRow(1, {5, 2, 2, 3});
  Score();
  EXPECT_EQ(KeyColors(1), (std::vector<Color>{KeyBlack, KeyRed, KeyRed, NoColor}));
}

TEST_F(PlayTest, WinOnRowFive) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  MissRows(1, 4);
  ASSERT_EQ(Game().CurrentRow, 5);
  FillRow(5, {1, 2, 3, 4});

  // The checks in the callback run only if a box opens; without this flag the test would pass them
  // unnoticed when none does.
  bool checkedInsideBox = false;
  // The callback is queued before Score because it runs inside that call, while the box is open
  // and the scoring is halfway through.
  ui.whileInformationOpen.push_back([&] {
    // Shown after the black pegs, before the row turns into a colour source
    // and the button moves; the button looks pressed meanwhile.
    EXPECT_EQ(KeyColors(5), std::vector<Color>(4, KeyBlack));
    EXPECT_EQ(Revealed(), (std::vector<Color>{Aqua, Red, Lime, PegPalette[4]}));
    EXPECT_TRUE((InputOf(Hole(5, 1)) == board::Input::Target));
    EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(5));
    EXPECT_EQ(ExecButton()->Picture(), Form().Look().ExecPressedBitmap());
    checkedInsideBox = true;
  });
  Score();
  EXPECT_TRUE(checkedInsideBox);
  EXPECT_EQ(ui.informations, QStringList{"You Win!!"});
  EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(6));
  EXPECT_EQ(Game().CurrentRow, 6);
  EXPECT_TRUE(Game().GameOver);
  EXPECT_FALSE((InputOf(Hole(5, 1)) == board::Input::Target));

  // The holes of row 6 still take colours after the win, so it is GameOver, not an empty row, that
  // keeps this winning guess from being scored.
  FillRow(6, {1, 2, 3, 4});
  Score();
  EXPECT_EQ(ui.informations.size(), 1) << "a won game scores no more";
  EXPECT_EQ(KeyColors(6), std::vector<Color>(4, NoColor));
  EXPECT_EQ(Game().CurrentRow, 6);
}

TEST_F(PlayTest, WinOnRowTwelveIsOnlyAWin) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  MissRows(1, 11);
  // The last position of the button is 367 - 28 * 11 = 59; there is no row above to move to.
  ASSERT_EQ(ExecButton()->y(), ExecTopAtRow(12));
  FillRow(12, {1, 2, 3, 4});
  Score();
  EXPECT_EQ(ui.informations, QStringList{"You Win!!"});
  EXPECT_EQ(Revealed(), (std::vector<Color>{Aqua, Red, Lime, PegPalette[4]}));
  EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(12)) << "the button stays";
  // Scoring the last row steps the counter one past the board, to 13, even though the button does
  // not follow.
  EXPECT_EQ(Game().CurrentRow, 13);
  EXPECT_TRUE(Game().GameOver);
}

TEST_F(PlayTest, LossOnRowTwelve) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  MissRows(1, 11);
  EXPECT_EQ(Revealed(), std::vector<Color>(4, EmptyHoleColor)) << "hidden until the end";
  // The secret reversed has every colour right and none in place, so a row with four key pegs
  // still loses when they are all red.
  FillRow(12, {4, 3, 2, 1});
  Score();
  EXPECT_EQ(KeyColors(12), std::vector<Color>(4, KeyRed));
  EXPECT_EQ(ui.informations, QStringList{"You Lose!!"});
  EXPECT_EQ(Revealed(), (std::vector<Color>{Aqua, Red, Lime, PegPalette[4]}));
  EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(12));
  EXPECT_EQ(Game().CurrentRow, 13);
  // Unlike a win, a loss leaves GameOver unset at this point; row 13 is what marks the game as
  // finished until the next layout.
  EXPECT_FALSE(Game().GameOver);

  // The next layout closes the game for good.
  Form().resize(471, 485);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form().width() == 471; }));
  // The layout brings the counter back from 13 to 12 and sets GameOver. Row 12 is then a valid row
  // again, so only the flag stops the Score below from judging it a second time.
  EXPECT_EQ(Game().CurrentRow, 12);
  EXPECT_TRUE(Game().GameOver);
  Score();
  EXPECT_EQ(ui.informations.size(), 1);
}

TEST_F(PlayTest, DuplicatesIsForcedWhileColoursAreFewerThanPegs) {
  Open(8, 12);
  // Eight pegs cannot be filled from six colours without a repeat, so the option is both checked
  // and locked.
  Item("N6Color1")->trigger();
  EXPECT_EQ(Game().ColorCount, 6);
  EXPECT_TRUE(Item("N6Color1")->isChecked());
  EXPECT_FALSE(Item("N12Color1")->isChecked());
  EXPECT_TRUE(Item("Duplicates")->isChecked());
  EXPECT_FALSE(Item("Duplicates")->isEnabled());
  EXPECT_TRUE(OnBoard(Disc(6)));
  EXPECT_FALSE(OnBoard(Disc(7))) << "a palette of six";

  // Six pegs from six colours can just do without repeats, so the option is unlocked, but clearing
  // it is left to the player.
  Item("N6Pegs1")->trigger();
  EXPECT_EQ(Game().PegCount, 6);
  EXPECT_TRUE(Item("Duplicates")->isEnabled());
  EXPECT_TRUE(Item("Duplicates")->isChecked()) << "the forced check stays";

  // Cleared by the player: the next combination repeats no colour.
  random.values = {0, 0, 1, 1, 2, 3, 4, 5};
  // Clearing the option draws a new combination. Taken as they come, the first six values 0, 0, 1,
  // 1, 2, 3 would give four colours; six different ones show that the repeats were passed over.
  Item("Duplicates")->trigger();
  EXPECT_FALSE(Item("Duplicates")->isChecked());
  std::set<int> drawn;
  for (int i = 1; i <= 6; ++i) drawn.insert(Game().SecretIndexes[i]);
  EXPECT_EQ(drawn.size(), 6u);
}

TEST_F(PlayTest, APickedColourOutOfPlayKeepsPaintingAndNeverScores) {
  Open(4, 12);
  Click(Disc(12));
  ASSERT_EQ(PickedColor(), Black);
  Item("N6Color1")->trigger();
  EXPECT_EQ(PickedColor(), Black);
  EXPECT_EQ(Fill(Shape3()), Black);
  EXPECT_FALSE(OnBoard(Disc(7)));
  for (int c = 1; c <= 4; ++c) Click(Hole(1, c));
  EXPECT_EQ(RowColors(1), std::vector<Color>(4, Black));
  // With six colours in play the secret holds only indexes 1 to 6, so Black, index 12, can match
  // nothing.
  Score();
  EXPECT_EQ(KeyColors(1), std::vector<Color>(4, NoColor));
}

TEST_F(PlayTest, SinglePlayerNewGameDrawsAFreshGameSendsNothingAndKeepsThePick) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  MissRows(1, 3);
  Click(Disc(5));
  const int reseeds = random.reseeds;
  // Draws count from 0 and the palette from 1, so 5, 4, 3, 2 become indexes 6, 5, 4, 3; the first
  // and last are checked below.
  random.values = {5, 4, 3, 2};
  Item("NewGame1")->trigger();
  // The count was taken just before the trigger, so a second combination drawn for the same
  // command would show up as + 2.
  EXPECT_EQ(random.reseeds, reseeds + 1) << "one draw";
  EXPECT_EQ(Game().SecretColors[1], PegPalette[6]);
  EXPECT_EQ(Game().SecretColors[4], PegPalette[3]);
  EXPECT_EQ(Game().CurrentRow, 1);
  EXPECT_FALSE(Game().GameOver);
  EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(1));
  EXPECT_EQ(KeyColors(1), std::vector<Color>(4, NoColor));
  EXPECT_EQ(PickedColor(), Blue) << "the pick survives";
  EXPECT_TRUE(Item("NewGame1")->isEnabled());
  EXPECT_EQ(Play().Match().Network().RestoreCount, 0);
  EXPECT_TRUE(ui.informations.isEmpty());
  // Nothing goes to the network: no listener, no connection, no messages
  // window for the new-game line.
  EXPECT_FALSE(Form().Net().Server().Active());
  EXPECT_FALSE(Form().Net().Client().Active());
  EXPECT_EQ(Form().Net().Messages(), nullptr);
}

TEST_F(PlayTest, AGuestsWinShowsNoBoxAtOnce) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  // A guest with no host to reach: its announcement goes nowhere.
  window.SetUpNetwork(TNetForm::ClientIndex, "Ada", "   ");
  // These two flags together make the player a guest; if either were otherwise, the missing box
  // below would prove something else.
  ASSERT_TRUE(Form().Play().Match().Network().NetworkMode);
  ASSERT_FALSE(Form().Play().Match().Network().IsHost);
  FillRow(1, {1, 2, 3, 4});
  Score();
  EXPECT_TRUE(ui.informations.isEmpty()) << "its box comes with the host's relay";
  // Only the box is put off: the game ends and the row moves on within Score, as in a
  // single-player win.
  EXPECT_TRUE(Game().GameOver);
  EXPECT_EQ(Game().CurrentRow, 2);
}

// ---- The scoring's boxes when the game changes under them

TEST_F(PlayTest, ANewGameBegunWhileTheLoseBoxIsOpenIsNotMovedOn) {
  // A guest's combination arrives while its LoseText box is open.
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  MissRows(1, 11);
  FillRow(12, {5, 5, 5, 5});
  const std::uint64_t generation = Play().Match().BoardGeneration();
  // Set before the box opens, because the new game draws its combination inside Score. It also
  // fixes the secret that the winning row at the end relies on.
  DrawNext({1, 2, 3, 4});
  // The new game starts before Score has returned. The rest of that scoring belongs to the old
  // board and must not touch the new one, or the game would not stand at row 1 with its button
  // there.
  ui.whileInformationOpen.push_back([&] { Item("NewGame1")->trigger(); });
  Score();
  EXPECT_EQ(ui.informations, QStringList{"You Lose!!"});
  EXPECT_GT(Play().Match().BoardGeneration(), generation);
  EXPECT_EQ(Game().CurrentRow, 1) << "the new game starts on row 1";
  EXPECT_FALSE(Game().GameOver);
  EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(1));
  for (int c = 1; c <= 4; ++c) EXPECT_TRUE((InputOf(Hole(1, c)) == board::Input::Target)) << "row 1 still open";

  FillRow(1, {1, 2, 3, 4});
  Score();
  EXPECT_EQ(KeyColors(1), std::vector<Color>(4, KeyBlack)) << "the new game plays from its row 1";
}

TEST_F(PlayTest, ANewGameBegunWhileTheWinBoxIsOpenIsLeftAlone) {
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  MissRows(1, 2);
  FillRow(3, {1, 2, 3, 4});
  ui.whileInformationOpen.push_back([&] { Item("NewGame1")->trigger(); });
  Score();
  EXPECT_EQ(ui.informations, QStringList{"You Win!!"});
  EXPECT_EQ(Game().CurrentRow, 1);
  EXPECT_FALSE(Game().GameOver);
  EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(1));
  // Had the interrupted scoring gone on after the box, row 3 would now be a Source and the game
  // would have moved on a row.
  for (int r = 1; r <= 12; ++r) EXPECT_TRUE((InputOf(Hole(r, 1)) == board::Input::Target)) << "row " << r;
}

TEST_F(PlayTest, AnotherWinWhileTheHostsWinBoxIsOpenIsOnlyALine) {
  // Another player's win announcement reaches the host while its own win
  // box is open: the game has its winner, so it is a line of the log.
  window.port = test::FreePort();
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  window.SetUpNetwork(TNetForm::ServerIndex, "Host");
  QTcpSocket other;
  other.connectToHost(QHostAddress::LocalHost, window.port);
  // The host must have the guest connected before the win, since that guest's acknowledgement is
  // what the new-game command waits for.
  ASSERT_TRUE(test::WaitFor([&] { return Form().Net().OpenConnections() == 1; }));
  // Acknowledgements with no win to acknowledge count for nothing.
  other.write("RESTORERESTORERESTORE");
  other.flush();
  MissRows(1, 2);
  FillRow(3, {1, 2, 3, 4});
  ui.whileInformationOpen.push_back([&] {
    EXPECT_FALSE(Item("NewGame1")->isEnabled());
    EXPECT_EQ(Play().Match().Network().RestoreCount, 0);
    other.write("WIN|Other is the Winner!!");
    other.flush();
    // Waiting here runs the event loop with the host's box still open, so the announcement is
    // handled in the middle of the host's own scoring.
    ASSERT_TRUE(test::WaitFor([&] { return Form().Net().Messages()->Lines().contains("Other is the Winner!!"); }));
  });
  Score();
  EXPECT_EQ(ui.informations, QStringList{"Host is the Winner!!"});
  // The host's scoring still finishes after its box closes: the row goes from 3 to 4 and the
  // button to 367 - 28 * 3 = 283.
  EXPECT_EQ(Game().CurrentRow, 4);
  EXPECT_TRUE(Game().GameOver);
  EXPECT_EQ(ExecButton()->y(), ExecTopAtRow(4));
  EXPECT_FALSE((InputOf(Hole(3, 1)) == board::Input::Target)) << "the scored row is a colour source";
  // Neither the three early acknowledgements nor the other player's announcement has been counted.
  EXPECT_EQ(Play().Match().Network().RestoreCount, 0);
  EXPECT_FALSE(Item("NewGame1")->isEnabled()) << "the guest has not acknowledged";
}

TEST_F(PlayTest, AGameClosedWhileTheLoseBoxIsOpenStaysOnRowThirteen) {
  QTcpServer host;
  // Port 0 lets the system choose a free port, which is read back for the window to connect to.
  ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
  window.port = host.serverPort();
  OpenWithSecret(4, 6, {1, 2, 3, 4});
  window.SetUpNetwork(TNetForm::ClientIndex, "Guest", test::Loopback);
  ASSERT_TRUE(test::WaitFor([&] { return host.hasPendingConnections(); }));
  // The socket belongs to the QTcpServer that returned it, so it is not deleted here.
  QTcpSocket* wire = host.nextPendingConnection();
  ASSERT_TRUE(test::WaitFor([&] { return Form().Net().Client().Active(); }));
  MissRows(1, 11);
  FillRow(12, {5, 5, 5, 5});
  // Another player's win reaches the guest while its lose box is open: its
  // box waits its turn.
  ui.whileInformationOpen.push_back([&] {
    wire->write("WIN|Other is the Winner!!");
    wire->flush();
    // The announcement has arrived but is held in the queue; its box opens only after the lose box
    // closes, which gives the order checked below.
    ASSERT_TRUE(test::WaitFor([&] { return Play().Match().QueuedBoxes() == 1; }));
    EXPECT_EQ(ui.informations.size(), 1) << "one box at a time";
  });
  Score();
  EXPECT_EQ(ui.informations, (QStringList{"You Lose!!", "Other is the Winner!!"})) << "shown in network games too";
  // The counter stays where scoring row 12 left it: the other player's win neither moves it nor
  // starts a new game.
  EXPECT_EQ(Game().CurrentRow, 13);
}

}  // namespace
}  // namespace kelvorn
