// SPDX-License-Identifier: GPL-3.0-or-later
// A host relaying one chat line to many guests on loopback: the game's host
// (a real main window and its socket layer) against a bare fan-out relay
// written here as the floor. Both measure the time from the sending guest's
// write until the last guest has read the line.
//
// HostMenuWhileGuestsChat: a real host window with many guests chatting (in
// a child process of bare sockets, so that their work is not the host's),
// and the time from a request to open the popup menu until the menu has
// painted, as a player's right click would wait for it. Counters give the
// host's memory with the guests and after they have gone.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QMenu>
#include <QPaintEvent>
#include <algorithm>
#include <memory>
#include <vector>

// The guests of the crowd benchmarks are bare POSIX sockets in a child
// process; elsewhere only the relay benchmarks are built.
#ifndef _WIN32
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#define KELVORN_CROWD_BENCH 1
#endif

#include "platform/application.h"
#include "platform/descriptor_limit.h"
#include "windows/form1.h"
#include "core/file_lookup.h"
#include "platform/ui_services.h"
#include "platform/client_socket.h"
#include "platform/network.h"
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
bool Spin(const std::function<bool()>& done, int limitMs = WaitLimitMs) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // As the program's own event loop does: objects let go are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

// A host's own program folder, its boxes, and where it listens: loopback.
struct HostSetting {
  HostSetting() {
    QDir(dir.path()).mkdir("Skins");
    env.AppDir = Utf8ToPath(dir.path().toStdString());
    env.Ui = &ui;
    env.NetworkPort = FreePort();
    env.ListenAddress = QStringLiteral("127.0.0.1");
  }
  HostSetting(const HostSetting&) = delete;
  HostSetting& operator=(const HostSetting&) = delete;
  QTemporaryDir dir;
  HostUi ui;
  AppEnvironment env;
};

void GameHostRelay(benchmark::State& state) {
  const int guests = static_cast<int>(state.range(0));
  HostSetting setting;
  AppEnvironment& env = setting.env;
  TForm1 host(env);
  host.NetworkGame1Click(nullptr);

  QObject owner;
  std::vector<ClientSocket*> clients;
  std::vector<int> got(guests, 0);
  int connected = 0;
  int round = 0;
  int reached = 0;
  for (int i = 0; i < guests; ++i) {
    auto* c = Network().NewClientSocket(&owner);
    c->OnConnect = [&](SocketConnection&) { ++connected; };
    c->OnRead = [&, i](SocketConnection& s) {
      for (const QString& text : s.ReceiveMessages())
        if (text.endsWith(QString::number(round)) && got[i] != round) {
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

#ifdef KELVORN_CROWD_BENCH

// The host's resident memory, in MiB.
double ResidentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bare guests in a child process: `count` connections, `linesPerSecond`
// chat lines in all (round robin), everything the host sends read and
// dropped. Ends when its pipe closes.
pid_t StartChattingGuests(quint16 port, int count, int linesPerSecond, const int stop[2]) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  close(stop[1]);
  const int stopFd = stop[0];
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::vector<pollfd> fds;
  for (int i = 0; i < count; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) _exit(1);
    fcntl(fd, F_SETFL, O_NONBLOCK);
    fds.push_back({fd, POLLIN, 0});
    // Connected in small steps, so that the listen queue keeps up.
    if (i % ConnectBatch == ConnectBatch - 1) usleep(20000);
  }
  fds.push_back({stopFd, POLLIN, 0});
  const long periodUs = 1000000L / std::max(1, linesPerSecond);
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  long sent = 0;
  long long received = 0;
  char buffer[65536];
  for (;;) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long elapsedUs = (now.tv_sec - start.tv_sec) * 1000000L + (now.tv_nsec - start.tv_nsec) / 1000L;
    while (sent * periodUs <= elapsedUs) {
      const int from = static_cast<int>(sent % count);
      char line[64];
      const int n = std::snprintf(line, sizeof line, "G%d: line %ld", from, sent);
      if (send(fds[static_cast<std::size_t>(from)].fd, line, static_cast<std::size_t>(n), MSG_NOSIGNAL) < 0) _exit(0);
      ++sent;
    }
    const long untilNextUs = sent * periodUs - elapsedUs;
    if (poll(fds.data(), fds.size(), static_cast<int>(std::max(1L, untilNextUs / 1000))) < 0) _exit(1);
    if (fds.back().revents) {
      // What the guests got, for the record: the relay kept pace or not.
      std::fprintf(stderr, "guests: %ld lines sent, %lld bytes received in %.1f s\n", sent, received,
                   static_cast<double>(elapsedUs) / 1e6);
      _exit(0);
    }
    for (std::size_t i = 0; i + 1 < fds.size(); ++i)
      if (fds[i].revents & POLLIN)
        for (ssize_t got; (got = recv(fds[i].fd, buffer, sizeof buffer, 0)) > 0;) received += got;
  }
}

// Catches the menu's first paint after it was asked to open.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && waiting) {
      waiting = false;
      elapsedMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    return false;
  }
  QElapsedTimer timer;
  bool waiting = false;
  double elapsedMs = 0;
};

void HostMenuWhileGuestsChat(benchmark::State& state) {
  const int guests = static_cast<int>(state.range(0));
  const int linesPerSecond = static_cast<int>(state.range(1));
  RaiseDescriptorLimit();
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("Skins");
  {
    QFile ini(QDir(dir.path()).filePath("Kelvorn.ini"));
    if (ini.open(QIODevice::WriteOnly)) ini.write("[NET]\r\nMAXGUESTS=" + QByteArray::number(guests) + "\r\n");
  }
  HostUi ui;
  AppEnvironment env;
  env.AppDir = Utf8ToPath(dir.path().toStdString());
  env.Ui = &ui;
  env.NetworkPort = FreePort();
  env.ListenAddress = QStringLiteral("127.0.0.1");
  auto host = std::make_unique<TForm1>(env);
  host->show();
  host->NetworkGame1Click(nullptr);
  Spin([] { return false; }, 200);
  const double alone = ResidentMiB();

  int stop[2];
  if (pipe(stop) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  const pid_t child = StartChattingGuests(env.NetworkPort, guests, linesPerSecond, stop);
  close(stop[0]);
  if (!Spin([&] { return host->Net().Server().ActiveConnections() == guests; }, 60000)) {
    state.SkipWithError("guests did not connect");
    close(stop[1]);
    waitpid(child, nullptr, 0);
    return;
  }
  // Let the chat settle into its pace.
  Spin([] { return false; }, 1000);

  QMenu* menu = host->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
  FirstPaint paint;
  menu->installEventFilter(&paint);
  std::vector<double> opens;
  for (auto _ : state) {
    paint.waiting = true;
    paint.timer.start();
    // Queued, as a right click on the window is.
    QMetaObject::invokeMethod(menu, [menu, &host] { menu->popup(host->MenuPopupPoint()); }, Qt::QueuedConnection);
    if (!Spin([&] { return !paint.waiting; }, WaitLimitMs)) {
      state.SkipWithError("the menu never painted");
      break;
    }
    state.SetIterationTime(paint.elapsedMs / 1000.0);
    opens.push_back(paint.elapsedMs);
    menu->hide();
    // A player does not open the menu again at once.
    Spin([] { return false; }, 100);
  }
  const double chatting = ResidentMiB();
  close(stop[1]);
  waitpid(child, nullptr, 0);
  Spin([&] { return host->Net().Server().ActiveConnections() == 0; }, WaitLimitMs);
  Spin([] { return false; }, 500);
  std::sort(opens.begin(), opens.end());
  if (!opens.empty()) {
    state.counters["open_median_ms"] = opens[opens.size() / 2];
    state.counters["open_max_ms"] = opens.back();
  }
  state.counters["rss_alone_MiB"] = alone;
  state.counters["rss_chatting_MiB"] = chatting;
  state.counters["rss_after_MiB"] = ResidentMiB();
  host->close();
}

// Guests in a child process that connect and never read, with little room
// in their systems' buffers.
pid_t StartSleepingGuests(quint16 port, int count, const int stop[2]) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  close(stop[1]);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int i = 0; i < count; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) _exit(1);
    if (i % ConnectBatch == ConnectBatch - 1) usleep(20000);
  }
  pollfd wait{stop[0], POLLIN, 0};
  poll(&wait, 1, 120000);
  _exit(0);
}

// 200 guests that stopped reading while the host chats: each is cut off
// once its queue passes the cap, and the memory goes back.
void SlowGuestsMemory(benchmark::State& state) {
  const int guests = static_cast<int>(state.range(0));
  RaiseDescriptorLimit();
  HostSetting setting;
  AppEnvironment& env = setting.env;
  auto host = std::make_unique<TForm1>(env);
  host->NetworkGame1Click(nullptr);
  Spin([] { return false; }, 200);
  const double alone = ResidentMiB();
  int stop[2];
  if (pipe(stop) != 0) return;
  const pid_t child = StartSleepingGuests(env.NetworkPort, guests, stop);
  close(stop[0]);
  Spin([&] { return host->Net().Server().ActiveConnections() == guests; }, 60000);
  double peak = alone;
  QElapsedTimer cutIn;
  for (auto _ : state) {
    cutIn.start();
    const QString line = QStringLiteral("Host: ") + QString(1000, QChar('x'));
    while (host->Net().Server().ActiveConnections() > 0 && cutIn.elapsed() < 60000) {
      for (int i = 0; i < 20; ++i) host->Net().SendToPeers(line, true);
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      peak = std::max(peak, ResidentMiB());
    }
  }
  const double cutSeconds = static_cast<double>(cutIn.elapsed()) / 1000.0;
  Spin([] { return false; }, 1000);
  state.counters["guests_left"] = host->Net().Server().ActiveConnections();
  state.counters["cut_all_s"] = cutSeconds;
  state.counters["rss_alone_MiB"] = alone;
  state.counters["rss_peak_MiB"] = peak;
  state.counters["rss_after_MiB"] = ResidentMiB();

  close(stop[1]);
  waitpid(child, nullptr, 0);
  host->close();
}

BENCHMARK(SlowGuestsMemory)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(HostMenuWhileGuestsChat)
    ->Args({500, 50})
    ->Args({500, 200})
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

#endif  // KELVORN_CROWD_BENCH
BENCHMARK(GameHostRelay)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFanOut)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvorn
