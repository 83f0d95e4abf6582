// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Statistics window: per board size (pegs, colours, duplicates) the
// games played, won, the win rate, the average and best rows of the wins,
// and the games in which a hint was used (counted apart, not as played).
// Modal; a fresh one for every showing. Reset empties the STATS section.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvorn {

class ProfileFile;

class TStatsForm : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* Caption = "Statistics";

  TStatsForm(QWidget* owner, ProfileFile& settings);

  QTableWidget* StatsTable = nullptr;
  QLabel* EmptyLabel = nullptr;
  QPushButton* ResetButton = nullptr;
  QPushButton* CloseButton = nullptr;

  // Reads the section again into the table.
  void ShowStats();
  // The Reset button: every size back to no games.
  void ResetButtonClick();
  // The texts of a line of the table, column by column.
  QStringList LineTexts(int line) const;

 private:
  ProfileFile& settings_;
};

}  // namespace kelvorn
