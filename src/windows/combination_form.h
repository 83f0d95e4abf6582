// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog in which a player sets a combination for the other player at
// the same screen, behind a "Look away" page first, so the guesser sees
// nothing of it (set on the board, every peg would show). One list of
// colours per peg, the palette's colours by number and name; Random fills
// them all.

#include <QDialog>
#include <array>
#include <vector>

#include "core/rules.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace kelvorn {

class TCombinationForm : public QDialog {
  Q_OBJECT
 public:
  struct Setup {
    int pegs = 4;
    int colors = 6;
    bool duplicates = true;
    QString title;
    // The page shown first, while the guesser looks away; none when empty.
    QString lookAway;
    QString prompt;
  };
  TCombinationForm(QWidget* owner, const Setup& setup);

  QStackedWidget* Pages = nullptr;
  QPushButton* ReadyButton = nullptr;  // on the "Look away" page
  std::array<QComboBox*, MaxPegs> PegBoxes{};
  QPushButton* RandomButton = nullptr;
  QLabel* RepeatNote = nullptr;
  QPushButton* OkButton = nullptr;

  // Colour indexes 1 to colors, in position order.
  std::vector<int> Combination() const;
  void SetCombination(const std::vector<int>& indexes);
  // The pickers' page, as the setter's press on ReadyButton shows it.
  void ShowPickers();

 private:
  void Check();

  Setup setup_;
};

}  // namespace kelvorn
