// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object. An error raised inside any event handler (menu
// command, mouse, timer, queued socket notification) ends that handler and is
// shown in one error box with its message; the program goes on.

#include <QApplication>
#include <functional>
#include <exception>

namespace kelvorn {

class KelvornApplication : public QApplication {
 public:
  KelvornApplication(int& argc, char** argv);
  // Waits for the work handed to Qt's thread pool (the fonts' reading)
  // while the window system is still there for it.
  ~KelvornApplication() override;

  bool notify(QObject* receiver, QEvent* event) override;

  // The application's title, shown on the task bar: "Kelvorn Network".
  static QString Title();

  using ErrorBoxHandler = std::function<void(const QString& message)>;
  // Replaces the error box (tests record the messages instead).
  static void SetErrorBoxHandler(ErrorBoxHandler handler);
  static void ShowErrorBox(const QString& message);
};

// The message that the error box shows for an exception.
QString ErrorMessage(const std::exception& e);

// Runs a handler and shows whatever it throws in the error box. For code that
// is not reached through the event dispatch (direct socket notifications).
void RunGuarded(const std::function<void()>& handler);

}  // namespace kelvorn
