// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local games' announcement and listener on Qt UDP sockets.

#include <QHostAddress>

#include "platform/lan_games.h"

class QTimer;
class QUdpSocket;

namespace kelvorn {

// Start sends at once and arms the timer; each tick sends again until Stop.
class UdpAnnouncer final : public LanAnnouncer {
 public:
  explicit UdpAnnouncer(QObject* parent);

  void Start(const QString& to, quint16 port, std::function<protocol::HostedGame()> game) override;
  void Stop() override;
  bool Active() const override;

 private:
  void Send();

  QUdpSocket* socket_;
  QTimer* timer_;
  QHostAddress to_;
  quint16 port_ = 0;
  // Empty until Start, and kept after Stop.
  std::function<protocol::HostedGame()> game_;
};

class UdpListener final : public LanListener {
 public:
  explicit UdpListener(QObject* parent);

  bool Listen(const QString& address, quint16 port) override;
  // The live list: reads and expiry change it, so a reference or iterator into it does not outlast
  // the next event.
  const std::vector<LanGame>& Games() const override { return games_; }

 private:
  void ReadPending();
  void Expire();

  QUdpSocket* socket_;
  QTimer* expiry_;
  // In order of first hearing, one entry for each address and game port.
  std::vector<LanGame> games_;
};

}  // namespace kelvorn
