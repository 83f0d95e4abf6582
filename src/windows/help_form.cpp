// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/help_form.h"

#include <QKeyEvent>

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

#include "platform/design_layout.h"
#include "windows/help_texts.h"
#include "platform/platform_fonts.h"

namespace kelvorn {

namespace {

// Room a memo's text has across and down, inside its margins and beside
// the text cursor's width.
int TextWidth(const QPlainTextEdit& memo) { return memo.width() - 2 * MemoMargin - 2; }
int TextHeight(const QPlainTextEdit& memo) { return memo.height() - 2 * MemoMargin; }

}  // namespace

TForm3::TForm3(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  const DesignScale scale(ScreenFor(owner), DesignDpi);
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(tr("Help - Kelvorn"));
  setFont(PixelFont(SansSerifFamilies(), scale(14)));
  setFixedSize(scale(DesignClientWidth), scale(DesignClientHeight));

  Label1 = new QLabel(QStringLiteral("Kelvorn"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(0, 0, width(), scale(41));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setFont(PixelFont(SerifFamilies(), scale(35), /*bold=*/true, /*italic=*/true));
  QPalette title = Label1->palette();
  title.setColor(QPalette::WindowText, QColor(255, 0, 255));
  Label1->setPalette(title);

  // Their lines come with ShowTexts, which the language's change runs again.
  Memo1 = CreateMemo(this, "Memo1", scale.Rect(0, 41, 521, 232), {}, false);
  Memo2 = CreateMemo(this, "Memo2", scale.Rect(0, 288, 153, 241), {}, false);
  Memo3 = CreateMemo(this, "Memo3", scale.Rect(160, 288, 361, 249), {}, false);
  ShowTexts();
  CentreOnScreen(*this);
}

void TForm3::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange || !Memo1) return;
  setWindowTitle(tr("Help - Kelvorn"));
  ShowTexts();
}

void TForm3::ShowTexts() {
  const QStringList rules = help_texts::RulesLines();
  const auto [items, actions] = help_texts::MenuColumns();
  Memo1->setPlainText(rules.join(QLatin1Char('\n')));
  Memo2->setPlainText(items.join(QLatin1Char('\n')));
  Memo3->setPlainText(actions.join(QLatin1Char('\n')));

  // Every line of the document must stay one row of its memo, and the rows
  // of Memo2 and Memo3 must stand side by side: where the face that stands
  // in is wider than the designed one, the memos' text is made smaller
  // until it fits, the two memos of the menu keeping one size.
  const QFont text = font();
  QFont rulesFont = text;
  rulesFont.setPixelSize(FittingPixelSize(text, rules, TextWidth(*Memo1), TextHeight(*Memo1), MinTextPixels));
  Memo1->setFont(rulesFont);
  const int menuPixels =
      std::min(FittingPixelSize(text, items, TextWidth(*Memo2), TextHeight(*Memo2), MinTextPixels),
               FittingPixelSize(text, actions, TextWidth(*Memo3), TextHeight(*Memo3), MinTextPixels));
  QFont menuFont = text;
  menuFont.setPixelSize(menuPixels);
  Memo2->setFont(menuFont);
  Memo3->setFont(menuFont);
  Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  if (!LinesFit(menuFont, items, TextWidth(*Memo2), TextHeight(*Memo2)) ||
      !LinesFit(menuFont, actions, TextWidth(*Memo3), TextHeight(*Memo3))) {
    // Even the smallest size is too wide: the rows are cut at the edge
    // rather than wrapped out of step.
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
  }
}

void TForm3::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kelvorn
