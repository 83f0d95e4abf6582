// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Statistics window: per board size (pegs, colours, duplicates) the
// games played, won, the win rate, the average and best rows of the wins,
// the games in which a hint was used (counted apart, not as played), the
// fastest win and the current and longest runs of wins.
// Modal; a fresh one for every showing. Reset empties the STATS section.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvorn {

class ProfileFile;
class UiServices;

class TStatsForm : public QDialog {
  Q_OBJECT
 public:
  TStatsForm(QWidget* owner, ProfileFile& settings, UiServices& ui);
  static QString ResetQuestion();

  QTableWidget* StatsTable = nullptr;
  QLabel* EmptyLabel = nullptr;
  // The game of the day's streak: days in a row with a win.
  QLabel* StreakLabel = nullptr;
  QPushButton* ResetButton = nullptr;
  QPushButton* CloseButton = nullptr;

  // Reads the section again into the table.
  void ShowStats();
  // The Reset button: every size back to no games, once the player says so.
  void ResetButtonClick();
  // The texts of a line of the table, column by column.
  QStringList LineTexts(int line) const;

 private:
  ProfileFile& settings_;
  UiServices& ui_;
};

}  // namespace kelvorn
