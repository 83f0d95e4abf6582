// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server_socket.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "platform/application.h"

namespace kelvorn {

namespace {

// Guests that connect while the host is busy wait in the system's queue;
// Qt's default of 50 drops the rest of a burst. The system may cap this
// at its own limit (net.core.somaxconn on Linux, 4096 by default).
constexpr int ListenBacklog = 1024;

}  // namespace

ServerSocket::ServerSocket(QObject* parent) : QObject(parent), server_(new QTcpServer(this)) {
  server_->setListenBacklogSize(ListenBacklog);
  connect(server_, &QTcpServer::newConnection, this, [this] { AcceptPending(); });
}

ServerSocket::~ServerSocket() = default;

bool ServerSocket::Open(const QHostAddress& address, quint16 port) {
  if (server_->isListening()) return true;
  error_.clear();
  if (server_->listen(address, port)) return true;
  error_ = server_->errorString();
  return false;
}

bool ServerSocket::Active() const { return server_->isListening(); }

void ServerSocket::Close() {
  server_->close();
  std::vector<SocketConnection*> closing;
  closing.swap(connections_);
  for (SocketConnection* c : closing) c->Release();
}

void ServerSocket::AcceptPending() {
  while (server_->hasPendingConnections()) {
    QTcpSocket* socket = server_->nextPendingConnection();
    auto* connection = new SocketConnection(socket, this);
    connection->OnRead = [this](SocketConnection& c) {
      if (OnClientRead) OnClientRead(c);
    };
    connection->OnDisconnect = [this](SocketConnection& c) {
      Forget(c);
      if (OnClientDisconnect) OnClientDisconnect(c);
      c.Release();
    };
    connections_.push_back(connection);
    if (OnAccept) RunGuarded([this, connection] { OnAccept(*connection); });
    if (OnClientConnect) RunGuarded([this, connection] { OnClientConnect(*connection); });
  }
}

void ServerSocket::Forget(SocketConnection& connection) {
  connections_.erase(std::remove(connections_.begin(), connections_.end(), &connection), connections_.end());
}

}  // namespace kelvorn
