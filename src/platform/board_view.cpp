// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/board_view.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "platform/layout_rect.h"
#include "core/motion.h"
#include "platform/board_accessible.h"
#include "platform/peg_painter.h"
#include "platform/row_copier.h"

namespace kelvorn {

using board::Part;
using board::PartKind;

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
  // Only the parts are drawn: the window's back shows between them.
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("BoardView"));
  InstallBoardAccessibility();
  tick_ = new QTimer(this);
  tick_->setInterval(16);
  connect(tick_, &QTimer::timeout, this, [this] { Tick(); });
}

BoardView::~BoardView() = default;

void BoardView::SetAnimations(bool on) {
  animations_ = on;
  if (!on) FinishAnimations();
}

bool BoardView::Animating() const {
  return !keyReveals_.empty() || std::find(fading_.begin(), fading_.end(), true) != fading_.end();
}

void BoardView::FinishAnimations() {
  if (!Animating()) return;
  keyReveals_.clear();
  fading_.fill(false);
  tick_->stop();
  Invalidate(rect());
}

void BoardView::Tick() {
  const int pegs = picture_.PegCount;
  for (const KeyReveal& k : keyReveals_)
    for (int c = 1; c <= pegs; ++c) Invalidate(PaintBoxOf(board::KeyHole(k.Row, c)));
  std::erase_if(keyReveals_, [&](const KeyReveal& k) {
    return k.Clock.elapsed() >= board::KeyPegsDoneMs(pegs);
  });
  if (std::find(fading_.begin(), fading_.end(), true) != fading_.end()) {
    for (int c = 1; c <= pegs; ++c)
      if (fading_[static_cast<std::size_t>(c)]) Invalidate(PaintBoxOf(board::SecretShape(c)));
    if (fadeClock_.elapsed() >= board::RevealFadeMs) fading_.fill(false);
  }
  if (!Animating()) tick_->stop();
}

void BoardView::SetFocusMark(std::optional<Part> part, std::optional<QRect> box) {
  if (part == focusPart_ && box == focusBox_) return;
  focusPart_ = part;
  focusBox_ = box;
  update();
  if (part) NotifyFocus(this, *part);
}

void BoardView::SetStatus(const QString& text, std::optional<QRect> box) {
  if (text == statusText_ && box == statusBox_) return;
  if (statusBox_) Invalidate(*statusBox_);
  statusText_ = text;
  statusBox_ = box;
  if (statusBox_) Invalidate(*statusBox_);
}

std::vector<Part> BoardView::ReadingOrder() const {
  std::vector<Part> parts;
  const int pegs = std::clamp(picture_.PegCount, 0, MaxPegs);
  for (int p = 1; p <= picture_.ColorCount; ++p) parts.push_back(board::Disc(p));
  for (int r = 1; r <= RowCount; ++r) {
    for (int c = 1; c <= pegs; ++c) parts.push_back(board::Hole(r, c));
    parts.push_back(board::KeyHole(r, 0));
    for (int c = 1; c <= pegs; ++c) parts.push_back(board::KeyHole(r, c));
  }
  for (int c = 1; c <= pegs; ++c) parts.push_back(board::SecretShape(c));
  parts.push_back(board::PickedIndicator());
  return parts;
}

void BoardView::SetBoardLayout(const layout::BoardLayout& layout) {
  layout_ = layout;
  Invalidate(rect());
}

void BoardView::SetPicture(const board::Picture& picture) {
  const bool sameBoard = picture.PegCount == picture_.PegCount && picture.ColorCount == picture_.ColorCount;
  if (!sameBoard) {
    FinishAnimations();
  } else if (animations_ && isVisible()) {
    // A row just scored: its key pegs come one by one.
    for (int r = 1; r <= RowCount; ++r) {
      const auto row = static_cast<std::size_t>(r);
      if (picture.Scored[row] && !picture_.Scored[row]) {
        KeyReveal k;
        k.Row = r;
        k.Clock.start();
        keyReveals_.push_back(k);
      }
    }
    // The combination shown: it fades in, the pegs not yet shown with it.
    bool fade = false;
    for (int c = 1; c <= picture.PegCount; ++c) {
      const auto col = static_cast<std::size_t>(c);
      if (picture_.Secret[col] == EmptyHoleColor && picture.Secret[col] != EmptyHoleColor) fading_[col] = fade = true;
    }
    if (fade) fadeClock_.start();
    if (Animating()) tick_->start();
  }
  const QRegion changed = Changed(picture_, picture);
  picture_ = picture;
  if (!changed.isEmpty()) Invalidate(changed);
}

void BoardView::SetMarks(bool symbols, bool contrast) {
  if (symbols == symbols_ && contrast == contrast_) return;
  symbols_ = symbols;
  contrast_ = contrast;
  Invalidate(rect());
}

void BoardView::SetShadedPegs(bool shaded) {
  if (shaded == shaded_) return;
  shaded_ = shaded;
  Invalidate(rect());
}

Part BoardView::PartAt(QPoint pos) const { return board::PartAt(layout_, picture_, pos.x(), pos.y()); }

QRect BoardView::BoxOf(const Part& part) const { return ToQRect(board::BoxOf(layout_, picture_, part)); }

QRect BoardView::PaintBoxOf(const Part& part) const {
  // Rings and marks may reach a little past a part's box.
  const QRect box = BoxOf(part);
  const int margin = 2 + std::min(box.width(), box.height()) / 6;
  return box.adjusted(-margin, -margin, margin, margin);
}

QRegion BoardView::Changed(const board::Picture& before, const board::Picture& after) const {
  if (before.PegCount != after.PegCount || before.ColorCount != after.ColorCount) return QRegion(rect());
  QRegion region;
  for (const Part& part : board::PartsInDrawingOrder(after)) {
    const bool scoredChanged = part.Kind == PartKind::Key &&
                               before.Scored[static_cast<std::size_t>(part.Row)] !=
                                   after.Scored[static_cast<std::size_t>(part.Row)];
    const bool pickChanged = part.Kind == PartKind::Palette && before.Picked != after.Picked &&
                             (board::FillOf(after, part) == before.Picked || board::FillOf(after, part) == after.Picked);
    if (scoredChanged || pickChanged || board::FillOf(before, part) != board::FillOf(after, part))
      region += PaintBoxOf(part);
  }
  return region;
}

void BoardView::DrawPart(QPainter& p, const Part& part) const {
  PegLook look;
  look.Fill = board::FillOf(picture_, part);
  if (part.Kind == PartKind::Key) {
    for (const KeyReveal& k : keyReveals_) {
      if (k.Row != part.Row) continue;
      // Not yet come: the hole as it was before the scoring.
      if (part.Column > board::KeyPegsShownAt(static_cast<int>(k.Clock.elapsed()), picture_.PegCount)) {
        look.Fill = NoColor;
        look.Scored = false;
        look.Part = PegLook::Role::KeyPeg;
        look.Symbols = symbols_;
        look.Contrast = contrast_;
        look.Shaded = shaded_;
        DrawPeg(p, BoxOf(part), look, devicePixelRatioF());
        return;
      }
    }
  }
  if (part.Kind == PartKind::Secret && fading_[static_cast<std::size_t>(part.Column)]) {
    // Fading in over the blank shape.
    PegLook blank;
    blank.Figure = PegLook::Kind::RoundSquare;
    blank.Pen = PegPalette[2];
    blank.Symbols = symbols_;
    blank.Contrast = contrast_;
    DrawPeg(p, BoxOf(part), blank, devicePixelRatioF());
    p.save();
    p.setOpacity(board::RevealOpacityAt(static_cast<int>(fadeClock_.elapsed())));
    PegLook shown = blank;
    shown.Fill = look.Fill;
    DrawPeg(p, BoxOf(part), shown, devicePixelRatioF());
    p.restore();
    return;
  }
  look.Symbols = symbols_;
  look.Contrast = contrast_;
  look.Shaded = shaded_;
  switch (part.Kind) {
    case PartKind::Key:
      look.Part = PegLook::Role::KeyPeg;
      look.Scored = picture_.Scored[static_cast<std::size_t>(part.Row)];
      break;
    case PartKind::Secret:
      look.Figure = PegLook::Kind::RoundSquare;
      look.Pen = PegPalette[2];
      break;
    case PartKind::Shape3:
      look.Figure = PegLook::Kind::Rectangle;
      break;
    case PartKind::Palette:
      look.Picked = look.Fill == picture_.Picked;
      break;
    default:
      break;
  }
  QRect box = BoxOf(part);
  if (shaded_ && (part.Kind == PartKind::Guess || part.Kind == PartKind::Palette)) {
    // Shaded pegs stand a little inside their boxes, so that rows part even
    // where the boxes nearly touch; each keeps its centre where the layout
    // puts it.
    const int inset = static_cast<int>(std::min(box.width(), box.height()) * 0.05 + 0.5);
    box.adjust(inset, inset, -inset, -inset);
  }
  DrawPeg(p, box, look, devicePixelRatioF());
}

void BoardView::SetBackdrop(Backdrop backdrop) {
  backdrop_ = std::move(backdrop);
  if (!backdrop_) setAttribute(Qt::WA_OpaquePaintEvent, false);
  composed_ = QImage();
  Invalidate(rect());
}

void BoardView::BackdropChanged() { Invalidate(rect()); }

void BoardView::BackdropChanged(const QRegion& region) { Invalidate(region); }

void BoardView::Invalidate(const QRegion& region) {
  if (backdrop_) stale_ += region;
  update(region);
}

void BoardView::SetWidgetsBeneath(std::vector<QWidget*> beneath) {
  for (const QPointer<QWidget>& widget : beneath_)
    if (widget) widget->removeEventFilter(this);
  beneath_.clear();
  for (QWidget* widget : beneath) {
    if (!widget) continue;
    beneath_.emplace_back(widget);
    widget->installEventFilter(this);
  }
  Invalidate(rect());
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
  for (const QPointer<QWidget>& widget : beneath_) {
    if (widget != watched) continue;
    const QRect now = widget->geometry().translated(-pos());
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
        BackdropChanged(now);
        break;
      case QEvent::Move: {
        const auto* move = static_cast<QMoveEvent*>(event);
        BackdropChanged(QRegion(now) + now.translated(move->oldPos() - move->pos()));
        break;
      }
      case QEvent::Resize: {
        const auto* resize = static_cast<QResizeEvent*>(event);
        BackdropChanged(QRegion(now) + QRect(now.topLeft(), resize->oldSize()));
        break;
      }
      default:
        break;
    }
    break;
  }
  return QWidget::eventFilter(watched, event);
}

void BoardView::DrawParts(QPainter& p, const QRect& dirty) const {
  for (const Part& part : board::PartsInDrawingOrder(picture_)) {
    if (PaintBoxOf(part).intersects(dirty)) DrawPart(p, part);
  }
}

void BoardView::PaintComposed(QPainter& p, const QRegion& exposed) {
  const qreal dpr = devicePixelRatioF();
  const QSize device = size() * dpr;
  // The format of the window's own buffer: everything is drawn as it would
  // be there, and the copy is a plain one.
  QImage::Format format = composed_.isNull() ? QImage::Format_RGB32 : composed_.format();
  const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (target && target->devType() == QInternal::Image) {
    const QImage::Format own = static_cast<const QImage*>(target)->format();
    format = own == QImage::Format_RGB32 || own == QImage::Format_ARGB32_Premultiplied
                 ? own
                 : QImage::Format_ARGB32_Premultiplied;
  }
  if (composed_.isNull() || composed_.format() != format || composed_.devicePixelRatio() != dpr ||
      composed_.width() < device.width() || composed_.height() < device.height()) {
    // A live resize goes back and forth: a picture as large as the largest
    // size yet is kept, and only its top-left part is used.
    composed_ = QImage(device.expandedTo(composed_.isNull() ? device : composed_.size()), format);
    composed_.setDevicePixelRatio(dpr);
    composed_.fill(Qt::black);
    stale_ = QRegion(rect());
  }
  const QRegion whole(rect());
  const bool resized = std::exchange(paintedSize_, size()) != size();
  if (resized && (whole - exposed).isEmpty() && (whole - stale_).isEmpty()) {
    // All of it anew at a new size (a live resize brings one such paint
    // after another): drawn straight, as without a kept picture, which is
    // made at the next paint.
    p.save();
    backdrop_(p);
    p.restore();
    DrawParts(p, rect());
    if (!StatusLeftToNextFrame()) DrawStatus(p, rect());
    return;
  }
  // Redrawn within one box: drawing through a clip of many boxes is dear,
  // and what is drawn is up to date wherever it falls.
  const QRect redraw = (stale_ & exposed).boundingRect();
  if (!redraw.isEmpty()) {
    QPainter c(&composed_);
    // As a painter on this view starts.
    c.setFont(font());
    c.setPen(palette().color(QPalette::WindowText));
    c.setBackground(palette().brush(QPalette::Window));
    c.setClipRect(redraw);
    c.save();
    backdrop_(c);
    c.restore();
    DrawParts(c, redraw);
    // The plate too: drawn over the copy at every paint, a large one would
    // cost a blend of its whole box each time.
    if (!StatusLeftToNextFrame()) DrawStatus(c, redraw);
    stale_ -= redraw;
  }
  if (CopyIntoTarget(p, exposed)) return;
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& r : exposed) {
    const QRectF source(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    p.drawImage(QPointF(r.topLeft()), composed_, source);
  }
  p.restore();
}

bool BoardView::CopyIntoTarget(QPainter& p, const QRegion& exposed) {
  QPaintEngine* engine = p.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping()) return false;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return false;
  const auto* target = static_cast<const QImage*>(device);
  if (target->format() != composed_.format()) return false;
  // Only a whole scale and a whole-pixel offset keep pixels one for one.
  const QTransform& toDevice = p.deviceTransform();
  const qreal dpr = composed_.devicePixelRatio();
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != dpr || toDevice.m22() != dpr ||
      dpr != static_cast<int>(dpr))
    return false;
  const QPoint offset(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
  if (offset.x() != toDevice.dx() || offset.y() != toDevice.dy()) return false;

  // Only where this paint may draw: the region leaves out the opaque widgets
  // above the view, which are not painted again after it, and the system
  // clip is where the window lets the painter draw at all.
  QRegion region = toDevice.map(exposed) & target->rect() & composed_.rect().translated(offset);
  const QRegion allowed = engine->systemClip();
  if (!allowed.isEmpty()) region &= allowed;
  std::vector<RowCopier::Block> blocks;
  blocks.reserve(static_cast<std::size_t>(region.rectCount()));
  // The very memory the painter draws into: bits() could detach a copy.
  auto* to = const_cast<std::uint8_t*>(target->constBits());
  const std::uint8_t* from = composed_.constBits();
  for (const QRect& r : region) {
    const QPoint source = r.topLeft() - offset;
    blocks.push_back({to + r.y() * target->bytesPerLine() + r.x() * 4, target->bytesPerLine(),
                      from + source.y() * composed_.bytesPerLine() + source.x() * 4, composed_.bytesPerLine(),
                      static_cast<std::size_t>(r.width()) * 4, r.height()});
  }
  if (!copier_) copier_ = std::make_unique<RowCopier>();
  copier_->Copy(blocks);
  return true;
}

bool BoardView::StatusLeftToNextFrame() {
  if (!std::exchange(statusLater_, false) || !statusBox_ || statusText_.isEmpty()) return false;
  QMetaObject::invokeMethod(
      this, [this] { if (statusBox_) Invalidate(*statusBox_); }, Qt::QueuedConnection);
  return true;
}

void BoardView::DrawStatus(QPainter& p, const QRect& dirty) {
  if (!statusBox_ || statusText_.isEmpty() || !statusBox_->intersects(dirty)) return;
  // Text is dear to draw large: the plate is drawn once per text and size
  // (a wider window leaves a plate that fits as it was).
  const qreal dpr = devicePixelRatioF();
  // The same text, box and font as the plate was last checked for: it
  // fits as it is, and its text need not be measured again.
  const bool checked = !statusCache_.isNull() && statusCacheText_ == statusText_ &&
                       statusCacheBox_ == statusBox_->size() && statusCacheDpr_ == dpr &&
                       statusCacheFont_ == font();
  if (!checked) {
    const int plate = StatusPlateWidth(font(), statusBox_->height(), statusText_, statusBox_->width());
    const QSize size(plate, statusBox_->height());
    if (statusCache_.isNull() || statusCacheText_ != statusText_ || statusCache_.size() != size * dpr ||
        statusCacheFont_ != font()) {
      statusCache_ = StatusImage(font(), statusBox_->size(), statusText_, dpr);
      statusCacheText_ = statusText_;
      statusCacheFont_ = font();
    }
    statusCacheBox_ = statusBox_->size();
    statusCacheDpr_ = dpr;
  }
  p.drawImage(statusBox_->topLeft(), statusCache_);
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect dirty = event->rect();
  if (backdrop_) {
    PaintComposed(p, event->region());
    // From now on the window beneath need not paint what this covers.
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent);
  } else {
    DrawParts(p, dirty);
    if (!StatusLeftToNextFrame()) DrawStatus(p, dirty);
  }
  // A hole's focus is the cursor ring of the row's frame; other parts and
  // the buttons get a mark of their own.
  std::optional<QRect> focus = focusBox_;
  if (focusPart_ && focusPart_->Kind != PartKind::Guess) focus = BoxOf(*focusPart_);
  if (focus && !focus->isEmpty()) DrawFocusMark(p, *focus);
  // Only the next paint: one that had nothing of the strip to draw ends it.
  statusLater_ = false;
}

// ---- Input

void BoardView::mousePressEvent(QMouseEvent* event) {
  // A new command: whatever moves is finished at once.
  FinishAnimations();
  const QPoint pos = event->position().toPoint();
  const Part part = PartAt(pos);
  if (event->button() == Qt::MiddleButton && !sweeping_ && part.Kind == PartKind::Guess && handlers_.Empty) {
    if (handlers_.Empty(part)) {
      event->accept();
      return;
    }
  }
  StartSweep(event);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: reported, or else a press as any.
  const Part part = PartAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && !sweeping_ && part.Kind == PartKind::Guess && handlers_.Empty) {
    if (handlers_.Empty(part)) {
      event->accept();
      return;
    }
  }
  mousePressEvent(event);
}

void BoardView::StartSweep(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const Part part = PartAt(pos);
  const board::Input input = board::InputOf(picture_, part);
  if (event->button() != Qt::LeftButton || input == board::Input::None) {
    event->ignore();
    return;
  }
  event->accept();
  sweeping_ = true;
  // The handler may start a new game; this view stays, and so does the sweep.
  const QPointer<BoardView> self(this);
  if (input == board::Input::Source && handlers_.Pick) handlers_.Pick(part);
  // The first report concerns the pressed part itself: a press on an
  // unscored hole paints it at once.
  if (self && sweeping_) SweepOver(pos, true);
}

void BoardView::SweepOver(QPoint pos, bool pressed) {
  const Part part = PartAt(pos);
  const bool target = board::InputOf(picture_, part) == board::Input::Target;
  // A key hole steps through its pegs once per press, not on every move.
  if (target && handlers_.Paint && (pressed || part.Kind != PartKind::Key)) handlers_.Paint(part);
  setCursor(target ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void BoardView::EndSweep() {
  sweeping_ = false;
  unsetCursor();
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  if (!sweeping_) {
    event->ignore();
    return;
  }
  SweepOver(event->position().toPoint());
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (!sweeping_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  EndSweep();
}

void BoardView::enterEvent(QEnterEvent* event) {
  // A popup opened mid-sweep took the left release with it: the sweep ended
  // there. It ends here quietly.
  if (sweeping_ && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) EndSweep();
  QWidget::enterEvent(event);
}

bool BoardView::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
      // Shown again (what lies beneath may have changed meanwhile, unseen),
      // or drawn otherwise: the kept picture is made anew.
      if (backdrop_) stale_ = QRegion(rect());
      break;
    default:
      break;
  }
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const Part part = PartAt(help->pos());
    const QString text = handlers_.ToolTip && part.Kind != PartKind::None ? handlers_.ToolTip(part) : QString();
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), text, this, BoxOf(part));
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace kelvorn
