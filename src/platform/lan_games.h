// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games hosted on the local network: the host's small UDP announcement,
// sent now and then while it hosts, and the listener that a set-up dialog
// runs to list them. Every datagram heard is untrusted: its size is bounded,
// its fields are checked (core/lan_announcement.h), the address listed is
// the datagram's sender, and the list itself is bounded. Made by the network
// layer (platform/network.h).

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/lan_announcement.h"

namespace kelvorn {

class LanAnnouncer : public QObject {
 public:
  static constexpr int IntervalMs = 2000;

  using QObject::QObject;
  ~LanAnnouncer() override = default;

  // Starts (or goes on) announcing to a dotted IPv4 address and port;
  // `game` is asked each time for the game's port, guests and nick.
  virtual void Start(const QString& to, quint16 port, std::function<protocol::HostedGame()> game) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
};

struct LanGame {
  QString Address;  // the sender's dotted IPv4 address
  protocol::HostedGame Game;
  qint64 SeenMs = 0;
};

class LanListener : public QObject {
 public:
  // A game not heard of for this long leaves the list.
  static constexpr int ForgetAfterMs = 3 * LanAnnouncer::IntervalMs + 500;
  // The list holds at most this many games: a flood of forged senders
  // cannot grow it.
  static constexpr std::size_t MaxGames = 32;

  using QObject::QObject;
  ~LanListener() override = default;

  // Listens on the port: on loopback when `address` (dotted IPv4) is a
  // loopback address, else on every local address. False when the port
  // cannot be had.
  virtual bool Listen(const QString& address, quint16 port) = 0;
  // The games heard, in the order first heard.
  virtual const std::vector<LanGame>& Games() const = 0;

  // Runs whenever the list changes.
  std::function<void()> OnChanged;
};

}  // namespace kelvorn
