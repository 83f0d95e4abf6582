// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network layer: the sockets of a network game and of the local games'
// list. It lives in a library of its own (kelvorn_net) beside the program,
// loaded the first time it is asked for, so that a game that never goes on
// the network never loads Qt Network and what it needs (a start-up cost of
// a few milliseconds).

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace kelvorn {

class ClientSocket;
class LanAnnouncer;
class LanListener;
class ServerSocket;

// Runs a handler so that no exception leaves it (the program's RunGuarded).
using GuardFunction = void (*)(const std::function<void()>& handler);

class NetworkLayer {
 public:
  virtual ~NetworkLayer() = default;
  // Each is owned by its parent, as any QObject.
  virtual ServerSocket* NewServerSocket(QObject* parent) = 0;
  virtual ClientSocket* NewClientSocket(QObject* parent) = 0;
  virtual LanAnnouncer* NewLanAnnouncer(QObject* parent) = 0;
  virtual LanListener* NewLanListener(QObject* parent) = 0;
  // This machine's IPv4 addresses other than loopback, as the system lists
  // them.
  virtual QStringList LocalIPv4Addresses() = 0;
};

// The layer, loaded on the first call; throws std::runtime_error (with the
// system's reason) when its library cannot be loaded.
NetworkLayer& Network();

}  // namespace kelvorn

// The one symbol the library exports.
#define KELVORN_NETWORK_ENTRY "KelvornNetworkLayer"
using KelvornNetworkEntry = kelvorn::NetworkLayer* (*)(kelvorn::GuardFunction guard);
