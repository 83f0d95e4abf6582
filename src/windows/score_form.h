// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog in which the player scores a row the computer played against
// the player's combination, placing its key pegs: black for a right colour
// in the right place, red for a right colour in the wrong place. A press on
// a key hole turns it black, then red, then empty; the keys B and R place
// one, Backspace takes the last away. With the combination known, "Let the
// program score it" places the true ones.

#include <QDialog>
#include <optional>
#include <vector>

#include "core/rules.h"

class QLabel;
class QPushButton;

namespace kelvorn {

class TScoreForm : public QDialog {
  Q_OBJECT
 public:
  struct Setup {
    int row = 1;
    std::vector<Color> guess;
    kelvorn::Score start;
    // Why this row is asked again, for a correction; empty for a new row.
    QString note;
    // The true score, when the program knows the combination.
    std::optional<kelvorn::Score> truth;
  };
  TScoreForm(QWidget* owner, const Setup& setup);

  // The key holes, as placed so far, and where a press hits hole i (from 0).
  QWidget* Pegs = nullptr;
  QPoint KeyHoleCentre(int hole) const;
  QLabel* CountLabel = nullptr;
  QPushButton* AutoButton = nullptr;
  QPushButton* OkButton = nullptr;
  QLabel* NoteLabel = nullptr;

  kelvorn::Score Keys() const;
  void SetKeys(kelvorn::Score keys);

 private:
  class KeyPegs;
  friend class KeyPegs;
  void Check();
  int pegs_;
  KeyPegs* keyPegs_ = nullptr;
};

}  // namespace kelvorn
