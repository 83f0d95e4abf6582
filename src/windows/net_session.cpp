// SPDX-License-Identifier: GPL-3.0-or-later
// Network play on the main window: the set-up's sockets, sending, and the
// messages window.

#include "windows/net_session.h"

#include <QWidget>

#include "core/protocol.h"
#include "core/rules.h"
#include "platform/client_socket.h"
#include "platform/lan_games.h"
#include "platform/network.h"
#include "platform/server_socket.h"
#include "windows/mess_form.h"
#include "windows/net_form.h"
#include "windows/qt_text.h"
#include "windows/said_text.h"

namespace kelvorn {

namespace {

// Blanks and control characters (codes below 33) off both ends.
QString TrimControls(const QString& text) {
  // begin and end bound the kept text, end excluded. Both loops stop when they meet, so text made
  // only of blanks gives an empty string.
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() < 33) ++begin;
  while (end > begin && text[end - 1].unicode() < 33) --end;
  // For a blank, "host" and a newline, begin is 1 and end is 5, so mid(1, 4) gives "host".
  return text.mid(begin, end - begin);
}

// The promotional line comes once the ticks' random steps pass this.
constexpr int PromoThreshold = 3000;
constexpr int PromoStepBound = 15;

}  // namespace

// Makes no socket and no window. The window, host and random source are kept as references, so
// they must outlive the session.
NetSession::NetSession(QWidget& window, MessagesHost& messagesHost, RandomSource& random,
                       QString listenAddress, quint16 port)
    : window_(window),
      messagesHost_(messagesHost),
      random_(random),
      listenAddress_(std::move(listenAddress)),
      port_(port) {}

// Const callers can make the socket too, which is why the pointer is mutable. It is stored before
// the wiring runs, so wiring that calls Server() gets this same socket. A wiring set after the
// socket is made is not applied to it.
ServerSocket& NetSession::Server() const {
  if (!server_) {
    server_ = Network().NewServerSocket(&window_);
    server_->setObjectName(QStringLiteral("ServerSocket1"));
    server_->SetRefusalNotice(Q(protocol::GameFullNotice));
    if (wireServer_) wireServer_(*server_);
  }
  return *server_;
}

ClientSocket& NetSession::Client() const {
  if (!client_) {
    client_ = Network().NewClientSocket(&window_);
    client_->setObjectName(QStringLiteral("ClientSocket1"));
    if (wireClient_) wireClient_(*client_);
  }
  return *client_;
}

LanAnnouncer& NetSession::Announcer() {
  if (!announcer_) announcer_ = Network().NewLanAnnouncer(&window_);
  return *announcer_;
}

// Asks the pointer and not Server(), so that a mere query does not create the socket.
int NetSession::OpenConnections() const { return server_ ? server_->ActiveConnections() : 0; }

// Nothing is queued: without a socket, or with an inactive client, the text is dropped.
void NetSession::SendToPeers(const QString& text, bool hosting) {
  if (hosting) {
    if (!server_) return;
    const int count = server_->ActiveConnections();
    for (int i = 0; i < count; ++i) server_->Connections(i)->SendText(text);
    return;
  }
  if (client_ && client_->Active()) client_->Socket()->SendText(text);
}

void NetSession::AddLine(const QString& line, bool notice) {
  if (messages_) messages_->AddLine(line, notice ? TMessForm::LineStyle::Notice : TMessForm::LineStyle::Peer);
}

// ---- Set-up

bool NetSession::Announcing() const { return announcer_ && announcer_->Active(); }

// Makes the sockets, replaces the messages window, then switches roles. The window comes before
// the sockets open so that a listen failure has a log to be written to.
std::optional<QString> NetSession::SetUp(bool asHost, const QString& serverText, QPoint messagesAt,
                                         const net::Options& options, const QString& nick) {
  // The sockets' library is loaded here, before any window changes: one
  // that cannot be loaded leaves everything as it was.
  ServerSocket& server = Server();
  ClientSocket& client = Client();
  LanAnnouncer& announcer = Announcer();
  server.SetMaxGuests(options.MaxGuests);
  if (messages_) {
    // Destroyed without being closed: Timer2 keeps running.
    messages_->hide();
    // hide() takes the window off the screen at once; the deletion waits for the event loop, so
    // code of that window still running can finish.
    messages_->deleteLater();
    messages_ = nullptr;
  }
  messages_ = new TMessForm(window_, messagesHost_);
  messages_->move(messagesAt);
  messages_->show();

  std::optional<QString> failure;
  if (asHost) {
    serverAddress_.clear();
    client.Close();
    // A listener already active is kept, so setting up as host again does not drop its guests.
    if (!server.Active() && !server.Open(listenAddress_, port_)) {
      const QString reason = server.ErrorString();
      AddLine(SaidText::ListenFailureLine(port_, reason));
      failure = SaidText::ListenFailureBox(port_, reason);
    }
    // Tested afresh to cover both a listener just opened and one kept from before; the announcer
    // starts with the new options and nick either way.
    if (server.Active()) {
      const std::string shownNick = S(nick);
      announcer.Start(Q(options.AnnounceAddress), static_cast<quint16>(options.AnnouncePort),
                        [this, shownNick] {
                          // Runs after SetUp has returned, so the nick is captured by value, while
                          // the guest count is read anew at each call.
                          return protocol::HostedGame{port_, server_->ActiveConnections(), shownNick};
                        });
    }
  } else {
    // Announcing ends before the listener closes, so that no closed game is offered.
    announcer.Stop();
    if (server.Active()) server.Close();
    client.Close();
    serverAddress_ = TrimControls(serverText);
    // An empty address is no failure: the client just stays closed.
    if (!serverAddress_.isEmpty()) client.Open(serverAddress_, port_);
  }
  localAddress_ = TNetForm::GetLocalIPAddress();
  return failure;
}

// Shows what the last SetUp stored; a host has no server address, so its caption ends in "[Srv:]".
QString NetSession::Caption(const QString& nick) const {
  return QStringLiteral("Kelvorn - Network!! - (") + nick + QStringLiteral(") [IP:") + localAddress_ +
         QStringLiteral("] [Srv:") + serverAddress_ + QStringLiteral("]");
}

void NetSession::StopSockets() {
  // Sockets never made have nothing to stop.
  if (announcer_) announcer_->Stop();
  // The sockets are closed but kept, so a later SetUp uses the same ones with their wiring.
  if (server_) server_->Close();
  if (client_) client_->Close();
}

// ---- The messages window's timer

void NetSession::DockAndPromote(QPoint dockAt) {
  if (messages_) messages_->move(dockAt);
  promoTicks_ += random_.Next(PromoStepBound);
  // A total of exactly 3000 is not enough, 3001 is. The count then restarts from zero without the
  // excess, even if there was no window to take the line.
  if (promoTicks_ > PromoThreshold) {
    AddLine(SaidText::PromoLine());
    promoTicks_ = 0;
  }
}

}  // namespace kelvorn
