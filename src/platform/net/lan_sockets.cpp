// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/lan_sockets.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>

#include "platform/net/guard.h"

namespace kelvorn {

namespace {
// Datagrams read in one turn at most: the rest wait for the next.
constexpr int ReadsPerTurn = 64;
}  // namespace

UdpAnnouncer::UdpAnnouncer(QObject* parent)
    : LanAnnouncer(parent), socket_(new QUdpSocket(this)), timer_(new QTimer(this)) {
  timer_->setInterval(IntervalMs);
  connect(timer_, &QTimer::timeout, this, [this] { Send(); });
}

void UdpAnnouncer::Start(const QString& to, quint16 port, std::function<protocol::HostedGame()> game) {
  // Only a numeric address works here; QHostAddress does not look up names.
  to_ = QHostAddress(to);
  port_ = port;
  game_ = std::move(game);
  // The first announcement goes out now, not one interval later.
  Send();
  timer_->start();
}

void UdpAnnouncer::Stop() { timer_->stop(); }

bool UdpAnnouncer::Active() const { return timer_->isActive(); }

void UdpAnnouncer::Send() {
  // An empty std::function would throw when called.
  if (!game_) return;
  // The game is asked for afresh on each send, so listeners hear its current state.
  const std::string datagram = protocol::BuildAnnouncement(game_());
  // Nothing to report: an announcement that does not go out is sent again.
  socket_->writeDatagram(datagram.data(), static_cast<qint64>(datagram.size()), to_, port_);
}

UdpListener::UdpListener(QObject* parent)
    : LanListener(parent), socket_(new QUdpSocket(this)), expiry_(new QTimer(this)) {
  connect(socket_, &QUdpSocket::readyRead, this, [this] { netlayer::Guarded([this] { ReadPending(); }); });
  // Checked once a second, so a silent game may stay listed up to about a second beyond
  // ForgetAfterMs.
  expiry_->setInterval(1000);
  connect(expiry_, &QTimer::timeout, this, [this] { Expire(); });
}

bool UdpListener::Listen(const QString& address, quint16 port) {
  // A loopback address hears this machine only; any other text, even one that does not parse,
  // listens on every IPv4 interface.
  const QHostAddress on = QHostAddress(address).isLoopback() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4);
  // Several dialogs (or instances) on one machine may listen at once.
  if (!socket_->bind(on, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) return false;
  expiry_->start();
  return true;
}

void UdpListener::ReadPending() {
  bool changed = false;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  for (int i = 0; i < ReadsPerTurn && socket_->hasPendingDatagrams(); ++i) {
    // One byte more than an announcement may hold: a longer one is cut and
    // so refused.
    const QNetworkDatagram d = socket_->receiveDatagram(static_cast<qint64>(protocol::MaxAnnouncementDatagram) + 1);
    const QByteArray bytes = d.data();
    const auto game = protocol::ParseAnnouncement(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    bool isV4 = false;
    const quint32 v4 = d.senderAddress().toIPv4Address(&isV4);
    if (!game || !isV4) continue;
    const QString address = QHostAddress(v4).toString();
    // A game is known by its sender's address and the port it announces, not the datagram's source
    // port: one host with games on two ports gets two entries.
    auto same = std::find_if(games_.begin(), games_.end(), [&](const LanGame& g) {
      return g.Address == address && g.Game.Port == game->Port;
    });
    if (same != games_.end()) {
      // A repeat of the same announcement only renews SeenMs; the list counts as changed when the
      // contents differ.
      changed = changed || !(same->Game == *game);
      same->Game = *game;
      same->SeenMs = now;
    } else if (games_.size() < MaxGames) {
      // With MaxGames listed, a new game is passed over until Expire makes room; known ones are
      // still renewed above.
      games_.push_back({address, *game, now});
      changed = true;
    }
  }
  // The zero timer lets other events run between batches: 150 waiting datagrams are read as 64, 64
  // and 22.
  if (socket_->hasPendingDatagrams()) QTimer::singleShot(0, this, [this] { ReadPending(); });
  // Called once per batch, after the loop, so the handler sees the finished list and may not
  // disturb the iteration.
  if (changed && OnChanged) OnChanged();
}

void UdpListener::Expire() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const auto before = games_.size();
  std::erase_if(games_, [now](const LanGame& g) { return now - g.SeenMs > ForgetAfterMs; });
  if (games_.size() != before && OnChanged) OnChanged();
}

}  // namespace kelvorn
