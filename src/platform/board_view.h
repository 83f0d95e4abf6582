// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as one view over the main window's client area: it draws the
// palette, the guess holes, the key holes, the reveal row and Shape3 at the
// layout's rectangles, and hit-tests presses and sweeps by the same
// rectangles. It knows Qt, not the rules: it is told what to draw (a
// picture of colours) and where (the layout), and reports what the player
// did to a part.
//
// A left press on a source part reports a pick; a left press on a target
// part, and every target part a sweep crosses while the button is held,
// reports a paint (there is no movement threshold and no drop); a key hole
// that takes key pegs is reported for the press only. A middle
// press or a double click on a guess hole can be reported as an emptying.
// Everything else (the right button, presses on the rest) passes to the
// window beneath. The view draws nothing of its own between the parts, so
// the window's background and panels show through.

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/board_parts.h"
#include "core/layout.h"

class QTimer;

namespace kelvorn {

class RowCopier;

class BoardView : public QWidget {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(const board::Part& source)> Pick;
    std::function<void(const board::Part& target)> Paint;
    // A middle press or a double click on a guess hole; true when taken
    // (one not taken acts as a press).
    std::function<bool(const board::Part& hole)> Empty;
    // The tooltip of a part; empty for none.
    std::function<QString(const board::Part& part)> ToolTip;
    // What a screen reader says of a part. A key part of column 0 stands
    // for its row's score.
    std::function<QString(const board::Part& part)> Name;
    // A press by an assistive tool on a disc or a hole.
    std::function<void(const board::Part& part)> Activate;
  };

  explicit BoardView(QWidget* parent = nullptr);
  ~BoardView() override;

  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  const Handlers& GetHandlers() const { return handlers_; }
  // Where every part stands; repaints.
  void SetBoardLayout(const layout::BoardLayout& layout);
  const layout::BoardLayout& BoardLayout() const { return layout_; }
  // What every part shows; repaints what changed.
  void SetPicture(const board::Picture& picture);
  const board::Picture& Picture() const { return picture_; }
  // The View options' marks.
  void SetMarks(bool symbols, bool contrast);
  bool ShowsSymbols() const { return symbols_; }
  bool HighContrast() const { return contrast_; }
  // Round pegs with soft shading and a rim, or flat ones.
  void SetShadedPegs(bool shaded);
  bool ShadedPegs() const { return shaded_; }

  // What lies beneath the board (the window's background, panels and
  // frames), drawn by the view's owner in the view's coordinates, within
  // the painter's clip. With it the view is opaque: it keeps one picture of
  // the window as it shows (what lies beneath and every part), redrawn only
  // where something in it changed, so that a repaint is a copy of it.
  // Without it the view draws its parts over whatever shows beneath.
  using Backdrop = std::function<void(QPainter& painter)>;
  void SetBackdrop(Backdrop backdrop);
  // What lies beneath changed: everywhere, or within a region.
  void BackdropChanged();
  void BackdropChanged(const QRegion& region);
  // Widgets beneath the view that the backdrop draws (the row's frames):
  // where they show, hide, move or change size is drawn anew. What changes
  // inside one is told by BackdropChanged.
  void SetWidgetsBeneath(std::vector<QWidget*> beneath);

  // The keyboard's focus, marked where it stands: on a part (a guess hole's
  // mark is the row frame's cursor ring, not the view's), or around a box of
  // the window's (a button); nothing when the focus is elsewhere.
  void SetFocusMark(std::optional<board::Part> part, std::optional<QRect> box = std::nullopt);
  const std::optional<board::Part>& FocusedPart() const { return focusPart_; }
  const std::optional<QRect>& FocusBox() const { return focusBox_; }

  // Small motions: a scored row's key pegs come one by one, the
  // combination fades in. The picture changes at once; only the drawing
  // follows. Off, or finished, everything shows as it is.
  void SetAnimations(bool on);
  bool Animations() const { return animations_; }
  bool Animating() const;
  void FinishAnimations();

  // The status strip: one line of text in a box of free space; nothing
  // without a box (no room) or without text.
  void SetStatus(const QString& text, std::optional<QRect> box);
  const QString& StatusText() const { return statusText_; }
  // The next paint leaves the strip out and asks at once for another that
  // draws it: a window's first frame need not wait while the installed
  // fonts are read for the strip's text.
  void LeaveStatusToNextFrame() { statusLater_ = true; }
  const std::optional<QRect>& StatusBox() const { return statusBox_; }

  // The parts a screen reader is told of, in their reading order: the
  // palette, each row's holes, score and key holes from row 1 up, the
  // reveal row and Shape3.
  std::vector<board::Part> ReadingOrder() const;

  // The part under a point of this view, and a part's box.
  board::Part PartAt(QPoint pos) const;
  QRect BoxOf(const board::Part& part) const;

  // True while a press's sweep is under way.
  bool Sweeping() const { return sweeping_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A part's look changed there: redrawn in the kept picture, then shown.
  void Invalidate(const QRegion& region);
  void DrawParts(QPainter& p, const QRect& dirty) const;
  // Brings the kept picture up to date within the exposed region and
  // copies that region of it.
  void PaintComposed(QPainter& p, const QRegion& exposed);
  // The kept picture's copy straight into the memory the painter draws into,
  // spread over a few threads; false where that is not a plain copy (another
  // format or scale, a painter of its own clip), which is then drawn.
  bool CopyIntoTarget(QPainter& p, const QRegion& exposed);
  // Whether this paint leaves the strip out (see LeaveStatusToNextFrame);
  // if so, the next paint is asked for.
  bool StatusLeftToNextFrame();
  // The status strip's plate, where it meets the dirty box.
  void DrawStatus(QPainter& p, const QRect& dirty);

  void StartSweep(QMouseEvent* event);
  // pressed: the press itself, not a move of the sweep.
  void SweepOver(QPoint pos, bool pressed = false);
  void EndSweep();
  // The parts whose look differs between two pictures, as a repaint region.
  QRegion Changed(const board::Picture& before, const board::Picture& after) const;
  void DrawPart(QPainter& p, const board::Part& part) const;
  // What drawing a part may touch: its box and a margin around it.
  QRect PaintBoxOf(const board::Part& part) const;

  Handlers handlers_;
  layout::BoardLayout layout_;
  board::Picture picture_;
  bool symbols_ = false;
  bool contrast_ = false;
  bool shaded_ = false;
  bool sweeping_ = false;
  void Tick();

  bool animations_ = true;
  // A row's key pegs coming, and the combination's fade: when each began.
  struct KeyReveal {
    int Row = 0;
    QElapsedTimer Clock;
  };
  std::vector<KeyReveal> keyReveals_;
  std::array<bool, MaxPegs + 1> fading_{};
  QElapsedTimer fadeClock_;
  QTimer* tick_ = nullptr;
  QString statusText_;
  std::optional<QRect> statusBox_;
  bool statusLater_ = false;
  QImage statusCache_;
  QString statusCacheText_;
  QFont statusCacheFont_;
  QSize statusCacheBox_;
  qreal statusCacheDpr_ = 0;
  std::optional<board::Part> focusPart_;
  std::optional<QRect> focusBox_;

  Backdrop backdrop_;
  QImage composed_;
  // Made at the first copy that takes it.
  std::unique_ptr<RowCopier> copier_;
  // What of the kept picture is out of date.
  QRegion stale_;
  // The size of the last paint.
  QSize paintedSize_;
  std::vector<QPointer<QWidget>> beneath_;
};

}  // namespace kelvorn
