// SPDX-License-Identifier: GPL-3.0-or-later
// Joining a game found on the local network, and the set-up's checks of the
// nick; announcements go to loopback only.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QUdpSocket>

#include "core/lan_announcement.h"
#include "kit/net_players.h"

namespace kelvorn::test {
namespace {

quint16 FreeUdpPort() {
  QUdpSocket probe;
  if (!probe.bind(QHostAddress::LocalHost, 0)) return 0;
  return probe.localPort();
}

// Players whose announcements go to loopback, on a port of the test's own.
void AnnounceOnLoopback(Player& p, quint16 udpPort) {
  p.SetNetOption(net::AnnounceAddressKey, "127.0.0.1");
  p.SetNetOption(net::AnnouncePortKey, std::to_string(udpPort));
}

TEST(LanGames, AGuestPicksAHostedGameInsteadOfTypingItsAddress) {
  const quint16 udp = FreeUdpPort();
  ASSERT_NE(udp, 0);
  Player host(FreePort());
  AnnounceOnLoopback(host, udp);
  host.Host("Ann");
  EXPECT_TRUE(host.form->Net().Announcing());

  Player guest(host.window.port);
  AnnounceOnLoopback(guest, udp);
  // Forged and broken announcements to the same port are never listed.
  QUdpSocket forger;
  auto forge = [&](const QByteArray& d) { forger.writeDatagram(d, QHostAddress::LocalHost, udp); };
  QStringList listed;
  guest.ui.onModal = [&](QDialog& d) {
    auto& net = dynamic_cast<TNetForm&>(d);
    forge("KELVORN-GAME|1|1024|0|WIN|x");
    forge("KELVORN-GAME|1|1024|0|a\nb");
    forge("KELVORN-GAME|1|1024|0|" + QByteArray(200, 'z'));
    forge("Eve: hello");
    EXPECT_TRUE(WaitFor([&] { return net.GamesList->count() == 1; }));
    // A moment more for the forgeries, which would be listed by now.
    QTest::qWait(100);
    for (int i = 0; i < net.GamesList->count(); ++i) listed << net.GamesList->item(i)->text();
    if (net.GamesList->count() != 1) return int(QDialog::Rejected);
    net.SetItemIndex(TNetForm::ServerIndex);
    net.GamesList->setCurrentRow(0);
    net.GamesListClick();
    EXPECT_EQ(net.ItemIndex(), TNetForm::ClientIndex);
    EXPECT_EQ(net.ServertoConnect->text(), "127.0.0.1");
    net.NickName->setText("G");
    net.Button1Click();
    return net.result();
  };
  guest.form->NetworkGame1Click(nullptr);
  EXPECT_EQ(listed, QStringList{"Ann at 127.0.0.1, 0 guests"});
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("Waiting for Start..."); }));
  EXPECT_FALSE(guest.form->Net().Announcing()) << "a guest announces nothing";
  host.form->NewGame1Click(nullptr);
  ASSERT_TRUE(WaitFor([&] { return guest.HasLine("SYSTEM: -- NEW Game Started!! --"); }));
  // The host stops announcing once it no longer hosts.
  host.Join("Ann", "");
  EXPECT_FALSE(host.form->Net().Announcing());
}

TEST(LanGames, AHostedGameIsPickedFromTheKeyboardToo) {
  const quint16 udp = FreeUdpPort();
  ASSERT_NE(udp, 0);
  TNetForm f(nullptr);
  f.ListenForGames(QStringLiteral("127.0.0.1"), udp);
  f.show();
  f.SetItemIndex(TNetForm::ServerIndex);
  const std::string datagram = protocol::BuildAnnouncement({1024, 2, "Ann"});
  QUdpSocket host;
  host.writeDatagram(datagram.data(), static_cast<qint64>(datagram.size()), QHostAddress::LocalHost, udp);
  ASSERT_TRUE(WaitFor([&] { return f.GamesList->count() == 1; }));
  EXPECT_EQ(f.GamesList->item(0)->text(), "Ann at 127.0.0.1, 2 guests");
  // Tab reaches the list; the arrows choose a row and Return picks it.
  f.GamesList->setFocus();
  QTest::keyClick(f.GamesList, Qt::Key_Down);
  QTest::keyClick(f.GamesList, Qt::Key_Return);
  EXPECT_EQ(f.ItemIndex(), TNetForm::ClientIndex);
  EXPECT_EQ(f.ServertoConnect->text(), "127.0.0.1");
  EXPECT_TRUE(f.isVisible()) << "Return presses neither button";
}

TEST(LanGames, ANickThatCouldForgeMessagesIsRefusedWithItsReason) {
  struct Case {
    QString nick;
    QString reason;
  };
  const Case cases[] = {
      {"WIN|x", "A nick name cannot hold \"|\"."},
      {"a\tb", "A nick name cannot hold control characters."},
      {QString(25, 'n'), "A nick name has at most 24 characters."},
  };
  for (const Case& c : cases) {
    TNetForm f(nullptr);
    f.show();
    f.NickName->setText(c.nick);
    f.Button1Click();
    EXPECT_TRUE(f.isVisible()) << c.nick.toStdString() << ": the dialog stays open";
    EXPECT_EQ(f.NickProblem->text(), c.reason);
    EXPECT_TRUE(f.NickProblem->isVisible());
    f.NickName->setText(QString(24, 'n'));
    f.Button1Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
}

}  // namespace
}  // namespace kelvorn::test
