// The board: its shapes, the two image buttons with their built-in pictures,
// and the proportional layout applied to them.

#include <QString>
#include <algorithm>

#include "windows/form1.h"
#include "platform/image_control.h"
#include "core/layout.h"
#include "platform/shape_control.h"

namespace kelvorn {

namespace {

QImage BuiltInPicture(const char* name) {
  // Compiled into the program; a null picture only if the build lost them,
  // and then the buttons are merely invisible.
  return QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(QLatin1String(name)));
}

// Holds the window's repaints back for a scope; the window is repainted
// whole when it ends (unless updates were already held by someone else).
class UpdatesPaused {
 public:
  explicit UpdatesPaused(QWidget* w) : w_(w), resume_(w->updatesEnabled()) { w_->setUpdatesEnabled(false); }
  ~UpdatesPaused() {
    if (resume_) w_->setUpdatesEnabled(true);
  }
  UpdatesPaused(const UpdatesPaused&) = delete;
  UpdatesPaused& operator=(const UpdatesPaused&) = delete;

 private:
  QWidget* w_;
  bool resume_;
};

void Place(QWidget* w, const layout::Rect& r) {
  if (w) w->setGeometry(r.Left, r.Top, r.Width, r.Height);
}

// True once every object that the layout addresses exists: a size change
// reported earlier (while the native window is created, or between a change
// of the game size and the new board) must not run it.
bool BoardComplete(const TForm1& form) {
  if (!form.Shape3 || !form.ExecButton || !form.MenuButton) return false;
  if (!IsValidGameSize(form.Game.PegCount, form.Game.ColorCount)) return false;
  const Board& b = form.board;
  for (int p = 1; p <= form.Game.ColorCount; ++p)
    if (!b.PaletteShapes[p]) return false;
  for (int c = 1; c <= form.Game.PegCount; ++c) {
    if (!b.SecretShapes[c]) return false;
    for (int r = 1; r <= RowCount; ++r)
      if (!b.GuessHoles[r][c] || !b.KeyHoles[r][c]) return false;
  }
  return true;
}

}  // namespace

// ---- Start-up

void TForm1::CreateButtonPictures() {
  ExecBitmap = BuiltInPicture("Bitmap1");
  MenuBitmap = BuiltInPicture("Bitmap4");
  ExecPressedBitmap = BuiltInPicture("Bitmap3");
  MenuPressedBitmap = BuiltInPicture("Bitmap2");
}

void TForm1::CreateShape3AndButtons() {
  const int cw = width();
  const int ch = height();
  // Owned by the window from the start, but hidden until placed on it after
  // the first board, so that they stand above its shapes.
  Shape3 = new ShapeControl(this);
  Shape3->setObjectName(QStringLiteral("Shape3"));
  Shape3->hide();
  Place(Shape3, layout::Shape3AtStartup(cw, ch));

  const layout::Size size = layout::ButtonSizeAtStartup(cw, ch);
  ExecButton = new ImageControl(this);
  ExecButton->setObjectName(QStringLiteral("ExecButton"));
  ExecButton->hide();
  ExecButton->resize(size.Width, size.Height);
  ExecButton->SetPicture(ExecBitmap);
  ExecButton->SetOnClick([this](ImageControl& sender) { EseguiClick(&sender); });
  ExecButton->SetOnMouseDown(
      [this](ImageControl&, Qt::MouseButton button, Qt::MouseButtons held, QPoint) { SBMouseDown(button, held); });
  ExecButton->SetOnMouseUp([this](ImageControl&, Qt::MouseButton, Qt::MouseButtons, QPoint) { SBMouseUp(); });

  MenuButton = new ImageControl(this);
  MenuButton->setObjectName(QStringLiteral("MenuButton"));
  MenuButton->hide();
  MenuButton->resize(size.Width, size.Height);
  MenuButton->SetPicture(MenuBitmap);
  MenuButton->SetOnClick([this](ImageControl&) { Esegui2Click(); });
  MenuButton->SetOnMouseDown(
      [this](ImageControl&, Qt::MouseButton button, Qt::MouseButtons held, QPoint) { SB2MouseDown(button, held); });
  MenuButton->SetOnMouseUp([this](ImageControl&, Qt::MouseButton, Qt::MouseButtons, QPoint) { SB2MouseUp(); });
}

void TForm1::PlaceShape3AndButtons() {
  for (QWidget* w : {static_cast<QWidget*>(Shape3), static_cast<QWidget*>(ExecButton),
                     static_cast<QWidget*>(MenuButton)}) {
    if (!w) continue;
    w->raise();
    w->show();
  }
}

void TForm1::ReleaseButtonPictures() {
  // The buttons keep the copies they show.
  ExecBitmap = QImage();
  MenuBitmap = QImage();
  ExecPressedBitmap = QImage();
  MenuPressedBitmap = QImage();
}

// ---- The board

void TForm1::BuildBoard() {
  // The window is repainted once, after the last new shape.
  const UpdatesPaused paused(this);
  // Last to first, only shapes of the shape class itself, never Shape3:
  // the image buttons and any other child stay.
  const QObjectList kids = children();
  for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
    QObject* child = *it;
    if (child->metaObject() == &ShapeControl::staticMetaObject &&
        child->objectName() != QLatin1String("Shape3"))
      delete child;
  }
  // No pointer outlives its shape, in any column or palette place.
  board = Board{};
  ++BoardGeneration;

  const int cw = width();
  const int ch = height();
  if (ExecButton) {
    const layout::Point p = layout::ExecButtonAtRow1(cw, ch);
    ExecButton->move(p.X, p.Y);
  }
  if (MenuButton) {
    const layout::Point p = layout::MenuButtonPosition(cw, ch);
    MenuButton->move(p.X, p.Y);
  }

  auto newShape = [this](Color fill, ShapeControl::Kind kind) {
    auto* shape = new ShapeControl(this);
    shape->SetBrushColor(fill);
    shape->SetShape(kind);
    return shape;
  };
  for (int p = 1; p <= std::min(Game.ColorCount, MaxColors); ++p) {
    ShapeControl* disc = newShape(PegPalette[p], ShapeControl::Kind::Circle);
    disc->SetOnStartDrag([this](ShapeControl& source) { ColoreStartDrag(source); });
    disc->SetDragMode(ShapeControl::DragModes::Automatic);
    disc->show();
    board.PaletteShapes[p] = disc;
  }
  const int pegs = std::min(Game.PegCount, MaxPegs);
  for (int r = 1; r <= RowCount; ++r) {
    for (int c = 1; c <= pegs; ++c) {
      ShapeControl* hole = newShape(EmptyHoleColor, ShapeControl::Kind::Circle);
      hole->SetOnDragOver([this](ShapeControl& target, ShapeControl&, QPoint, ShapeControl::DragState, bool&) {
        IndovinaDragOver(target);
      });
      hole->SetDragMode(ShapeControl::DragModes::Automatic);
      hole->show();
      board.GuessHoles[r][c] = hole;

      ShapeControl* key = newShape(NoColor, ShapeControl::Kind::Circle);
      key->show();
      board.KeyHoles[r][c] = key;
    }
  }
  for (int c = 1; c <= pegs; ++c) {
    ShapeControl* secret = newShape(EmptyHoleColor, ShapeControl::Kind::RoundSquare);
    secret->SetPenColor(PegPalette[2]);
    secret->show();
    board.SecretShapes[c] = secret;
  }
  Game.CurrentRow = 1;

  // A rebuilt board's shapes come after the buttons among the children;
  // keep the picked colour and the buttons drawn above them.
  if (Shape3 && Shape3->isVisibleTo(this)) Shape3->raise();
  if (ExecButton && ExecButton->isVisibleTo(this)) ExecButton->raise();
  if (MenuButton && MenuButton->isVisibleTo(this)) MenuButton->raise();
}

// ---- Layout

void TForm1::FormResize(QObject*) {
  if (!BoardComplete(*this)) return;
  const layout::BoardLayout l = layout::ComputeLayout(
      {width(), height(), Game.PegCount, Game.ColorCount, Game.CurrentRow});
  // One repaint of the window after the pass, instead of one per object
  // moved (ten times the cost of the pass itself); a resize repaints the
  // whole window anyway.
  const UpdatesPaused paused(this);
  Place(Shape3, l.Shape3);
  Place(MenuButton, l.MenuButton);
  if (l.Row.ClosesGame) {
    Game.CurrentRow = l.Row.CurrentRow;
    Game.GameOver = true;
  }
  Place(ExecButton, l.ExecButton);
  for (int p = 1; p <= Game.ColorCount; ++p) Place(board.PaletteShapes[p], l.PaletteShapes[p]);
  for (int r = 1; r <= RowCount; ++r) {
    for (int c = 1; c <= Game.PegCount; ++c) {
      Place(board.GuessHoles[r][c], l.GuessHoles[r][c]);
      Place(board.KeyHoles[r][c], l.KeyHoles[r][c]);
    }
  }
  for (int c = 1; c <= Game.PegCount; ++c) Place(board.SecretShapes[c], l.SecretShapes[c]);
}

// ---- The image buttons

void TForm1::SBMouseDown(Qt::MouseButton, Qt::MouseButtons) { ExecButton->SetPicture(ExecPressedBitmap); }

void TForm1::SBMouseUp() { ExecButton->SetPicture(ExecBitmap); }

void TForm1::SB2MouseDown(Qt::MouseButton, Qt::MouseButtons held) {
  if (held.testFlag(Qt::LeftButton)) MenuButton->SetPicture(MenuPressedBitmap);
}

void TForm1::SB2MouseUp() { MenuButton->SetPicture(MenuBitmap); }

QPoint TForm1::MenuPopupPoint() const {
  // The window's outer position: frameGeometry() includes the frame.
  const QPoint window = frameGeometry().topLeft();
  const layout::Point p = layout::MenuPopupPoint(
      {window.x(), window.y()}, {MenuButton->x(), MenuButton->y(), MenuButton->width(), MenuButton->height()});
  return {p.X, p.Y};
}

void TForm1::Esegui2Click() { ShowPopupMenu(MenuPopupPoint()); }

}  // namespace kelvorn
