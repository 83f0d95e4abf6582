// SPDX-License-Identifier: GPL-3.0-or-later
// Whole network games between real main windows over loopback sockets.

#include <gtest/gtest.h>

#include "platform/image_control.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "platform/client_socket.h"
#include "kit/net_players.h"
#include "platform/server_socket.h"

namespace kelvorn::test {
namespace {

// Runs host and guest windows as Player objects in one process, connected over loopback sockets,
// and checks what they show and which game state they hold. The first ten tests begin with
// StartGame, which fills the shared host, guests and port; most then start a game and let a player
// guess right or leave. The last four build a lone Player and leave the fixture's host null.
// Results arrive through sockets, so a step polls with WaitFor until its effect shows before
// dependent state is read. A recurring theme is the host's RestoreCount of acknowledgements, which
// decides when New Game is enabled again.
const QString NewGameLine = QStringLiteral("SYSTEM: -- NEW Game Started!! --");

class NetworkGame : public ::testing::Test {
 protected:
  // A host "Host" and guests "G1".."Gn", every guest connected.
  void StartGame(int guestCount) {
    // The helpers return void because ASSERT_* needs that. A failed ASSERT leaves only the helper
    // it stands in, so the calling test still goes on to its next statement.
    port = FreePort();
    ASSERT_NE(port, 0);
    host = std::make_unique<Player>(port);
    host->Host("Host");
    ASSERT_TRUE(host->form->Net().Server().Active());
    for (int i = 1; i <= guestCount; ++i) {
      // Guests are numbered from 1 but indexed from 0, so guests[0] is "G1" and guests[2] is "G3".
      // The unique_ptr keeps a Player at one address while the vector grows.
      guests.push_back(std::make_unique<Player>(port));
      guests.back()->Join(QStringLiteral("G%1").arg(i));
    }
    // Both ends are awaited: the host's connection count says nothing about whether a guest has
    // already shown its own notices, and the tests compare those lines exactly.
    ASSERT_TRUE(WaitFor([&] { return host->form->Net().Server().ActiveConnections() == guestCount; }));
    for (auto& g : guests) ASSERT_TRUE(WaitFor([&] { return g->HasLine("Waiting for Start..."); }));
  }

  // The host's New Game, and every guest on the new combination.
  void NewGame() {
    // Counts are taken first so that the line of an earlier game cannot satisfy the wait. In a
    // second game a guest starts at 1 and the wait ends at 2.
    std::vector<int> before;
    for (auto& g : guests) before.push_back(g->CountLine(NewGameLine));
    Sync();
    host->form->NewGame1Click(nullptr);
    for (std::size_t i = 0; i < guests.size(); ++i)
      ASSERT_TRUE(WaitFor([&] { return guests[i]->CountLine(NewGameLine) > before[i]; }))
          << guests[i]->Lines().join("\n").toStdString();
  }

  // Texts sent close together may reach a guest as one text; a game step
  // waits until the traffic before it has arrived everywhere.
  void Sync() {
    // The running number makes this marker differ from earlier ones, so an old marker still
    // standing as the last line does not end the wait. The comparison uses endsWith because a chat
    // line carries its sender in front, as in "Host: sync 1".
    const QString mark = QStringLiteral("sync %1").arg(++syncs);
    host->form->Net().Messages()->Edit1->setText(mark);
    host->form->Net().Messages()->SpeedButton1Click();
    for (auto& g : guests) {
      // A guest without a form has no window that could show the marker; waiting for it would fail
      // the step.
      if (!g->form) continue;
      ASSERT_TRUE(WaitFor([&] {
        const QStringList lines = g->Lines();
        return !lines.isEmpty() && lines.back().endsWith(mark);
      }));
    }
  }

  // A guest's win, seen through to the host's box.
  void GuestWins(Player& winner, const QString& sentence) {
    // The sentence has to name the same player as winner; nothing here ties the two together. The
    // wait looks at the host's boxes, not its lines, since a win can show up as a line alone.
    winner.GuessRight();
    ASSERT_TRUE(WaitFor([&] { return host->ui.informations.contains(sentence); }));
  }

  // Host first, then the guests that still have a form. The list is built anew on each call, so a
  // guest that has left drops out. The host is dereferenced without a check later on, so this is
  // for tests in which it is still there.
  std::vector<Player*> Everyone() {
    std::vector<Player*> all{host.get()};
    for (auto& g : guests)
      if (g->form) all.push_back(g.get());
    return all;
  }

  quint16 port = 0;
  int syncs = 0;
  std::unique_ptr<Player> host;
  // Declared after host, so the guests are destroyed before it.
  std::vector<std::unique_ptr<Player>> guests;
};

TEST_F(NetworkGame, ConnectionNoticesOnBothSides) {
  StartGame(2);
  // One empty line to begin with plus two lines per guest: 1 + 2 * 2 = 5.
  EXPECT_EQ(host->Lines(), (QStringList{"", "New Client connection: 127.0.0.1", "Select New Game to Start Network Game!!",
                                        "New Client connection: 127.0.0.1", "Select New Game to Start Network Game!!"}));
  for (auto& g : guests) EXPECT_EQ(g->Lines(), (QStringList{"", "Connected to: localhost", "Waiting for Start..."}));
  EXPECT_EQ(host->form->windowTitle(), "Kelvorn - Network!! - (Host) [IP:" + host->form->Net().LocalAddress() + "] [Srv:]");
  EXPECT_EQ(guests[0]->form->windowTitle(),
            "Kelvorn - Network!! - (G1) [IP:" + guests[0]->form->Net().LocalAddress() + "] [Srv:127.0.0.1]");
  // A guest sees no game items; the host keeps them.
  for (const char* name : {"NewGame1", "PegsMenu", "ColorMenu", "Duplicates", "N3"})
    EXPECT_FALSE(test::Item(*guests[0]->form, name)->isVisible()) << name;
  EXPECT_FALSE(test::Item(*guests[0]->form, "NewGame1")->isEnabled());
  EXPECT_TRUE(test::Item(*host->form, "NewGame1")->isVisible());
  EXPECT_TRUE(test::Item(*host->form, "NewGame1")->isEnabled());
}

TEST_F(NetworkGame, TwoGuestsPlayTheHostsCombinationToAWin) {
  StartGame(2);
  test::Item(*host->form, "N6Pegs1")->trigger();  // a new game of 6 pegs goes out at once
  // Choosing the peg count starts the game by itself, so NewGame() is not called here; it would
  // add a second start line and break the count of 1 checked below.
  for (auto& g : guests) ASSERT_TRUE(WaitFor([&] { return g->HasLine(NewGameLine); }));
  for (auto& g : guests) {
    EXPECT_EQ(g->form->Play().Game().PegCount, 6);
    EXPECT_EQ(g->form->Play().Game().ColorCount, host->form->Play().Game().ColorCount);
    // Pegs are compared in slots 1 to 6, as the array is used from index 1; rows count from 1 as
    // well.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(g->form->Play().Game().SecretColors[i], host->form->Play().Game().SecretColors[i]);
    EXPECT_EQ(g->form->Play().Game().CurrentRow, 1);
    EXPECT_TRUE(test::Item(*g->form, "N6Pegs1")->isChecked());
    EXPECT_FALSE(test::Item(*g->form, "NewGame1")->isEnabled());
  }
  EXPECT_EQ(host->CountLine(NewGameLine), 1);

  const QString sentence = QStringLiteral("G1 is the Winner!!");
  GuestWins(*guests[0], sentence);
  for (Player* p : Everyone()) ASSERT_TRUE(WaitFor([&] { return p->HasLine(sentence); }));
  ASSERT_TRUE(WaitFor([&] { return test::Item(*host->form, "NewGame1")->isEnabled(); }));
  // One acknowledgement from each of the two guests. The wait for the enabled action comes first,
  // because the count is complete only then.
  EXPECT_EQ(host->form->Play().Match().Network().RestoreCount, 2);
  for (Player* p : Everyone()) {
    EXPECT_EQ(p->ui.informations.count(sentence), 1) << "one box";
    EXPECT_EQ(p->CountLine(sentence), 1) << "one line";
    EXPECT_EQ(p->form->Play().Game().CurrentRow, ClosedRow);
    EXPECT_FALSE(p->form->Play().ExecButton()->isEnabled()) << "nothing to score";
  }
  // The status says how it went for each.
  EXPECT_TRUE(guests[0]->form->StatusShown().startsWith("Won in")) << guests[0]->form->StatusShown().toStdString();
  for (Player* p : {host.get(), guests[1].get()})
    EXPECT_TRUE(p->form->StatusShown().startsWith(QString::fromUtf8("Lost — the combination is shown")))
        << p->form->StatusShown().toStdString();

  // The next game reaches both guests.
  NewGame();
  for (auto& g : guests) EXPECT_EQ(g->form->Play().Game().CurrentRow, 1);
}

TEST_F(NetworkGame, HostsOwnWinWaitsForEveryAcknowledgement) {
  StartGame(3);
  NewGame();
  guests[2]->ui.closeWithOk = false;  // closes its box otherwise: no acknowledgement
  host->GuessRight();
  // No wait is needed: even if G1 and G2 answer at once, the third acknowledgement is missing and
  // the action has to stay disabled.
  EXPECT_FALSE(test::Item(*host->form, "NewGame1")->isEnabled());
  for (auto& g : guests) ASSERT_TRUE(WaitFor([&] { return g->HasLine("Host is the Winner!!"); }));
  ASSERT_TRUE(WaitFor([&] { return host->form->Play().Match().Network().RestoreCount == 2; }));
  // Let anything in flight arrive: a chat line from the last guest comes after its (missing) ack.
  guests[2]->form->Net().Messages()->Edit1->setText("done");
  guests[2]->form->Net().Messages()->SpeedButton1Click();
  ASSERT_TRUE(WaitFor([&] { return host->HasLine("G3: done"); }));
  EXPECT_FALSE(test::Item(*host->form, "NewGame1")->isEnabled());
  EXPECT_EQ(host->ui.informations.count("Host is the Winner!!"), 1);
}

TEST_F(NetworkGame, GuestLeavingBeforeTheLastAcknowledgementLetsItEnableNewGame) {
  StartGame(3);
  NewGame();
  Player& leaver = *guests[2];
  leaver.ui.closeWithOk = false;
  // G2 keeps its box open until G3 has gone.
  guests[1]->ui.whileInformationOpen.push_back([&] {
    // With G2's box still open, the count of 1 can only be G1's acknowledgement. G3 must have
    // received the win before it leaves, otherwise it would not be a guest that saw the box and
    // failed to acknowledge.
    ASSERT_TRUE(WaitFor([&] { return host->form->Play().Match().Network().RestoreCount == 1 && leaver.HasLine("G1 is the Winner!!"); }));
    leaver.Leave();
    ASSERT_TRUE(WaitFor([&] { return host->form->Net().Server().ActiveConnections() == 2; }));
  });
  GuestWins(*guests[0], "G1 is the Winner!!");
  ASSERT_TRUE(WaitFor([&] { return test::Item(*host->form, "NewGame1")->isEnabled(); }));
  // G3 leaves at a count of 1 with 2 guests remaining, which is not enough yet. G2's box then
  // closes and its acknowledgement makes it 2 of 2.
  EXPECT_EQ(host->form->Play().Match().Network().RestoreCount, 2);
  EXPECT_TRUE(host->HasLine("Client Disconnected: 127.0.0.1"));
}

TEST_F(NetworkGame, AGuestLeavingWithoutAcknowledgingIsCountedOut) {
  StartGame(3);
  NewGame();
  guests[2]->ui.closeWithOk = false;
  GuestWins(*guests[0], "G1 is the Winner!!");
  // The reverse order of the test before: both acknowledgements are in while 3 guests are
  // connected, so 2 of 3 keeps the action disabled. The departure itself then has to bring the
  // comparison to 2 of 2 and enable it.
  ASSERT_TRUE(WaitFor([&] { return host->form->Play().Match().Network().RestoreCount == 2 && guests[2]->HasLine("G1 is the Winner!!"); }));
  EXPECT_FALSE(test::Item(*host->form, "NewGame1")->isEnabled()) << "G3 has not acknowledged";
  guests[2]->Leave();
  ASSERT_TRUE(WaitFor([&] { return host->HasLine("Client Disconnected: 127.0.0.1"); }));
  EXPECT_EQ(host->form->Net().Server().ActiveConnections(), 2);
  EXPECT_TRUE(test::Item(*host->form, "NewGame1")->isEnabled()) << "every guest still there has acknowledged";
}

TEST_F(NetworkGame, ChatLinesAreShownExactlyOnceEverywhere) {
  StartGame(2);
  // Returns a bool instead of asserting, because ASSERT_* cannot be used in a function that
  // returns a value; the caller asserts on the result.
  auto arrived = [&](const QString& line) {
    for (Player* p : Everyone())
      if (!WaitFor([&] { return p->HasLine(line); })) return false;
    return true;
  };
  TMessForm& g1 = *guests[0]->form->Net().Messages();
  g1.Edit1->setText("hello");
  // The three messages are sent in three ways: Return with modifiers held, a click on the button,
  // and Enter on the keypad.
  QTest::keyClick(g1.Edit1, Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(g1.Edit1->text().isEmpty());
  ASSERT_TRUE(arrived("G1: hello"));
  TMessForm& h = *host->form->Net().Messages();
  h.Edit1->setText("hi all");
  QTest::mouseClick(h.SpeedButton1, Qt::LeftButton);
  ASSERT_TRUE(arrived("Host: hi all"));
  // A last line from the other guest: once everybody has it, nothing of the
  // earlier ones is still on its way.
  guests[1]->form->Net().Messages()->Edit1->setText("end");
  QTest::keyClick(guests[1]->form->Net().Messages()->Edit1, Qt::Key_Enter);
  ASSERT_TRUE(arrived("G2: end"));
  // The sender is in the list too, so its own message must not appear twice in its window.
  for (Player* p : Everyone()) {
    EXPECT_EQ(p->CountLine("G1: hello"), 1);
    EXPECT_EQ(p->CountLine("Host: hi all"), 1);
    EXPECT_EQ(p->CountLine("G2: end"), 1);
  }
  // Enter in an empty input sends nothing.
  const QStringList before = guests[1]->Lines();
  QTest::keyClick(guests[1]->form->Net().Messages()->Edit1, Qt::Key_Return);
  EXPECT_EQ(guests[1]->Lines(), before);
}

TEST_F(NetworkGame, GuestThatSetsUpAgainReconnects) {
  StartGame(1);
  guests[0]->Join("G1b");
  ASSERT_TRUE(WaitFor([&] {
    // Joining again replaces the connection: two arrivals and one departure leave the single
    // connection checked below. Their order is left open, as the new one may be noticed before the
    // old one is gone.
    return host->CountLine("New Client connection: 127.0.0.1") == 2 && host->HasLine("Client Disconnected: 127.0.0.1") &&
           guests[0]->HasLine("Waiting for Start...");
  })) << host->Lines().join("\n").toStdString() << "\nGUEST\n" << guests[0]->Lines().join("\n").toStdString();
  EXPECT_EQ(host->form->Net().Server().ActiveConnections(), 1);
  NewGame();
  EXPECT_EQ(guests[0]->form->Play().Game().SecretColors, host->form->Play().Game().SecretColors);
}

TEST_F(NetworkGame, HostsFarewellReachesEveryGuestBeforeTheListenerStops) {
  StartGame(2);
  host->Leave();
  for (auto& g : guests) {
    ASSERT_TRUE(WaitFor([&] { return g->HasLine("WARNING: Server Disconnected!"); }));
    ASSERT_TRUE(WaitFor([&] { return !g->form->Net().Client().Active(); }));
    // Having lost its server, a guest falls back to the host role with New Game available, but
    // does not start listening itself.
    EXPECT_TRUE(g->form->Play().Match().Network().IsHost);
    EXPECT_TRUE(test::Item(*g->form, "NewGame1")->isVisible());
    EXPECT_TRUE(test::Item(*g->form, "NewGame1")->isEnabled());
    EXPECT_FALSE(g->form->Net().Server().Active());
  }
}

TEST_F(NetworkGame, CombinationDuringAGuestsWinBoxKeepsTheNewGameOpen) {
  StartGame(1);
  NewGame();
  Player& guest = *guests[0];
  guest.ui.whileInformationOpen.push_back([&] {
    test::Item(*host->form, "N8Pegs1")->trigger();
    // The first start line comes from NewGame(), the second from the 8-peg choice made while the
    // win box is open. The win sentence that follows belongs to the finished game and must not
    // close row 1 of the new one.
    ASSERT_TRUE(WaitFor([&] { return guest.CountLine(NewGameLine) == 2; }));
  });
  guest.GuessRight();
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("G1 is the Winner!!"); }));
  EXPECT_EQ(guest.form->Play().Game().PegCount, 8);
  EXPECT_EQ(guest.form->Play().Game().CurrentRow, 1) << "the new game stays open";
  EXPECT_FALSE(guest.form->Play().Game().GameOver);
}

TEST_F(NetworkGame, ASecondWinInTheSameGameIsOnlyALine) {
  StartGame(2);
  NewGame();
  // While the host shows G1's win, G2 (which has not heard of it yet) wins too.
  host->ui.whileInformationOpen.push_back([&] {
    // Runs inside the host's open box, so G2's win reaches a host that already has a winner. It
    // gets a line there but no second box, and the acknowledgements counted are the two for G1's
    // win.
    guests[1]->GuessRight();
    ASSERT_TRUE(WaitFor([&] { return host->HasLine("G2 is the Winner!!"); }));
  });
  GuestWins(*guests[0], "G1 is the Winner!!");
  ASSERT_TRUE(WaitFor([&] {
    return test::Item(*host->form, "NewGame1")->isEnabled() && guests[0]->ui.informations.size() == 1 &&
           guests[1]->ui.informations.size() == 1;
  }));
  EXPECT_EQ(host->ui.informations, QStringList{"G1 is the Winner!!"});
  EXPECT_EQ(guests[1]->ui.informations, QStringList{"G1 is the Winner!!"}) << "G2's late win is not relayed";
  EXPECT_EQ(host->form->Play().Match().Network().RestoreCount, 2);
}

TEST_F(NetworkGame, ListeningThatFailsIsReportedAndCanBeRetried) {
  QTcpServer squatter;
  // Port 0 lets the system pick a free port, which the squatter then holds so that hosting on it
  // fails. Closing the squatter frees it for the second attempt by the same Player.
  ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
  Player p(squatter.serverPort());
  p.Host("Host");
  EXPECT_FALSE(p.form->Net().Server().Active());
  ASSERT_EQ(p.ui.informations.size(), 1);
  EXPECT_TRUE(p.ui.informations[0].startsWith(QStringLiteral("Cannot start the server on port %1").arg(squatter.serverPort())))
      << p.ui.informations[0].toStdString();
  squatter.close();
  p.Host("Host");
  EXPECT_TRUE(p.form->Net().Server().Active());
}

TEST_F(NetworkGame, AddressThatIsNotDottedIPv4IsRefusedWithoutALookUp) {
  Player p(FreePort());
  p.Join("G", " localhost\t");
  // The first dialog belongs to Join, the second is the set-up opening again after the refusal.
  // The message quotes the address without the blank and tab around it.
  ASSERT_TRUE(WaitFor([&] { return p.dialogsShown == 2; })) << "the set-up opens again";
  ASSERT_EQ(p.ui.informations.size(), 1);
  EXPECT_TRUE(p.ui.informations[0].contains("\"localhost\" is not a dotted IPv4 address"));
  EXPECT_TRUE(p.HasLine("SYSTEM: Error connecting to localhost"));
  EXPECT_FALSE(p.form->Play().Match().Network().IsHost);
  EXPECT_TRUE(test::Item(*p.form, "NewGame1")->isVisible());
}

TEST_F(NetworkGame, RefusedConnectionReopensTheSetUp) {
  const quint16 nobody = FreePort();
  Player p(nobody);
  p.Join("G");
  ASSERT_TRUE(WaitFor([&] { return p.dialogsShown == 2; }));
  EXPECT_TRUE(p.HasLine("SYSTEM: Error connecting to 127.0.0.1"));
  EXPECT_TRUE(p.ui.informations.isEmpty()) << "no box for a socket error";
  EXPECT_FALSE(p.form->Play().Match().Network().IsHost);
  EXPECT_TRUE(test::Item(*p.form, "NewGame1")->isEnabled());
}

TEST_F(NetworkGame, GuestWithOnlyBlanksAsAddressAttemptsNothing) {
  Player p(FreePort());
  p.Join("G", "   ");
  EXPECT_TRUE(p.form->Net().ServerAddress().isEmpty());
  // No socket exists, so no attempt was begun, and the single empty line at the end shows that
  // neither a connection notice nor the chat text was added.
  EXPECT_FALSE(p.form->Net().Client().Socket());
  EXPECT_TRUE(p.form->windowTitle().endsWith("[Srv:]"));
  // A chat line goes nowhere and is not shown; the input is emptied.
  p.form->Net().Messages()->Edit1->setText("anyone?");
  p.form->Net().Messages()->SpeedButton1Click();
  EXPECT_TRUE(p.form->Net().Messages()->Edit1->text().isEmpty());
  EXPECT_EQ(p.Lines(), QStringList{""});
}

}  // namespace
}  // namespace kelvorn::test
