// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/tcp_connection.h"

#include <QDateTime>
#include <QHostAddress>
#include <algorithm>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/net/guard.h"
#include "core/protocol.h"

namespace kelvorn {

namespace {
// How long a released connection may take to hand its last bytes to the
// system before it is cut.
constexpr int ReleaseGraceMs = 5000;
}  // namespace

TcpConnection::TcpConnection(QTcpSocket* socket, QObject* parent) : SocketConnection(parent), socket_(socket) {
  socket_->setParent(this);
  socket_->setReadBufferSize(MaxReadBytes);
  // Each message goes out at once, as it was sent.
  auto connected = [this] {
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    NotePeer();
  };
  if (IsConnected()) connected();
  hold_ = new QTimer(this);
  hold_->setSingleShot(true);
  hold_->setInterval(HoldLimitMs);
  connect(hold_, &QTimer::timeout, this, [this] {
    holdExpired_ = true;
    ScheduleRead();
  });
  connect(socket_, &QTcpSocket::connected, this, connected);
  connect(socket_, &QTcpSocket::readyRead, this, [this] { ScheduleRead(); });
  connect(socket_, &QTcpSocket::disconnected, this, [this] {
    QMetaObject::invokeMethod(this, [this] { DeliverDisconnect(); }, Qt::QueuedConnection);
  });
}

TcpConnection::~TcpConnection() = default;

void TcpConnection::SendText(const QString& text) {
  if (tooSlow_ || released_ || !IsConnected()) return;
  const std::string bytes = protocol::EncodeForWire(text.toStdString());
  if (socket_->bytesToWrite() + static_cast<qint64>(bytes.size()) > MaxPendingWriteBytes) {
    tooSlow_ = true;
    QPointer<TcpConnection> self(this);
    QMetaObject::invokeMethod(
        this,
        [this, self] {
          if (!self || released_) return;
          if (OnTooSlow) {
            auto handler = OnTooSlow;
            netlayer::Guarded([this, &handler] { handler(*this); });
          }
        },
        Qt::QueuedConnection);
    return;
  }
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  // Handed to the system now, one send per message: the wire has no
  // terminator, and two chat lines that reach a peer joined can never be
  // told apart again (a known message can: the peer cuts it out).
  socket_->flush();
}

bool TcpConnection::BudgetSpent() {
  if (readBudget_ <= 0) return false;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (windowStartMs_ < 0 || now - windowStartMs_ >= 1000 || now < windowStartMs_) {
    windowStartMs_ = now;
    windowBytes_ = 0;
  }
  if (windowBytes_ < readBudget_) return false;
  if (!budgetTimerArmed_) {
    budgetTimerArmed_ = true;
    const qint64 wait = std::max<qint64>(1, 1000 - (now - windowStartMs_));
    QTimer::singleShot(static_cast<int>(wait), this, [this] {
      budgetTimerArmed_ = false;
      ScheduleRead();
    });
  }
  return true;
}

QStringList TcpConnection::ReceiveMessages() {
  const qint64 allowed = readBudget_ > 0 ? std::clamp<qint64>(readBudget_ - windowBytes_, 1, MaxReadBytes) : MaxReadBytes;
  const QByteArray bytes = socket_->read(allowed);
  windowBytes_ += bytes.size();
  splitter_.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  QStringList messages;
  auto take = [&messages](const std::string& wire) {
    messages << QString::fromStdString(protocol::DecodeFromWire(wire));
  };
  while (auto m = splitter_.Next()) take(*m);
  // A pause of HoldLimitMs, or the end of the connection, lets the held
  // part go as it is.
  if (holdExpired_ || socket_->state() != QAbstractSocket::ConnectedState)
    if (auto rest = splitter_.Flush()) take(*rest);
  holdExpired_ = false;
  if (splitter_.Held() == 0)
    hold_->stop();
  else if (!hold_->isActive())
    hold_->start();
  return messages;
}

void TcpConnection::NotePeer() {
  const QHostAddress peer = socket_->peerAddress();
  bool isV4 = false;
  const quint32 v4 = peer.toIPv4Address(&isV4);
  remoteAddress_ = isV4 ? QHostAddress(v4).toString() : peer.toString();
}

bool TcpConnection::IsConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

bool TcpConnection::HasUnread() const { return socket_->bytesAvailable() > 0 || splitter_.Held() > 0; }

void TcpConnection::HoldReads(bool held) {
  held_ = held;
  if (!held_ && socket_->bytesAvailable() > 0) ScheduleRead();
}

void TcpConnection::Release(bool cut) {
  if (released_) return;
  released_ = true;
  hold_->stop();
  OnRead = nullptr;
  OnTooSlow = nullptr;
  OnDisconnect = nullptr;
  socket_->disconnect(this);
  if (cut)
    socket_->abort();
  else
    // What was queued in this turn (a farewell) reaches the system now, so
    // that it outlives the socket's object.
    socket_->flush();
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

void TcpConnection::ScheduleRead() {
  if (readPending_ || released_) return;
  readPending_ = true;
  QMetaObject::invokeMethod(this, [this] { DeliverRead(); }, Qt::QueuedConnection);
}

void TcpConnection::DeliverRead() {
  readPending_ = false;
  if (released_ || held_ || (socket_->bytesAvailable() <= 0 && !holdExpired_)) return;
  if (!holdExpired_ && BudgetSpent()) return;
  QPointer<TcpConnection> self(this);
  if (OnRead) netlayer::Guarded([this] { OnRead(*this); });
  // A bounded read may have left data behind; it is the next text.
  if (self && !released_ && socket_->bytesAvailable() > 0) ScheduleRead();
}

void TcpConnection::DeliverDisconnect() {
  if (released_) return;
  QPointer<TcpConnection> self(this);
  // Whatever arrived before the close is read before the close is reported.
  while (self && !released_ && !held_ && (socket_->bytesAvailable() > 0 || splitter_.Held() > 0) && OnRead) {
    const qint64 before = socket_->bytesAvailable() + static_cast<qint64>(splitter_.Held());
    holdExpired_ = true;
    netlayer::Guarded([this] { OnRead(*this); });
    if (self && socket_->bytesAvailable() + static_cast<qint64>(splitter_.Held()) >= before) break;
  }
  if (self && !released_ && OnDisconnect) {
    auto handler = OnDisconnect;
    netlayer::Guarded([this, &handler] { handler(*this); });
  }
}

}  // namespace kelvorn
