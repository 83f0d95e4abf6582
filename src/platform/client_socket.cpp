// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/client_socket.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/application.h"
#include "core/dotted_ipv4.h"

namespace kelvorn {

// Runs one outgoing TCP connection from the attempt to its end. Open parses the address and
// connects a socket whose reads are held; Connected asks for the host's name, and ReportConnect
// passes the connection to OnConnect, then lets the reads flow. Close, Failed and the disconnect
// callback clear connection_ before they report the end, so a late signal, look-up or timer no
// longer matches it and does nothing.
ClientSocket::ClientSocket(QObject* parent) : QObject(parent) {}

ClientSocket::~ClientSocket() {
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
}

bool ClientSocket::Active() const { return connection_ && connection_->IsConnected(); }

void ClientSocket::Open(const QString& address, quint16 port) {
  Close();
  const auto parsed = ParseDottedIPv4(address.toStdString());
  if (!parsed) {
    const ClientError error{ClientError::Kind::NotDottedAddress,
                            tr("\"%1\" is not a dotted IPv4 address (four numbers from 0 to 255, "
                               "such as 192.168.0.2).")
                                .arg(address)};
    // Queued, so that Open has returned before OnError runs; the error is captured by value
    // because the local is gone by then.
    QMetaObject::invokeMethod(this, [this, error] { ReportError(error); }, Qt::QueuedConnection);
    return;
  }
  auto* socket = new QTcpSocket();
  auto* connection = new SocketConnection(socket, this);
  connection_ = connection;
  connectReported_ = false;
  connection->HoldReads(true);
  connection->OnRead = [this](SocketConnection& c) {
    if (OnRead) OnRead(c);
  };
  connection->OnDisconnect = [this](SocketConnection& c) {
    // Close or a newer Open has already let go of this connection, so its end is not reported
    // here.
    if (&c != connection_) return;
    if (!connectReported_) {
      // Closed before the host's name came: report the connection, then
      // what arrived on it, then its end.
      ReportConnect(&c, QString());
      // At most two calls, so a handler that leaves text unread cannot keep this loop going.
      for (int reads = 0; c.HasUnread() && OnRead && reads < 2; ++reads) RunGuarded([this, &c] { OnRead(c); });
    }
    connection_ = nullptr;
    c.Release();
    if (OnDisconnect) OnDisconnect(c);
  };
  connect(socket, &QTcpSocket::connected, connection, [this, connection] { Connected(connection); });
  connect(socket, &QTcpSocket::errorOccurred, connection, [this, connection, socket](QAbstractSocket::SocketError e) {
    // A close by the host is a disconnection, reported as such.
    if (e == QAbstractSocket::RemoteHostClosedError) return;
    const ClientError error{ClientError::Kind::Socket, socket->errorString()};
    // The connection may be deleted or replaced before the queued call runs: the guard covers the
    // first, the check in Failed the second.
    QPointer<SocketConnection> guard(connection);
    QMetaObject::invokeMethod(
        this, [this, guard, error] { if (guard) Failed(guard, error); }, Qt::QueuedConnection);
  });
  socket->connectToHost(QHostAddress(*parsed), port);
}

void ClientSocket::Close() {
  if (lookupId_ >= 0) {
    QHostInfo::abortHostLookup(lookupId_);
    lookupId_ = -1;
  }
  SocketConnection* closing = connection_;
  if (!closing) return;
  // Asked before Release; an attempt that never connected ends without OnDisconnect.
  const bool wasConnected = closing->IsConnected();
  connection_ = nullptr;
  closing->Release();
  if (wasConnected && OnDisconnect) RunGuarded([this, closing] { OnDisconnect(*closing); });
}

void ClientSocket::Connected(SocketConnection* connection) {
  if (connection != connection_) return;
  QPointer<SocketConnection> guard(connection);
  const QString peer = connection->Socket()->peerAddress().toString();
  // Reverse look-up of the host's address; bounded, so a missing name
  // service cannot hold the game back.
  lookupId_ = QHostInfo::lookupHost(peer, this, [this, guard, peer](const QHostInfo& info) {
    lookupId_ = -1;
    if (!guard || guard != connection_ || connectReported_) return;
    // Without a name Qt hands back the address itself.
    const QString name = info.error() == QHostInfo::NoError && info.hostName() != peer ? info.hostName() : QString();
    ReportConnect(guard, name);
  });
  // The name and this timer race, and the first to come reports. With the connection as its
  // context, the timer dies with it.
  QTimer::singleShot(NameLookupLimitMs, connection, [this, guard] {
    // Checked before the abort, because lookupId_ may by now belong to a newer connection's
    // look-up.
    if (!guard || guard != connection_ || connectReported_) return;
    if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
    lookupId_ = -1;
    ReportConnect(guard, QString());
  });
}

void ClientSocket::ReportConnect(SocketConnection* connection, const QString& name) {
  // Set before the handler runs, so that a look-up or timer firing meanwhile does not report the
  // connection twice.
  connectReported_ = true;
  connection->SetRemoteHost(name);
  QPointer<SocketConnection> guard(connection);
  if (OnConnect) RunGuarded([this, connection] { OnConnect(*connection); });
  // Released only after OnConnect has returned, so no text comes before it; the handler may have
  // deleted the connection.
  if (guard) guard->HoldReads(false);
}

void ClientSocket::Failed(SocketConnection* connection, const ClientError& error) {
  if (connection != connection_) return;
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
  lookupId_ = -1;
  connection_ = nullptr;
  connection->Release();
  ReportError(error);
}

void ClientSocket::ReportError(const ClientError& error) {
  if (OnError) RunGuarded([this, &error] { OnError(error); });
}

}  // namespace kelvorn
