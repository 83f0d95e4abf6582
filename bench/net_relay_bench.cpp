// SPDX-License-Identifier: GPL-3.0-or-later
// A host relaying one chat line to many guests on loopback: the game's host
// (a real main window and its socket layer) against a bare fan-out relay
// written here as the floor. Both measure the time from the sending guest's
// write until the last guest has read the line.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/application.h"
#include "windows/form1.h"
#include "core/file_lookup.h"
#include "platform/ui_services.h"
#include "platform/client_socket.h"
#include "windows/net_form.h"
#include "windows/net_session.h"
#include "platform/server_socket.h"

namespace kelvorn {
namespace {

constexpr int WaitLimitMs = 10000;
constexpr int ConnectBatch = 25;

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// Runs the event loop until the condition holds (or the limit passes).
bool Spin(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > WaitLimitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// Confirms the set-up dialog as a host.
class HostUi : public UiServices {
 public:
  bool ShowInformation(QWidget*, const QString&) override { return true; }
  int ExecModal(QDialog& dialog) override {
    auto& net = dynamic_cast<TNetForm&>(dialog);
    net.SetItemIndex(TNetForm::ServerIndex);
    net.NickName->setText("Host");
    net.Button1Click();
    return net.result();
  }
};

void GameHostRelay(benchmark::State& state) {
  const int guests = static_cast<int>(state.range(0));
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("Skins");
  HostUi ui;
  AppEnvironment env;
  env.AppDir = Utf8ToPath(dir.path().toStdString());
  env.Ui = &ui;
  env.NetworkPort = FreePort();
  env.ListenAddress = QHostAddress::LocalHost;
  TForm1 host(env);
  host.NetworkGame1Click(nullptr);

  QObject owner;
  std::vector<ClientSocket*> clients;
  std::vector<int> got(guests, 0);
  int connected = 0;
  int round = 0;
  int reached = 0;
  for (int i = 0; i < guests; ++i) {
    auto* c = new ClientSocket(&owner);
    c->OnConnect = [&](SocketConnection&) { ++connected; };
    c->OnRead = [&, i](SocketConnection& s) {
      if (s.ReceiveText().endsWith(QString::number(round)) && got[i] != round) {
        got[i] = round;
        ++reached;
      }
    };
    c->Open("127.0.0.1", env.NetworkPort);
    clients.push_back(c);
    // In batches, so that the listen queue never overflows.
    if ((i + 1) % ConnectBatch == 0) Spin([&] { return host.Net().Server().ActiveConnections() == i + 1; });
  }
  if (!Spin([&] { return connected == guests && host.Net().Server().ActiveConnections() == guests; })) {
    state.SkipWithError("guests did not connect");
    return;
  }
  for (auto _ : state) {
    ++round;
    reached = 0;
    clients[0]->Socket()->SendText(QStringLiteral("G0: ping %1").arg(round));
    if (!Spin([&] { return reached == guests; })) {
      state.SkipWithError("a guest missed the line");
      return;
    }
  }
  host.close();
}

// The floor: a relay with nothing but the sockets.
void BareFanOut(benchmark::State& state) {
  const int guests = static_cast<int>(state.range(0));
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  std::vector<QTcpSocket*> accepted;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* s = server.nextPendingConnection()) {
      s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      accepted.push_back(s);
      QObject::connect(s, &QTcpSocket::readyRead, [&, s] {
        const QByteArray data = s->readAll();
        for (QTcpSocket* to : accepted) to->write(data);
      });
    }
  });
  QObject owner;
  std::vector<QTcpSocket*> clients;
  std::vector<int> got(guests, 0);
  int round = 0;
  int reached = 0;
  for (int i = 0; i < guests; ++i) {
    auto* c = new QTcpSocket(&owner);
    QObject::connect(c, &QTcpSocket::readyRead, [&, c, i] {
      if (c->readAll().endsWith(QByteArray::number(round)) && got[i] != round) {
        got[i] = round;
        ++reached;
      }
    });
    c->connectToHost(QHostAddress::LocalHost, server.serverPort());
    clients.push_back(c);
    if ((i + 1) % ConnectBatch == 0) Spin([&] { return static_cast<int>(accepted.size()) == i + 1; });
  }
  if (!Spin([&] {
        return static_cast<int>(accepted.size()) == guests &&
               std::all_of(clients.begin(), clients.end(),
                           [](QTcpSocket* c) { return c->state() == QAbstractSocket::ConnectedState; });
      })) {
    state.SkipWithError("guests did not connect");
    return;
  }
  for (QTcpSocket* c : clients) c->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  for (auto _ : state) {
    ++round;
    reached = 0;
    clients[0]->write("G0: ping " + QByteArray::number(round));
    clients[0]->flush();
    if (!Spin([&] { return reached == guests; })) {
      state.SkipWithError("a guest missed the line");
      return;
    }
  }
}

BENCHMARK(GameHostRelay)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFanOut)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvorn
