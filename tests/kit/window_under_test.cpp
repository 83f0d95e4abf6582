// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/window_under_test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "windows/net_form.h"

namespace kelvorn::test {

// Members go in reverse order of declaration, so `form` is destroyed first, while the folders,
// `ui` and `random` it was started with still exist.
WindowUnderTest::~WindowUnderTest() = default;

TForm1& WindowUnderTest::Start() {
  TForm1& f = Begin();
  // Waiting runs the event loop, for at most ten seconds. A timeout is recorded as a failure, but
  // the window is still returned and the test goes on.
  if (!QTest::qWaitFor([&] { return !f.Music().StartingUp(); }, 10000))
    ADD_FAILURE() << "the start-up's music did not settle";
  return f;
}

TForm1& WindowUnderTest::Begin() {
  // Must come before make_unique below: assigning alone would build the new window while the old
  // one still lived.
  form.reset();
  AppEnvironment env;
  env.AppDir = dir.Path();
  env.AppDirWritable = appDirWritable;
  env.User = User();
  env.Ui = &ui;
  env.Random = fixedDraws ? &random : nullptr;
  env.NetworkPort = port;
  env.ListenAddress = listen;
  env.Locale = locale;
  form = std::make_unique<TForm1>(env);
  return *form;
}

TForm1& WindowUnderTest::StartShown(int clientWidth, int clientHeight) {
  TForm1& f = Start();
  f.show();
  if (!QTest::qWaitForWindowExposed(&f)) ADD_FAILURE() << "the main window was not exposed";
  if (f.size() != QSize(clientWidth, clientHeight)) f.resize(clientWidth, clientHeight);
  if (!QTest::qWaitFor([&] { return f.size() == QSize(clientWidth, clientHeight); }))
    ADD_FAILURE() << "the main window did not take its size";
  return f;
}

// Does nothing without a window, so a second call is harmless. The window is destroyed even if it
// refuses to close.
void WindowUnderTest::Leave() {
  if (!form) return;
  form->close();
  form.reset();
}

void WindowUnderTest::SetUpNetwork(int role, const QString& nick, const QString& address) {
  // Set before the command runs at the end, since the dialog is answered while that call is in
  // progress.
  ui.onModal = [=, this](QDialog& d) {
    ++dialogsShown;
    // Any other dialog coming first makes this cast throw std::bad_cast.
    auto& net = dynamic_cast<TNetForm&>(d);
    net.SetItemIndex(role);
    net.NickName->setText(nick);
    net.ServertoConnect->setText(address);
    net.Button1Click();
    // Replaced last, once the role, nick and address have been used, because this takes the place
    // of the handler now running.
    ui.onModal = [this](QDialog&) {
      ++dialogsShown;
      return int(QDialog::Rejected);
    };
    return net.result();
  };
  form->NetworkGame1Click(nullptr);
}

namespace {
template <typename T>
T* Named(const QWidget& form, const char* name) {
  // Searches all levels below the window for both type and name. When nothing matches, the failure
  // is recorded and null is still returned.
  T* found = form.findChild<T*>(QString::fromLatin1(name));
  if (!found) ADD_FAILURE() << "no " << name << " on the main window";
  return found;
}
}  // namespace

QAction* Item(const QWidget& form, const char* name) { return Named<QAction>(form, name); }
QMenu* SubMenu(const QWidget& form, const char* name) { return Named<QMenu>(form, name); }
QMenu* PopupMenu(const QWidget& form) { return Named<QMenu>(form, "PopupMenu1"); }
QTimer* Timer(const QWidget& form, const char* name) { return Named<QTimer>(form, name); }

}  // namespace kelvorn::test
