// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/stats_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/game_clock.h"
#include "core/modes/daily_result.h"
#include "core/stats/game_stats.h"
#include "platform/ui_services.h"
#include "windows/qt_text.h"
#include "platform/application.h"
#include "windows/mode_controller.h"

namespace kelvorn {

namespace {

// Shows the stored game statistics as a table with one line per board size, and lets the player
// reset them. The form keeps no figures of its own: ShowStats() reads them from the settings when
// the form is built and again after a reset, then refills the table and sizes it to fit. Cell
// texts are made in one place, in the same order as the column titles listed here.
constexpr const char* Columns[] = {
    QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Pegs"),      QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Colors"),
    QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Duplicates"), QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Played"),
    QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Won"),       QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Win rate"),
    QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Average rows"), QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Best rows"),
    QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Assisted"),  QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Best time"),
    QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Streak"),    QT_TRANSLATE_NOOP("kelvorn::TStatsForm", "Best streak")};

QStringList ColumnTitles() {
  QStringList titles;
  // The list holds only marked source texts; the translation is looked up at this call. The
  // context named in the marks must stay that of TStatsForm, or the lookup finds nothing.
  for (const char* column : Columns) titles << TStatsForm::tr(column);
  return titles;
}

constexpr int MinShownLines = 3;
constexpr int MaxShownLines = 12;

QString Count(std::uint32_t n) { return QString::number(n); }

// The order must match Columns. The table has as many columns as that list, so a figure added here
// needs a title there at the same place.
QStringList LineOf(const BoardSize& size, const SizeStats& s) {
  // Both figures may be absent, and then show as a dash, as do best rows and best time when they
  // are 0. The rate is a fraction, so 0.25 shows as 25%. The best time is multiplied by 1000
  // before formatting: 75 seconds go in as 75000.
  const std::optional<double> rate = s.WinRate();
  const std::optional<double> average = s.AverageRows();
  return {QString::number(size.pegs),
          QString::number(size.colors),
          //: Whether the board's combinations may repeat a colour.
          size.duplicates ? TStatsForm::tr("with") : TStatsForm::tr("without"),
          Count(s.played),
          Count(s.won),
          rate ? TStatsForm::tr("%1%").arg(QLocale().toString(*rate * 100.0, 'f', 0)) : QStringLiteral("-"),
          average ? QLocale().toString(*average, 'f', 2) : QStringLiteral("-"),
          s.bestRows > 0 ? Count(s.bestRows) : QStringLiteral("-"),
          Count(s.assisted),
          s.bestSeconds > 0 ? Q(FormatElapsed(GameClock::Ms{s.bestSeconds} * 1000)) : QStringLiteral("-"),
          Count(s.streak),
          Count(s.bestStreak)};
}

}  // namespace

TStatsForm::TStatsForm(QWidget* owner, ProfileFile& settings, UiServices& ui)
    : QDialog(owner), settings_(settings), ui_(ui) {
  setObjectName(QStringLiteral("StatsForm"));
  setWindowTitle(tr("Statistics"));

  StatsTable = new QTableWidget(0, static_cast<int>(std::size(Columns)), this);
  StatsTable->setObjectName(QStringLiteral("StatsTable"));
  StatsTable->setHorizontalHeaderLabels(ColumnTitles());
  StatsTable->verticalHeader()->hide();
  StatsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StatsTable->setSelectionMode(QAbstractItemView::NoSelection);
  // Keeps the keyboard focus on the buttons, as the table is only for reading.
  StatsTable->setFocusPolicy(Qt::NoFocus);

  EmptyLabel = new QLabel(tr("No games finished yet."), this);
  EmptyLabel->setObjectName(QStringLiteral("EmptyLabel"));
  StreakLabel = new QLabel(this);
  StreakLabel->setObjectName(QStringLiteral("StreakLabel"));
  auto* note = new QLabel(
      tr("Games in which a hint was used are counted apart, under Assisted.\n"
         "Network games, and games left for a new one, are not counted."),
      this);

  ResetButton = new QPushButton(tr("&Reset"), this);
  ResetButton->setObjectName(QStringLiteral("ResetButton"));
  // Enter must not fall to Reset when it has the focus; Close stays the default button.
  ResetButton->setAutoDefault(false);
  CloseButton = new QPushButton(tr("&Close"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setDefault(true);
  connect(ResetButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { ResetButtonClick(); }); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ResetButton);
  buttons->addStretch();
  buttons->addWidget(CloseButton);
  auto* column = new QVBoxLayout(this);
  column->addWidget(StatsTable);
  column->addWidget(EmptyLabel);
  column->addWidget(StreakLabel);
  column->addWidget(note);
  column->addLayout(buttons);

  // Last, because it fills the table, both labels and the state of the Reset button, which must
  // all exist by now.
  ShowStats();
}

void TStatsForm::ShowStats() {
  const auto all = ReadAllStats(settings_);
  // The lines must exist before setItem() can place cells in them. After a reset that leaves no
  // entries, a count of 0 also removes the old lines.
  StatsTable->setRowCount(static_cast<int>(all.size()));
  int line = 0;
  for (const auto& [size, stats] : all) {
    const QStringList texts = LineOf(size, stats);
    for (int c = 0; c < texts.size(); ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      item->setTextAlignment(Qt::AlignCenter);
      // The table takes ownership of the item and deletes any item that stood in this cell, so
      // refilling leaks nothing.
      StatsTable->setItem(line, c, item);
    }
    ++line;
  }
  // Must follow the filling, since it measures the cell texts, and come before the width is summed
  // from the columns below.
  StatsTable->resizeColumnsToContents();
  EmptyLabel->setVisible(all.empty());
  // The daily streak is read apart from the figures per size, so it is shown even when the table
  // is empty.
  const modes::Streak streak = modes::ReadStreak(settings_, ModeController::Today());
  StreakLabel->setText(tr("Game of the day: days won in a row: %1 (best %2)").arg(streak.current).arg(streak.best));
  ResetButton->setEnabled(!all.empty());
  // Wide enough for every column, as tall as its lines (a few at least,
  // scrolling past a dozen).
  const int frame = 2 * StatsTable->frameWidth();
  // Starts from the frame on both sides. The sum becomes a minimum, so the table can still grow
  // with the dialog.
  int width = frame;
  for (int c = 0; c < StatsTable->columnCount(); ++c) width += StatsTable->columnWidth(c);
  StatsTable->setMinimumWidth(width);
  // One size still gets 3 lines of height, 5 sizes get 5, and 20 sizes get 12 with the rest
  // reached by scrolling.
  const int lines = std::clamp(static_cast<int>(all.size()), MinShownLines, MaxShownLines);
  StatsTable->setFixedHeight(frame + StatsTable->horizontalHeader()->sizeHint().height() +
                             lines * StatsTable->verticalHeader()->defaultSectionSize());
}

QString TStatsForm::ResetQuestion() {
  return tr("Reset the statistics of every board size?\nThis cannot be undone.");
}

void TStatsForm::ResetButtonClick() {
  // Always asked: nothing brings the figures back.
  if (!ui_.Question(this, ResetQuestion())) return;
  // The settings are cleared first and then read again, so the table shows what is really stored.
  // A refused question leaves both as they were.
  ResetStats(settings_);
  ShowStats();
}

// A cell without an item, as on a line outside the table, gives an empty text, so the result has
// one entry per column for any `line`.
QStringList TStatsForm::LineTexts(int line) const {
  QStringList out;
  for (int c = 0; c < StatsTable->columnCount(); ++c) {
    const QTableWidgetItem* item = StatsTable->item(line, c);
    out << (item ? item->text() : QString());
  }
  return out;
}

}  // namespace kelvorn
