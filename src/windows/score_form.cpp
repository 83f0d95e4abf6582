// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/score_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/peg_marks.h"
#include "windows/qt_text.h"

namespace kelvorn {

namespace {

// Runs the dialog in which a row's score is set as key pegs. The only score state is a pair of
// counts, blacks and reds, held by the key hole widget; the colour of each hole is worked out from
// them. Mouse presses, keys and SetKeys() all end in the widget's Set(), which stores the counts,
// repaints and calls the form's Check(). Check() then rewrites the count text and decides whether
// OK can be pressed.
QColor ToColor(Color c) {
  // Red sits in the lowest byte, then green, then blue: 0x0000FF becomes QColor(255, 0, 0).
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// The row's pegs as discs, in position order.
QPixmap RowPicture(const std::vector<Color>& guess) {
  constexpr int D = 22;
  // Each disc has a cell of D + 4 = 26 pixels, so four pegs give a picture of 104 by 24.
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

// The row's key holes: blacks first, then reds, as the board shows them.
class TScoreForm::KeyPegs : public QWidget {
 public:
  static constexpr int D = 22;
  KeyPegs(TScoreForm& form, int pegs) : QWidget(&form), form_(form), pegs_(pegs) {
    setObjectName(QStringLiteral("KeyPegs"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(pegs * (D + 6) + 6, D + 8);
  }
  kelvorn::Score keys;

  // Check() reads the counts back through the form and writes to its label and OK button, so this
  // must not run before the form has created them.
  void Set(kelvorn::Score k) {
    keys = k;
    update();
    form_.Check();
  }
  // Cells are D + 6 = 28 pixels wide after a margin of 3: x = 30 is hole 0 and x = 31 is hole 1. A
  // point right of the last cell can give `pegs_` or more, so callers check the range.
  int HoleAt(QPoint p) const { return (p.x() - 3) / (D + 6); }
  // Matches the circles drawn in paintEvent: hole 0 is drawn from x = 6 with a width of 22, so its
  // centre is 3 + 11 + 3 = 17.
  QPoint Centre(int hole) const { return {3 + hole * (D + 6) + D / 2 + 3, height() / 2}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < pegs_; ++i) {
      const QRect r(3 + i * (D + 6) + 3, 4, D, D);
      const bool black = i < keys.Blacks;
      const bool red = !black && i < keys.Blacks + keys.Reds;
      painter.setPen(QPen(hasFocus() ? palette().highlight().color() : Qt::gray, 1.5));
      painter.setBrush(black ? QColor(Qt::black) : red ? QColor(Qt::red) : palette().base().color());
      painter.drawEllipse(r);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    const int hole = HoleAt(e->position().toPoint());
    if (hole < 0 || hole >= pegs_) return;
    // The hole pressed goes from empty to black to red to empty; the pegs
    // then stand blacks first.
    const bool black = hole < keys.Blacks;
    const bool red = !black && hole < keys.Blacks + keys.Reds;
    kelvorn::Score k = keys;
    // Only the counts change, so the peg that changes colour may not be the one pressed. With 2
    // blacks and 1 red, pressing hole 0 gives 1 black and 2 reds: hole 0 stays black and hole 1
    // turns red.
    if (black) {
      --k.Blacks;
      ++k.Reds;
    } else if (red) {
      --k.Reds;
    } else if (k.Blacks + k.Reds < pegs_) {
      ++k.Blacks;
    }
    Set(k);
  }
  void keyPressEvent(QKeyEvent* e) override {
    kelvorn::Score k = keys;
    const bool room = k.Blacks + k.Reds < pegs_;
    switch (e->key()) {
      case Qt::Key_B: if (room) ++k.Blacks; break;
      case Qt::Key_R: if (room) ++k.Reds; break;
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
        // Reds stand after the blacks, so the last peg is a red as long as there is one.
        if (k.Reds > 0) --k.Reds; else if (k.Blacks > 0) --k.Blacks;
        break;
      // Other keys go to the base class, which lets them travel on to the dialog, so Enter and
      // Escape keep working while the key holes have the focus.
      default:
        QWidget::keyPressEvent(e);
        return;
    }
    Set(k);
  }

 private:
  TScoreForm& form_;
  int pegs_;
};

TScoreForm::TScoreForm(QWidget* owner, const Setup& setup) : QDialog(owner), pegs_(static_cast<int>(setup.guess.size())) {
  setObjectName(QStringLiteral("ScoreForm"));
  setWindowTitle(tr("Score row %1").arg(setup.row));
  auto* picture = new QLabel(this);
  picture->setPixmap(RowPicture(setup.guess));
  QStringList names;
  for (Color c : setup.guess) {
    // Palette entries count from 1. A colour not found there keeps index 0, so the spoken list
    // still has one name per peg.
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

  keyPegs_ = new KeyPegs(*this, pegs_);
  Pegs = keyPegs_;
  Pegs->setAccessibleName(tr("Key pegs"));
  CountLabel = new QLabel(this);
  CountLabel->setObjectName(QStringLiteral("CountLabel"));
  auto* help = new QLabel(tr("Press a key hole, or type B for a black key peg (right colour, right place), "
                             "R for a red one (right colour, wrong place), Backspace to take one away."),
                          this);
  help->setWordWrap(true);
  auto* keysRow = new QHBoxLayout;
  keysRow->addWidget(Pegs);
  keysRow->addWidget(CountLabel);
  keysRow->addStretch();

  AutoButton = new QPushButton(tr("Let the &program score it"), this);
  AutoButton->setObjectName(QStringLiteral("AutoButton"));
  // Without this the button would become the default when focused, and Enter would press it in
  // place of OK.
  AutoButton->setAutoDefault(false);
  AutoButton->setEnabled(setup.truth.has_value());
  // The score is copied into the handler because `setup` is only a reference and may be gone by
  // the time of the click.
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
  column->addWidget(help);
  column->addLayout(keysRow);
  column->addLayout(buttons);
  // Comes after all widgets are built, since it runs Check(), which uses CountLabel and OkButton.
  SetKeys(setup.start);
  Pegs->setFocus();
}

kelvorn::Score TScoreForm::Keys() const { return keyPegs_->keys; }

void TScoreForm::SetKeys(kelvorn::Score keys) { keyPegs_->Set(keys); }

QPoint TScoreForm::KeyHoleCentre(int hole) const { return keyPegs_->Centre(hole); }

// SetKeys() stores counts unchecked, so the total is tested here too. With four pegs, 3 blacks and
// 1 red disable OK, while 3 blacks alone or 2 blacks and 2 reds allow it.
void TScoreForm::Check() {
  const kelvorn::Score k = Keys();
  CountLabel->setText(tr("%1 black, %2 red").arg(k.Blacks).arg(k.Reds));
  // No row can have more key pegs than pegs, or all but one black and the
  // last one red.
  OkButton->setEnabled(k.Blacks + k.Reds <= pegs_ && !(k.Blacks == pegs_ - 1 && k.Reds == 1));
}

}  // namespace kelvorn
