// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's listening socket and its guests' connections, listed in the
// order of acceptance. Stopping it closes every connection without reporting
// their disconnection.

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "platform/socket_connection.h"

class QTcpServer;

namespace kelvorn {

class ServerSocket : public QObject {
  Q_OBJECT
 public:
  explicit ServerSocket(QObject* parent);
  ~ServerSocket() override;

  // Starts listening; false (and ErrorString) when the system refuses, such
  // as a port already in use.
  bool Open(const QHostAddress& address, quint16 port);
  QString ErrorString() const { return error_; }
  // Stops listening and closes every guest connection.
  void Close();
  bool Active() const;

  int ActiveConnections() const { return static_cast<int>(connections_.size()); }
  // The connection at an index, 0 upward, in the order of acceptance.
  SocketConnection* Connections(int index) const { return connections_.at(static_cast<std::size_t>(index)); }

  std::function<void(SocketConnection&)> OnAccept;
  std::function<void(SocketConnection&)> OnClientConnect;
  std::function<void(SocketConnection&)> OnClientDisconnect;
  std::function<void(SocketConnection&)> OnClientRead;

 private:
  void AcceptPending();
  void Forget(SocketConnection& connection);

  QTcpServer* server_;
  std::vector<SocketConnection*> connections_;
  QString error_;
};

}  // namespace kelvorn
