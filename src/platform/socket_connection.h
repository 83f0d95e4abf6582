// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One TCP connection of the game, on the user-interface thread: one send per
// message; what arrives is cut into the protocol's messages (the wire has no
// framing of its own), held across reads until a message is whole.
//
// Notifications reach their handler through the event queue, never from
// inside a socket signal: a handler may open a modal box (whose loop must go
// on reading this socket) or throw (which would otherwise leave the socket
// without further read signals). Each handler runs guarded.

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/message_splitter.h"

class QTcpSocket;
class QTimer;

namespace kelvorn {

class SocketConnection : public QObject {
  Q_OBJECT
 public:
  // What one read notification takes at most. Qt stops reading from the
  // system once this much waits unread, so a peer that floods is held back
  // by TCP itself and the memory used stays bounded.
  static constexpr qint64 MaxReadBytes = 64 * 1024;
  // A peer that lets this much wait to go out on its connection is too
  // slow: it is cut off (OnTooSlow), never sent a thinned stream, and the
  // sender's memory stays bounded.
  static constexpr qint64 MaxPendingWriteBytes = 256 * 1024;
  // How long the first part of a message waits for its rest before it is
  // taken as the text it is (a peer that paused in mid-message).
  static constexpr int HoldLimitMs = 250;

  // Takes ownership of the socket.
  SocketConnection(QTcpSocket* socket, QObject* parent);
  ~SocketConnection() override;

  // Sends the text as one message in code page 1252, handed to the system
  // at once.
  void SendText(const QString& text);
  // Takes what has arrived (at most MaxReadBytes) and gives the messages
  // made whole by it, in order.
  QStringList ReceiveMessages();
  // Whether the peer was cut off for not reading.
  bool TooSlow() const { return tooSlow_; }
  // The peer's dotted IPv4 address (kept after the connection has closed).
  QString RemoteAddress() const { return remoteAddress_; }
  // The peer's name by reverse look-up; empty when none was found.
  QString RemoteHost() const { return remoteHost_; }
  void SetRemoteHost(const QString& name) { remoteHost_ = name; }
  bool IsConnected() const;
  // Bytes arrived or held that no read has given out yet.
  bool HasUnread() const;
  // The listener's number for this connection, unique for the program's life.
  quint64 Id() const { return id_; }
  void SetId(quint64 id) { id_ = id; }

  std::function<void(SocketConnection&)> OnRead;
  std::function<void(SocketConnection&)> OnDisconnect;
  // The send queue passed MaxPendingWriteBytes; reported from the event
  // queue, after the sends of this turn. The connection sends nothing more.
  std::function<void(SocketConnection&)> OnTooSlow;

  // At most this many bytes a second are read from the peer (0: no bound).
  // A host bounds each guest so: one that floods is held back by TCP itself
  // and cannot take the others' share of the relay.
  void SetReadBudget(qint64 bytesPerSecond) { readBudget_ = bytesPerSecond; }

  // While held, read notifications wait (a client's wait for its peer's
  // name, so that "connected" comes before the first text).
  void HoldReads(bool held);
  // No further notifications; the connection closes after sending what it
  // has queued (or at once, dropping it, when cut), and the object deletes
  // itself.
  void Release(bool cut = false);

  QTcpSocket* Socket() const { return socket_; }

 private:
  void ScheduleRead();
  void DeliverRead();
  void DeliverDisconnect();

  QTcpSocket* socket_;
  void NotePeer();

  protocol::MessageSplitter splitter_;
  QTimer* hold_ = nullptr;
  bool holdExpired_ = false;
  bool tooSlow_ = false;
  quint64 id_ = 0;
  // The read budget's current second and what was read in it.
  bool BudgetSpent();
  qint64 readBudget_ = 0;
  qint64 windowBytes_ = 0;
  qint64 windowStartMs_ = -1;
  bool budgetTimerArmed_ = false;
  QString remoteAddress_;
  QString remoteHost_;
  bool readPending_ = false;
  bool held_ = false;
  bool released_ = false;
};

}  // namespace kelvorn
