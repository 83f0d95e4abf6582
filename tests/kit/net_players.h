// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real main windows playing over real loopback sockets in one test process:
// each player has its own program folder and boxes; a game's players share
// one port on 127.0.0.1.

#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTest>
#include <memory>

#include <QLineEdit>
#include <QToolButton>

#include "core/net_options.h"
#include "core/profile_file.h"
#include "kit/loopback.h"
#include "kit/window_under_test.h"
#include "platform/client_socket.h"
#include "platform/image_control.h"
#include "platform/server_socket.h"
#include "core/board_parts.h"
#include "windows/form1.h"
#include "windows/mess_form.h"
#include "windows/net_form.h"
#include "windows/net_session.h"

namespace kelvorn::test {

struct Player {
  explicit Player(quint16 port, QString listen = QStringLiteral("127.0.0.1")) {
    window.dir.MakeDir("Skins");
    window.port = port;
    window.listen = listen;
    window.Start();
  }

  // A key of the settings' "NET" section, read by the next set-up.
  void SetNetOption(std::string_view key, const std::string& value) {
    ProfileFile(form->SettingsPlace().File).WriteString(net::Section, key, value);
  }

  // Confirms the set-up dialog with a role, a nick and an address.
  void SetUp(int role, const QString& nick, const QString& address = QString()) {
    window.SetUpNetwork(role, nick, address);
  }
  void Host(const QString& nick) { SetUp(TNetForm::ServerIndex, nick); }
  void Join(const QString& nick, const QString& address = Loopback) { SetUp(TNetForm::ClientIndex, nick, address); }

  QStringList Lines() const {
    const TMessForm* messages = form ? form->Net().Messages() : nullptr;
    return messages ? messages->Lines() : QStringList{};
  }
  bool HasLine(const QString& line) const { return Lines().contains(line); }
  int CountLine(const QString& line) const { return int(Lines().count(line)); }
  TMessForm& Messages() const { return *form->Net().Messages(); }
  ServerSocket& Server() const { return form->Net().Server(); }
  ClientSocket& Client() const { return form->Net().Client(); }
  const GameState& Game() const { return form->Play().Game(); }

  // Fills the current row with the combination, picking each colour from
  // the palette and dropping it on its hole as a drag does, and scores it.
  void GuessRight() {
    const PlayController& play = form->Play();
    const int row = play.Game().CurrentRow;
    for (int c = 1; c <= play.Game().PegCount; ++c) {
      for (int p = 1; p <= play.Game().ColorCount; ++p)
        if (board::FillOf(play.Picture(), board::Disc(p)) == play.Game().SecretColors[c])
          form->ColoreStartDrag(board::Disc(p));
      form->IndovinaDragOver(board::Hole(row, c));
    }
    form->EseguiClick(play.ExecButton());
  }

  // Closes the window as a user does, then destroys it.
  void Leave() { window.Leave(); }

  WindowUnderTest window;
  FakeUi& ui = window.ui;
  std::unique_ptr<TForm1>& form = window.form;
  const int& dialogsShown = window.dialogsShown;
};

}  // namespace kelvorn::test
