// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's listening socket and its guests' connections, listed in the
// order of acceptance. Stopping it closes every connection without reporting
// their disconnection. It keeps at most MaxGuests connections, and none that
// would take the program's last descriptors: the next guest gets a short
// notice and is closed. A guest that does not read what is sent to it is cut
// off. Made by the network layer (platform/network.h).

#include <QObject>
#include <QString>
#include <functional>

#include "platform/socket_connection.h"

namespace kelvorn {

class ServerSocket : public QObject {
 public:
  using QObject::QObject;
  ~ServerSocket() override = default;

  // Starts listening on a dotted IPv4 address ("0.0.0.0" for every local
  // one); false (and ErrorString) when the system refuses, such as a port
  // already in use.
  virtual bool Open(const QString& address, quint16 port) = 0;
  virtual QString ErrorString() const = 0;
  // Stops listening and closes every guest connection.
  virtual void Close() = 0;
  virtual bool Active() const = 0;

  // Guests kept at most; the next is refused.
  virtual void SetMaxGuests(int count) = 0;
  virtual int MaxGuests() const = 0;
  // What a refused guest is sent before it is closed (wire text).
  virtual void SetRefusalNotice(const QString& text) = 0;
  // Guests refused since the listener was made.
  virtual int Refused() const = 0;

  virtual int ActiveConnections() const = 0;
  // The connection at an index, 0 upward, in the order of acceptance.
  virtual SocketConnection* Connections(int index) const = 0;

  std::function<void(SocketConnection&)> OnAccept;
  std::function<void(SocketConnection&)> OnClientConnect;
  std::function<void(SocketConnection&)> OnClientDisconnect;
  std::function<void(SocketConnection&)> OnClientRead;
  // A guest cut off for not reading; it is no longer listed.
  std::function<void(SocketConnection&)> OnClientTooSlow;
  // A guest refused: the peer's dotted address.
  std::function<void(const QString&)> OnRefused;
};

}  // namespace kelvorn
