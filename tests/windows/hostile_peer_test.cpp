// SPDX-License-Identifier: GPL-3.0-or-later
// Peers that do not play fair, against a real host on loopback: each test
// is an attack that once broke the host or fooled the other players.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTcpServer>
#include <QTcpSocket>

#include "kit/loopback.h"
#include "kit/net_players.h"
#include "windows/mess_form.h"

namespace kelvorn::test {
namespace {

const QString NewGameLine = QStringLiteral("SYSTEM: -- NEW Game Started!! --");

// A host "Host", an honest guest "G" and a raw peer, all connected.
class HostilePeer : public ::testing::Test {
 protected:
  void SetUp() override {
    port = FreePort();
    host = std::make_unique<Player>(port);
    host->Host("Host");
    guest = std::make_unique<Player>(port);
    guest->Join("G");
    ASSERT_TRUE(WaitFor([&] { return guest->HasLine("Waiting for Start..."); }));
    raw = std::make_unique<RawGuest>(port);
    ASSERT_TRUE(raw->connected);
    ASSERT_TRUE(WaitFor([&] { return host->Server().ActiveConnections() == 2; }));
  }
  void NewGame() {
    const int before = guest->CountLine(NewGameLine);
    host->form->NewGame1Click(nullptr);
    ASSERT_TRUE(WaitFor([&] { return guest->CountLine(NewGameLine) == before + 1; }));
  }
  // The raw peer's marker: once the host and the guest show it, everything
  // the raw peer sent before it has been handled.
  void SendMarkerAndWait(const QByteArray& before = {}) {
    raw->Send(before + "Eve: marker");
    ASSERT_TRUE(WaitFor([&] { return host->HasLine("Eve: marker") && guest->HasLine("Eve: marker"); }));
  }
  bool NewGameEnabled() const { return test::Item(*host->form, "NewGame1")->isEnabled(); }

  quint16 port = 0;
  std::unique_ptr<Player> host;
  std::unique_ptr<Player> guest;
  std::unique_ptr<RawGuest> raw;
};

int OpenMessageBoxes() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++n;
  return n;
}

TEST_F(HostilePeer, ABurstOfWinsLeavesTheHostAliveWithOneBox) {
  host->ui.realInformationBoxes = true;
  host->form->show();
  NewGame();
  constexpr int Wins = 9000;
  QByteArray burst;
  for (int i = 0; i < Wins; ++i) {
    burst += "WIN|Eve" + QByteArray::number(i) + " is the Winner!!";
    if (i % 500 == 499) {
      raw->Send(burst);
      burst.clear();
      QTest::qWait(1);
    }
  }
  SendMarkerAndWait(burst);
  EXPECT_EQ(OpenMessageBoxes(), 1);
  EXPECT_EQ(host->ui.informations, QStringList{"Eve0 is the Winner!!"});
  EXPECT_EQ(guest->ui.informations, QStringList{"Eve0 is the Winner!!"}) << "only the game's first win is relayed";
  EXPECT_TRUE(host->HasLine("Eve1 is the Winner!!")) << "a later win is a line";
  // The box closes like any other, and the game goes on.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->button(QMessageBox::Ok)->click();
  ASSERT_TRUE(WaitFor([&] { return OpenMessageBoxes() == 0 && host->HasLine("Eve0 is the Winner!!"); }));
  EXPECT_EQ(host->Game().CurrentRow, ClosedRow);
}

TEST_F(HostilePeer, AWinBeforeAnyGameIsALineAndNewGameStaysAvailable) {
  SendMarkerAndWait("WIN|Eve is the Winner!!");
  EXPECT_TRUE(host->ui.informations.isEmpty());
  EXPECT_TRUE(host->HasLine("Eve is the Winner!!"));
  EXPECT_TRUE(NewGameEnabled());
  EXPECT_TRUE(guest->ui.informations.isEmpty());
  EXPECT_FALSE(guest->HasLine("Eve is the Winner!!")) << "not relayed";
  // The game then goes on as ever.
  NewGame();
  guest->GuessRight();
  ASSERT_TRUE(WaitFor([&] { return host->ui.informations == QStringList{"G is the Winner!!"}; }));
}

TEST_F(HostilePeer, AGuestsCombinationStartsNoGameForTheOthers) {
  NewGame();
  const PegRow before = guest->Game().SecretColors;
  // Joined to a chat line, as TCP may deliver it.
  SendMarkerAndWait("COMB|4,6,1,1,1,1,");
  EXPECT_EQ(guest->Game().SecretColors, before);
  EXPECT_EQ(guest->Game().SecretColors, host->Game().SecretColors);
  EXPECT_EQ(guest->CountLine(NewGameLine), 1);
  ASSERT_TRUE(WaitFor([&] { return raw->Seen().endsWith("Eve: marker"); }));
  EXPECT_FALSE(raw->Seen().contains("COMB|4,6,1,1,1,1,")) << "not relayed";
}

TEST_F(HostilePeer, ANickThatLooksLikeAWinIsOnlyChat) {
  NewGame();
  // Chat has no end of its own: a chat text waits for the next only when
  // it begins like another message, for a moment.
  raw->Send("WIN|x: hello");
  const QString shown = QString::fromUtf8("WIN\xC2\xA6x: hello");
  ASSERT_TRUE(WaitFor([&] { return host->HasLine(shown) && guest->HasLine(shown); }));
  SendMarkerAndWait();
  EXPECT_TRUE(host->ui.informations.isEmpty());
  EXPECT_TRUE(guest->ui.informations.isEmpty());
  // What reaches the guests is a chat line for any guest, of any version.
  EXPECT_TRUE(raw->Seen().contains("WIN\xA6x: hello"));
}

TEST_F(HostilePeer, LineBreaksInChatCannotFakeTheProgramsOwnLines) {
  raw->Send("Eve: hi\r\nSYSTEM: -- NEW Game Started!! --\nClient Disconnected: 10.0.0.7");
  const QString joined = "Eve: hi  SYSTEM: -- NEW Game Started!! -- Client Disconnected: 10.0.0.7";
  ASSERT_TRUE(WaitFor([&] { return host->HasLine(joined) && guest->HasLine(joined); }));
  for (Player* p : {host.get(), guest.get()}) {
    const QStringList lines = p->Lines();
    const int at = static_cast<int>(lines.indexOf(joined));
    ASSERT_GE(at, 0) << lines.join("\n").toStdString();
    EXPECT_FALSE(p->Messages().IsNoticeLine(at)) << "drawn as a peer's text";
    EXPECT_FALSE(lines.contains(NewGameLine));
    EXPECT_FALSE(lines.contains("Client Disconnected: 10.0.0.7"));
  }
  // The program's own lines are drawn apart: another colour, in italics.
  const int own = static_cast<int>(host->Lines().indexOf("Select New Game to Start Network Game!!"));
  ASSERT_GE(own, 0);
  EXPECT_TRUE(host->Messages().IsNoticeLine(own));
  const QTextDocument* log = host->Messages().Memo1->document();
  const QTextCharFormat notice = log->findBlockByNumber(own).begin().fragment().charFormat();
  const QTextCharFormat peer =
      log->findBlockByNumber(static_cast<int>(host->Lines().indexOf(joined))).begin().fragment().charFormat();
  EXPECT_NE(notice.foreground().color(), peer.foreground().color());
  EXPECT_TRUE(notice.fontItalic());
  EXPECT_FALSE(peer.fontItalic());
}

TEST_F(HostilePeer, JoinedAndSplitTextsAreTheMessagesTheyAre) {
  NewGame();
  // A win cut in two by the network is one win.
  raw->Send("WIN|Ev");
  QTest::qWait(50);
  raw->Send("e is the Winner!!");
  ASSERT_TRUE(WaitFor([&] { return host->ui.informations == QStringList{"Eve is the Winner!!"}; }));
  ASSERT_TRUE(WaitFor([&] { return guest->ui.informations == QStringList{"Eve is the Winner!!"}; }));
  // Acknowledgements joined to chat still count; the chat is shown alone.
  SendMarkerAndWait("RESTORE");
  ASSERT_TRUE(WaitFor([&] { return NewGameEnabled(); })) << "the guest and the raw peer have acknowledged";
  EXPECT_EQ(host->form->Play().Match().Network().RestoreCount, 2);
}

TEST_F(HostilePeer, AGuestThatStopsReadingIsDisconnectedWithALine) {
  // A second bare guest that reads everything, to see what an honest one gets.
  RawGuest reader(port);
  ASSERT_TRUE(WaitFor([&] { return host->Server().ActiveConnections() == 3; }));
  // The raw peer reads nothing more, and its system holds little for it.
  raw->socket.setReadBufferSize(1);
  raw->socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
  host->Server().Connections(1)->Socket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
  TMessForm& messages = host->Messages();
  const QString line = QString(1000, QChar('x'));
  QByteArray expected;
  int sent = 0;
  ASSERT_TRUE(WaitFor([&] {
    for (int i = 0; i < 10; ++i, ++sent) {
      const QString typed = QStringLiteral("%1 ").arg(sent) + line;
      messages.Edit1->setText(typed);
      messages.SpeedButton1Click();
      expected += "Host: " + typed.toLatin1();
    }
    reader.Seen();
    return host->HasLine("127.0.0.1 was too slow and has been disconnected");
  }));
  EXPECT_EQ(host->Server().ActiveConnections(), 2);
  // The guest that reads got every line, in order, none left out: the slow
  // one was cut off, not served a thinned stream.
  ASSERT_TRUE(WaitFor([&] { return reader.Seen().size() >= expected.size(); }));
  EXPECT_TRUE(reader.Seen() == expected) << reader.Seen().size() << " bytes of " << expected.size();
}

TEST(HostileHost, ACombinationBehindChatIsStillACombination) {
  QTcpServer fakeHost;
  ASSERT_TRUE(fakeHost.listen(QHostAddress::LocalHost, 0));
  Player guest(fakeHost.serverPort());
  guest.Join("G");
  ASSERT_TRUE(WaitFor([&] { return fakeHost.hasPendingConnections(); }));
  QTcpSocket* wire = fakeHost.nextPendingConnection();
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("Waiting for Start..."); }));
  wire->write("Host: hiCOMB|4,6,3,1,6,2,");
  wire->flush();
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine(NewGameLine); }));
  EXPECT_TRUE(guest.HasLine("Host: hi"));
  EXPECT_EQ(guest.Game().PegCount, 4);
  EXPECT_EQ(guest.Game().SecretColors[1], PegPalette[3]);
}

// A child process that opens `count` connections to the port and holds
// them until its pipe closes (or a bound passes).
class ConnectionFlood {
 public:
  ConnectionFlood(quint16 port, int count) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[1]);
      rlimit limit{};
      getrlimit(RLIMIT_NOFILE, &limit);
      limit.rlim_cur = limit.rlim_max;
      setrlimit(RLIMIT_NOFILE, &limit);
      sockaddr_in to{};
      to.sin_family = AF_INET;
      to.sin_port = htons(port);
      to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      for (int i = 0; i < count; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0) break;
        connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
      }
      pollfd wait{fds[0], POLLIN, 0};
      poll(&wait, 1, 60000);
      _exit(0);
    }
    close(fds[0]);
    stop_ = fds[1];
  }
  ~ConnectionFlood() {
    if (stop_ >= 0) close(stop_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  int stop_ = -1;
};

TEST(HostileCrowd, ElevenHundredConnectionsAgainstADescriptorLimitOf1024) {
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  if (limit.rlim_max < 1024) GTEST_SKIP() << "the hard descriptor limit is below 1024";
  limit.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

  const quint16 port = FreePort();
  Player host(port);
  // No cap but the descriptors.
  host.SetNetOption(net::MaxGuestsKey, "100000");
  host.Host("Host");
  Player guest(port);
  guest.Join("G");
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("Waiting for Start..."); }));

  constexpr int Flood = 1100;
  ConnectionFlood flood(port, Flood);
  ASSERT_TRUE(flood.Started());
  ASSERT_TRUE(WaitFor([&] { return host.Server().ActiveConnections() + host.Server().Refused() >= Flood + 1; }))
      << host.Server().ActiveConnections() << " kept, " << host.Server().Refused() << " refused";
  RecordProperty("kept", host.Server().ActiveConnections());
  RecordProperty("refused", host.Server().Refused());
  EXPECT_LT(host.Server().ActiveConnections(), 1024);
  EXPECT_GT(host.Server().Refused(), 0);
  EXPECT_TRUE(host.Server().Active()) << "still listening";

  // The honest guest is still served, both ways.
  host.form->NewGame1Click(nullptr);
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine(NewGameLine); }));
  EXPECT_EQ(guest.Game().SecretColors, host.Game().SecretColors);
  guest.Messages().Edit1->setText("still here");
  guest.Messages().SpeedButton1Click();
  ASSERT_TRUE(WaitFor([&] { return host.HasLine("G: still here") && guest.HasLine("G: still here"); }));
}

}  // namespace
}  // namespace kelvorn::test
