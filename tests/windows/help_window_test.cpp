// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "windows/form1.h"
#include "platform/design_layout.h"
#include "windows/help_form.h"
#include "kit/window_under_test.h"

namespace kelvorn {
namespace {

using test::FakeUi;

// Opens help windows from a running main window and checks their number, lifetime, text and
// layout. The fixture starts the main window before each test; a test then triggers the Help item
// or calls HelpClick, and finds the result among the main window's direct children. That parent
// link is also what ends their life: closing a help window only hides it, and destroying the main
// window deletes it. Pointers from HelpWindows or Latest must therefore not be used after
// form.reset().
class HelpWindow : public ::testing::Test {
 protected:
  // The Skins folder has to exist before Start, otherwise start-up brings up its information box.
  void SetUp() override {
    window.dir.MakeDir("Skins");
    window.Start();
  }

  // The help windows, in the order they were opened.
  QList<TForm3*> HelpWindows() const { return form->findChildren<TForm3*>(Qt::FindDirectChildrenOnly); }
  // Needs at least one help window opened before, since last() on an empty list is not allowed.
  TForm3& Latest() const { return *HelpWindows().last(); }

  // Declared first because the two references below bind to its members, and members are
  // initialised in declaration order.
  test::WindowUnderTest window;
  FakeUi& ui = window.ui;
  // Refers to the owning pointer and not to the window, so form.reset() in a test really destroys
  // the main window.
  std::unique_ptr<TForm1>& form = window.form;
};

// Split keeps empty parts, so blank rows count as lines, and trailing spaces stay in the text.
QStringList LinesOf(const QPlainTextEdit& memo) { return memo.toPlainText().split(QLatin1Char('\n')); }

TEST_F(HelpWindow, EachUseOpensOneMoreAndClosingOnlyHides) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (int i = 0; i < 3; ++i) test::Item(*form, "Help")->trigger();

  QList<TForm3*> windows = HelpWindows();
  ASSERT_EQ(windows.size(), 3);
  // A QPointer turns null when its object is deleted, so the test can tell a hidden window from a
  // destroyed one without touching freed memory.
  QList<QPointer<TForm3>> kept;
  for (TForm3* w : windows) {
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible()) << "modeless: shown and the command returned";
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QString("Help - Kelvorn"));
    // Compares doubled centres to stay in whole numbers. A width of 417 in an area 1920 wide at 0
    // would need x = 751.5; 751 gives 1502 + 417 - 1920 = -1 and 752 gives 1, and both pass.
    EXPECT_LE(std::abs(2 * w->x() + w->width() - 2 * area.x() - area.width()), 1) << "centred across";
    EXPECT_LE(std::abs(2 * w->y() + w->height() - 2 * area.y() - area.height()), 1) << "centred down";
    EXPECT_EQ(w->pos(), windows.front()->pos()) << "one on top of the other";
    kept << w;
  }

  for (TForm3* w : windows) EXPECT_TRUE(w->close());
  for (const QPointer<TForm3>& w : kept) {
    // Asserted because the next line goes through the pointer.
    ASSERT_FALSE(w.isNull()) << "closing hides, it does not destroy";
    EXPECT_FALSE(w->isVisible());
  }

  test::Item(*form, "Help")->trigger();
  windows = HelpWindows();
  ASSERT_EQ(windows.size(), 4);
  const QList<TForm3*> earlier = windows.first(3);
  EXPECT_FALSE(earlier.contains(windows.last())) << "a new window, not an old one shown again";
  for (TForm3* w : earlier) EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(windows.last()->isVisible());

  // From here the raw pointers in windows dangle; only the QPointers in kept may be looked at.
  form.reset();
  for (const QPointer<TForm3>& w : kept) EXPECT_TRUE(w.isNull()) << "the main window owns them";
}

TEST_F(HelpWindow, HoldsExactlyTheLinesOfTheRulesAndOfTheMenu) {
  form->HelpClick(nullptr);
  const TForm3& help = Latest();
  EXPECT_EQ(help.Label1->text(), QString("Kelvorn"));

  const QStringList rules{
      "Lo scopo del gioco Kelvorn è di determinare la sequenza di colori che il computer ha ",
      "casualmente generato.",
      "",
      "Per far questo, potete effettuare 12 tentativi, per ognuno dei quali il computer vi segnala ",
      "quanto vi siete avvicinati alla soluzione.",
      "",
      "Il computer valuta il vostro tentativo e restituisce i seguenti valori:",
      " - Un pallino nero per ogni colore indovinato nella sua posizione esatta.",
      " - Un pallino rosso per ogni colore indovinato ma in posizione errata.",
      "Attenzione: la posizione dei pallini che restituisce il computer NON indica la posizione ",
      "del colore indicato.",
      "",
      "Cliccando sul tasto in alto a destra o con il tasto destro sulla finestra avrete a ",
      "disposizione le seguenti voci di menu:",
  };
  // Blank entries hold the rows where the description beside them runs on. Colors and Pegs in row
  // 2 has two lines of description, so row 3 is blank and WITH Duplicates meets its text in row 4.
  const QStringList items{
      "- 'New Game' ",
      "- 'Colors' e 'Pegs'  ",
      "",
      "- 'WITH Duplicates'      ",
      " ",
      "- 'Skins'                       ",
      "",
      "- 'Background...'        ",
      "",
      "- 'Sound OFF/ON'        ",
      "- 'Sound Selection...'     ",
      "",
      "- 'Help'     ",
      "- 'About'                    ",
  };
  // Fifteen lines against fourteen items: the last description runs one row past the end of the
  // other list.
  const QStringList actions{
      "Inizia una nuova partita.",
      "Modifica rispettivamente il numero di colori e il numero di ",
      "cerchi (Ogni modifica comporta l'inizio di una nuova partita).",
      "Decide se il computer nel determinare la combinazione può ",
      "o non può ripetere i colori.",
      "Modifica le impostazioni grafiche con lo skin desiderato ",
      "(Default: Base)",
      "Modifica lo sfondo della finestra indipendentemente dallo ",
      "skin selezionato.",
      "Disattiva/attiva la musica di sottofondo.",
      "Modifica la musica di fondo indipendentemente dallo skin ",
      "attivo.",
      "Visualizza questo Help.",
      "Informazioni su Kelvorn, i suoi ideatori e come reperire skins ",
      "e versioni aggiornate.",
  };
  EXPECT_EQ(LinesOf(*help.Memo1), rules);
  EXPECT_EQ(LinesOf(*help.Memo2), items);
  EXPECT_EQ(LinesOf(*help.Memo3), actions);
  // The expected lists are source text too, so a misread source file could spoil both sides alike.
  // A code point given as a number does not depend on that; read as Latin-1, the letter would be
  // two characters, 0xC3 and 0xA8.
  EXPECT_TRUE(help.Memo1->toPlainText().contains(QChar(0x00E8))) << "è, not its UTF-8 bytes read as Latin-1";
  EXPECT_TRUE(help.Memo3->toPlainText().contains(QString::fromUtf8("pu\xC3\xB2 ")));
}

TEST_F(HelpWindow, IsLaidOutAt120DpiScaledTo96) {
  // The pixel figures below hold at 96 dpi only. The scale is 96 / 120 = 0.8, so 100 design pixels
  // become 80.
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
  form->HelpClick(nullptr);
  const TForm3& help = Latest();

  EXPECT_EQ(help.size(), QSize(417, 434));
  EXPECT_EQ(help.minimumSize(), help.maximumSize()) << "not resizable";
  // Qt::Tool consists of several bits and testFlag asks for all of them, so an ordinary dialog
  // does not pass.
  EXPECT_TRUE(help.windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(help.font().pixelSize(), 11);

  EXPECT_EQ(help.Label1->geometry(), QRect(0, 0, 417, 33));
  // The mask drops the vertical bits, which are not compared.
  EXPECT_EQ(help.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(help.Label1->font().pixelSize(), 28);
  EXPECT_TRUE(help.Label1->font().bold());
  EXPECT_TRUE(help.Label1->font().italic());
  EXPECT_EQ(help.Label1->palette().color(QPalette::WindowText), QColor(255, 0, 255));
  EXPECT_TRUE(QFontDatabase::families().contains(help.Label1->font().family()))
      << "a face that exists here: " << help.Label1->font().family().toStdString();

  // The parts fit together: the title ends at 33 where Memo1 starts, Memo1 ends at 219, and the
  // lower pair starts at 230. Memo3 starts 6 pixels after Memo2 ends at 122, and 128 + 289 reaches
  // the full width of 417.
  const std::pair<QPlainTextEdit*, QRect> memos[] = {
      {help.Memo1, QRect(0, 33, 417, 186)},
      {help.Memo2, QRect(0, 230, 122, 193)},
      {help.Memo3, QRect(128, 230, 289, 199)},
  };
  for (const auto& [memo, geometry] : memos) {
    SCOPED_TRACE(memo->objectName().toStdString());
    EXPECT_EQ(memo->geometry(), geometry);
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->palette().color(QPalette::Base), MenuColor());
    // Only a lower bound, so the exact text size may differ as long as it stays readable.
    EXPECT_GE(memo->font().pixelSize(), TForm3::MinTextPixels);
  }
}

TEST_F(HelpWindow, EveryLineIsOneRowAndTheMenuRowsStandSideBySide) {
  form->HelpClick(nullptr);
  TForm3& help = Latest();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  // Equal fonts give equal row heights, which the side by side comparison at the end depends on.
  EXPECT_EQ(help.Memo2->font(), help.Memo3->font());

  for (QPlainTextEdit* memo : {help.Memo1, help.Memo2, help.Memo3}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    const QTextDocument& doc = *memo->document();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
      ASSERT_NE(block.layout(), nullptr);
      // A text block is one line of the source text; more than one layout line means it was
      // wrapped, and every row below it would slip.
      EXPECT_EQ(block.layout()->lineCount(), 1) << "wrapped: " << block.text().toStdString();
    }
    QTextCursor last(doc.lastBlock());
    // cursorRect is in viewport coordinates, so it compares directly with the viewport height. The
    // scroll bars are off, so a row below the edge would have no bar to reach it.
    EXPECT_LE(memo->cursorRect(last).bottom(), memo->viewport()->height()) << "the last row is in view";
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
  }

  // Row n of Memo3 at the height of row n of Memo2.
  for (int row = 0; row < help.Memo2->document()->blockCount(); ++row) {
    QTextCursor left(help.Memo2->document()->findBlockByNumber(row));
    QTextCursor right(help.Memo3->document()->findBlockByNumber(row));
    // Each cursorRect is relative to its own viewport; mapping both to the help window gives
    // heights that can be compared.
    const int leftTop = help.Memo2->viewport()->mapTo(&help, help.Memo2->cursorRect(left).topLeft()).y();
    const int rightTop = help.Memo3->viewport()->mapTo(&help, help.Memo3->cursorRect(right).topLeft()).y();
    EXPECT_EQ(leftTop, rightTop) << "row " << row + 1;
  }
}

}  // namespace
}  // namespace kelvorn
