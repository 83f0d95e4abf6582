#pragma once
// Real main windows playing over real loopback sockets in one test process:
// each player has its own program folder and boxes; a game's players share
// one port on 127.0.0.1.

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTest>
#include <memory>

#include "windows/form1.h"
#include "platform/image_control.h"
#include "platform/shape_control.h"
#include "platform/client_socket.h"
#include "platform/server_socket.h"

#include <QLineEdit>
#include <QToolButton>
#include "windows/mess_form.h"
#include "windows/net_form.h"
#include "kit/fake_ui.h"
#include "kit/temp_app_dir.h"

namespace kelvorn::test {

inline constexpr int WaitMs = 10000;
inline const QString Loopback = QStringLiteral("127.0.0.1");

// A port nobody listens on right now.
inline quint16 FreePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

struct Player {
  explicit Player(quint16 port, QHostAddress listen = QHostAddress::LocalHost) {
    dir.MakeDir("Skins");
    AppEnvironment env;
    env.AppDir = dir.Path();
    env.Ui = &ui;
    env.NetworkPort = port;
    env.ListenAddress = listen;
    form = std::make_unique<TForm1>(env);
  }

  // Confirms the set-up dialog with a role, a nick and an address.
  void SetUp(int role, const QString& nick, const QString& address = QString()) {
    ui.onModal = [=, this](QDialog& d) {
      ++dialogsShown;
      auto& net = dynamic_cast<TNetForm&>(d);
      net.SetItemIndex(role);
      net.NickName->setText(nick);
      net.ServertoConnect->setText(address);
      net.Button1Click();
      ui.onModal = [this](QDialog&) {
        ++dialogsShown;
        return int(QDialog::Rejected);
      };
      return net.result();
    };
    form->NetworkGame1Click(nullptr);
  }
  void Host(const QString& nick) { SetUp(TNetForm::ServerIndex, nick); }
  void Join(const QString& nick, const QString& address = Loopback) { SetUp(TNetForm::ClientIndex, nick, address); }

  QStringList Lines() const { return form->MessForm ? form->MessForm->Lines() : QStringList{}; }
  bool HasLine(const QString& line) const { return Lines().contains(line); }
  int CountLine(const QString& line) const { return int(Lines().count(line)); }

  // Fills the current row with the combination and scores it.
  void GuessRight() {
    const int row = form->Game.CurrentRow;
    for (int c = 1; c <= form->Game.PegCount; ++c)
      form->board.GuessHoles[row][c]->SetBrushColor(form->Game.SecretColors[c]);
    form->EseguiClick(form->ExecButton);
  }

  // Closes the window as a user does, then destroys it.
  void Leave() {
    form->close();
    form.reset();
  }

  TempAppDir dir;
  FakeUi ui;
  std::unique_ptr<TForm1> form;
  int dialogsShown = 0;
};

inline bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, WaitMs); }

}  // namespace kelvorn::test
