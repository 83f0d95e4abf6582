// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/tcp_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

#include "platform/net/guard.h"
#include "platform/net/tcp_connection.h"
#include "platform/descriptor_limit.h"
#include "platform/net/memory_trim.h"
#include "core/protocol.h"

namespace kelvorn {

namespace {

// Guests that connect while the host is busy wait in the system's queue;
// Qt's default of 50 drops the rest of a burst. The system may cap this
// at its own limit (net.core.somaxconn on Linux, 4096 by default).
constexpr int ListenBacklog = 1024;
// After the system refused to accept (out of descriptors), listening goes
// on after this pause instead of stopping for good.
constexpr int AcceptRetryMs = 200;
// How long after the last guest left its memory is given back.
constexpr int TrimDelayMs = 300;
// What a guest may send a second: far more than anyone types, far less
// than a flood.
constexpr qint64 GuestReadBudget = 64 * 1024;

}  // namespace

TcpServer::TcpServer(QObject* parent) : ServerSocket(parent), server_(new QTcpServer(this)) {
  server_->setListenBacklogSize(ListenBacklog);
  connect(server_, &QTcpServer::newConnection, this, [this] { AcceptPending(); });
  // Qt stops accepting on such an error; the guests already in are served
  // meanwhile, and accepting starts again once descriptors may be free.
  connect(server_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
    QTimer::singleShot(AcceptRetryMs, this, [this] {
      if (server_->isListening()) server_->resumeAccepting();
    });
  });
}

TcpServer::~TcpServer() = default;

bool TcpServer::Open(const QString& address, quint16 port) {
  if (server_->isListening()) return true;
  error_.clear();
  if (server_->listen(QHostAddress(address), port)) return true;
  error_ = server_->errorString();
  return false;
}

bool TcpServer::Active() const { return server_->isListening(); }

void TcpServer::Close() {
  server_->close();
  std::vector<SocketConnection*> closing;
  closing.swap(connections_);
  for (SocketConnection* c : closing) c->Release();
}

void TcpServer::AcceptPending() {
  while (server_->hasPendingConnections()) {
    QTcpSocket* socket = server_->nextPendingConnection();
    if (static_cast<int>(connections_.size()) >= maxGuests_ || NearDescriptorLimit(socket->socketDescriptor())) {
      Refuse(socket);
      continue;
    }
    auto* connection = new TcpConnection(socket, this);
    connection->SetId(++lastId_);
    connection->SetReadBudget(GuestReadBudget);
    connection->OnRead = [this](SocketConnection& c) {
      if (OnClientRead) OnClientRead(c);
    };
    connection->OnDisconnect = [this](SocketConnection& c) {
      Forget(c);
      if (OnClientDisconnect) OnClientDisconnect(c);
      c.Release();
    };
    connection->OnTooSlow = [this](SocketConnection& c) {
      Forget(c);
      if (OnClientTooSlow) OnClientTooSlow(c);
      c.Release(true);
    };
    connections_.push_back(connection);
    if (OnAccept) netlayer::Guarded([this, connection] { OnAccept(*connection); });
    if (OnClientConnect) netlayer::Guarded([this, connection] { OnClientConnect(*connection); });
  }
}

void TcpServer::Refuse(QTcpSocket* socket) {
  const QHostAddress peer = socket->peerAddress();
  bool isV4 = false;
  const quint32 v4 = peer.toIPv4Address(&isV4);
  const QString address = isV4 ? QHostAddress(v4).toString() : peer.toString();
  ++refused_;
  // The notice goes to the system, and the descriptor is given back at
  // once: a burst of refusals must not eat the program's reserve.
  if (!refusal_.isEmpty()) {
    const std::string bytes = protocol::EncodeForWire(refusal_.toStdString());
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket->flush();
  }
  socket->abort();
  socket->deleteLater();
  if (OnRefused) netlayer::Guarded([this, &address] { OnRefused(address); });
}

void TcpServer::TrimSoon() {
  if (!trim_) {
    trim_ = new QTimer(this);
    trim_->setSingleShot(true);
    trim_->setInterval(TrimDelayMs);
    connect(trim_, &QTimer::timeout, this, [] { ReturnFreedMemory(); });
  }
  // Restarted by each one that leaves: once, after the last of a crowd.
  trim_->start();
}

void TcpServer::Forget(SocketConnection& connection) {
  connections_.erase(std::remove(connections_.begin(), connections_.end(), &connection), connections_.end());
  TrimSoon();
}

}  // namespace kelvorn
