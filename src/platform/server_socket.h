// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's listening socket and its guests' connections, listed in the
// order of acceptance. Stopping it closes every connection without reporting
// their disconnection. It keeps at most MaxGuests connections, and none that
// would take the program's last descriptors: the next guest gets a short
// notice and is closed. A guest that does not read what is sent to it is cut
// off.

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

  // Guests kept at most; the next is refused.
  void SetMaxGuests(int count) { maxGuests_ = count; }
  int MaxGuests() const { return maxGuests_; }
  // What a refused guest is sent before it is closed (wire text).
  void SetRefusalNotice(const QString& text) { refusal_ = text; }

  // Guests refused since the listener was made.
  int Refused() const { return refused_; }

  int ActiveConnections() const { return static_cast<int>(connections_.size()); }
  // The connection at an index, 0 upward, in the order of acceptance.
  SocketConnection* Connections(int index) const { return connections_.at(static_cast<std::size_t>(index)); }

  std::function<void(SocketConnection&)> OnAccept;
  std::function<void(SocketConnection&)> OnClientConnect;
  std::function<void(SocketConnection&)> OnClientDisconnect;
  std::function<void(SocketConnection&)> OnClientRead;
  // A guest cut off for not reading; it is no longer listed.
  std::function<void(SocketConnection&)> OnClientTooSlow;
  // A guest refused: the peer's dotted address.
  std::function<void(const QString&)> OnRefused;

 private:
  void AcceptPending();
  void Forget(SocketConnection& connection);
  void Refuse(class QTcpSocket* socket);
  // Once guests have stopped leaving for a moment, their memory goes back.
  void TrimSoon();
  class QTimer* trim_ = nullptr;

  QTcpServer* server_;
  std::vector<SocketConnection*> connections_;
  QString error_;
  int maxGuests_ = 250;
  QString refusal_;
  quint64 lastId_ = 0;
  int refused_ = 0;
};

}  // namespace kelvorn
