// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/hints_controller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "core/profile_file.h"
#include "platform/application.h"

namespace kelvorn {

// Paces an automatic finish with a borrowed timer and writes ended games to the settings file.
// Starting installs an application-wide event filter and runs the timer; stopping undoes both.
// Hold and resume touch the timer alone, so finishing_ stays set between them, and a stop made in
// that gap keeps the later resume from starting the timer again.
HintsController::HintsController(QWidget& window, QTimer& timer3, ProfileFile& settings)
    : window_(window), timer3_(timer3), settings_(settings) {
  timer3_.setInterval(FinishIntervalMs);
}

void HintsController::StartFinishing() {
  if (!finishing_) QCoreApplication::instance()->installEventFilter(this);
  finishing_ = true;
  timer3_.start();
}

void HintsController::StopFinishing() {
  timer3_.stop();
  if (finishing_) QCoreApplication::instance()->removeEventFilter(this);
  finishing_ = false;
}

void HintsController::HoldFinishing() { timer3_.stop(); }

void HintsController::ResumeFinishing() {
  if (finishing_) timer3_.start();
}

bool HintsController::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (finishing_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                     type == QEvent::KeyPress)) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    // isAncestorOf is false across windows, so a press in a separate dialog does not stop the
    // finishing.
    if (widget && (widget == &window_ || window_.isAncestorOf(widget))) StopFinishing();
  }
  return QObject::eventFilter(watched, event);
}

void HintsController::Record(const BoardSize& size, const GameOutcome& outcome) {
  try {
    RecordGame(settings_, size, outcome);
  } catch (const ProfileWriteError& e) {
    KelvornApplication::ShowErrorBox(ErrorMessage(e));
  }
}

}  // namespace kelvorn
