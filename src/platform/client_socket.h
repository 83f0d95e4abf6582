// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guest's one connection to its host. The address is a dotted IPv4 text,
// never looked up as a name. "Connected" is reported once the host's name
// is known by reverse look-up, or after a short bound without one; texts
// that arrive meanwhile wait for it. Made by the network layer
// (platform/network.h).

#include <QObject>
#include <QString>
#include <functional>

#include "platform/socket_connection.h"

namespace kelvorn {

struct ClientError {
  enum class Kind { NotDottedAddress, Socket };
  Kind Reason = Kind::Socket;
  // The system's description, for the user.
  QString Message;
};

class ClientSocket : public QObject {
 public:
  // The longest wait for the host's name before "connected" is reported
  // without one.
  static constexpr int NameLookupLimitMs = 2000;

  using QObject::QObject;
  ~ClientSocket() override = default;

  // Starts a connection attempt. An address that is not dotted IPv4 is
  // reported through OnError, from the event queue like every error.
  virtual void Open(const QString& address, quint16 port) = 0;
  // Closes the connection; a connected client reports OnDisconnect before
  // this returns.
  virtual void Close() = 0;
  // Connected (the attempt has succeeded and not ended).
  virtual bool Active() const = 0;
  // The current connection, or null.
  virtual SocketConnection* Socket() const = 0;

  std::function<void(SocketConnection&)> OnConnect;
  std::function<void(SocketConnection&)> OnDisconnect;
  std::function<void(SocketConnection&)> OnRead;
  std::function<void(const ClientError&)> OnError;
};

}  // namespace kelvorn
