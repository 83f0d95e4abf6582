// SPDX-License-Identifier: GPL-3.0-or-later
// The board: its shapes, Shape3 and the two image buttons, and the
// proportional layout applied to them.

#include <QString>
#include <QWidget>
#include <algorithm>

#include "core/layout.h"
#include "platform/image_control.h"
#include "platform/shape_control.h"
#include "windows/play_controller.h"
#include "platform/layout_rect.h"

namespace kelvorn {

namespace {

// Holds the window's repaints back for a scope; the window is repainted
// whole when it ends (unless updates were already held by someone else).
class UpdatesPaused {
 public:
  explicit UpdatesPaused(QWidget& w) : w_(w), resume_(w.updatesEnabled()) { w_.setUpdatesEnabled(false); }
  ~UpdatesPaused() {
    if (resume_) w_.setUpdatesEnabled(true);
  }
  UpdatesPaused(const UpdatesPaused&) = delete;
  UpdatesPaused& operator=(const UpdatesPaused&) = delete;

 private:
  QWidget& w_;
  bool resume_;
};

void Place(QWidget* w, const layout::Rect& r) {
  if (w) w->setGeometry(ToQRect(r));
}

}  // namespace

// ---- Start-up

void PlayController::CreateShape3AndButtons(const QImage& execPicture, const QImage& menuPicture) {
  const int cw = window_.width();
  const int ch = window_.height();
  // Owned by the window from the start, but hidden until placed on it after
  // the first board, so that they stand above its shapes.
  shape3_ = new ShapeControl(&window_);
  shape3_->setObjectName(QStringLiteral("Shape3"));
  shape3_->hide();
  Place(shape3_, layout::Shape3AtStartup(cw, ch));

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
  for (QWidget* w : {static_cast<QWidget*>(shape3_), static_cast<QWidget*>(execButton_),
                     static_cast<QWidget*>(menuButton_)}) {
    if (!w) continue;
    w->raise();
    w->show();
  }
}

// ---- The board

void PlayController::BuildBoard(int pegCount, int colorCount) {
  // The window is repainted once, after the last new shape.
  const UpdatesPaused paused(window_);
  // Last to first, only shapes of the shape class itself, never Shape3:
  // the image buttons and any other child stay.
  const QObjectList kids = window_.children();
  for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
    QObject* child = *it;
    if (child->metaObject() == &ShapeControl::staticMetaObject && child->objectName() != QLatin1String("Shape3"))
      delete child;
  }
  // No pointer outlives its shape, in any column or palette place.
  board_ = Board{};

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

  auto newShape = [this](Color fill, ShapeControl::Kind kind) {
    auto* shape = new ShapeControl(&window_);
    shape->SetBrushColor(fill);
    shape->SetShape(kind);
    return shape;
  };
  for (int p = 1; p <= std::min(colorCount, MaxColors); ++p) {
    ShapeControl* disc = newShape(PegPalette[p], ShapeControl::Kind::Circle);
    disc->SetOnStartDrag(handlers_.StartDrag);
    disc->SetDragMode(ShapeControl::DragModes::Automatic);
    disc->show();
    board_.PaletteShapes[p] = disc;
  }
  const int pegs = std::min(pegCount, MaxPegs);
  for (int r = 1; r <= RowCount; ++r) {
    for (int c = 1; c <= pegs; ++c) {
      ShapeControl* hole = newShape(EmptyHoleColor, ShapeControl::Kind::Circle);
      hole->SetOnDragOver([this](ShapeControl& target, ShapeControl&, QPoint, ShapeControl::DragState, bool&) {
        handlers_.DragOver(target);
      });
      hole->SetDragMode(ShapeControl::DragModes::Automatic);
      if (handlers_.EmptyClick) {
        hole->SetOnMiddleClick(handlers_.EmptyClick);
        hole->SetOnDoubleClick(handlers_.EmptyClick);
      }
      hole->show();
      board_.GuessHoles[r][c] = hole;

      ShapeControl* key = newShape(NoColor, ShapeControl::Kind::Circle);
      key->show();
      board_.KeyHoles[r][c] = key;
    }
  }
  for (int c = 1; c <= pegs; ++c) {
    ShapeControl* secret = newShape(EmptyHoleColor, ShapeControl::Kind::RoundSquare);
    secret->SetPenColor(PegPalette[2]);
    secret->show();
    board_.SecretShapes[c] = secret;
  }

  // A rebuilt board's shapes come after the buttons among the children;
  // keep the picked colour and the buttons drawn above them.
  for (QWidget* w : {static_cast<QWidget*>(shape3_), static_cast<QWidget*>(execButton_),
                     static_cast<QWidget*>(menuButton_)})
    if (w && w->isVisibleTo(&window_)) w->raise();
}

// True once every object that the layout addresses exists: a size change
// reported earlier (while the native window is created, before the first
// board) must not run it.
bool PlayController::BoardComplete() const {
  const GameState& game = Game();
  if (!shape3_ || !execButton_ || !menuButton_) return false;
  if (!IsValidGameSize(game.PegCount, game.ColorCount)) return false;
  for (int p = 1; p <= game.ColorCount; ++p)
    if (!board_.PaletteShapes[p]) return false;
  for (int c = 1; c <= game.PegCount; ++c) {
    if (!board_.SecretShapes[c]) return false;
    for (int r = 1; r <= RowCount; ++r)
      if (!board_.GuessHoles[r][c] || !board_.KeyHoles[r][c]) return false;
  }
  return true;
}

// ---- Layout

void PlayController::LayOut() {
  if (!BoardComplete()) return;
  // The match settles a game left on row 13 on row 12, closed.
  const int row = match_.LayoutPass();
  const GameState& game = Game();
  const layout::BoardLayout l =
      layout::ComputeLayout({window_.width(), window_.height(), game.PegCount, game.ColorCount, row});
  // One repaint of the window after the pass, instead of one per object
  // moved (ten times the cost of the pass itself); a resize repaints the
  // whole window anyway.
  const UpdatesPaused paused(window_);
  Place(shape3_, l.Shape3);
  Place(menuButton_, l.MenuButton);
  Place(execButton_, l.ExecButton);
  for (int p = 1; p <= game.ColorCount; ++p) Place(board_.PaletteShapes[p], l.PaletteShapes[p]);
  for (int r = 1; r <= RowCount; ++r) {
    for (int c = 1; c <= game.PegCount; ++c) {
      Place(board_.GuessHoles[r][c], l.GuessHoles[r][c]);
      Place(board_.KeyHoles[r][c], l.KeyHoles[r][c]);
    }
  }
  for (int c = 1; c <= game.PegCount; ++c) Place(board_.SecretShapes[c], l.SecretShapes[c]);
}

QPoint PlayController::MenuPopupPoint(QPoint windowTopLeft) const {
  const layout::Point p =
      layout::MenuPopupPoint({windowTopLeft.x(), windowTopLeft.y()},
                             {menuButton_->x(), menuButton_->y(), menuButton_->width(), menuButton_->height()});
  return {p.X, p.Y};
}

}  // namespace kelvorn
