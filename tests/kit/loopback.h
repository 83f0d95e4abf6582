// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Network tests run on loopback only: a free port, and waiting on a
// condition while the event loop delivers the socket notifications.

#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>

namespace kelvorn::test {

inline constexpr int WaitMs = 10000;
inline const QString Loopback = QStringLiteral("127.0.0.1");

// A port nobody listens on right now.
inline quint16 FreePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

inline bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, WaitMs); }

// A peer that speaks the wire's bytes itself, as another program might.
struct RawGuest {
  explicit RawGuest(quint16 port) {
    socket.connectToHost(QHostAddress::LocalHost, port);
    connected = socket.waitForConnected(WaitMs);
  }
  void Send(const QByteArray& bytes) {
    socket.write(bytes);
    socket.flush();
  }
  QByteArray Seen() {
    seen += socket.readAll();
    return seen;
  }
  QTcpSocket socket;
  QByteArray seen;
  bool connected = false;
};

}  // namespace kelvorn::test
