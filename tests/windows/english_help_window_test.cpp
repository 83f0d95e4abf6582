// SPDX-License-Identifier: GPL-3.0-or-later
// The English help window on its own: what it tells, and that its key list
// and colour legend follow the key table.

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include "core/keyboard.h"
#include "core/peg_marks.h"
#include "windows/english_help_form.h"

namespace kelvorn {
namespace {

// The text without its markup, so the tests compare words and not how they are formatted.
QString Said(const TEnglishHelpForm& w) { return w.Text->toPlainText(); }

TEST(EnglishHelp, ACaptionOfItsOwnAndATextThatCannotBeEdited) {
  // Declared before the help window so that it is destroyed after it; in the other order the owner
  // would delete a child that lives on the stack.
  QWidget owner;
  TEnglishHelpForm help(&owner);
  EXPECT_EQ(help.windowTitle(), QString("English Help - Kelvorn"));
  EXPECT_TRUE(help.Text->isReadOnly());
  EXPECT_EQ(help.parentWidget(), &owner);
  // It has a parent and is still a window of its own, not a widget drawn inside the owner.
  EXPECT_TRUE(help.isWindow());
}

TEST(EnglishHelp, NamesEveryKeyOfTheKeyTable) {
  TEnglishHelpForm help(nullptr);
  const QString text = Said(help);
  // Walks the key table itself, so a binding added there fails this test until the help text
  // mentions its label.
  for (const keyboard::Binding& b : keyboard::Bindings())
    EXPECT_TRUE(text.contains(QString::fromUtf8(b.Label.data(), static_cast<qsizetype>(b.Label.size()))))
        << b.Label;
}

TEST(EnglishHelp, ShowsEveryColourWithItsKeyAndItsSymbol) {
  TEnglishHelpForm help(nullptr);
  // Only the text is lowered, and the search respects case, so PegColorName has to give lower-case
  // names.
  const QString text = Said(help).toLower();
  for (int p = 1; p <= MaxColors; ++p) {
    const std::string_view name = marks::PegColorName(p);
    EXPECT_TRUE(text.contains(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))) << name;
    // The symbol pictures are document resources under the address "peg:" and the colour number,
    // such as "peg:3". A number with no picture gives a null image here.
    const QVariant image =
        help.Text->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("peg:%1").arg(p)));
    EXPECT_FALSE(image.value<QImage>().isNull()) << name;
  }
}

TEST(EnglishHelp, ExplainsPlacingScoringTheKeyPegsTheMenusAndTheViewOptions) {
  TEnglishHelpForm help(nullptr);
  const QString text = Said(help);
  // The phrases are matched exactly, with case and punctuation. Rewording the help, or splitting a
  // phrase over two paragraphs, means changing this list too.
  const char* told[] = {
      // placing
      "pick its colour", "drag across several holes", "middle button", "double-click",
      // scoring and key pegs
      "OK button", "black key peg", "right colour in the right place", "red key peg",
      "right colour in the wrong place", "never which", "dash",
      // the menus
      "New Game", "Network Game", "Pegs", "Colors", "WITH Duplicates", "Skins", "Background...", "Sound OFF",
      "Sound Selection...", "Help", "About...", "View",
      // the new features
      "Peg symbols", "High contrast", "Ask before scoring an incomplete row",
      "Ask before leaving a game in progress", "English help", "section VIEW", "frame", "Tooltips"};
  for (const char* phrase : told) EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
}

}  // namespace
}  // namespace kelvorn
