// SPDX-License-Identifier: GPL-3.0-or-later
// The socket layers on their own: order of connections, what stopping
// reports, and a handler that throws.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <stdexcept>

#include "platform/application.h"
#include "platform/client_socket.h"
#include "kit/fake_ui.h"
#include "kit/loopback.h"
#include "platform/server_socket.h"
#include "platform/socket_connection.h"

namespace kelvorn::test {
namespace {

TEST(ServerSocketLayer, ConnectionsInOrderOfAcceptanceAndStoppingReportsNoDisconnect) {
  QObject owner;
  auto* server = new ServerSocket(&owner);
  int accepted = 0, connects = 0, disconnects = 0;
  server->OnAccept = [&](SocketConnection&) { ++accepted; };
  server->OnClientConnect = [&](SocketConnection&) { ++connects; };
  server->OnClientDisconnect = [&](SocketConnection&) { ++disconnects; };
  const quint16 port = FreePort();
  ASSERT_TRUE(server->Open(QHostAddress::LocalHost, port));
  EXPECT_TRUE(server->Active());

  std::vector<std::unique_ptr<QTcpSocket>> peers;
  for (int i = 0; i < 3; ++i) {
    peers.push_back(std::make_unique<QTcpSocket>());
    peers.back()->connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(WaitFor([&] { return server->ActiveConnections() == i + 1; }));
  }
  EXPECT_EQ(accepted, 3);
  EXPECT_EQ(connects, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(server->Connections(i)->Socket()->peerPort(), peers[i]->localPort()) << "accepted " << i;
    EXPECT_EQ(server->Connections(i)->RemoteAddress(), "127.0.0.1");
  }

  // A guest that leaves is reported and no longer counted.
  peers[1]->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return disconnects == 1; }));
  EXPECT_EQ(server->ActiveConnections(), 2);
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
  QCoreApplication::processEvents();
  EXPECT_EQ(disconnects, 1) << "stopping the listener reports no disconnection";
}

TEST(ServerSocketLayer, AHandlerThatThrowsIsShownAndTheConnectionKeepsReading) {
  ErrorBoxRecorder errors;
  QObject owner;
  auto* server = new ServerSocket(&owner);
  QStringList texts;
  server->OnClientRead = [&](SocketConnection& c) {
    texts << c.ReceiveText();
    if (texts.size() == 1) throw std::runtime_error("first read failed");
  };
  const quint16 port = FreePort();
  ASSERT_TRUE(server->Open(QHostAddress::LocalHost, port));
  QTcpSocket peer;
  peer.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(peer.waitForConnected(WaitMs));
  peer.write("one");
  peer.flush();
  ASSERT_TRUE(WaitFor([&] { return texts.size() == 1; }));
  peer.write("two");
  peer.flush();
  ASSERT_TRUE(WaitFor([&] { return texts.size() == 2; }));
  EXPECT_EQ(texts, (QStringList{"one", "two"}));
  EXPECT_EQ(errors.messages, QStringList{"first read failed"});
}

TEST(ServerSocketLayer, AnOccupiedPortIsRefusedWithTheSystemsReason) {
  QTcpServer squatter;
  ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
  QObject owner;
  ServerSocket server(&owner);
  EXPECT_FALSE(server.Open(QHostAddress::LocalHost, squatter.serverPort()));
  EXPECT_FALSE(server.Active());
  EXPECT_FALSE(server.ErrorString().isEmpty());
}

TEST(ClientSocketLayer, ClosingAConnectedClientReportsItsDisconnectionAtOnce) {
  QTcpServer host;
  ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
  QObject owner;
  auto* client = new ClientSocket(&owner);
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
  EXPECT_EQ(hostName, "localhost");
  client->Close();
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(client->Active());
  client->Close();
  EXPECT_EQ(disconnects, 1);
}

TEST(ClientSocketLayer, AnAddressThatIsNotDottedIsReportedFromTheEventQueue) {
  QObject owner;
  auto* client = new ClientSocket(&owner);
  QList<ClientError> errors;
  client->OnError = [&](const ClientError& e) { errors << e; };
  client->Open("my-host.lan", 1024);
  EXPECT_TRUE(errors.isEmpty()) << "not inside the set-up that started it";
  ASSERT_TRUE(WaitFor([&] { return errors.size() == 1; }));
  EXPECT_EQ(errors[0].Reason, ClientError::Kind::NotDottedAddress);
  EXPECT_EQ(client->Socket(), nullptr);
}

}  // namespace
}  // namespace kelvorn::test
