// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/said_text.h"

#include "core/maker.h"
#include "core/settings.h"
#include "windows/qt_text.h"

namespace kelvorn {

QString SaidText::Of(const match::Said& said) {
  using match::Says;
  const QString value = Q(said.Value);
  switch (said.Kind) {
    case Says::AsIs: return value;
    // The settings file's own end texts are the player's: only the
    // defaults, which the file holds unless someone changed them, are
    // translated.
    case Says::YouWin: return said.Value == settings::DefaultWinText ? tr("You Win!!") : value;
    case Says::YouLose: return said.Value == settings::DefaultLoseText ? tr("You Lose!!") : value;
    case Says::ComputerFound: return tr("The computer found your combination.");
    case Says::ComputerMissed: return tr("The computer did not find your combination in twelve rows.");
    //: A network player's win; %1 is the nick.
    case Says::PlayerWon: return tr("%1 is the Winner!!").arg(value);
    //: A network player's loss; %1 is the nick.
    case Says::PlayerLost: return tr("%1 has Lost!!").arg(value);
    case Says::NewGameStarted: return tr("SYSTEM: -- NEW Game Started!! --");
    case Says::NewClient: return tr("New Client connection: %1").arg(value);
    case Says::SelectNewGame: return tr("Select New Game to Start Network Game!!");
    case Says::ClientDisconnected: return tr("Client Disconnected: %1").arg(value);
    case Says::GuestTooSlow: return tr("%1 was too slow and has been disconnected").arg(value);
    case Says::GuestRefused: return tr("%1 was refused: the game is full").arg(value);
    //: %1 is the host's name or address.
    case Says::Connected: return tr("Connected to: %1").arg(value);
    case Says::WaitingForStart: return tr("Waiting for Start...");
    case Says::ErrorConnecting: return tr("SYSTEM: Error connecting to %1").arg(value);
    //: %1 is the start of the text received.
    case Says::MalformedCombination: return tr("SYSTEM: Ignored a malformed combination: %1").arg(value);
    case Says::ServerDisconnected: return tr("WARNING: Server Disconnected!");
    case Says::GameFull: return tr("SYSTEM: Sorry, this game is full.");
  }
  return value;
}

QString SaidText::ListenFailureLine(int port, const QString& reason) {
  return tr("SYSTEM: Cannot start the server on port %1: %2").arg(port).arg(reason);
}

QString SaidText::ListenFailureBox(int port, const QString& reason) {
  return tr("Cannot start the server on port %1: %2\nClose the program that uses this port, then choose Network "
            "Game again.")
      .arg(port)
      .arg(reason);
}

QString SaidText::PromoLine() {
  //: %1 is the maker's name, %2 its web address.
  return tr("%1: Visit us at %2").arg(Q(maker::Name), Q(maker::WebAddress));
}

}  // namespace kelvorn
