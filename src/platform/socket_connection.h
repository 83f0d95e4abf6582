// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One TCP connection of the game, on the user-interface thread: one send per
// message and one drained text per read notification.
//
// Notifications reach their handler through the event queue, never from
// inside a socket signal: a handler may open a modal box (whose loop must go
// on reading this socket) or throw (which would otherwise leave the socket
// without further read signals). Each handler runs guarded.

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <functional>

class QTcpSocket;

namespace kelvorn {

class SocketConnection : public QObject {
  Q_OBJECT
 public:
  // What one read notification takes at most. Qt stops reading from the
  // system once this much waits unread, so a peer that floods is held back
  // by TCP itself and the memory used stays bounded.
  static constexpr qint64 MaxReadBytes = 64 * 1024;
  // A message is dropped (not queued) when this much is already waiting to
  // go out on the connection: a peer that does not read cannot make the
  // sender's memory grow without bound.
  static constexpr qint64 MaxPendingWriteBytes = 1024 * 1024;

  // Takes ownership of the socket.
  SocketConnection(QTcpSocket* socket, QObject* parent);
  ~SocketConnection() override;

  // Sends the text as one message in code page 1252; nothing is reported.
  void SendText(const QString& text);
  // Drains what has arrived (at most MaxReadBytes) as one text.
  QString ReceiveText();
  // The peer's dotted IPv4 address (kept after the connection has closed).
  QString RemoteAddress() const { return remoteAddress_; }
  // The peer's name by reverse look-up; empty when none was found.
  QString RemoteHost() const { return remoteHost_; }
  void SetRemoteHost(const QString& name) { remoteHost_ = name; }
  bool IsConnected() const;

  std::function<void(SocketConnection&)> OnRead;
  std::function<void(SocketConnection&)> OnDisconnect;

  // While held, read notifications wait (a client's wait for its peer's
  // name, so that "connected" comes before the first text).
  void HoldReads(bool held);
  // No further notifications; the connection closes after sending what it
  // has queued, and the object deletes itself.
  void Release();

  QTcpSocket* Socket() const { return socket_; }

 private:
  void ScheduleRead();
  void DeliverRead();
  void DeliverDisconnect();

  QTcpSocket* socket_;
  void NotePeer();

  QString remoteAddress_;
  QString remoteHost_;
  bool readPending_ = false;
  bool held_ = false;
  bool released_ = false;
};

}  // namespace kelvorn
