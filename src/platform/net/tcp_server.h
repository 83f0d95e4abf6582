// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's listener on a Qt TCP server.

#include <QString>
#include <vector>

#include "platform/server_socket.h"

// Keeps a Qt listener together with the connections it holds, a guest limit, a refusal text and a
// refusal count. Callers work through the ServerSocket interface. The limit and the text are only
// stored when set, so changing them leaves present connections untouched.
class QTcpServer;
class QTcpSocket;
class QTimer;

namespace kelvorn {

class TcpServer final : public ServerSocket {
 public:
  explicit TcpServer(QObject* parent);
  ~TcpServer() override;

  bool Open(const QString& address, quint16 port) override;
  QString ErrorString() const override { return error_; }
  void Close() override;
  bool Active() const override;
  void SetMaxGuests(int count) override { maxGuests_ = count; }
  int MaxGuests() const override { return maxGuests_; }
  void SetRefusalNotice(const QString& text) override { refusal_ = text; }
  int Refused() const override { return refused_; }
  int ActiveConnections() const override { return static_cast<int>(connections_.size()); }
  // The index must be below ActiveConnections(), else at() throws std::out_of_range; -1 becomes
  // the largest std::size_t and fails the same check.
  SocketConnection* Connections(int index) const override { return connections_.at(static_cast<std::size_t>(index)); }

 private:
  void AcceptPending();
  void Forget(SocketConnection& connection);
  void Refuse(QTcpSocket* socket);
  // Once guests have stopped leaving for a moment, their memory goes back.
  void TrimSoon();

  QTimer* trim_ = nullptr;
  QTcpServer* server_;
  // Plain pointers: erasing an entry does not delete its connection.
  std::vector<SocketConnection*> connections_;
  QString error_;
  int maxGuests_ = 250;
  QString refusal_;
  quint64 lastId_ = 0;
  int refused_ = 0;
};

}  // namespace kelvorn
