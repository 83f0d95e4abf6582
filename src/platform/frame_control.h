// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame drawn beneath other controls: a rounded outline along its own
// edges in two tones (a light line with a dark edge as wide, so it shows on
// light and dark boards alike), and optionally a ring around one circle
// inside it, white with a dark edge. It takes no mouse input and no focus: presses go to what lies under it.

#include <QRect>
#include <QWidget>
#include <optional>

class QPainter;

namespace kelvorn {

class FrameControl : public QWidget {
  Q_OBJECT
 public:
  explicit FrameControl(QWidget* parent = nullptr);

  int Line() const { return line_; }
  void SetLine(int line);
  int RingWidth() const { return ringWidth_; }
  void SetRingWidth(int width);
  // The ring's bounding box in this control's coordinates; nullopt for none.
  const std::optional<QRect>& Ring() const { return ring_; }
  void SetRing(std::optional<QRect> ring);

  // Draws the frame in its own coordinates: its paint, and what a view
  // standing over it draws of what lies beneath.
  void Draw(QPainter& p) const;

  static QColor LightTone();
  static QColor DarkTone();
  static QColor RingTone();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int line_ = 4;
  int ringWidth_ = 3;
  std::optional<QRect> ring_;
};

}  // namespace kelvorn
