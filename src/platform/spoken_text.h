// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of a widget (its accessible name and
// description), given so that the desktop's accessibility bridge is not
// woken before the widget's window is on the screen. Qt starts the bridge
// (a D-Bus connection, some milliseconds) on the first accessibility event,
// and giving a text is one: before the window is shown a text waits on the
// widget, and ShowWindowBeforeParts gives the waiting ones once the window
// is mapped. No screen reader can ask a window that is not shown.

#include <QString>
#include <QWidget>
#include <functional>

namespace kelvorn {

void SetSpokenName(QWidget& widget, const QString& name);
void SetSpokenDescription(QWidget& widget, const QString& text);

// Shows a hidden window (showItself: its own show, QWidget::setVisible)
// so that its parts do not wake the bridge before it is mapped: the parts
// shown with it are hidden during its own show and shown again right after
// (each part's show is an accessibility event of its own), then every text
// waiting on it or its parts is given.
void ShowWindowBeforeParts(QWidget& window, const std::function<void()>& showItself);

}  // namespace kelvorn
