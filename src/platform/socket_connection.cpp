// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/socket_connection.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/application.h"
#include "core/protocol.h"

namespace kelvorn {

namespace {
// How long a released connection may take to hand its last bytes to the
// system before it is cut.
constexpr int ReleaseGraceMs = 5000;
}  // namespace

SocketConnection::SocketConnection(QTcpSocket* socket, QObject* parent) : QObject(parent), socket_(socket) {
  socket_->setParent(this);
  socket_->setReadBufferSize(MaxReadBytes);
  // Each message goes out at once, as it was sent.
  auto connected = [this] {
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    NotePeer();
  };
  if (IsConnected()) connected();
  connect(socket_, &QTcpSocket::connected, this, connected);
  connect(socket_, &QTcpSocket::readyRead, this, [this] { ScheduleRead(); });
  connect(socket_, &QTcpSocket::disconnected, this, [this] {
    QMetaObject::invokeMethod(this, [this] { DeliverDisconnect(); }, Qt::QueuedConnection);
  });
}

SocketConnection::~SocketConnection() = default;

void SocketConnection::SendText(const QString& text) {
  if (!IsConnected()) return;
  const std::string bytes = protocol::EncodeForWire(text.toStdString());
  if (socket_->bytesToWrite() + static_cast<qint64>(bytes.size()) > MaxPendingWriteBytes) return;
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  // Hand it to the system now, not at the next turn of the event loop.
  socket_->flush();
}

QString SocketConnection::ReceiveText() {
  const QByteArray bytes = socket_->read(MaxReadBytes);
  return QString::fromStdString(protocol::DecodeFromWire(std::string_view(bytes.constData(), bytes.size())));
}

void SocketConnection::NotePeer() {
  const QHostAddress peer = socket_->peerAddress();
  bool isV4 = false;
  const quint32 v4 = peer.toIPv4Address(&isV4);
  remoteAddress_ = isV4 ? QHostAddress(v4).toString() : peer.toString();
}

bool SocketConnection::IsConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

void SocketConnection::HoldReads(bool held) {
  held_ = held;
  if (!held_ && socket_->bytesAvailable() > 0) ScheduleRead();
}

void SocketConnection::Release() {
  if (released_) return;
  released_ = true;
  OnRead = nullptr;
  OnDisconnect = nullptr;
  socket_->disconnect(this);
  if (socket_->state() == QAbstractSocket::UnconnectedState) {
    deleteLater();
    return;
  }
  connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  QTimer::singleShot(ReleaseGraceMs, this, [this] {
    socket_->abort();
    deleteLater();
  });
  socket_->disconnectFromHost();
}

void SocketConnection::ScheduleRead() {
  if (readPending_ || released_) return;
  readPending_ = true;
  QMetaObject::invokeMethod(this, [this] { DeliverRead(); }, Qt::QueuedConnection);
}

void SocketConnection::DeliverRead() {
  readPending_ = false;
  if (released_ || held_ || socket_->bytesAvailable() <= 0) return;
  QPointer<SocketConnection> self(this);
  if (OnRead) RunGuarded([this] { OnRead(*this); });
  // A bounded read may have left data behind; it is the next text.
  if (self && !released_ && socket_->bytesAvailable() > 0) ScheduleRead();
}

void SocketConnection::DeliverDisconnect() {
  if (released_) return;
  QPointer<SocketConnection> self(this);
  // Whatever arrived before the close is read before the close is reported.
  while (self && !released_ && !held_ && socket_->bytesAvailable() > 0 && OnRead) {
    const qint64 before = socket_->bytesAvailable();
    RunGuarded([this] { OnRead(*this); });
    if (self && socket_->bytesAvailable() >= before) break;
  }
  if (self && !released_ && OnDisconnect) {
    auto handler = OnDisconnect;
    RunGuarded([this, &handler] { handler(*this); });
  }
}

}  // namespace kelvorn
