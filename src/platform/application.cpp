// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <QThreadPool>

#include "platform/ui_services.h"

namespace kelvorn {

namespace {
KelvornApplication::ErrorBoxHandler& Handler() {
  static KelvornApplication::ErrorBoxHandler handler;
  return handler;
}
}  // namespace

KelvornApplication::KelvornApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Not the display name: Qt would append that to every window caption.
  setApplicationName(Title());
}

KelvornApplication::~KelvornApplication() {
  // Qt waits for its pool only once the window system has gone; a task
  // that reads fonts then would find no font database.
  QThreadPool::globalInstance()->waitForDone();
}

QString KelvornApplication::Title() { return QStringLiteral("Kelvorn Network"); }

bool KelvornApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowErrorBox(ErrorMessage(e));
  } catch (...) {
    ShowErrorBox(QCoreApplication::translate("KelvornApplication", "Unknown error"));
  }
  return true;
}

void KelvornApplication::SetErrorBoxHandler(ErrorBoxHandler handler) { Handler() = std::move(handler); }

void KelvornApplication::ShowErrorBox(const QString& message) {
  if (Handler()) {
    Handler()(message);
    return;
  }
  UiServices().ShowError(activeWindow(), message);
}

QString ErrorMessage(const std::exception& e) { return QString::fromUtf8(e.what()); }

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    KelvornApplication::ShowErrorBox(ErrorMessage(e));
  } catch (...) {
    KelvornApplication::ShowErrorBox(QCoreApplication::translate("KelvornApplication", "Unknown error"));
  }
}

}  // namespace kelvorn
