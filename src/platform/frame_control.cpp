// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_control.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kelvorn {

// Paints a two-tone rounded outline along the widget's edges and, when one is set, a ring inside a
// given box. The setters ask for a repaint only when a value really changes. Draw does all the
// painting through TwoTone, for paintEvent and for an outside painter alike.
FrameControl::FrameControl(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

QColor FrameControl::LightTone() { return QColor(255, 214, 10); }
QColor FrameControl::DarkTone() { return QColor(0, 0, 0); }
QColor FrameControl::RingTone() { return QColor(255, 255, 255); }

void FrameControl::SetLine(int line) {
  // Two pixels leave one for each tone; at 1 the light pen would have width 0, which Qt still
  // draws as a hairline.
  line = std::max(2, line);
  if (line == line_) return;
  line_ = line;
  update();
}

void FrameControl::SetRingWidth(int width) {
  width = std::max(2, width);
  if (width == ringWidth_) return;
  ringWidth_ = width;
  update();
}

void FrameControl::SetRing(std::optional<QRect> ring) {
  if (ring == ring_) return;
  ring_ = ring;
  update();
}

namespace {
// Two tones across one line: the dark outer part, the light inner part.
void TwoTone(QPainter& p, const QRectF& outer, int line, qreal darkShare, bool round, qreal radius,
             const QColor& tone) {
  // A line of 4 at one half gives 2 dark and 2 light; a ring of 3 at one third gives 1 and 2.
  const qreal dark = std::max<qreal>(1.0, std::round(line * darkShare));
  const qreal light = line - dark;
  const auto draw = [&](qreal inset, qreal width, const QColor& color) {
    // A pen straddles its path, so the path lies half a width further in: for a line of 4, dark at
    // 1 covers 0 to 2 and light at 3 covers 2 to 4.
    const qreal at = inset + width / 2;
    const QRectF r = outer.adjusted(at, at, -at, -at);
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    if (round)
      p.drawEllipse(r);
    else
      p.drawRoundedRect(r, std::max<qreal>(0, radius - at), std::max<qreal>(0, radius - at));
  };
  draw(0, dark, FrameControl::DarkTone());
  draw(dark, light, tone);
}
}  // namespace

void FrameControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Draw(p);
}

void FrameControl::Draw(QPainter& p) const {
  // The painter may be the caller's, so its hint, pen and brush are put back afterwards.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  TwoTone(p, QRectF(rect()), line_, 0.5, false, 2.0 * line_, LightTone());
  if (ring_) TwoTone(p, QRectF(*ring_), ringWidth_, 1.0 / 3, true, 0, RingTone());
  p.restore();
}

}  // namespace kelvorn
