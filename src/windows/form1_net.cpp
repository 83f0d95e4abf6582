// Network play on the main window: the set-up command, the roles' menus, the
// socket notifications and the farewell.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "windows/form1.h"
#include "core/maker.h"
#include "platform/ui_services.h"
#include "platform/client_socket.h"
#include "windows/mess_form.h"
#include "windows/net_form.h"
#include "core/protocol.h"
#include "platform/server_socket.h"

namespace kelvorn {

namespace {

// Runs network play over two sockets, one per role, with IsHost choosing between them.
// CreateSockets wires the socket events to the handlers below, and NetworkGame1Click picks the
// role and opens or closes the sockets to match. A guest's text goes to the host, which relays it
// to its connections and then acts on it; guests act on what comes back. After a win, guests send
// acknowledgements, which the host counts in RestoreCount before New Game is enabled again.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string S(const QString& text) { return text.toStdString(); }

// Blanks and control characters (codes below 33) off both ends.
QString TrimControls(const QString& text) {
  // The range is half open: " host\n" gives begin 1 and end 5, so four characters are kept. Text
  // made only of blanks ends with begin equal to end and gives an empty string.
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() < 33) ++begin;
  while (end > begin && text[end - 1].unicode() < 33) --end;
  return text.mid(begin, end - begin);
}

}  // namespace

// Both sockets exist whatever the role, and the other methods use them without a null check, so
// this must run before any of them. The handlers capture the window itself.
void TForm1::CreateSockets() {
  ServerSocket1 = new ServerSocket(this);
  ServerSocket1->setObjectName(QStringLiteral("ServerSocket1"));
  ServerSocket1->OnAccept = [this](SocketConnection& s) { ServerSocket1Accept(s); };
  ServerSocket1->OnClientConnect = [this](SocketConnection& s) { ServerSocket1ClientConnect(s); };
  ServerSocket1->OnClientDisconnect = [this](SocketConnection& s) { ServerSocket1ClientDisconnect(s); };
  ServerSocket1->OnClientRead = [this](SocketConnection& s) { ServerSocket1ClientRead(s); };

  ClientSocket1 = new ClientSocket(this);
  ClientSocket1->setObjectName(QStringLiteral("ClientSocket1"));
  ClientSocket1->OnConnect = [this](SocketConnection& s) { ClientSocket1Connect(s); };
  ClientSocket1->OnDisconnect = [this](SocketConnection& s) { ClientSocket1Disconnect(s); };
  ClientSocket1->OnRead = [this](SocketConnection& s) { ClientSocket1Read(s); };
  ClientSocket1->OnError = [this](const ClientError& e) { ClientSocket1Error(e); };
}

// With no guests the host's loop sends nothing; a guest's text is dropped while its socket is
// inactive.
void TForm1::SendToPeers(const QString& text) {
  if (IsHost) {
    const int count = ServerSocket1->ActiveConnections();
    for (int i = 0; i < count; ++i) ServerSocket1->Connections(i)->SendText(text);
    return;
  }
  if (ClientSocket1->Active()) ClientSocket1->Socket()->SendText(text);
}

void TForm1::AddMessageLine(const QString& line) {
  if (MessForm) MessForm->AddLine(line);
}

// ---- Set-up

void TForm1::NetworkGame1Click(QObject*) {
  TNetForm dialog(this);
  // Cancelling leaves the role, the sockets and the messages window as they were.
  if (Ui().ExecModal(dialog) != QDialog::Accepted) return;

  if (NetworkMode && MessForm) {
    // Destroyed without being closed: Timer2 keeps running.
    MessForm->hide();
    // deleteLater waits for the event loop, so the window is hidden first and the pointer cleared
    // at once, before the new window takes its place.
    MessForm->deleteLater();
    MessForm = nullptr;
  }
  NetworkMode = true;
  MessForm = new TMessForm(*this);
  MessForm->move(x() + OuterWidth(), y());
  MessForm->show();

  if (dialog.ItemIndex() == TNetForm::ServerIndex) {
    IsHost = true;
    ServerAddress.clear();
    ClientSocket1->Close();
    // A server that is already listening is kept along with its guests. After a failed start it is
    // inactive, so choosing the command again makes a new attempt.
    if (!ServerSocket1->Active() && !ServerSocket1->Open(Environment().ListenAddress, Environment().NetworkPort)) {
      const QString reason = QStringLiteral("Cannot start the server on port %1: %2")
                                 .arg(Environment().NetworkPort)
                                 .arg(ServerSocket1->ErrorString());
      AddMessageLine(QStringLiteral("SYSTEM: ") + reason);
      Ui().ShowInformation(this, reason + QStringLiteral(
                                              "\nClose the program that uses this port, then choose "
                                              "Network Game again."));
    }
  } else {
    IsHost = false;
    if (ServerSocket1->Active()) ServerSocket1->Close();
    ClientSocket1->Close();
    ServerAddress = TrimControls(dialog.ServertoConnect->text());
    // An empty address still makes this window a guest, but one without a connection.
    if (!ServerAddress.isEmpty()) ClientSocket1->Open(ServerAddress, Environment().NetworkPort);
  }
  PlayerNick = dialog.NickName->text();
  LocalAddress = TNetForm::GetLocalIPAddress();
  setWindowTitle(QStringLiteral("Kelvorn - Network!! - (") + PlayerNick + QStringLiteral(") [IP:") + LocalAddress +
                 QStringLiteral("] [Srv:") + ServerAddress + QStringLiteral("]"));
  UpdateNetworkMenus();
}

void TForm1::UpdateNetworkMenus() {
  // Outside network play the single player's menus stay untouched. In it, a guest loses the
  // commands that start a game or change its size, since those come from the host.
  if (!NetworkMode) return;
  for (QAction* item : {NewGame1, PegsMenu->menuAction(), ColorMenu->menuAction(), Duplicates}) {
    item->setEnabled(IsHost);
    item->setVisible(IsHost);
  }
  NewGame1->setText(QStringLiteral("&New Game"));
  PegsMenu->menuAction()->setText(QStringLiteral("&Pegs"));
  ColorMenu->menuAction()->setText(QStringLiteral("&Colors"));
  Duplicates->setText(QStringLiteral("WITH &Duplicates"));
  N3->setVisible(IsHost);
}

// ---- Host

void TForm1::ServerSocket1Accept(SocketConnection& socket) {
  IsHost = true;
  AddMessageLine(QStringLiteral("New Client connection: ") + socket.RemoteAddress());
  // Joining sends the guest no game; it gets a combination when the host next starts one.
  AddMessageLine(QStringLiteral("Select New Game to Start Network Game!!"));
}

void TForm1::ServerSocket1ClientConnect(SocketConnection&) {}

void TForm1::ServerSocket1ClientDisconnect(SocketConnection& socket) {
  AddMessageLine(QStringLiteral("Client Disconnected: ") + socket.RemoteAddress());
}

void TForm1::ServerSocket1ClientRead(SocketConnection& socket) {
  const QString text = socket.ReceiveText();
  // The relay comes before the host's own handling and includes the sender. A guest that wins
  // therefore gets its own announcement back, and shows its box from that.
  SendToPeers(text);
  const std::string raw = S(text);
  switch (protocol::ClassifyAtHost(raw)) {
    case protocol::HostKind::Acknowledgement:
      // Acknowledgements sent close together may arrive as one text; each
      // one counts.
      for (int k = protocol::CountAcknowledgements(raw); k > 0; --k) {
        ++RestoreCount;
        // Tested after each single step, so a batch cannot jump over the number of guests: with
        // two guests and two acknowledgements in one text, the count goes 1, 2 and New Game is
        // enabled.
        if (RestoreCount == ServerSocket1->ActiveConnections()) NewGame1->setEnabled(true);
      }
      break;
    case protocol::HostKind::Win:
      HostWinAnnounced(Q(protocol::MsgTail(raw)));
      break;
    case protocol::HostKind::Loss:
      AddMessageLine(Q(protocol::MsgTail(raw)));
      break;
    case protocol::HostKind::Chat:
      AddMessageLine(text);
      break;
  }
}

void TForm1::HostWinAnnounced(const QString& sentence) {
  RevealSecret();
  NewGame1->setEnabled(false);
  // Cleared before the box opens, because acknowledgements can arrive while it is showing and must
  // count towards this win.
  RestoreCount = 0;
  Ui().ShowInformation(this, sentence);
  AddMessageLine(sentence);
  Game.CurrentRow = ClosedRow;
}

// ---- Guest

void TForm1::ClientSocket1Connect(SocketConnection& socket) {
  AddMessageLine(QStringLiteral("Connected to: ") + socket.RemoteHost());
  AddMessageLine(QStringLiteral("Waiting for Start..."));
}

void TForm1::ClientSocket1Disconnect(SocketConnection&) {
  ServerSocket1->Close();
  ClientSocket1->Close();
}

void TForm1::ClientSocket1Read(SocketConnection& socket) {
  const QString text = socket.ReceiveText();
  const std::string raw = S(text);
  switch (protocol::ClassifyAtGuest(raw)) {
    case protocol::GuestKind::Win: {
      const QString sentence = Q(protocol::MsgTail(raw));
      // Shown before the box, while Game still holds the secret of the game that was won.
      RevealSecret();
      const std::uint64_t gameBeforeBox = BoardGeneration;
      // The host holds New Game back until these acknowledgements match its number of connections.
      if (Ui().ShowInformation(this, sentence)) SendToPeers(Q(protocol::Acknowledgement));
      AddMessageLine(sentence);
      // A combination that came while the box was open began a new game,
      // which this win must not close.
      if (BoardGeneration == gameBeforeBox) Game.CurrentRow = ClosedRow;
      break;
    }
    case protocol::GuestKind::Loss:
      AddMessageLine(Q(protocol::MsgTail(raw)));
      break;
    case protocol::GuestKind::Combination: {
      const auto combination = protocol::ParseCombinationMessage(raw);
      if (!combination) {
        // Game is left unchanged by a message that does not parse, and only its first 80
        // characters are shown.
        AddMessageLine(QStringLiteral("SYSTEM: Ignored a malformed combination: ") + text.left(80));
        break;
      }
      // Sizes and secret must be in Game before NewGame1Click, which builds the board from them
      // and, on a guest, neither generates nor sends a combination.
      protocol::ApplyCombination(*combination, Game);
      CheckPegsItem(Game.PegCount);
      CheckColorsItem(Game.ColorCount);
      NewGame1->setEnabled(true);
      NewGame1Click(nullptr);
      NewGame1->setEnabled(false);
      AddMessageLine(Q(protocol::NewGameLine));
      break;
    }
    case protocol::GuestKind::Farewell:
      // With the host gone, this window takes the host's role, which brings the game commands back
      // to its menus.
      IsHost = true;
      UpdateNetworkMenus();
      AddMessageLine(text);
      break;
    // Another guest's acknowledgement, or this one's own, passed on by the host's relay; only the
    // host counts them.
    case protocol::GuestKind::RelayedAcknowledgement:
      break;
    case protocol::GuestKind::Chat:
      AddMessageLine(text);
      break;
  }
}

void TForm1::ClientSocket1Error(const ClientError& error) {
  AddMessageLine(QStringLiteral("SYSTEM: Error connecting to ") + ServerAddress);
  // Other kinds of error leave only the line in the messages window.
  if (error.Reason == ClientError::Kind::NotDottedAddress) Ui().ShowInformation(this, error.Message);
  IsHost = true;
  UpdateNetworkMenus();
  NetworkGame1Click(nullptr);
  IsHost = false;
}

// ---- Shut-down and the messages window's timer

void TForm1::NetworkAtShutdown() {
  // Has to go out before the sockets close. A guest leaves without a farewell.
  if (IsHost) SendToPeers(Q(protocol::Farewell));
  ServerSocket1->Close();
  ClientSocket1->Close();
}

void TForm1::Timer2Timer() {
  // Keeps the messages window at the right edge of the main window as that one moves or changes
  // width.
  if (MessForm) MessForm->move(x() + OuterWidth(), y());
  PromoTicks += Random().Next(15);
  // The random steps make the interval vary: with steps of 10, 300 ticks reach exactly 3000 and
  // the line comes on the 301st.
  if (PromoTicks > 3000) {
    AddMessageLine(QStringLiteral("DRAVOLEN: Visit us at ") + QString::fromUtf8(maker::WebAddress));
    PromoTicks = 0;
  }
}

}  // namespace kelvorn
