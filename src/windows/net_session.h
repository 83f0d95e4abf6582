#pragma once
// The network session of the main window: its two sockets (ServerSocket1,
// ClientSocket1), the role and the names of a network game, the set-up,
// the messages window with its docking and promotion, and the farewell.

#include <QHostAddress>
#include <QPoint>
#include <QString>
#include <optional>

#include "windows/messages_host.h"

class QTimer;
class QWidget;

namespace kelvorn {

class ClientSocket;
class RandomSource;
class ServerSocket;
class TMessForm;

class NetSession final : public MessagesHost {
 public:
  // The sockets are created here, owned by the window; Timer2 is the
  // window's timer that docks the messages window.
  NetSession(QWidget& window, QTimer& timer2, RandomSource& random, QHostAddress listenAddress, quint16 port);
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  ServerSocket& Server() const { return *server_; }
  ClientSocket& Client() const { return *client_; }

  // A network game has been set up (never cleared again).
  bool NetworkMode() const { return networkMode_; }
  bool IsHost() const override { return isHost_; }
  void SetHost(bool host) { isHost_ = host; }
  QString PlayerNick() const override { return playerNick_; }
  const QString& ServerAddress() const { return serverAddress_; }
  const QString& LocalAddress() const { return localAddress_; }
  // The guests' open connections (a host's).
  int OpenConnections() const;
  // The promotion's running count of ticks.
  int PromoTicks() const { return promoTicks_; }
  // The current messages window; null before the first set-up.
  TMessForm* Messages() const { return messages_; }

  // One text to every guest when hosting, else to the host.
  void SendToPeers(const QString& text) override;
  // Appends a line to the messages window's log (when there is one).
  void AddLine(const QString& line);

  // A confirmed set-up: a new messages window at `messagesAt` (the old one
  // goes, its log with it), the role's sockets, the nick and this machine's
  // address. A listener that cannot start comes back as its box's text.
  std::optional<QString> SetUp(bool asHost, const QString& nick, const QString& serverText, QPoint messagesAt);
  // The main window's caption after a set-up.
  QString Caption() const;

  // Socket notifications.
  void GuestAccepted(const QString& guestAddress);
  void GuestLeft(const QString& guestAddress);
  void ConnectedToHost(const QString& hostName);
  void DisconnectedFromHost();
  void ConnectionFailed();

  // Timer2: the messages window to `dockAt`, and now and then the promotion.
  void DockAndPromote(QPoint dockAt);
  // Shut-down: the farewell to the guests when hosting, both sockets closed.
  void AtShutdown();

  void MessagesOpened() override;
  void MessagesClosed() override;

 private:
  QWidget& window_;
  QTimer& timer2_;
  RandomSource& random_;
  QHostAddress listenAddress_;
  quint16 port_;
  ServerSocket* server_;
  ClientSocket* client_;
  TMessForm* messages_ = nullptr;

  bool networkMode_ = false;
  bool isHost_ = false;
  QString playerNick_;
  QString serverAddress_;
  QString localAddress_;
  int promoTicks_ = 0;
};

}  // namespace kelvorn
