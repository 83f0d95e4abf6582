// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network session of the main window: its two sockets (ServerSocket1,
// ClientSocket1), the addresses of a network game, the set-up's sockets,
// and the messages window with its docking and promotion. The role and the
// nick are the match's.

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "core/net_options.h"

class QWidget;

namespace kelvorn {

class ClientSocket;
class LanAnnouncer;
class MessagesHost;
class RandomSource;
class ServerSocket;
class TMessForm;

class NetSession {
 public:
  // The sockets are owned by the window, made when first needed (their
  // library is loaded then); every messages window is given `messagesHost`.
  // `listenAddress` is dotted IPv4.
  NetSession(QWidget& window, MessagesHost& messagesHost, RandomSource& random, QString listenAddress,
             quint16 port);
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  // Made on first use, and then given to its wiring.
  ServerSocket& Server() const;
  ClientSocket& Client() const;
  // How each socket is wired to its handlers once it is made.
  void WireServer(std::function<void(ServerSocket&)> wire) { wireServer_ = std::move(wire); }
  void WireClient(std::function<void(ClientSocket&)> wire) { wireClient_ = std::move(wire); }
  const QString& ServerAddress() const { return serverAddress_; }
  const QString& LocalAddress() const { return localAddress_; }
  // The guests' open connections (a host's).
  int OpenConnections() const;
  // The promotion's running count of ticks.
  int PromoTicks() const { return promoTicks_; }
  // The current messages window; null before the first set-up.
  TMessForm* Messages() const { return messages_; }

  // One text to every guest when hosting, else to the host.
  void SendToPeers(const QString& text, bool hosting);
  // Appends a line to the messages window's log (when there is one); a
  // notice of the program's own is drawn apart from what peers wrote.
  void AddLine(const QString& line, bool notice = true);
  // Stops the listener (every guest connection closes), then the client.
  void StopSockets();

  // A confirmed set-up: a new messages window at `messagesAt` (the old one
  // goes, its log with it), the role's sockets and this machine's address.
  // A listener that cannot start comes back as its box's text.
  // `options` are the settings' "NET" section. A host announces its game
  // on the local network (`nick`, its port and guests) while it listens.
  std::optional<QString> SetUp(bool asHost, const QString& serverText, QPoint messagesAt, const net::Options& options,
                               const QString& nick);
  // Whether this host's game is being announced on the local network.
  bool Announcing() const;
  // The main window's caption after a set-up.
  QString Caption(const QString& nick) const;

  // Timer2: the messages window to `dockAt`, and now and then the promotion.
  void DockAndPromote(QPoint dockAt);

 private:
  QWidget& window_;
  MessagesHost& messagesHost_;
  RandomSource& random_;
  LanAnnouncer& Announcer();

  QString listenAddress_;
  quint16 port_;
  std::function<void(ServerSocket&)> wireServer_;
  std::function<void(ClientSocket&)> wireClient_;
  mutable ServerSocket* server_ = nullptr;
  mutable ClientSocket* client_ = nullptr;
  LanAnnouncer* announcer_ = nullptr;
  TMessForm* messages_ = nullptr;

  QString serverAddress_;
  QString localAddress_;
  int promoTicks_ = 0;
};

}  // namespace kelvorn
