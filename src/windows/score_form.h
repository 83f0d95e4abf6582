#pragma once
// The dialog in which the player scores a row the computer played against
// the player's combination: how many black key pegs (right colour, right
// place) and red ones (right colour, wrong place). With the combination
// known, "Let the program score it" fills in the true score.

#include <QDialog>
#include <optional>
#include <vector>

#include "core/rules.h"

class QLabel;
class QPushButton;
class QSpinBox;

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

  QSpinBox* BlacksBox = nullptr;
  QSpinBox* RedsBox = nullptr;
  QPushButton* AutoButton = nullptr;
  QPushButton* OkButton = nullptr;
  QLabel* NoteLabel = nullptr;

  kelvorn::Score Keys() const;
  void SetKeys(kelvorn::Score keys);

 private:
  void Check();
  int pegs_;
};

}  // namespace kelvorn
