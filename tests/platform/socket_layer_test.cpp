// SPDX-License-Identifier: GPL-3.0-or-later
// The socket layers on their own: order of connections, what stopping
// reports, and a handler that throws.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QTcpServer>
#include <QTcpSocket>
#include <stdexcept>

#include "platform/application.h"
#include "platform/client_socket.h"
#include "platform/network.h"
#include "kit/fake_ui.h"
#include "kit/loopback.h"
#include "platform/server_socket.h"
#include "platform/socket_connection.h"

namespace kelvorn::test {
namespace {

// Runs the server and client sockets over the loopback address, with a plain QTcpSocket or
// QTcpServer as the other end where one is needed. Both ends live in one thread, so the tests wait
// on a condition after each step that needs network events to arrive. Handlers are set before
// Open, and they record calls in local counters and lists that the checks read. Each socket under
// test is made with an owner object, and the tests never delete it themselves.
TEST(ServerSocketLayer, ConnectionsInOrderOfAcceptanceAndStoppingReportsNoDisconnect) {
  QObject owner;
  auto* server = Network().NewServerSocket(&owner);
  int accepted = 0, connects = 0, disconnects = 0;
  server->OnAccept = [&](SocketConnection&) { ++accepted; };
  server->OnClientConnect = [&](SocketConnection&) { ++connects; };
  server->OnClientDisconnect = [&](SocketConnection&) { ++disconnects; };
  const quint16 port = FreePort();
  ASSERT_TRUE(server->Open(QStringLiteral("127.0.0.1"), port));
  EXPECT_TRUE(server->Active());

  std::vector<std::unique_ptr<QTcpSocket>> peers;
  for (int i = 0; i < 3; ++i) {
    peers.push_back(std::make_unique<QTcpSocket>());
    peers.back()->connectToHost(QHostAddress::LocalHost, port);
    // Each guest is waited for before the next one connects; otherwise the order of acceptance
    // would not be known and the index checks below would mean nothing.
    ASSERT_TRUE(WaitFor([&] { return server->ActiveConnections() == i + 1; }));
  }
  EXPECT_EQ(accepted, 3);
  EXPECT_EQ(connects, 3);
  for (int i = 0; i < 3; ++i) {
    // All guests share one address, so the port identifies them: the peer's local port is the
    // remote port the server sees.
    EXPECT_EQ(server->Connections(i)->Socket()->peerPort(), peers[i]->localPort()) << "accepted " << i;
    EXPECT_EQ(server->Connections(i)->RemoteAddress(), "127.0.0.1");
  }

  // A guest that leaves is reported and no longer counted.
  peers[1]->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return disconnects == 1; }));
  EXPECT_EQ(server->ActiveConnections(), 2);
  // The list closes up when a guest leaves: the third guest moves from index 2 to index 1.
  EXPECT_EQ(server->Connections(1)->Socket()->peerPort(), peers[2]->localPort());

  server->Close();
  EXPECT_FALSE(server->Active());
  EXPECT_EQ(server->ActiveConnections(), 0);
  // Both remaining guests see the close; any notification of it would have
  // been queued before theirs.
  ASSERT_TRUE(WaitFor([&] {
    return peers[0]->state() == QAbstractSocket::UnconnectedState &&
           peers[2]->state() == QAbstractSocket::UnconnectedState;
  }));
  // One more turn of the event loop delivers anything still queued before the count is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(disconnects, 1) << "stopping the listener reports no disconnection";
}

TEST(ServerSocketLayer, AHandlerThatThrowsIsShownAndTheConnectionKeepsReading) {
  ErrorBoxRecorder errors;
  QObject owner;
  auto* server = Network().NewServerSocket(&owner);
  QStringList texts;
  server->OnClientRead = [&](SocketConnection& c) {
    texts << c.ReceiveMessages();
    // Thrown after the text has been taken, so the failed read loses nothing, and only on the
    // first message, so the second shows that reading goes on.
    if (texts.size() == 1) throw std::runtime_error("first read failed");
  };
  const quint16 port = FreePort();
  ASSERT_TRUE(server->Open(QStringLiteral("127.0.0.1"), port));
  QTcpSocket peer;
  peer.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(peer.waitForConnected(WaitMs));
  peer.write("one");
  peer.flush();
  // Waiting here keeps "one" and "two" in separate reads; sent together they could reach the
  // handler as a single piece.
  ASSERT_TRUE(WaitFor([&] { return texts.size() == 1; }));
  peer.write("two");
  peer.flush();
  ASSERT_TRUE(WaitFor([&] { return texts.size() == 2; }));
  EXPECT_EQ(texts, (QStringList{"one", "two"}));
  EXPECT_EQ(errors.messages, QStringList{"first read failed"});
}

// A host with one raw guest, whose reads are collected as messages.
struct Reader {
  // The members below are initialised before this body runs, so the server and port are ready.
  // Neither Open nor the connection is checked here: a failure shows in the test, as a wait that
  // runs out.
  Reader() {
    server->OnClientRead = [this](SocketConnection& c) { messages << c.ReceiveMessages(); };
    server->Open(QStringLiteral("127.0.0.1"), port);
    peer.connectToHost(QHostAddress::LocalHost, port);
    peer.waitForConnected(WaitMs);
  }
  // flush() hands the bytes to the system at once instead of at the next turn of the event loop,
  // so each call goes out on its own.
  void Send(const QByteArray& bytes) {
    peer.write(bytes);
    peer.flush();
  }
  QObject owner;
  // Must stay below owner, whose address it takes while the members are being initialised.
  ServerSocket* server = Network().NewServerSocket(&owner);
  quint16 port = FreePort();
  QTcpSocket peer;
  QStringList messages;
};

TEST(ServerSocketLayer, TheStreamIsCutIntoMessagesAcrossReads) {
  Reader r;
  ASSERT_EQ(r.peer.state(), QAbstractSocket::ConnectedState);
  // Nothing separates the two messages in the stream: RESTORE is complete by itself, and what
  // follows it is a chat line.
  r.Send("RESTOREAnn: hi");
  ASSERT_TRUE(WaitFor([&] { return r.messages.size() == 2; }));
  EXPECT_EQ(r.messages, (QStringList{"RESTORE", "Ann: hi"}));
  // Cut by the network: the first part waits for the rest.
  r.Send("WIN|An");
  // Must stay shorter than the pause after which an unfinished part is handed over as it is, or
  // the count would already be 3.
  QTest::qWait(50);
  EXPECT_EQ(r.messages.size(), 2);
  r.Send("n is the Winner!!");
  ASSERT_TRUE(WaitFor([&] { return r.messages.size() == 3; }));
  EXPECT_EQ(r.messages.last(), "WIN|Ann is the Winner!!");
}

TEST(ServerSocketLayer, APartThatNeverCompletesIsTakenAsItIsAfterAPause) {
  Reader r;
  // This begins like a WIN| message but its ending never comes. Nothing more is sent, so only the
  // passing of time can deliver it, and it arrives uncut.
  r.Send("WIN|x: hello");
  ASSERT_TRUE(WaitFor([&] { return r.messages.size() == 1; }));
  EXPECT_EQ(r.messages, QStringList{"WIN|x: hello"});
}

TEST(ServerSocketLayer, GuestsPastTheCapAreToldAndClosed) {
  QObject owner;
  auto* server = Network().NewServerSocket(&owner);
  server->SetMaxGuests(2);
  server->SetRefusalNotice("SYSTEM: full");
  QStringList refused;
  server->OnRefused = [&](const QString& address) { refused << address; };
  const quint16 port = FreePort();
  ASSERT_TRUE(server->Open(QStringLiteral("127.0.0.1"), port));
  std::vector<std::unique_ptr<QTcpSocket>> peers;
  for (int i = 0; i < 3; ++i) {
    peers.push_back(std::make_unique<QTcpSocket>());
    peers.back()->connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(peers.back()->waitForConnected(WaitMs));
    // A guest ends up either counted or refused, so the sum tells when its fate is settled: 1, 2,
    // then 2 + 1 = 3. Taking them in turn makes the third the refused one.
    ASSERT_TRUE(WaitFor([&] { return server->ActiveConnections() + refused.size() == i + 1; }));
  }
  EXPECT_EQ(server->ActiveConnections(), 2);
  EXPECT_EQ(refused, QStringList{"127.0.0.1"});
  QByteArray told;
  ASSERT_TRUE(WaitFor([&] {
    told += peers[2]->readAll();
    return peers[2]->state() == QAbstractSocket::UnconnectedState;
  }));
  // Picks up bytes that arrived together with the close, after the last read in the wait.
  told += peers[2]->readAll();
  EXPECT_EQ(told, "SYSTEM: full");
  // One that leaves makes room for the next.
  peers[0]->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return server->ActiveConnections() == 1; }));
  QTcpSocket next;
  next.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(WaitFor([&] { return server->ActiveConnections() == 2; }));
  // Still 1: the newcomer took the free place and was not refused.
  EXPECT_EQ(refused.size(), 1);
}

TEST(ServerSocketLayer, AGuestThatDoesNotReadIsCutOffNotThinned) {
  QObject owner;
  auto* server = Network().NewServerSocket(&owner);
  int cut = 0;
  server->OnClientTooSlow = [&](SocketConnection&) { ++cut; };
  const quint16 port = FreePort();
  ASSERT_TRUE(server->Open(QStringLiteral("127.0.0.1"), port));
  QTcpSocket sleeper;
  // It reads nothing for now, and the system holds little for it.
  sleeper.setReadBufferSize(1);
  sleeper.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(sleeper.waitForConnected(WaitMs));
  // Set after connecting, because the option applies to the system's socket, which doesn't exist
  // earlier.
  sleeper.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
  ASSERT_TRUE(WaitFor([&] { return server->ActiveConnections() == 1; }));
  // Little waits in the systems' buffers: what it reads later is soon read.
  server->Connections(0)->Socket()->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
  // Numbered lines of 1000 characters, a turn of the event loop at a time,
  // as a relay sends them.
  constexpr int LineLength = 1000;
  int sent = 0;
  ASSERT_TRUE(WaitFor([&] {
    // Once the guest is cut off the list is empty, so Connections(0) may be asked for only while
    // one is counted. Each turn queues 200 lines, 200,000 characters.
    if (server->ActiveConnections() == 1)
      for (int i = 0; i < 200; ++i, ++sent)
        server->Connections(0)->SendText(QString::number(sent).rightJustified(8, '0').leftJustified(LineLength, 'x'));
    return cut == 1;
  }));
  EXPECT_EQ(server->ActiveConnections(), 0);
  // What did reach it is every line from the first, whole, with none left
  // out: the guest was cut off, never sent a thinned stream.
  sleeper.setReadBufferSize(0);
  QByteArray got;
  ASSERT_TRUE(WaitFor([&] {
    got += sleeper.readAll();
    return sleeper.state() == QAbstractSocket::UnconnectedState;
  }));
  got += sleeper.readAll();
  ASSERT_GT(got.size(), 0);
  // The division drops a line cut short at the end: 12,500 bytes count as 12 whole lines.
  const int whole = static_cast<int>(got.size()) / LineLength;
  for (int i = 0; i < whole; ++i) ASSERT_EQ(got.mid(i * LineLength, 8).toInt(), i) << "line " << i;
  EXPECT_LT(whole, sent);
}

TEST(ServerSocketLayer, AnOccupiedPortIsRefusedWithTheSystemsReason) {
  QTcpServer squatter;
  // Port 0 lets the system choose a free one, which the listener then holds for the rest of the
  // test.
  ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
  QObject owner;
  ServerSocket& server = *Network().NewServerSocket(&owner);
  EXPECT_FALSE(server.Open(QStringLiteral("127.0.0.1"), squatter.serverPort()));
  EXPECT_FALSE(server.Active());
  // Only that there is a reason is checked, since its wording depends on the system.
  EXPECT_FALSE(server.ErrorString().isEmpty());
}

TEST(ClientSocketLayer, ClosingAConnectedClientReportsItsDisconnectionAtOnce) {
  QTcpServer host;
  ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
  QObject owner;
  auto* client = Network().NewClientSocket(&owner);
  int connects = 0, disconnects = 0;
  QString hostName = "unset";
  client->OnConnect = [&](SocketConnection& c) {
    ++connects;
    hostName = c.RemoteHost();
  };
  client->OnDisconnect = [&](SocketConnection&) { ++disconnects; };
  client->Open("127.0.0.1", host.serverPort());
  EXPECT_FALSE(client->Active()) << "active only once connected";
  ASSERT_TRUE(WaitFor([&] { return connects == 1; }));
  EXPECT_TRUE(client->Active());
  // The host's name, although Open was given the address in digits.
  EXPECT_EQ(hostName, "localhost");
  client->Close();
  // Checked with no wait in between: the report is made inside Close() itself. The second Close()
  // below finds nothing connected and adds none.
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(client->Active());
  client->Close();
  EXPECT_EQ(disconnects, 1);
}

TEST(ClientSocketLayer, AnAddressThatIsNotDottedIsReportedFromTheEventQueue) {
  QObject owner;
  auto* client = Network().NewClientSocket(&owner);
  QList<ClientError> errors;
  client->OnError = [&](const ClientError& e) { errors << e; };
  client->Open("my-host.lan", 1024);
  // Open() has returned and the handler has not run yet, so a caller may finish its own set-up
  // before an error reaches it.
  EXPECT_TRUE(errors.isEmpty()) << "not inside the set-up that started it";
  ASSERT_TRUE(WaitFor([&] { return errors.size() == 1; }));
  EXPECT_EQ(errors[0].Reason, ClientError::Kind::NotDottedAddress);
  EXPECT_EQ(client->Socket(), nullptr);
}

}  // namespace
}  // namespace kelvorn::test
