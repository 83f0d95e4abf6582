// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Network tests run on loopback only: a free port, and waiting on a
// condition while the event loop delivers the socket notifications.

#include <QDir>
#include <QHostAddress>
#include <QLockFile>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace kelvorn::test {

inline constexpr int WaitMs = 10000;
inline const QString Loopback = QStringLiteral("127.0.0.1");

// A port nobody listens on right now, and that no other test process is
// handed while this one runs: tests run side by side, and the system may
// give two of them the same free port between one's probe and its listen.
// A lock file per port, held until the process ends, settles who has it.
inline quint16 FreePort() {
  static std::vector<std::unique_ptr<QLockFile>> held;
  const QDir dir(QDir::temp().filePath(QStringLiteral("kelvorn-test-ports")));
  dir.mkpath(QStringLiteral("."));
  for (int attempt = 0; attempt < 100; ++attempt) {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    const quint16 port = probe.serverPort();
    auto lock = std::make_unique<QLockFile>(dir.filePath(QString::number(port)));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) continue;
    held.push_back(std::move(lock));
    return port;
  }
  return 0;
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
