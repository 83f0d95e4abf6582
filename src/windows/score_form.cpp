#include "windows/score_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/peg_marks.h"
#include "windows/qt_text.h"

namespace kelvorn {

namespace {

QColor ToColor(Color c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// The row's pegs as discs, in position order.
QPixmap RowPicture(const std::vector<Color>& guess) {
  constexpr int D = 22;
  QPixmap p(static_cast<int>(guess.size()) * (D + 4), D + 2);
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t i = 0; i < guess.size(); ++i) {
    painter.setPen(Qt::gray);
    painter.setBrush(ToColor(guess[i]));
    painter.drawEllipse(static_cast<int>(i) * (D + 4) + 1, 1, D - 1, D - 1);
  }
  return p;
}

}  // namespace

TScoreForm::TScoreForm(QWidget* owner, const Setup& setup) : QDialog(owner), pegs_(static_cast<int>(setup.guess.size())) {
  setObjectName(QStringLiteral("ScoreForm"));
  setWindowTitle(tr("Score row %1").arg(setup.row));
  auto* picture = new QLabel(this);
  picture->setPixmap(RowPicture(setup.guess));
  QStringList names;
  for (Color c : setup.guess) {
    int index = 0;
    for (int k = 1; k <= MaxColors; ++k)
      if (PegPalette[static_cast<std::size_t>(k)] == c) index = k;
    names << Q(marks::PegColorName(index));
  }
  picture->setAccessibleName(names.join(QStringLiteral(", ")));
  NoteLabel = new QLabel(setup.note, this);
  NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
  NoteLabel->setWordWrap(true);
  NoteLabel->setVisible(!setup.note.isEmpty());

  BlacksBox = new QSpinBox(this);
  BlacksBox->setObjectName(QStringLiteral("BlacksBox"));
  RedsBox = new QSpinBox(this);
  RedsBox->setObjectName(QStringLiteral("RedsBox"));
  for (QSpinBox* box : {BlacksBox, RedsBox}) {
    box->setRange(0, pegs_);
    connect(box, &QSpinBox::valueChanged, this, [this] { Check(); });
  }
  auto* form = new QFormLayout;
  form->addRow(tr("&Black key pegs (right colour, right place):"), BlacksBox);
  form->addRow(tr("R&ed key pegs (right colour, wrong place):"), RedsBox);

  AutoButton = new QPushButton(tr("Let the &program score it"), this);
  AutoButton->setObjectName(QStringLiteral("AutoButton"));
  AutoButton->setAutoDefault(false);
  AutoButton->setEnabled(setup.truth.has_value());
  if (setup.truth)
    connect(AutoButton, &QPushButton::clicked, this, [this, truth = *setup.truth] {
      SetKeys(truth);
      accept();
    });
  OkButton = new QPushButton(tr("OK"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setDefault(true);
  auto* stop = new QPushButton(tr("&Stop the computer"), this);
  stop->setAutoDefault(false);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(stop, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(AutoButton);
  buttons->addStretch();
  buttons->addWidget(OkButton);
  buttons->addWidget(stop);

  auto* column = new QVBoxLayout(this);
  column->addWidget(picture);
  column->addWidget(NoteLabel);
  column->addLayout(form);
  column->addLayout(buttons);
  SetKeys(setup.start);
  BlacksBox->setFocus();
  BlacksBox->selectAll();
}

kelvorn::Score TScoreForm::Keys() const { return {BlacksBox->value(), RedsBox->value()}; }

void TScoreForm::SetKeys(kelvorn::Score keys) {
  BlacksBox->setValue(keys.Blacks);
  RedsBox->setValue(keys.Reds);
  Check();
}

void TScoreForm::Check() {
  const kelvorn::Score k = Keys();
  // No row can have more key pegs than pegs, or all but one black and the
  // last one red.
  OkButton->setEnabled(k.Blacks + k.Reds <= pegs_ && !(k.Blacks == pegs_ - 1 && k.Reds == 1));
}

}  // namespace kelvorn
