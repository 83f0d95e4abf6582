// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game connection on a Qt TCP socket.

#include <QString>

#include "core/message_splitter.h"
#include "platform/socket_connection.h"

class QTcpSocket;
class QTimer;

namespace kelvorn {

// Socket signals only schedule work: reads and the disconnect are delivered from the event loop
// through the callbacks, and OnRead's handler fetches the text with ReceiveMessages. Release ends
// all callbacks and the object then deletes itself.
class TcpConnection final : public SocketConnection {
 public:
  // Takes ownership of the socket.
  TcpConnection(QTcpSocket* socket, QObject* parent);
  ~TcpConnection() override;

  void SendText(const QString& text) override;
  QStringList ReceiveMessages() override;
  bool TooSlow() const override { return tooSlow_; }
  QString RemoteAddress() const override { return remoteAddress_; }
  QString RemoteHost() const override { return remoteHost_; }
  void SetRemoteHost(const QString& name) override { remoteHost_ = name; }
  bool IsConnected() const override;
  bool HasUnread() const override;
  quint64 Id() const override { return id_; }
  void SetId(quint64 id) override { id_ = id; }
  // Zero or less means no limit.
  void SetReadBudget(qint64 bytesPerSecond) override { readBudget_ = bytesPerSecond; }
  void HoldReads(bool held) override;
  // Without cut, written bytes get a grace period to leave; with it they are dropped. A second
  // call does nothing.
  void Release(bool cut = false) override;
  QTcpSocket* Socket() const override { return socket_; }

 private:
  void ScheduleRead();
  void DeliverRead();
  void DeliverDisconnect();
  void NotePeer();
  // The read budget's current second and what was read in it.
  bool BudgetSpent();

  QTcpSocket* socket_;
  // Keeps an incomplete message between reads.
  protocol::MessageSplitter splitter_;
  QTimer* hold_ = nullptr;
  // Makes the next ReceiveMessages give out the held part as it is.
  bool holdExpired_ = false;
  // Never reset: once set, SendText drops all further text.
  bool tooSlow_ = false;
  quint64 id_ = 0;
  qint64 readBudget_ = 0;
  // With a budget of 65536 and 60000 read this second, the next read takes at most 5536.
  qint64 windowBytes_ = 0;
  qint64 windowStartMs_ = -1;
  bool budgetTimerArmed_ = false;
  QString remoteAddress_;
  QString remoteHost_;
  // Joins several readyRead signals into one queued DeliverRead.
  bool readPending_ = false;
  bool held_ = false;
  bool released_ = false;
};

}  // namespace kelvorn
