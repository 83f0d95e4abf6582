// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/tcp_client.h"

#include <QHostAddress>
#include <QCoreApplication>
#include <QHostInfo>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/net/guard.h"
#include "platform/net/tcp_connection.h"
#include "core/dotted_ipv4.h"

namespace kelvorn {

TcpClient::TcpClient(QObject* parent) : ClientSocket(parent) {}

TcpClient::~TcpClient() {
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
}

// False while the connection is still being made, although Socket() is already set.
bool TcpClient::Active() const { return connection_ && connection_->IsConnected(); }

void TcpClient::Open(const QString& address, quint16 port) {
  // One connection at a time: the earlier one is dropped, and its end reported, before the new
  // address is even checked.
  Close();
  const auto parsed = ParseDottedIPv4(address.toStdString());
  if (!parsed) {
    const ClientError error{ClientError::Kind::NotDottedAddress,
                            QCoreApplication::translate("kelvorn::ClientSocket",
                                                      "\"%1\" is not a dotted IPv4 address (four numbers from 0 "
                                                      "to 255, such as 192.168.0.2).")
                                .arg(address)};
    // Queued, so OnError runs after Open has returned to its caller.
    QMetaObject::invokeMethod(this, [this, error] { ReportError(error); }, Qt::QueuedConnection);
    return;
  }
  auto* socket = new QTcpSocket();
  auto* connection = new TcpConnection(socket, this);
  connection_ = connection;
  connectReported_ = false;
  // Data may arrive while the host's name is looked up; it waits until ReportConnect lifts the
  // hold, so OnConnect comes before the first OnRead.
  connection->HoldReads(true);
  connection->OnRead = [this](SocketConnection& c) {
    if (OnRead) OnRead(c);
  };
  connection->OnDisconnect = [this](SocketConnection& c) {
    if (&c != connection_) return;
    if (!connectReported_) {
      // Closed before the host's name came: report the connection, then
      // what arrived on it, then its end.
      ReportConnect(&c, QString());
      // The bound ends the loop even if the handler leaves data unread.
      for (int reads = 0; c.HasUnread() && OnRead && reads < 2; ++reads) netlayer::Guarded([this, &c] { OnRead(c); });
    }
    // Cleared before OnDisconnect, so the handler finds the client closed and can call Open again.
    connection_ = nullptr;
    // Release empties the connection's callbacks, this one included; DeliverDisconnect runs a
    // copy, so the code here goes on. Deletion is deferred, which keeps c valid for OnDisconnect.
    c.Release();
    if (OnDisconnect) OnDisconnect(c);
  };
  connect(socket, &QTcpSocket::connected, connection, [this, connection] { Connected(connection); });
  connect(socket, &QTcpSocket::errorOccurred, connection, [this, connection, socket](QAbstractSocket::SocketError e) {
    // A close by the host is a disconnection, reported as such.
    if (e == QAbstractSocket::RemoteHostClosedError) return;
    const ClientError error{ClientError::Kind::Socket, socket->errorString()};
    // The connection may be deleted before the queued call runs; the guard is then null.
    QPointer<SocketConnection> guard(connection);
    QMetaObject::invokeMethod(
        this, [this, guard, error] { if (guard) Failed(guard, error); }, Qt::QueuedConnection);
  });
  socket->connectToHost(QHostAddress(*parsed), port);
}

void TcpClient::Close() {
  if (lookupId_ >= 0) {
    QHostInfo::abortHostLookup(lookupId_);
    lookupId_ = -1;
  }
  SocketConnection* closing = connection_;
  if (!closing) return;
  // Asked before Release, which may already change the socket's state.
  const bool wasConnected = closing->IsConnected();
  connection_ = nullptr;
  closing->Release();
  // Release has cleared the connection's own callback, so the end is reported here. An attempt
  // that never connected closes silently.
  if (wasConnected && OnDisconnect) netlayer::Guarded([this, closing] { OnDisconnect(*closing); });
}

void TcpClient::Connected(SocketConnection* connection) {
  if (connection != connection_) return;
  QPointer<SocketConnection> guard(connection);
  const QString peer = connection->Socket()->peerAddress().toString();
  // Reverse look-up of the host's address; bounded, so a missing name
  // service cannot hold the game back.
  lookupId_ = QHostInfo::lookupHost(peer, this, [this, guard, peer](const QHostInfo& info) {
    lookupId_ = -1;
    // The answer may come after a Close, a new Open or the time limit; it must not report another
    // connection, or the same one twice.
    if (!guard || guard != connection_ || connectReported_) return;
    // Without a name Qt hands back the address itself.
    const QString name = info.error() == QHostInfo::NoError && info.hostName() != peer ? info.hostName() : QString();
    ReportConnect(guard, name);
  });
  // The look-up and this timer race: whichever reports first sets connectReported_, and the other
  // then does nothing. The connection is the timer's context, so its deletion cancels the call.
  QTimer::singleShot(NameLookupLimitMs, connection, [this, guard] {
    if (!guard || guard != connection_ || connectReported_) return;
    if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
    lookupId_ = -1;
    ReportConnect(guard, QString());
  });
}

void TcpClient::ReportConnect(SocketConnection* connection, const QString& name) {
  // Set before the handler runs, so nothing that happens inside OnConnect can report the
  // connection again.
  connectReported_ = true;
  connection->SetRemoteHost(name);
  QPointer<SocketConnection> guard(connection);
  if (OnConnect) netlayer::Guarded([this, connection] { OnConnect(*connection); });
  // OnConnect may have closed the client and let the connection go. Lifting the hold schedules a
  // read of what has already arrived.
  if (guard) guard->HoldReads(false);
}

void TcpClient::Failed(SocketConnection* connection, const ClientError& error) {
  // The failure was queued; a Close or a new Open since then makes it stale.
  if (connection != connection_) return;
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
  lookupId_ = -1;
  // Cleared first, so an OnError handler may call Open for another try.
  connection_ = nullptr;
  connection->Release();
  ReportError(error);
}

void TcpClient::ReportError(const ClientError& error) {
  if (OnError) netlayer::Guarded([this, &error] { OnError(error); });
}

}  // namespace kelvorn
