// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up dialog, the messages window and the timer that keeps it docked.

#include <gtest/gtest.h>

#include <QListWidget>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include "kit/net_players.h"

namespace kelvorn::test {
namespace {

// The tests check the network set-up dialog, the messages window and the timer tick that joins the
// latter to the main window. The dialog is first tested alone, for its geometry, tab order and
// results. The later tests use a Player or a WindowUnderTest to go through the set-up as a host,
// since confirming it creates the messages window and starts Timer2. Log lines are held back while
// that window is shown, so the tests watch both the pending count and the text. The last test
// calls the tick by hand with prepared draws.
TEST(NetForm, LayoutAsDesigned) {
  TNetForm f(nullptr);
  EXPECT_EQ(f.windowTitle(), "Network Game");
  EXPECT_EQ(f.size(), QSize(327, 186 + TNetForm::GamesHeight)) << "the designed dialog, and the games on the local network below";
  struct Case {
    QWidget* w;
    QRect geometry;
  };
  const Case cases[] = {
      {f.RadioGroup1, {8, 8, 313, 41}},     {f.Panel1, {8, 56, 313, 89}},    {f.NickName, {120, 28, 185, 21}},
      {f.ServertoConnect, {120, 60, 185, 21}}, {f.Button1, {160, 152, 75, 25}}, {f.Button2, {240, 152, 75, 25}},
  };
  // The object name labels a failure, since the geometry alone would not tell which of the six
  // widgets is misplaced.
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
  // In a QDialog a default or auto-default button is pressed by Enter. Both properties must be off
  // on both buttons for Enter to leave the dialog open, as the next test expects.
  EXPECT_FALSE(f.Button1->isDefault() || f.Button1->autoDefault() || f.Button2->isDefault() || f.Button2->autoDefault());
  EXPECT_TRUE(f.ServertoConnect->isEnabled()) << "opens matching the preselected Client";
  // Tab order: the group, the nick, the address, OK, Cancel.
  auto nextTab = [](QWidget* w) {
    // The focus chain also holds widgets that Tab skips, such as labels, so the walk goes on until
    // the policy has the TabFocus bit. StrongFocus contains that bit, ClickFocus does not.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  EXPECT_EQ(nextTab(f.ClientItem), f.NickName);
  EXPECT_EQ(nextTab(f.NickName), f.ServertoConnect);
  EXPECT_EQ(nextTab(f.ServertoConnect), f.Button1);
  EXPECT_EQ(nextTab(f.Button1), f.Button2);
  EXPECT_EQ(nextTab(f.Button2), static_cast<QWidget*>(f.GamesList));
  // The last step leads back to the first radio button, which shows that the order is a closed
  // circle with nothing else in it.
  EXPECT_EQ(nextTab(f.GamesList), static_cast<QWidget*>(f.ServerItem));
}

TEST(NetForm, ServerRoleDisablesTheAddressAndButtonsCloseIt) {
  TNetForm f(nullptr);
  f.SetItemIndex(TNetForm::ServerIndex);
  EXPECT_FALSE(f.Label2->isEnabled());
  EXPECT_FALSE(f.ServertoConnect->isEnabled());
  // Being disabled must also be visible: the address field's base colour has to differ from that
  // of the nick field, which stays enabled, and match it again once Client is chosen.
  EXPECT_NE(f.ServertoConnect->palette().color(QPalette::Base), f.NickName->palette().color(QPalette::Base));
  f.SetItemIndex(TNetForm::ClientIndex);
  EXPECT_TRUE(f.ServertoConnect->isEnabled());
  EXPECT_EQ(f.ServertoConnect->palette().color(QPalette::Base), f.NickName->palette().color(QPalette::Base));

  f.show();
  QTest::keyClick(&f, Qt::Key_Return);
  EXPECT_TRUE(f.isVisible()) << "Enter does not close it";
  f.Button1Click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  TNetForm e(nullptr);
  e.show();
  // A new QDialog already has the result Rejected. Setting Accepted first makes sure that the
  // Rejected found below comes from the Escape key.
  e.setResult(QDialog::Accepted);
  QTest::keyClick(&e, Qt::Key_Escape);
  EXPECT_FALSE(e.isVisible()) << "Escape is Cancel";
  EXPECT_EQ(e.result(), QDialog::Rejected);
  TNetForm g(nullptr);
  g.Button2Click();
  EXPECT_EQ(g.result(), QDialog::Rejected);
}

TEST(NetForm, LocalAddressIsTheLastNonLoopbackIPv4) {
  QString expected;
  // Each match overwrites the one before, so the last in Qt's order wins. On a machine with no
  // such address the expected text stays empty.
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) expected = a.toString();
  EXPECT_EQ(TNetForm::GetLocalIPAddress(), expected);
  EXPECT_FALSE(TNetForm::GetLocalIPAddress().startsWith("127."));
}

TEST(NetworkSetUp, CancelChangesNothing) {
  Player p(FreePort());
  // The hook answers in place of a user when the dialog is run modally. The cast to a reference
  // throws if some other dialog is opened, so the test cannot cancel the wrong one.
  p.ui.onModal = [](QDialog& d) {
    dynamic_cast<TNetForm&>(d).Button2Click();
    return d.result();
  };
  p.form->NetworkGame1Click(nullptr);
  EXPECT_FALSE(p.form->Play().Match().Network().NetworkMode);
  // No messages window exists after a cancel, so the pointer is null; the checks after it show the
  // main window's title, menu and timer in their state without a network game.
  EXPECT_EQ(p.form->Net().Messages(), nullptr);
  EXPECT_EQ(p.form->windowTitle(), "Kelvorn - Network!! - ver. 1.5");
  EXPECT_TRUE(test::Item(*p.form, "NewGame1")->isVisible());
  EXPECT_FALSE(test::Timer(*p.form, "Timer2")->isActive());
}

TEST(NetworkSetUp, HostConfirmingAgainKeepsItsListenerAndGetsAnEmptyLog) {
  Player p(FreePort());
  p.Host("A");
  // Kept only to compare addresses. The second set-up puts another window in its place, so this
  // pointer is not used to reach the window after that.
  TMessForm* first = p.form->Net().Messages();
  first->AddLine("old");
  p.Host("B");
  EXPECT_NE(p.form->Net().Messages(), first);
  // The single empty line is how a new log starts; "old" must not have been carried over.
  EXPECT_EQ(p.Lines(), QStringList{""});
  EXPECT_TRUE(p.form->Net().Server().Active());
  EXPECT_TRUE(test::Timer(*p.form, "Timer2")->isActive());
  EXPECT_EQ(p.form->Play().Match().Network().PlayerNick, "B");
}

TEST(MessForm, LooksAsDesigned) {
  Player p(FreePort());
  p.Host("A");
  TMessForm& m = *p.form->Net().Messages();
  EXPECT_EQ(m.windowTitle(), "Messages");
  EXPECT_EQ(m.size(), QSize(274, 338));
  EXPECT_TRUE(m.windowFlags() & Qt::Tool);
  EXPECT_FALSE(m.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(m.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(m.Memo1->palette().color(QPalette::Base), QColor(0, 128, 128));
  EXPECT_EQ(m.Memo1->palette().color(QPalette::Text), QColor(0, 255, 0));
  EXPECT_TRUE(m.Memo1->isReadOnly());
  // The log and the panel below it fill the window's height without a gap: 310 and 28 make 338.
  EXPECT_EQ(m.Memo1->geometry(), QRect(0, 0, 274, 310));
  EXPECT_EQ(m.Panel1->geometry(), QRect(0, 310, 274, 28));
  EXPECT_EQ(m.Edit1->geometry(), QRect(2, 3, 215, 21));
  EXPECT_EQ(m.SpeedButton1->geometry(), QRect(221, 4, 21, 20));
  // Without focus of its own the button leaves the cursor in the edit field when it is clicked.
  EXPECT_EQ(m.SpeedButton1->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(m.SpeedButton1->text().isEmpty());
  EXPECT_EQ(m.Lines(), QStringList{""});
}

TEST(MessForm, ClosingStopsTheTimerAndTheLogGoesOn) {
  Player p(FreePort());
  p.Host("A");
  EXPECT_TRUE(test::Timer(*p.form, "Timer2")->isActive());
  // The window is shown first, so that the close acts on a visible window.
  p.form->Net().Messages()->show();
  p.form->Net().Messages()->close();
  EXPECT_FALSE(test::Timer(*p.form, "Timer2")->isActive());
  EXPECT_FALSE(p.form->Net().Messages()->isVisible());
  // Closing only hides the window: the same log still takes lines and can be read.
  p.form->Net().AddLine("later");
  EXPECT_TRUE(p.HasLine("later"));
}

// Lines reach the shown log together, a moment after they were added, with
// the same content as one by one; reading the log or showing the window
// brings them in at once.
TEST(MessForm, LinesReachTheShownLogTogetherAndUnchanged) {
  Player p(FreePort());
  p.Host("A");
  TMessForm& m = *p.form->Net().Messages();
  // Each line of a plain text document is one block, so the block count tells how many lines have
  // reached the log without asking for Lines(), which would bring the pending ones in.
  const int before = m.Memo1->document()->blockCount();
  QStringList added;
  for (int i = 0; i < 50; ++i) added << QStringLiteral("line %1").arg(i);
  for (const QString& line : added) m.AddLine(line);
  EXPECT_EQ(m.Memo1->document()->blockCount(), before) << "not laid out line by line";
  EXPECT_EQ(m.PendingLines(), 50);
  // qWaitFor runs the event loop, which the delayed insertion needs. No events are processed
  // between the additions and this point, so all 50 lines were certain to be pending above.
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.PendingLines() == 0; }));
  EXPECT_EQ(m.Memo1->document()->blockCount(), before + 50);
  // Skipping the first blocks leaves just the added lines, which must be in their order and
  // without extra empty ones.
  EXPECT_EQ(m.Memo1->toPlainText().split('\n').mid(before), added);
  EXPECT_EQ(m.Memo1->verticalScrollBar()->value(), m.Memo1->verticalScrollBar()->maximum()) << "the end in view";

  m.AddLine("read at once");
  // Lines() has to be called before the pending count is checked, because this call is what
  // empties it.
  EXPECT_EQ(m.Lines().last(), "read at once");
  EXPECT_EQ(m.PendingLines(), 0);
  m.hide();
  m.AddLine("shown at once");
  m.show();
  EXPECT_EQ(m.PendingLines(), 0);
  EXPECT_TRUE(m.Memo1->toPlainText().endsWith("shown at once"));
}

// A burst beyond the log's bound leaves the log as lines added one by one
// would: the last MaxLogLines of them.
TEST(MessForm, ABurstBeyondTheBoundKeepsTheLastLines) {
  Player p(FreePort());
  p.Host("A");
  TMessForm& m = *p.form->Net().Messages();
  // The lines are numbered from 0 to MaxLogLines + 24. The first 25 of them must go, together with
  // the empty line the log starts with, so the oldest one left is "25".
  const int count = TMessForm::MaxLogLines + 25;
  for (int i = 0; i < count; ++i) m.AddLine(QString::number(i));
  const QStringList lines = m.Lines();
  ASSERT_EQ(lines.size(), TMessForm::MaxLogLines);
  EXPECT_EQ(lines.first(), QString::number(count - TMessForm::MaxLogLines));
  EXPECT_EQ(lines.last(), QString::number(count - 1));
}

TEST(MessForm, EnterWithAnyModifiersSends) {
  Player p(FreePort());
  p.Host("");
  TMessForm& m = *p.form->Net().Messages();
  const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier};
  int n = 0;
  for (auto mod : mods) {
    m.Edit1->setText(QStringLiteral("line %1").arg(++n));
    QTest::keyClick(m.Edit1, Qt::Key_Return, mod);
  }
  // Text made of spaces is sent untrimmed: the prefix's space and these two make the three after
  // the colon in the last expected line.
  m.Edit1->setText("  ");
  QTest::keyClick(m.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(m.Lines(), (QStringList{"", ": line 1", ": line 2", ": line 3", ": line 4", ": line 5", ":   "}));
  QTest::keyClick(m.Edit1, Qt::Key_A);
  // The text is "a" alone, which also shows that the last send emptied the field.
  EXPECT_EQ(m.Edit1->text(), "a") << "other keys type as usual";
}

TEST(Timer2, DocksTheMessagesWindowAndAddsThePromotionNowAndThen) {
  WindowUnderTest w;
  w.dir.MakeDir("Skins");
  // The fixed draws and the port are set before Start, so that the window is built with them.
  w.fixedDraws = true;
  w.port = FreePort();
  FixedRandom& random = w.random;
  TForm1& form = w.Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  w.SetUpNetwork(TNetForm::ServerIndex, "A");
  QTimer* timer2 = test::Timer(form, "Timer2");
  EXPECT_TRUE(timer2->isActive());
  EXPECT_EQ(timer2->interval(), 1000);
  // The test ticks by hand from here on, each tick with its draw.
  timer2->stop();
  const TMessForm& messages = *form.Net().Messages();

  // The uneven shift moves the main window away from where the messages window was docked, so only
  // a new placement by the tick can satisfy the check.
  form.move(form.x() + 37, form.y() + 11);
  // A draw of 0 adds nothing, so this tick tests the docking and leaves the promotion count at 0.
  random.values = {0};
  form.Timer2Timer();
  EXPECT_EQ(messages.pos(), QPoint(form.x() + form.OuterWidth(), form.y()));
  EXPECT_EQ(form.Net().PromoTicks(), 0);

  // Draws of 0 to 14: 213 of 14 and one of 8 make 2990.
  const QString promo = "DRAVOLEN: Visit us at www.dravolen.example";
  random.values = std::deque<int>(213, 14);
  random.values.push_back(8);
  for (int tick = 0; tick < 214; ++tick) form.Timer2Timer();
  // The steps below depend on this exact sum, so the test stops if it is off.
  ASSERT_EQ(form.Net().PromoTicks(), 2990);
  // 2990 and 10 make exactly 3000, which is not yet enough: the count stays and no line is added.
  random.values = {10};
  form.Timer2Timer();
  EXPECT_EQ(form.Net().PromoTicks(), 3000);
  EXPECT_FALSE(messages.Lines().contains(promo));
  // One more makes 3001, past the limit, so this tick adds the line and sets the count back to 0.
  random.values = {1};
  form.Timer2Timer();
  EXPECT_EQ(form.Net().PromoTicks(), 0);
  EXPECT_EQ(messages.Lines().count(promo), 1);
}

}  // namespace
}  // namespace kelvorn::test
