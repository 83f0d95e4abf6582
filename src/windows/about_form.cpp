// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about_form.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QUrl>
#include <algorithm>

#include "core/maker.h"
#include "platform/ui_services.h"
#include "platform/image_control.h"
#include "platform/design_layout.h"
#include "windows/help_texts.h"
#include "platform/platform_fonts.h"

namespace kelvorn {

namespace {

const QColor Fuchsia(255, 0, 255);
const QColor Black(0, 0, 0);

// A label is as wide as its text, which a stand-in face may make wider than
// designed.
void WidenToText(QLabel& label) { label.resize(std::max(label.width(), label.sizeHint().width()), label.height()); }

// The new colour goes into a copy of the label's palette, so its other colours stay as they are.
// Without a colour group named, setColor sets all of them, and a link keeps its colour when the
// window loses the focus.
void SetTextColor(QLabel& label, const QColor& color) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, color);
  label.setPalette(palette);
}

}  // namespace

TForm2::TForm2(QWidget* owner, UiServices& ui)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui_(ui) {
  // The numbers given to scale.Rect below are pixels of the 464 by 301 design. The wide parts
  // share the right edge 457 (8 + 449, 112 + 345, 360 + 97); a change to one must keep the sums
  // equal.
  const DesignScale scale(ScreenFor(owner), DesignDpi);
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(tr("Kelvorn - About"));
  setModal(true);
  // Set before the labels are made: they inherit this font, and AddLabel measures their texts in
  // it.
  setFont(PixelFont(SansSerifFamilies(), scale(11)));
  setFixedSize(scale(DesignClientWidth), scale(DesignClientHeight));
  // Without tracking Qt sends moves only while a button is down, and a link would stay fuchsia
  // after the mouse had gone back to the background.
  setMouseTracking(true);

  Label1 = AddLabel("Label1", help_texts::AboutTitle(), scale.Rect(8, 8, 289, 24));
  // AddLabel measured the title in the window's small font, so its width is taken again once the
  // larger bold face is set.
  Label1->setFont(PixelFont(SansSerifFamilies(), scale(19), /*bold=*/true));
  WidenToText(*Label1);
  Label2 = AddLabel("Label2", tr("E-MAIL: "), scale.Rect(8, 32, 41, 13));
  Label3 = AddLabel("Label3", tr("WEB SITE:"), scale.Rect(8, 52, 55, 13));

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(scale.Rect(8, 72, 449, 1));
  Bevel1->setAutoFillBackground(true);
  Bevel1->setBackgroundRole(QPalette::Dark);

  Image1 = AddPicture("Image1", QStringLiteral(":/about/logo.bmp"), scale.Rect(8, 80, 97, 97), false);
  Image2 = AddPicture("Image2", QStringLiteral(":/about/pegs.bmp"), scale.Rect(360, 192, 97, 97), false);
  Image3 = AddPicture("Image3", QStringLiteral(":/about/title.bmp"), scale.Rect(348, 3, 95, 65), true);

  Label4 = AddLabel("Label4", QString::fromUtf8(maker::EmailAddress), scale.Rect(104, 32, 97, 13));
  Label5 = AddLabel("Label5", QString::fromUtf8(maker::WebAddress), scale.Rect(104, 52, 114, 13));
  // Tracking is not inherited from the window, so each link needs its own. The filter lets this
  // window see the links' mouse events before the labels do.
  for (QLabel* link : {Label4, Label5}) {
    link->setMouseTracking(true);
    link->installEventFilter(this);
  }

  Memo1 = CreateMemo(this, "Memo1", scale.Rect(112, 80, 345, 97), help_texts::FirstCreditLines(), true);
  Memo2 = CreateMemo(this, "Memo2", scale.Rect(8, 192, 345, 97), help_texts::SecondCreditLines(), true);

  // Moves over any control stop there: only the bare background is the
  // window's own.
  for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label2, Label3, Bevel1, Image1, Image2, Image3,
                                                          Label4, Label5, Memo1, Memo2})
    control->setAttribute(Qt::WA_NoMousePropagation);

  CentreOnScreen(*this);
}

QLabel* TForm2::AddLabel(const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  // Comes after setGeometry, since the width is compared with the designed one: a longer
  // translation widens the label, a shorter one leaves it as designed.
  WidenToText(*label);
  return label;
}

QLabel* TForm2::AddPicture(const char* name, const QString& resource, const QRect& geometry, bool transparent) {
  auto* image = new QLabel(this);
  image->setObjectName(QString::fromLatin1(name));
  image->setGeometry(geometry);
  image->setScaledContents(true);
  const QImage picture(resource);
  // A picture that cannot be loaded leaves an empty label of the same size, so the member pointer
  // stays usable.
  if (!picture.isNull())
    image->setPixmap(QPixmap::fromImage(transparent ? ImageControl::TransparentCopy(picture) : picture));
  return image;
}

// Both links are set each time: a quick move from one link to the other may never touch the
// background between them, and the link just left must still turn black.
void TForm2::Label4MouseMove(QObject*) {
  SetTextColor(*Label4, Fuchsia);
  SetTextColor(*Label5, Black);
}

void TForm2::Label5MouseMove(QObject*) {
  SetTextColor(*Label5, Fuchsia);
  SetTextColor(*Label4, Black);
}

void TForm2::FormMouseMove(QObject*) {
  SetTextColor(*Label4, Black);
  SetTextColor(*Label5, Black);
}

void TForm2::Label4Click(QObject*) {
  ui_.OpenUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(maker::EmailAddress)));
}

// The label shows WebAddress but the click opens WebUrl, so a change to one constant calls for a
// look at the other. The mail link uses a single constant for both.
void TForm2::Label5Click(QObject*) { ui_.OpenUrl(QUrl(QString::fromUtf8(maker::WebUrl))); }

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Label4 && watched != Label5) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      if (watched == Label4)
        Label4MouseMove(watched);
      else
        Label5MouseMove(watched);
      // The move ends here and the label itself does not get it.
      return true;
    // Qt sends the release to the widget that was pressed, even when the mouse has since left it.
    // The position is in the label's own coordinates, so on a label 97 wide a release at x = 120
    // falls outside rect() and opens nothing: a press can be taken back by dragging off the link.
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const auto* label = static_cast<QLabel*>(watched);
      if (mouse->button() != Qt::LeftButton || !label->rect().contains(mouse->position().toPoint())) break;
      if (watched == Label4)
        Label4Click(watched);
      else
        Label5Click(watched);
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void TForm2::mouseMoveEvent(QMouseEvent* event) {
  FormMouseMove(this);
  event->accept();
}

}  // namespace kelvorn
