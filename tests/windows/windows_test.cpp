// The set-up dialog, the messages window and the timer that keeps it docked.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "kit/net_players.h"

namespace kelvorn::test {
namespace {

class ScriptedRandom : public RandomSource {
 public:
  void Reseed() override {}
  int Next(int bound) override {
    const int v = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.pop_front();
    return v % bound;
  }
  std::deque<int> draws;
};

TEST(NetForm, LayoutAsDesigned) {
  TNetForm f(nullptr);
  EXPECT_EQ(f.windowTitle(), "Network Game");
  EXPECT_EQ(f.size(), QSize(327, 186));
  struct Case {
    QWidget* w;
    QRect geometry;
  };
  const Case cases[] = {
      {f.RadioGroup1, {8, 8, 313, 41}},     {f.Panel1, {8, 56, 313, 89}},    {f.NickName, {120, 28, 185, 21}},
      {f.ServertoConnect, {120, 60, 185, 21}}, {f.Button1, {160, 152, 75, 25}}, {f.Button2, {240, 152, 75, 25}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.w->geometry(), c.geometry) << c.w->objectName().toStdString();
  EXPECT_EQ(f.Label1->pos(), QPoint(8, 8));
  EXPECT_EQ(f.Label3->pos(), QPoint(8, 32));
  EXPECT_EQ(f.Label2->pos(), QPoint(8, 64));
  EXPECT_EQ(f.RadioGroup1->title(), "Start As");
  EXPECT_EQ(f.ServerItem->text(), "Server");
  EXPECT_EQ(f.ClientItem->text(), "Client");
  EXPECT_EQ(f.ItemIndex(), TNetForm::ClientIndex);
  EXPECT_EQ(f.Label3->text(), "Nick Name:");
  EXPECT_EQ(f.Label2->text(), "Server to Connect to:");
  EXPECT_EQ(f.Label1->text(), "Local IP Address:           " + TNetForm::GetLocalIPAddress());
  EXPECT_EQ(f.Button1->text(), "OK");
  EXPECT_EQ(f.Button2->text(), "Cancel");
  EXPECT_FALSE(f.Button1->isDefault() || f.Button1->autoDefault() || f.Button2->isDefault() || f.Button2->autoDefault());
  EXPECT_TRUE(f.ServertoConnect->isEnabled()) << "opens matching the preselected Client";
  // Tab order: the group, the nick, the address, OK, Cancel.
  auto nextTab = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  EXPECT_EQ(nextTab(f.ClientItem), f.NickName);
  EXPECT_EQ(nextTab(f.NickName), f.ServertoConnect);
  EXPECT_EQ(nextTab(f.ServertoConnect), f.Button1);
  EXPECT_EQ(nextTab(f.Button1), f.Button2);
  EXPECT_EQ(nextTab(f.Button2), f.ServerItem);
}

TEST(NetForm, ServerRoleDisablesTheAddressAndButtonsCloseIt) {
  TNetForm f(nullptr);
  f.SetItemIndex(TNetForm::ServerIndex);
  EXPECT_FALSE(f.Label2->isEnabled());
  EXPECT_FALSE(f.ServertoConnect->isEnabled());
  EXPECT_NE(f.ServertoConnect->palette().color(QPalette::Base), f.NickName->palette().color(QPalette::Base));
  f.SetItemIndex(TNetForm::ClientIndex);
  EXPECT_TRUE(f.ServertoConnect->isEnabled());
  EXPECT_EQ(f.ServertoConnect->palette().color(QPalette::Base), f.NickName->palette().color(QPalette::Base));

  f.show();
  QTest::keyClick(&f, Qt::Key_Escape);
  QTest::keyClick(&f, Qt::Key_Return);
  EXPECT_TRUE(f.isVisible()) << "neither Enter nor Escape closes it";
  f.Button1Click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  TNetForm g(nullptr);
  g.Button2Click();
  EXPECT_EQ(g.result(), QDialog::Rejected);
}

TEST(NetForm, LocalAddressIsTheLastNonLoopbackIPv4) {
  QString expected;
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) expected = a.toString();
  EXPECT_EQ(TNetForm::GetLocalIPAddress(), expected);
  EXPECT_FALSE(TNetForm::GetLocalIPAddress().startsWith("127."));
}

TEST(NetworkSetUp, CancelChangesNothing) {
  Player p(FreePort());
  p.ui.onModal = [](QDialog& d) {
    dynamic_cast<TNetForm&>(d).Button2Click();
    return d.result();
  };
  p.form->NetworkGame1Click(nullptr);
  EXPECT_FALSE(p.form->NetworkMode);
  EXPECT_EQ(p.form->MessForm, nullptr);
  EXPECT_EQ(p.form->windowTitle(), "Kelvorn - Network!! - ver. 1.5");
  EXPECT_TRUE(p.form->NewGame1->isVisible());
  EXPECT_FALSE(p.form->Timer2->isActive());
}

TEST(NetworkSetUp, HostConfirmingAgainKeepsItsListenerAndGetsAnEmptyLog) {
  Player p(FreePort());
  p.Host("A");
  TMessForm* first = p.form->MessForm;
  first->AddLine("old");
  p.Host("B");
  EXPECT_NE(p.form->MessForm, first);
  EXPECT_EQ(p.Lines(), QStringList{""});
  EXPECT_TRUE(p.form->ServerSocket1->Active());
  EXPECT_TRUE(p.form->Timer2->isActive());
  EXPECT_EQ(p.form->PlayerNick, "B");
}

TEST(MessForm, LooksAsDesigned) {
  Player p(FreePort());
  p.Host("A");
  TMessForm& m = *p.form->MessForm;
  EXPECT_EQ(m.windowTitle(), "Messages");
  EXPECT_EQ(m.size(), QSize(274, 338));
  EXPECT_TRUE(m.windowFlags() & Qt::Tool);
  EXPECT_FALSE(m.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(m.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(m.Memo1->palette().color(QPalette::Base), QColor(0, 128, 128));
  EXPECT_EQ(m.Memo1->palette().color(QPalette::Text), QColor(0, 255, 0));
  EXPECT_TRUE(m.Memo1->isReadOnly());
  EXPECT_EQ(m.Memo1->geometry(), QRect(0, 0, 274, 310));
  EXPECT_EQ(m.Panel1->geometry(), QRect(0, 310, 274, 28));
  EXPECT_EQ(m.Edit1->geometry(), QRect(2, 3, 215, 21));
  EXPECT_EQ(m.SpeedButton1->geometry(), QRect(221, 4, 21, 20));
  EXPECT_EQ(m.SpeedButton1->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(m.SpeedButton1->text().isEmpty());
  EXPECT_EQ(m.Lines(), QStringList{""});
}

TEST(MessForm, ClosingStopsTheTimerAndTheLogGoesOn) {
  Player p(FreePort());
  p.Host("A");
  EXPECT_TRUE(p.form->Timer2->isActive());
  p.form->MessForm->show();
  p.form->MessForm->close();
  EXPECT_FALSE(p.form->Timer2->isActive());
  EXPECT_FALSE(p.form->MessForm->isVisible());
  p.form->AddMessageLine("later");
  EXPECT_TRUE(p.HasLine("later"));
}

TEST(MessForm, EnterWithAnyModifiersSends) {
  Player p(FreePort());
  p.Host("");
  TMessForm& m = *p.form->MessForm;
  const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier};
  int n = 0;
  for (auto mod : mods) {
    m.Edit1->setText(QStringLiteral("line %1").arg(++n));
    QTest::keyClick(m.Edit1, Qt::Key_Return, mod);
  }
  m.Edit1->setText("  ");
  QTest::keyClick(m.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(m.Lines(), (QStringList{"", ": line 1", ": line 2", ": line 3", ": line 4", ": line 5", ":   "}));
  QTest::keyClick(m.Edit1, Qt::Key_A);
  EXPECT_EQ(m.Edit1->text(), "a") << "other keys type as usual";
}

TEST(Timer2, DocksTheMessagesWindowAndAddsThePromotionNowAndThen) {
  TempAppDir dir;
  dir.MakeDir("Skins");
  FakeUi ui;
  ScriptedRandom random;
  AppEnvironment env;
  env.AppDir = dir.Path();
  env.Ui = &ui;
  env.Random = &random;
  env.NetworkPort = FreePort();
  env.ListenAddress = QHostAddress::LocalHost;
  TForm1 form(env);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ui.onModal = [](QDialog& d) {
    auto& f = dynamic_cast<TNetForm&>(d);
    f.SetItemIndex(TNetForm::ServerIndex);
    f.Button1Click();
    return f.result();
  };
  form.NetworkGame1Click(nullptr);
  EXPECT_EQ(form.Timer2->interval(), 1000);

  form.move(form.x() + 37, form.y() + 11);
  random.draws = {0};
  form.Timer2Timer();
  EXPECT_EQ(form.MessForm->pos(), QPoint(form.x() + form.OuterWidth(), form.y()));

  const QString promo = "DRAVOLEN: Visit us at www.dravolen.example";
  form.PromoTicks = 2990;
  random.draws = {10};
  form.Timer2Timer();
  EXPECT_EQ(form.PromoTicks, 3000);
  EXPECT_FALSE(form.MessForm->Lines().contains(promo));
  form.PromoTicks = 2990;
  random.draws = {11};
  form.Timer2Timer();
  EXPECT_EQ(form.PromoTicks, 0);
  EXPECT_EQ(form.MessForm->Lines().count(promo), 1);
}

}  // namespace
}  // namespace kelvorn::test
