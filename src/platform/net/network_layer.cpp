// SPDX-License-Identifier: GPL-3.0-or-later
// The library's one entry: the network layer the program asks for.
#include <QHostAddress>
#include <QNetworkInterface>
#include <QtGlobal>

#include "platform/net/guard.h"
#include "platform/net/lan_sockets.h"
#include "platform/net/tcp_client.h"
#include "platform/net/tcp_server.h"
#include "platform/network.h"

namespace kelvorn {

namespace {

class QtNetworkLayer final : public NetworkLayer {
 public:
  ServerSocket* NewServerSocket(QObject* parent) override { return new TcpServer(parent); }
  ClientSocket* NewClientSocket(QObject* parent) override { return new TcpClient(parent); }
  LanAnnouncer* NewLanAnnouncer(QObject* parent) override { return new UdpAnnouncer(parent); }
  LanListener* NewLanListener(QObject* parent) override { return new UdpListener(parent); }
  QStringList LocalIPv4Addresses() override {
    QStringList found;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
      if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) found << address.toString();
    }
    return found;
  }
};

}  // namespace

}  // namespace kelvorn

extern "C" Q_DECL_EXPORT kelvorn::NetworkLayer* KelvornNetworkLayer(kelvorn::GuardFunction guard) {
  kelvorn::netlayer::SetGuard(guard);
  // One layer for the process: the library is never unloaded.
  static kelvorn::QtNetworkLayer layer;
  return &layer;
}
