// SPDX-License-Identifier: GPL-3.0-or-later
// The exact bytes on the wire, spoken by a bare TCP peer, and a peer that
// floods or sends nonsense.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QTcpSocket>
#include "windows/mess_form.h"

#include "kit/loopback.h"
#include "kit/net_players.h"
#include "kit/posix_only.h"
#include "platform/server_socket.h"
#include "platform/socket_connection.h"

namespace kelvorn::test {
namespace {

// Reads from a bare socket until the condition on everything read so far holds.
QByteArray ReadUntil(QTcpSocket& socket, QByteArray& seen, const std::function<bool(const QByteArray&)>& done) {
  WaitFor([&] {
    seen += socket.readAll();
    return done(seen);
  });
  return seen;
}

TEST(RawPeer, HostsNewGameSendsTheCombinationByteForByte) {
  Player host(FreePort());
  host.Host("Host");
  RawGuest raw(host.window.port);
  ASSERT_TRUE(raw.connected);
  ASSERT_TRUE(WaitFor([&] { return host.form->Net().Server().ActiveConnections() == 1; }));

  test::Item(*host.form, "N8Pegs1")->trigger();
  test::Item(*host.form, "N12Color1")->trigger();
  QByteArray expected = "COMB|8,12,";
  for (int i = 1; i <= 8; ++i) expected += QByteArray::number(host.form->Play().Game().SecretIndexes[i]) + ",";
  // Two new games: two messages, the last one for 8 pegs and 12 colours.
  ReadUntil(raw.socket, raw.seen, [&](const QByteArray& s) { return s.endsWith(expected); });
  EXPECT_TRUE(raw.seen.startsWith("COMB|8,")) << raw.seen.toStdString();
  EXPECT_TRUE(raw.seen.endsWith(expected)) << raw.seen.toStdString();
  EXPECT_EQ(host.CountLine("SYSTEM: -- NEW Game Started!! --"), 2);
}

TEST(RawPeer, HostRelaysEveryTextUnchangedInCodePage1252) {
  Player host(FreePort());
  host.Host("Host");
  RawGuest raw(host.window.port);
  ASSERT_TRUE(raw.connected);
  const QByteArray chat = "Jos\xE9: 5 \x80";
  raw.Send(chat);
  ReadUntil(raw.socket, raw.seen, [&](const QByteArray& s) { return s == chat; });
  EXPECT_EQ(raw.seen, chat) << "the sender gets its own text back, byte for byte";
  ASSERT_TRUE(WaitFor([&] { return host.HasLine(QString::fromUtf8("Jos\xC3\xA9: 5 \xE2\x82\xAC")); }));

  // The host's own chat goes out in code page 1252 too.
  raw.seen.clear();
  host.form->Net().Messages()->Edit1->setText(QString::fromUtf8("caf\xC3\xA9"));
  host.form->Net().Messages()->SpeedButton1Click();
  ReadUntil(raw.socket, raw.seen, [&](const QByteArray& s) { return s == "Host: caf\xE9"; });
  EXPECT_EQ(raw.seen, QByteArray("Host: caf\xE9"));
}

TEST(RawPeer, AcknowledgementsCountOncePerGuest) {
  Player host(FreePort());
  host.Host("Host");
  RawGuest a(host.window.port);
  RawGuest b(host.window.port);
  ASSERT_TRUE(WaitFor([&] { return host.form->Net().Server().ActiveConnections() == 2; }));
  host.form->NewGame1Click(nullptr);
  a.Send("WIN|A is the Winner!!");
  ASSERT_TRUE(WaitFor([&] { return host.ui.informations.size() == 1; }));
  EXPECT_FALSE(test::Item(*host.form, "NewGame1")->isEnabled());
  // One guest cannot acknowledge for all.
  a.Send("RESTORERESTORE");
  ASSERT_TRUE(WaitFor([&] { return host.form->Play().Match().Network().RestoreCount == 1; }));
  a.Send("RESTORE");
  QTest::qWait(100);
  EXPECT_EQ(host.form->Play().Match().Network().RestoreCount, 1);
  EXPECT_FALSE(test::Item(*host.form, "NewGame1")->isEnabled());
  b.Send("RESTORE");
  ASSERT_TRUE(WaitFor([&] { return test::Item(*host.form, "NewGame1")->isEnabled(); }));
  EXPECT_EQ(host.form->Play().Match().Network().RestoreCount, 2);
}

TEST(RawPeer, MalformedCombinationsAreIgnoredWhole) {
  QTcpServer fakeHost;
  ASSERT_TRUE(fakeHost.listen(QHostAddress::LocalHost, 0));
  Player guest(fakeHost.serverPort());
  guest.Join("G");
  ASSERT_TRUE(WaitFor([&] { return fakeHost.hasPendingConnections(); }));
  QTcpSocket* wire = fakeHost.nextPendingConnection();
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("Waiting for Start..."); }));
  const GameState before = guest.form->Play().Game();

  const char* bad[] = {"COMB|4,6,1,2,3", "COMB|4,6,1,2,3,7,", "COMB|12,6,1,1,1,1,", "COMB|4,6,a,b,c,d,",
                       "COMB|4,9,1,2,3,4,", "COMB|4,6,1,2,3,-4,"};
  int ignored = 0;
  for (const char* text : bad) {
    wire->write(text);
    wire->flush();
    ASSERT_TRUE(WaitFor([&] {
      int n = 0;
      for (const QString& l : guest.Lines()) n += l.startsWith("SYSTEM: Ignored a malformed combination") ? 1 : 0;
      return n == ignored + 1;
    })) << text;
    ++ignored;
  }
  EXPECT_EQ(guest.form->Play().Game().PegCount, before.PegCount);
  EXPECT_EQ(guest.form->Play().Game().ColorCount, before.ColorCount);
  EXPECT_EQ(guest.form->Play().Game().SecretColors, before.SecretColors);
  EXPECT_FALSE(guest.HasLine("SYSTEM: -- NEW Game Started!! --"));

  wire->write("COMB|4,6,3,1,6,2,");
  wire->flush();
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("SYSTEM: -- NEW Game Started!! --"); }));
  EXPECT_EQ(guest.form->Play().Game().PegCount, 4);
  EXPECT_EQ(guest.form->Play().Game().SecretColors[3], PegPalette[6]);
}

TEST(RawPeer, FloodingPeerIsReadInBoundedTextsAndTheHostKeepsServing) {
  Player host(FreePort());
  host.Host("Host");
  Player guest(host.window.port);
  guest.Join("G");
  RawGuest flood(host.window.port);
  ASSERT_TRUE(WaitFor([&] { return host.form->Net().Server().ActiveConnections() == 2; }));

  // 8 MiB in one go, never reading what the host relays back. The host
  // reads a guest at a bounded pace, so the rest waits in TCP.
  const QByteArray chunk(1024 * 1024, 'x');
  for (int i = 0; i < 8; ++i) flood.socket.write(chunk);
  flood.socket.flush();
  auto cutLines = [&] {
    int cut = 0;
    for (const QString& line : host.Lines()) cut += line.endsWith(QChar(0x2026)) ? 1 : 0;
    return cut;
  };
  ASSERT_TRUE(WaitFor([&] { return cutLines() > 0; }));
  // A line from the other guest, sent while the flood goes on, is served at
  // once, and the whole flood never reaches it.
  guest.form->Net().Messages()->Edit1->setText("still here");
  guest.form->Net().Messages()->SpeedButton1Click();
  ASSERT_TRUE(WaitFor([&] { return host.HasLine("G: still here") && guest.HasLine("G: still here"); }));
  for (const QString& line : host.Lines()) EXPECT_LE(line.size(), TMessForm::MaxLineLength);
  // The flooder reads nothing back: what is relayed to it waits within the bound.
  for (int i = 0; i < host.form->Net().Server().ActiveConnections(); ++i)
    EXPECT_LE(host.form->Net().Server().Connections(i)->Socket()->bytesToWrite(), SocketConnection::MaxPendingWriteBytes);
  EXPECT_LE(host.Lines().size(), TMessForm::MaxLogLines);
}

#ifndef _WIN32
// Bare sockets, all connected before the host's event loop runs once: the
// burst lands in the listener's queue at one time.
class GuestBurst {
 public:
  GuestBurst(quint16 port, int count) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < count; ++i) {
      const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (fd < 0) break;
      fds_.push_back(fd);
      if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) break;
    }
    seen_.resize(fds_.size());
  }
  ~GuestBurst() {
    for (int fd : fds_) close(fd);
  }
  int Size() const { return static_cast<int>(fds_.size()); }
  // Reads what has arrived; the number of guests whose bytes end so.
  int CountEndingWith(const QByteArray& tail) {
    int n = 0;
    for (std::size_t i = 0; i < fds_.size(); ++i) {
      char buffer[4096];
      for (ssize_t got; (got = recv(fds_[i], buffer, sizeof buffer, 0)) > 0;) seen_[i].append(buffer, got);
      n += seen_[i].endsWith(tail) ? 1 : 0;
    }
    return n;
  }
  QByteArray Seen(int i) const { return seen_.at(static_cast<std::size_t>(i)); }

 private:
  std::vector<int> fds_;
  std::vector<QByteArray> seen_;
};

// Room for the guests' sockets and the host's side of each.
void AllowDescriptors(rlim_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted) return;
  limit.rlim_cur = std::min(wanted, limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
}

TEST(RawPeer, ABurstOfGuestsConnectingAtOnceIsEveryOneServed) {
  constexpr int Guests = 300;
  AllowDescriptors(4 * Guests);
  Player host(FreePort());
  host.SetNetOption(net::MaxGuestsKey, std::to_string(Guests));
  host.Host("Host");
  GuestBurst burst(host.window.port, Guests);
  ASSERT_EQ(burst.Size(), Guests) << "the system refused a socket";
  ASSERT_TRUE(WaitFor([&] { return host.form->Net().Server().ActiveConnections() == Guests; }))
      << host.form->Net().Server().ActiveConnections() << " of " << Guests << " guests accepted";

  host.form->NewGame1Click(nullptr);
  QByteArray expected = "COMB|" + QByteArray::number(host.form->Play().Game().PegCount) + "," +
                        QByteArray::number(host.form->Play().Game().ColorCount) + ",";
  for (int i = 1; i <= host.form->Play().Game().PegCount; ++i)
    expected += QByteArray::number(host.form->Play().Game().SecretIndexes[i]) + ",";
  ASSERT_TRUE(WaitFor([&] { return burst.CountEndingWith(expected) == Guests; }))
      << burst.CountEndingWith(expected) << " of " << Guests << " guests got " << expected.toStdString();
}
#else
TEST(RawPeer, ABurstOfGuestsConnectingAtOnceIsEveryOneServed) {
  KELVORN_POSIX_ONLY("bare non-blocking BSD sockets and the descriptor limit");
}
#endif

// The program's own port; the test holds the port-1024 lock against the
// other tests, but another program may hold the port itself.
TEST(Port1024, TheProgramsPortCarriesAGame) {
  {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::AnyIPv4, 1024))
      GTEST_SKIP() << "port 1024 is held by another program on this machine (" << probe.errorString().toStdString()
                   << "): the game on the program's own port cannot be tried";
  }
  Player host(1024, QStringLiteral("0.0.0.0"));
  host.Host("Host");
  ASSERT_TRUE(host.form->Net().Server().Active()) << "port 1024 in use on this machine";
  Player guest(1024);
  guest.Join("G", "127.0.0.1");
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("Waiting for Start..."); }));
  host.form->NewGame1Click(nullptr);
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("SYSTEM: -- NEW Game Started!! --"); }));
  EXPECT_EQ(guest.form->Play().Game().SecretColors, host.form->Play().Game().SecretColors);
  host.Leave();
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("WARNING: Server Disconnected!"); }));
}

}  // namespace
}  // namespace kelvorn::test
