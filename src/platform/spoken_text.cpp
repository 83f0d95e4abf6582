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

using Setter = void (QWidget::*)(const QString&);

// Given now when the window is shown, else kept under `waiting`.
void SetSpoken(QWidget& widget, const char* waiting, Setter give, const QString& text) {
  if (WindowShown(widget)) {
    widget.setProperty(waiting, QVariant());
    (widget.*give)(text);
  } else {
    widget.setProperty(waiting, text);
  }
}

void GiveWaiting(QWidget& widget, const char* waiting, Setter give) {
  const QVariant text = widget.property(waiting);
  if (!text.isValid()) return;
  widget.setProperty(waiting, QVariant());
  (widget.*give)(text.toString());
}

void GiveWaiting(QWidget& widget) {
  GiveWaiting(widget, WaitingName, &QWidget::setAccessibleName);
  GiveWaiting(widget, WaitingDescription, &QWidget::setAccessibleDescription);
}

}  // namespace

void SetSpokenName(QWidget& widget, const QString& name) {
  SetSpoken(widget, WaitingName, &QWidget::setAccessibleName, name);
}

void SetSpokenDescription(QWidget& widget, const QString& text) {
  SetSpoken(widget, WaitingDescription, &QWidget::setAccessibleDescription, text);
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
