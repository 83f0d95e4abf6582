// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window under test: a program folder of its own, boxes and dialogs
// answered by FakeUi, and, when asked, a fixed source of draws. Every test
// that needs a main window starts it here.

#include <QString>
#include <QString>
#include <memory>
#include <optional>

#include "kit/fake_ui.h"
#include "kit/fixed_random.h"
#include "kit/test_dir.h"
#include "windows/form1.h"
#include "windows/look_controller.h"
#include "windows/music_controller.h"
#include "windows/net_session.h"

class QAction;
class QMenu;
class QTimer;

namespace kelvorn::test {

class WindowUnderTest {
 public:
  WindowUnderTest() = default;
  ~WindowUnderTest();
  WindowUnderTest(const WindowUnderTest&) = delete;
  WindowUnderTest& operator=(const WindowUnderTest&) = delete;

  // Read by Start: draws from `random` instead of the clock, the game's TCP
  // port and where a host listens.
  bool fixedDraws = false;
  quint16 port = 1024;
  QString listen = QStringLiteral("127.0.0.1");
  // Whether the program's folder takes new files (unset: the folder is
  // asked, and root's writes go anywhere).
  std::optional<bool> appDirWritable;
  // The locale the language follows unless the settings choose one: none
  // set, so English whatever this machine's locale.
  language::Environment locale;

  // Creates the main window on the folder (FormCreate runs); a window
  // started before is destroyed first, as one program ends before the next.
  // Then runs the event loop until the start-up's music has opened (or
  // failed) and its boxes are shown.
  TForm1& Start();
  // Start without waiting for the music.
  TForm1& Begin();
  // Start, then shown and exposed at this client size (the headless window
  // system has no frame: the outer size is the client size).
  TForm1& StartShown(int clientWidth, int clientHeight);
  TForm1& Form() const { return *form; }
  bool Started() const { return form != nullptr; }
  // Closes the window as a user does (FormClose runs), then destroys it.
  void Leave();
  // Runs the Network Game command, confirming its dialog with a role, a nick
  // and an address; a dialog opened again later is cancelled. Counts the
  // dialogs shown.
  void SetUpNetwork(int role, const QString& nick, const QString& address = QString());
  int dialogsShown = 0;

  TestDir dir;
  // The user's home: configuration in .config, data (the user's skins) in
  // .local/share, never the real user's.
  TestDir home;
  UserFolders User() const { return {home.Path() / ".config", home.Path() / ".local/share"}; }
  std::filesystem::path UserSettingsPath() const { return User().ConfigHome / "kelvorn" / "Kelvorn.ini"; }
  std::filesystem::path UserSkinsPath() const { return User().DataHome / "kelvorn" / "Skins"; }
  FakeUi ui;
  FixedRandom random;
  std::unique_ptr<TForm1> form;
};

// The window's design components, found by their object names (a test
// failure when one is missing).
QAction* Item(const QWidget& form, const char* name);
QMenu* SubMenu(const QWidget& form, const char* name);
// The main window's popup menu, PopupMenu1.
QMenu* PopupMenu(const QWidget& form);
QTimer* Timer(const QWidget& form, const char* name);

}  // namespace kelvorn::test
