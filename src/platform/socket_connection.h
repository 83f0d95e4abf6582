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
//
// The sockets themselves live in the network layer (platform/network.h),
// loaded when a network game is first set up.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QTcpSocket;

namespace kelvorn {

class SocketConnection : public QObject {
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

  using QObject::QObject;
  ~SocketConnection() override = default;

  // Sends the text as one message in code page 1252, handed to the system
  // at once.
  virtual void SendText(const QString& text) = 0;
  // Takes what has arrived (at most MaxReadBytes) and gives the messages
  // made whole by it, in order.
  virtual QStringList ReceiveMessages() = 0;
  // Whether the peer was cut off for not reading.
  virtual bool TooSlow() const = 0;
  // The peer's dotted IPv4 address (kept after the connection has closed).
  virtual QString RemoteAddress() const = 0;
  // The peer's name by reverse look-up; empty when none was found.
  virtual QString RemoteHost() const = 0;
  virtual void SetRemoteHost(const QString& name) = 0;
  virtual bool IsConnected() const = 0;
  // Bytes arrived or held that no read has given out yet.
  virtual bool HasUnread() const = 0;
  // The listener's number for this connection, unique for the program's life.
  virtual quint64 Id() const = 0;
  virtual void SetId(quint64 id) = 0;

  std::function<void(SocketConnection&)> OnRead;
  std::function<void(SocketConnection&)> OnDisconnect;
  // The send queue passed MaxPendingWriteBytes; reported from the event
  // queue, after the sends of this turn. The connection sends nothing more.
  std::function<void(SocketConnection&)> OnTooSlow;

  // At most this many bytes a second are read from the peer (0: no bound).
  // A host bounds each guest so: one that floods is held back by TCP itself
  // and cannot take the others' share of the relay.
  virtual void SetReadBudget(qint64 bytesPerSecond) = 0;
  // While held, read notifications wait (a client's wait for its peer's
  // name, so that "connected" comes before the first text).
  virtual void HoldReads(bool held) = 0;
  // No further notifications; the connection closes after sending what it
  // has queued (or at once, dropping it, when cut), and the object deletes
  // itself.
  virtual void Release(bool cut = false) = 0;

  // The system's socket, for what only a test looks at.
  virtual QTcpSocket* Socket() const = 0;
};

}  // namespace kelvorn
