// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games hosted on the local network: the host's small UDP announcement,
// sent now and then while it hosts, and the listener that a set-up dialog
// runs to list them. Every datagram heard is untrusted: its size is bounded,
// its fields are checked (core/lan_announcement.h), the address listed is
// the datagram's sender, and the list itself is bounded.

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/lan_announcement.h"

class QTimer;
class QUdpSocket;

namespace kelvorn {

class LanAnnouncer : public QObject {
  Q_OBJECT
 public:
  static constexpr int IntervalMs = 2000;

  explicit LanAnnouncer(QObject* parent);
  // Starts (or goes on) announcing to address:port; `game` is asked each
  // time for the game's port, guests and nick.
  void Start(const QHostAddress& to, quint16 port, std::function<protocol::HostedGame()> game);
  void Stop();
  bool Active() const;

 private:
  void Send();

  QUdpSocket* socket_;
  QTimer* timer_;
  QHostAddress to_;
  quint16 port_ = 0;
  std::function<protocol::HostedGame()> game_;
};

struct LanGame {
  QString Address;  // the sender's dotted IPv4 address
  protocol::HostedGame Game;
  qint64 SeenMs = 0;
};

class LanListener : public QObject {
  Q_OBJECT
 public:
  // A game not heard of for this long leaves the list.
  static constexpr int ForgetAfterMs = 3 * LanAnnouncer::IntervalMs + 500;
  // The list holds at most this many games: a flood of forged senders
  // cannot grow it.
  static constexpr std::size_t MaxGames = 32;

  explicit LanListener(QObject* parent);
  // Listens on the port: on loopback when `address` is a loopback address,
  // else on every local address. False when the port cannot be had.
  bool Listen(const QHostAddress& address, quint16 port);
  // The games heard, in the order first heard.
  const std::vector<LanGame>& Games() const { return games_; }
  // Runs whenever the list changes.
  std::function<void()> OnChanged;

 private:
  void ReadPending();
  void Expire();

  QUdpSocket* socket_;
  QTimer* expiry_;
  std::vector<LanGame> games_;
};

}  // namespace kelvorn
