// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guest's connection on a Qt TCP socket.

#include "platform/client_socket.h"

namespace kelvorn {

class TcpClient final : public ClientSocket {
 public:
  explicit TcpClient(QObject* parent);
  ~TcpClient() override;

  void Open(const QString& address, quint16 port) override;
  void Close() override;
  bool Active() const override;
  // Null when closed; set from Open on, before the connection is made.
  SocketConnection* Socket() const override { return connection_; }

 private:
  void Connected(SocketConnection* connection);
  void ReportConnect(SocketConnection* connection, const QString& name);
  void Failed(SocketConnection* connection, const ClientError& error);
  void ReportError(const ClientError& error);

  // The current connection; callbacks from others are ignored by comparing with it. Once released,
  // a connection deletes itself.
  SocketConnection* connection_ = nullptr;
  // Set once for each connection, by the name look-up, its time limit or an early disconnect.
  bool connectReported_ = false;
  // The running name look-up, or -1 for none.
  int lookupId_ = -1;
};

}  // namespace kelvorn
