// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spoken_text.h"

#include <QCoreApplication>
#include <QList>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPointer>
#include <QVariant>

namespace kelvorn {

namespace {

constexpr char WaitingName[] = "kelvornWaitingName";
constexpr char WaitingDescription[] = "kelvornWaitingDescription";

bool WindowShown(const QWidget& widget) { return widget.window()->isVisible(); }

void GiveWaiting(QWidget& widget) {
  const QVariant name = widget.property(WaitingName);
  if (name.isValid()) {
    widget.setProperty(WaitingName, QVariant());
    widget.setAccessibleName(name.toString());
  }
  const QVariant description = widget.property(WaitingDescription);
  if (description.isValid()) {
    widget.setProperty(WaitingDescription, QVariant());
    widget.setAccessibleDescription(description.toString());
  }
}

}  // namespace

void SetSpokenName(QWidget& widget, const QString& name) {
  if (WindowShown(widget)) {
    widget.setProperty(WaitingName, QVariant());
    widget.setAccessibleName(name);
  } else {
    widget.setProperty(WaitingName, name);
  }
}

void SetSpokenDescription(QWidget& widget, const QString& text) {
  if (WindowShown(widget)) {
    widget.setProperty(WaitingDescription, QVariant());
    widget.setAccessibleDescription(text);
  } else {
    widget.setProperty(WaitingDescription, text);
  }
}

void ShowWindowBeforeParts(QWidget& window, const std::function<void()>& showItself) {
  if (window.isVisible()) return;
  // The size change waiting for the show is delivered first, as the show
  // would: laying the window out may show parts (a row's frames).
  if (window.testAttribute(Qt::WA_PendingMoveEvent)) {
    window.setAttribute(Qt::WA_PendingMoveEvent, false);
    QMoveEvent move(window.pos(), QPoint());
    QCoreApplication::sendEvent(&window, &move);
  }
  if (window.testAttribute(Qt::WA_PendingResizeEvent)) {
    window.setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resize(window.size(), QSize());
    QCoreApplication::sendEvent(&window, &resize);
  }
  // Hiding a part of a hidden window sends no accessibility event; the
  // parts keep their stacking order. A part never shown nor hidden shows
  // with its window.
  QList<QPointer<QWidget>> parts;
  for (QWidget* part : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (part->isWindow() || (part->isHidden() && part->testAttribute(Qt::WA_WState_ExplicitShowHide))) continue;
    parts.append(part);
    part->hide();
  }
  showItself();
  for (const QPointer<QWidget>& part : parts)
    if (part) part->show();
  GiveWaiting(window);
  for (QWidget* part : window.findChildren<QWidget*>()) GiveWaiting(*part);
}

}  // namespace kelvorn
