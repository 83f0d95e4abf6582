// SPDX-License-Identifier: GPL-3.0-or-later
// The board: its view, the two image buttons, and the proportional layout
// applied to them.

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "core/layout.h"
#include "platform/board_view.h"
#include "platform/image_control.h"
#include "platform/layout_rect.h"
#include "platform/spoken_text.h"
#include "windows/play_controller.h"

namespace kelvorn {

namespace {

void Place(QWidget* w, const layout::Rect& r) {
  if (w) w->setGeometry(ToQRect(r));
}

}  // namespace

// ---- Start-up

void PlayController::CreateShape3AndButtons(const QImage& execPicture, const QImage& menuPicture) {
  const int cw = window_.width();
  const int ch = window_.height();
  // Owned by the window from the start, but hidden until placed on it after
  // the first board, so that they stand above everything else.
  view_ = new BoardView(&window_);
  SetSpokenName(*view_, QCoreApplication::translate("PlayController", "Board"));
  view_->hide();
  view_->setGeometry(window_.rect());
  BoardView::Handlers handlers;
  handlers.Pick = [this](const board::Part& part) {
    if (handlers_.StartDrag) handlers_.StartDrag(part);
  };
  handlers.Paint = [this](const board::Part& part) {
    if (handlers_.DragOver) handlers_.DragOver(part);
  };
  handlers.Empty = [this](const board::Part& part) { return handlers_.EmptyClick && handlers_.EmptyClick(part); };
  handlers.ToolTip = [this](const board::Part& part) {
    return handlers_.ToolTip ? handlers_.ToolTip(part) : QString();
  };
  handlers.Name = [this](const board::Part& part) { return handlers_.Name ? handlers_.Name(part) : QString(); };
  handlers.Activate = [this](const board::Part& part) {
    if (handlers_.Activate) handlers_.Activate(part);
  };
  view_->SetHandlers(std::move(handlers));
  // Shape3 as start-up creates it, until the first layout.
  layout_.Shape3 = layout::Shape3AtStartup(cw, ch);
  view_->SetBoardLayout(layout_);

  const layout::Size size = layout::ButtonSizeAtStartup(cw, ch);
  execButton_ = new ImageControl(&window_);
  execButton_->setObjectName(QStringLiteral("ExecButton"));
  execButton_->hide();
  execButton_->resize(size.Width, size.Height);
  execButton_->SetPicture(execPicture);

  menuButton_ = new ImageControl(&window_);
  menuButton_->setObjectName(QStringLiteral("MenuButton"));
  menuButton_->hide();
  menuButton_->resize(size.Width, size.Height);
  menuButton_->SetPicture(menuPicture);
}

void PlayController::PlaceShape3AndButtons() {
  for (QWidget* w : {static_cast<QWidget*>(view_), static_cast<QWidget*>(execButton_),
                     static_cast<QWidget*>(menuButton_)}) {
    if (!w) continue;
    w->raise();
    w->show();
  }
}

// ---- The board

void PlayController::BuildBoard(int pegCount, int colorCount) {
  picture_ = board::NewPicture(pegCount, colorCount, picture_.Picked);
  const int cw = window_.width();
  const int ch = window_.height();
  if (execButton_) {
    const layout::Point p = layout::ExecButtonAtRow1(cw, ch);
    execButton_->move(p.X, p.Y);
  }
  if (menuButton_) {
    const layout::Point p = layout::MenuButtonPosition(cw, ch);
    menuButton_->move(p.X, p.Y);
  }
  Show();
}

void PlayController::Show() {
  if (view_) view_->SetPicture(picture_);
}

// True once every object that the layout addresses exists: a size change
// reported earlier (while the native window is created, before the first
// board) must not run it.
bool PlayController::BoardComplete() const {
  const GameState& game = Game();
  if (!view_ || !execButton_ || !menuButton_) return false;
  if (!IsValidGameSize(game.PegCount, game.ColorCount)) return false;
  return picture_.PegCount == game.PegCount && picture_.ColorCount == game.ColorCount;
}

// ---- Layout

void PlayController::LayOut() {
  if (!BoardComplete()) return;
  // The match settles a game left on row 13 on row 12, closed.
  const int row = match_.LayoutPass();
  const GameState& game = Game();
  layout_ = layout::ComputeLayout({window_.width(), window_.height(), game.PegCount, game.ColorCount, row});
  laidOut_ = true;
  view_->setGeometry(window_.rect());
  view_->SetBoardLayout(layout_);
  Place(menuButton_, layout_.MenuButton);
  Place(execButton_, layout_.ExecButton);
}

QPoint PlayController::MenuPopupPoint(QPoint windowTopLeft) const {
  const layout::Point p =
      layout::MenuPopupPoint({windowTopLeft.x(), windowTopLeft.y()},
                             {menuButton_->x(), menuButton_->y(), menuButton_->width(), menuButton_->height()});
  return {p.X, p.Y};
}

}  // namespace kelvorn
