// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/combination_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <set>

#include "core/peg_marks.h"
#include "windows/colour_names.h"
#include "windows/qt_text.h"

namespace kelvorn {

namespace {

// The lowest byte of a palette colour is red, the next green, the third blue: 0xFF8000 becomes
// QColor(0, 128, 255). The index is not checked and must lie within PegPalette.
QIcon Swatch(int index) {
  const Color c = PegPalette[static_cast<std::size_t>(index)];
  QPixmap p(16, 16);
  p.fill(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
  QPainter outline(&p);
  outline.setPen(Qt::gray);
  // An outline one pixel wide covers one pixel more than the size given, so 15 reaches the last
  // row and column of the 16.
  outline.drawRect(0, 0, 15, 15);
  return QIcon(p);
}

}  // namespace

TCombinationForm::TCombinationForm(QWidget* owner, const Setup& setup) : QDialog(owner), setup_(setup) {
  setObjectName(QStringLiteral("CombinationForm"));
  setWindowTitle(setup.title);
  Pages = new QStackedWidget(this);

  // When there is a text to show, this page is added first and is therefore the one the stack
  // opens with. Otherwise the pickers are the only page and no ReadyButton is made.
  if (!setup.lookAway.isEmpty()) {
    auto* away = new QWidget(Pages);
    auto* label = new QLabel(setup.lookAway, away);
    label->setObjectName(QStringLiteral("LookAwayLabel"));
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    label->setFont(big);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    ReadyButton = new QPushButton(tr("I am &ready to set it"), away);
    ReadyButton->setObjectName(QStringLiteral("ReadyButton"));
    ReadyButton->setDefault(true);
    connect(ReadyButton, &QPushButton::clicked, this, [this] { ShowPickers(); });
    auto* column = new QVBoxLayout(away);
    column->addStretch();
    column->addWidget(label);
    column->addSpacing(12);
    column->addWidget(ReadyButton, 0, Qt::AlignCenter);
    column->addStretch();
    Pages->addWidget(away);
  }

  auto* pick = new QWidget(Pages);
  auto* prompt = new QLabel(setup.prompt, pick);
  prompt->setWordWrap(true);
  auto* row = new QHBoxLayout;
  for (int i = 0; i < setup.pegs; ++i) {
    auto* box = new QComboBox(pick);
    box->setObjectName(QStringLiteral("Peg%1").arg(i + 1));
    box->setAccessibleName(tr("Peg %1").arg(i + 1));
    // Colour c stands in row c - 1 and carries c as its data. Combination reads the data and
    // SetCombination counts rows, so the order of the items matters.
    for (int c = 1; c <= setup.colors; ++c) box->addItem(Swatch(c), QStringLiteral("%1 %2").arg(c).arg(ColourNames::Of(c)), c);
    // Connected after the items are added: the first item already changes the current index, and
    // Check would then run before the other boxes, RepeatNote and OkButton exist.
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Check(); });
    PegBoxes[static_cast<std::size_t>(i)] = box;
    row->addWidget(box);
  }
  RandomButton = new QPushButton(tr("&Random"), pick);
  RandomButton->setObjectName(QStringLiteral("RandomButton"));
  // Keeps Return for the default button, even while this one has the focus.
  RandomButton->setAutoDefault(false);
  connect(RandomButton, &QPushButton::clicked, this, [this] {
    // Without duplicates: the first pegs of a shuffle of the colours.
    std::vector<int> colours;
    for (int c = 1; c <= setup_.colors; ++c) colours.push_back(c);
    std::vector<int> code;
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < setup_.pegs; ++i) {
      if (setup_.duplicates) {
        code.push_back(static_cast<int>(random->bounded(setup_.colors)) + 1);
      } else {
        // Places before i are settled, so the draw is from i to the end: with 6 colours and i = 1,
        // bounded(5) gives 0 to 4 and j is 1 to 5. The swap keeps a drawn colour out of later
        // draws. There must be at least as many colours as pegs here.
        const auto j = static_cast<std::size_t>(i) + random->bounded(static_cast<quint32>(colours.size()) - static_cast<quint32>(i));
        std::swap(colours[static_cast<std::size_t>(i)], colours[j]);
        code.push_back(colours[static_cast<std::size_t>(i)]);
      }
    }
    SetCombination(code);
  });
  RepeatNote = new QLabel(tr("No colour may come twice on this board."), pick);
  RepeatNote->setObjectName(QStringLiteral("RepeatNote"));
  auto* column = new QVBoxLayout(pick);
  column->addWidget(prompt);
  column->addLayout(row);
  column->addWidget(RandomButton, 0, Qt::AlignLeft);
  column->addWidget(RepeatNote);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OkButton = new QPushButton(tr("OK"), pick);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), pick);
  cancel->setAutoDefault(false);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(OkButton);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
  Pages->addWidget(pick);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Pages);
  // A first combination that the board allows: 1, 2, 3... without repeats.
  std::vector<int> first;
  // With 4 pegs this gives 1, 2, 3, 4, or four times 1 where duplicates are allowed.
  for (int i = 0; i < setup.pegs; ++i) first.push_back(setup.duplicates ? 1 : i + 1);
  SetCombination(first);
  if (ReadyButton) ReadyButton->setFocus();
}

// The pickers are added last, so they are page 1 after a look-away page and page 0 without one.
void TCombinationForm::ShowPickers() {
  Pages->setCurrentIndex(Pages->count() - 1);
  if (PegBoxes[0]) PegBoxes[0]->setFocus();
}

std::vector<int> TCombinationForm::Combination() const {
  std::vector<int> code;
  for (int i = 0; i < setup_.pegs; ++i) code.push_back(PegBoxes[static_cast<std::size_t>(i)]->currentData().toInt());
  return code;
}

// Takes colour numbers from 1, not rows. A shorter list leaves the remaining boxes alone, and
// surplus entries are ignored.
void TCombinationForm::SetCombination(const std::vector<int>& indexes) {
  for (int i = 0; i < setup_.pegs && i < static_cast<int>(indexes.size()); ++i)
    PegBoxes[static_cast<std::size_t>(i)]->setCurrentIndex(indexes[static_cast<std::size_t>(i)] - 1);
  // A box already on its row sends no change, as with the first combination of all 1, so the check
  // is also made directly. It settles the state after passing repeats too: going from 1, 2 to 2, 1
  // goes through 2, 2.
  Check();
}

void TCombinationForm::Check() {
  const std::vector<int> code = Combination();
  // A set drops repeats: 1, 2, 2, 4 leaves three entries against four pegs.
  const bool repeats = std::set<int>(code.begin(), code.end()).size() != code.size();
  RepeatNote->setVisible(!setup_.duplicates && repeats);
  OkButton->setEnabled(setup_.duplicates || !repeats);
}

}  // namespace kelvorn
