// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guest's one connection to its host. The address is a dotted IPv4 text,
// never looked up as a name. "Connected" is reported once the host's name
// is known by reverse look-up, or after a short bound without one; texts
// that arrive meanwhile wait for it.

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
  Q_OBJECT
 public:
  // The longest wait for the host's name before "connected" is reported
  // without one.
  static constexpr int NameLookupLimitMs = 2000;

  explicit ClientSocket(QObject* parent);
  ~ClientSocket() override;

  // Starts a connection attempt. An address that is not dotted IPv4 is
  // reported through OnError, from the event queue like every error.
  void Open(const QString& address, quint16 port);
  // Closes the connection; a connected client reports OnDisconnect before
  // this returns.
  void Close();
  // Connected (the attempt has succeeded and not ended).
  bool Active() const;
  // The current connection, or null.
  SocketConnection* Socket() const { return connection_; }

  std::function<void(SocketConnection&)> OnConnect;
  std::function<void(SocketConnection&)> OnDisconnect;
  std::function<void(SocketConnection&)> OnRead;
  std::function<void(const ClientError&)> OnError;

 private:
  void Connected(SocketConnection* connection);
  void ReportConnect(SocketConnection* connection, const QString& name);
  void Failed(SocketConnection* connection, const ClientError& error);
  void ReportError(const ClientError& error);

  SocketConnection* connection_ = nullptr;
  bool connectReported_ = false;
  int lookupId_ = -1;
};

}  // namespace kelvorn
