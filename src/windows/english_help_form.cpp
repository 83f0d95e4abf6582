// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/english_help_form.h"

#include <QKeyEvent>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "core/keyboard.h"
#include "core/peg_marks.h"
#include "platform/design_layout.h"
#include "platform/peg_painter.h"
#include "platform/platform_fonts.h"
#include "windows/colour_names.h"

namespace kelvorn {

namespace {

// Builds the help as one HTML string and shows it in a text browser. Html() sets fixed, translated
// prose around two generated tables: KeyRows() walks the key bindings and LegendRows() the
// palette. The legend's pictures go by peg: addresses, which the constructor registers with the
// document before it sets the HTML that names them. A language change builds the HTML again but
// does not draw the pictures anew.
constexpr int LegendSide = 22;

// Passes the length along, since a string_view need not end in a null character. Escaped because
// the result goes straight into HTML, where a label such as < would open a tag.
QString Escaped(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped(); }

// The key table's names, as the player's keyboard labels them.
[[maybe_unused]] constexpr const char* KeyNames[] = {
    QT_TRANSLATE_NOOP("Keys", "Left"),   QT_TRANSLATE_NOOP("Keys", "Right"),     QT_TRANSLATE_NOOP("Keys", "Home"),
    QT_TRANSLATE_NOOP("Keys", "End"),    QT_TRANSLATE_NOOP("Keys", "Space"),     QT_TRANSLATE_NOOP("Keys", "Backspace"),
    QT_TRANSLATE_NOOP("Keys", "Delete"), QT_TRANSLATE_NOOP("Keys", "Return"),    QT_TRANSLATE_NOOP("Keys", "Enter"),
    QT_TRANSLATE_NOOP("Keys", "Ctrl+N"), QT_TRANSLATE_NOOP("Keys", "Ctrl+Z"),    QT_TRANSLATE_NOOP("Keys", "Ctrl+Q"),
    QT_TRANSLATE_NOOP("Keys", "F1"),     QT_TRANSLATE_NOOP("Keys", "Shift+F10"), QT_TRANSLATE_NOOP("Keys", "Menu"),
};

// Looks the label up at run time in the "Keys" context; the copy into a std::string supplies the
// null-terminated text that translate() needs. A label without a translation comes back as it is,
// so a new named key also needs an entry in KeyNames to reach the translators.
QString KeyName(std::string_view label) {
  const std::string text(label);
  return QCoreApplication::translate("Keys", text.c_str()).toHtmlEscaped();
}

// Used both to register a picture and to refer to it, so the two always agree: peg 3 is peg:3 in
// either place.
QString PegUrl(int pegIndex) { return QStringLiteral("peg:%1").arg(pegIndex); }

// A peg of the legend as the board draws it with symbols on.
QImage LegendPeg(int pegIndex, qreal scale) {
  // The side in device pixels, cut to a whole number: 22 at scale 1.5 gives 33, at 1.25 it gives
  // 27 from 27.5.
  const int side = static_cast<int>(LegendSide * scale);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is made, so that the drawing below works in units of LegendSide at
  // every scale.
  image.setDevicePixelRatio(scale);
  // A new QImage holds undefined pixels; without this the corners around the disc would show them.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The index is used without an offset; LegendRows() and the constructor both count from 1 to
  // MaxColors.
  const Color fill = PegPalette[static_cast<std::size_t>(pegIndex)];
  // The pen is 1 wide and centred on the outline, so the half-unit inset keeps the stroke inside
  // the picture: the square runs from 0.5 to 21.5, the stroke from 0 to 22.
  const QRectF square(0.5, 0.5, LegendSide - 1, LegendSide - 1);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(ToQColor(fill));
  p.drawEllipse(square);
  // Drawn after the disc, which would otherwise cover it, in an ink chosen to suit the fill.
  DrawPegSymbol(p, marks::SymbolFor(pegIndex), SymbolBox(square.center(), square.width()),
                ToQColor(marks::InkOn(fill)));
  return image;
}

// What a key does, as the help says it.
QString Describe(keyboard::Action action) {
  using A = keyboard::Action;
  // There is no default case, so a compiler that checks enum switches can point out a new action
  // that lacks its text. tr() is called through the class because a free function has none of its
  // own; the messages thus share the context of those in Html().
  switch (action) {
    case A::CursorLeft: return TEnglishHelpForm::tr("moves the cursor one hole to the left");
    case A::CursorRight: return TEnglishHelpForm::tr("moves the cursor one hole to the right");
    case A::CursorHome: return TEnglishHelpForm::tr("moves the cursor to the first hole of the row");
    case A::CursorEnd: return TEnglishHelpForm::tr("moves the cursor to the last hole of the row");
    case A::Place: return TEnglishHelpForm::tr("puts the picked colour in the cursor hole and moves on");
    case A::EmptyBack:
      return TEnglishHelpForm::tr("empties the cursor hole; on an empty hole, the hole before it");
    case A::Empty: return TEnglishHelpForm::tr("empties the cursor hole");
    case A::Score: return TEnglishHelpForm::tr("scores the row, as the OK button does");
    case A::NewGame: return TEnglishHelpForm::tr("starts a new game");
    case A::Help: return TEnglishHelpForm::tr("opens the Italian Help window");
    case A::OpenMenu: return TEnglishHelpForm::tr("opens the menu below the menu button");
    case A::Undo: return TEnglishHelpForm::tr("takes back the last peg placed or emptied in the row, again and again");
    case A::Quit: return TEnglishHelpForm::tr("closes the game");
    // KeyRows() describes the colour keys together in a row of its own, so they need no text here.
    case A::PickAndPlace:
    case A::None: break;
  }
  // Reached by the two actions above that only break, and by a value outside the enum.
  return {};
}

// Goes through the bindings twice: first to gather the colour keys into a single row, then to give
// each remaining binding its own row in the table's order. Returns rows only; the caller supplies
// the table around them.
QString KeyRows() {
  QString rows;
  QStringList colourKeys;
  for (const keyboard::Binding& b : keyboard::Bindings())
    if (b.Does == keyboard::Action::PickAndPlace) colourKeys << Escaped(b.Label);
  // Both texts go into one arg() call, which fills the markers in a single pass; a percent sign in
  // a key label is then not mistaken for a marker.
  rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
              .arg(colourKeys.join(QStringLiteral(" ")),
                   TEnglishHelpForm::tr("pick colours 1 to 12 (only those in play), put the colour in the cursor "
                                        "hole and move the cursor on"));
  for (const keyboard::Binding& b : keyboard::Bindings()) {
    // Already listed in the first row; Describe() would return an empty text for it.
    if (b.Does == keyboard::Action::PickAndPlace) continue;
    // Two keys bound to the same action get two rows with the same description. KeyName() returns
    // its text already escaped, while Describe()'s goes in as HTML.
    rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(KeyName(b.Label), Describe(b.Does));
  }
  return rows;
}

// One row per colour: picture, name, key, and the number of colours from which it is in play. The
// rows follow the palette's numbering, so their order matches the colour numbers used elsewhere.
QString LegendRows() {
  QString rows;
  // Colours 1 to 6 are always in play. Above that the number shown is rounded up to the next even
  // one by p + p % 2: colour 7 gives 7 + 1 = 8, colour 8 gives 8 + 0 = 8, and colours 11 and 12
  // both give 12.
  for (int p = 1; p <= MaxColors; ++p) {
    // The arg() calls run in marker order: the address fills %1, then one LegendSide fills both
    // places of %2, width and height. The last call fills %3 to %5 together.
    rows += QStringLiteral("<tr><td><img src=\"%1\" width=\"%2\" height=\"%2\"></td><td>%3</td><td>%4</td>"
                           "<td>%5</td></tr>")
                .arg(PegUrl(p))
                .arg(LegendSide)
                .arg(ColourNames::Capitalised(p),
                     TEnglishHelpForm::tr("key <b>%1</b>").arg(Escaped(keyboard::ColorKeyLabel(p))),
                     p <= 6 ? TEnglishHelpForm::tr("always in play")
                            : TEnglishHelpForm::tr("with %1 colours or more").arg(p + (p % 2)));
  }
  return rows;
}

}  // namespace

// Every sentence is one message to translate; the markup around it stays.
QString TEnglishHelpForm::Html() {
  // Depends on no window, only on the translators installed at the moment of the call; a string
  // built earlier does not follow a change of language.
  QString html;
  html += QStringLiteral("<h2>Kelvorn</h2>");
  // The 12 is part of the sentence, as is "twelfth row" further down; neither is taken from
  // RowCount, so a change there means editing these messages and their translations.
  html += QStringLiteral("<p>") + tr("The computer hides a row of coloured pegs. Find it in 12 rows: after each row you try, "
                                 "the key pegs tell you how close you came.") + QStringLiteral("</p>");
  html += QStringLiteral("<h3>") + tr("Placing pegs with the mouse") + QStringLiteral("</h3>");
  html += QStringLiteral("<ul>");
  html += QStringLiteral("<li>") + tr("Press on a colour disc of the palette (bottom left) to pick its colour; the small box "
                                 "at the bottom right shows the colour picked. Hover over a disc to see its name and its "
                                 "key.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("Press on a hole to put the picked colour in it, or drag across several holes to fill "
                                 "them all.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("Pressing on a hole of a row already scored picks its colour, so earlier rows work as a "
                                 "second palette.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("Rows above the current one can be filled in advance; they are scored as they stand when "
                                 "their turn comes.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("To empty a hole of the current row, click it with the middle button, or double-click it.") + QStringLiteral("</li>");
  html += QStringLiteral("</ul>");
  html += QStringLiteral("<h3>") + tr("Placing pegs with the keys") + QStringLiteral("</h3>");
  html += QStringLiteral("<p>") + tr("The keys work on the current row, which carries a frame. Once a key has been used, a "
                                 "ring marks the cursor hole, where the next colour goes.") + QStringLiteral("</p>");
  // KeyRows() returns bare rows, so the table is opened and closed around it here.
  html += QStringLiteral("<table cellspacing=\"4\">");
  html += KeyRows();
  html += QStringLiteral("</table>");
  // Follows TForm1::FormKeyDown(), which takes a play key but does nothing with it while BoxOpen()
  // holds.
  html += QStringLiteral("<p>") + tr("The keys do nothing while a box is open. When the game is over only the keys for a new "
                                 "game, the help and the menu work.") + QStringLiteral("</p>");
  html += QStringLiteral("<h3>") + tr("The colours") + QStringLiteral("</h3>");
  // The same arrangement as for the keys: LegendRows() supplies only the rows.
  html += QStringLiteral("<table cellspacing=\"4\">");
  html += LegendRows();
  html += QStringLiteral("</table>");
  html += QStringLiteral("<h3>") + tr("Scoring a row") + QStringLiteral("</h3>");
  html += QStringLiteral("<ul>");
  html += QStringLiteral("<li>") + tr("Click the OK button beside the current row (or press Return). The row may be "
                                 "incomplete: empty holes score nothing.") + QStringLiteral("</li>");
  // Messages go in as HTML, unescaped, so that the bold tags work; a translation must keep its
  // tags paired.
  html += QStringLiteral("<li>") + tr("A <b>black</b> key peg means a peg of the right colour in the right place.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("A <b>red</b> key peg means a peg of the right colour in the wrong place.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("The key pegs tell how many, never which: their order says nothing about the positions.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("A row with no key peg at all is marked scored by a short dash in each of its key holes.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("All black key pegs win the game. If the twelfth row does not win, the game is lost. "
                                 "Either way the hidden row is shown at the top.") + QStringLiteral("</li>");
  html += QStringLiteral("</ul>");
  html += QStringLiteral("<h3>") + tr("The menu") + QStringLiteral("</h3>");
  html += QStringLiteral("<p>") + tr("Click the menu button at the top right, or right-click anywhere on the board.") + QStringLiteral("</p>");
  // One row per menu item, the name in the first cell and the explanation in the second. The row
  // is opened here with the table, each later item begins by closing the row before it, and the
  // last one is closed with the table; a new item has to keep to that chain.
  html += QStringLiteral("<table cellspacing=\"4\"><tr>");
  // The names are messages of this class's context, so their translations have to be kept in step
  // with the menu's wording by hand.
  html += QStringLiteral("<td>") + tr("<b>New Game</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("starts a new game.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Undo</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("takes back the last peg placed or emptied in the current row, again and again back to "
                                 "the row's start; a scored row stays as it is.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Network Game</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("hosts a game on the local network, or joins one: every player plays the same hidden "
                                 "row, and the first to find it wins.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Pegs</b>, <b>Colors</b>") + QStringLiteral("</td>");
  // The ranges are written out here and have to follow the sizes the game offers.
  html += QStringLiteral("<td>") + tr("the pegs in a row (4 to 8) and the colours in play (6 to 12); a change starts a new "
                                 "game.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>WITH Duplicates</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("whether the hidden row may repeat a colour; a change starts a new game.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Skins</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("the look: background, buttons, window size and music.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Background...</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("a picture of your own behind the board.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Reset window size</b>") + QStringLiteral("</td>");
  // TForm1::ResetSizeClick() uses the default width and height when the look has no size of its
  // own.
  html += QStringLiteral("<td>") + tr("the window back to the size of its background picture.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Sound OFF</b> / <b>Sound ON</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("stops or starts the music.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Sound Selection...</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("music of your own (a wave or MIDI file).") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Help</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("the rules and the menu in Italian.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>About...</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("who made Kelvorn.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Mode</b>") + QStringLiteral("</td>");
  // One long message, so any change to it sends the whole text back for translation. The 13
  // counted for a combination not found is one more than the 12 rows, which ranks it behind a win
  // in the last row.
  html += QStringLiteral("<td>") + tr("the way to play, kept in section VIEW of Kelvorn.ini (key MODE): <b>Classic</b> (the "
                                 "computer hides, you guess); <b>Game of the day</b> (one combination per board size and "
                                 "day, UTC, the same for everyone; once played, its result stays on the board until the "
                                 "next day, and <b>Copy result</b> puts the date, the size, the rows and the key pegs, "
                                 "never the colours, on the clipboard as emoji squares, or as plain text B, R and -); "
                                 "<b>You hide, the computer guesses</b> (set your combination on the reveal row with the "
                                 "picked colour or the colour keys and press OK; the computer plays a row about every 700 "
                                 "ms, and you press that row's key holes (black, red, empty; or the keys B, R and "
                                 "Backspace) and OK, or let the program score it: <b>Let the program score this row</b>, "
                                 "key P; scores that contradict each other are said with the rows named, and those rows' "
                                 "key holes take key pegs again until they agree; the check items <b>Show my combination "
                                 "on the reveal row</b>, <b>Keep my combination in mind</b> and <b>Let the program score "
                                 "every row</b> choose how the next combination is hidden); <b>Two players</b> (one sets "
                                 "the combination while the other looks away, then the other guesses; the roles swap "
                                 "after each round, and each player's rows are added up, 13 for a combination not found). "
                                 "Statistics... shows the streak of days with a game of the day won.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Hints</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("help in a game of your own: Suggest a guess, Codes still possible, Reveal one peg, Let "
                                 "the computer finish (any key or click stops it), Give up, and Statistics... In a "
                                 "network game only the statistics.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>View</b>") + QStringLiteral("</td>");
  // "Below" is the View table further down, so that section has to stay after this one.
  html += QStringLiteral("<td>") + tr("the options below, and this window.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Quit</b>") + QStringLiteral("</td>");
  // TForm1::closeEvent() lets only the classic game outside a network close without asking; for
  // the others it goes through MayLeaveGame().
  html += QStringLiteral("<td>") + tr("closes Kelvorn. A game of your own is kept and goes on at the next start, with its rows "
                                 "and its time.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr></table>");
  html += QStringLiteral("<h3>") + tr("The View menu") + QStringLiteral("</h3>");
  // States the starting values of the options, so it has to change with them.
  html += QStringLiteral("<p>") + tr("Each option is remembered in section VIEW of the settings file Kelvorn.ini; all but "
                                 "Sound effects and Animations are off at first.") + QStringLiteral("</p>");
  // Built like the menu table: a new option needs its row here, between a closing and an opening
  // row tag.
  html += QStringLiteral("<table cellspacing=\"4\"><tr>");
  html += QStringLiteral("<td>") + tr("<b>Peg symbols</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("a symbol on every peg colour, on the palette, the holes and the hidden row once shown, "
                                 "so colours are told apart without their hue; a light dot on black key pegs and a dark "
                                 "ring on red ones.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>High contrast</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("a light ring around dark pegs and around the key pegs, so they stand out from the board.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Ask before scoring an incomplete row</b>") + QStringLiteral("</td>");
  // The question comes from TForm1::EseguiClick(), which looks for EmptyHoleColor among the row's
  // fills before it scores.
  html += QStringLiteral("<td>") + tr("a question first when the row to score has an empty hole.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Ask before leaving a game in progress</b>") + QStringLiteral("</td>");
  // The first four commands ask through MayLeaveGame(), and only once a game has begun. Give up
  // depends on the same option but asks a question of its own.
  html += QStringLiteral("<td>") + tr("a question first when a command would drop a game that has begun (New Game, Pegs, "
                                 "Colors, WITH Duplicates, Give up).") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Sound effects</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("the game's own sounds: a peg placed, a row scored, a win and a loss. On at first.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Animations</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("key pegs that appear one by one and a combination revealed with a short fade; any "
                                 "command finishes them at once. On at first.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>English help</b>") + QStringLiteral("</td>");
  html += QStringLiteral("<td>") + tr("this window.") + QStringLiteral("</td>");
  html += QStringLiteral("</tr><tr>");
  html += QStringLiteral("<td>") + tr("<b>Language</b>") + QStringLiteral("</td>");
  // tr() reads its source text as UTF-8, so this file has to stay in that encoding for the
  // accented language names.
  html += QStringLiteral("<td>") + tr("the language of the windows and of this help: <b>System</b> follows the "
                                      "desktop's; English, Italiano, Deutsch, Français and Español choose "
                                      "one. It is kept in section VIEW (key LANGUAGE) and applied at once.") +
          QStringLiteral("</td>");
  html += QStringLiteral("</tr></table>");
  html += QStringLiteral("<h3>") + tr("Always on") + QStringLiteral("</h3>");
  html += QStringLiteral("<ul>");
  html += QStringLiteral("<li>") + tr("A frame around the current row's holes and key holes.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("The dash in the empty key holes of a scored row.") + QStringLiteral("</li>");
  html += QStringLiteral("<li>") + tr("Tooltips on the OK button, the menu button and the palette discs.") + QStringLiteral("</li>");
  html += QStringLiteral("</ul>");
  return html;
}

// Qt::Tool makes it a window of its own despite the parent, which still owns and deletes it. The
// pictures are registered before the text is set, and the size is chosen before the window is
// centred.
TEnglishHelpForm::TEnglishHelpForm(QWidget* owner) : QWidget(owner, Qt::Tool) {
  setObjectName(QStringLiteral("EnglishHelpForm"));
  setWindowTitle(tr("English Help - Kelvorn"));
  setFont(PixelFont(SansSerifFamilies(), 13));

  Text = new QTextBrowser(this);
  Text->setObjectName(QStringLiteral("Text"));
  // Keeps the browser from leaving the generated text for another document when a link is
  // activated.
  Text->setOpenLinks(false);
  // Read once, so the legend keeps the resolution of the screen at construction: at ratio 2 each
  // picture has 44 device pixels a side.
  const qreal scale = devicePixelRatioF();
  // Covers the same range as LegendRows(), so each picture named there has its resource. It comes
  // before setHtml(), so that the pictures are at hand when the document is laid out.
  for (int p = 1; p <= MaxColors; ++p)
    Text->document()->addResource(QTextDocument::ImageResource, QUrl(PegUrl(p)), LegendPeg(p, scale));
  Text->setHtml(Html());

  auto* layout = new QVBoxLayout(this);
  // Without margins the browser fills the window to its edges.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
  resize(560, 620);
  CentreOnScreen(*this);
}

// Qt sends LanguageChange when a translator is installed or removed; other changes go no further
// than the base class.
void TEnglishHelpForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Text is null until the constructor has made the browser. A language event before that needs no
  // work, as the constructor then builds the text in the new language.
  if (event->type() != QEvent::LanguageChange || !Text) return;
  // The same message as in the constructor; if the two differed, the title would change with the
  // first switch of language.
  setWindowTitle(tr("English Help - Kelvorn"));
  // The new HTML refers to the pictures by the same addresses, since those hold the peg's number
  // and no translated text.
  Text->setHtml(Html());
}

void TEnglishHelpForm::keyPressEvent(QKeyEvent* event) {
  // Only a plain Escape; with Shift or another modifier held it goes on to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Hides the window without destroying it, as WA_DeleteOnClose is not set.
    // TForm1::EnglishHelp1Click() depends on this: it keeps its pointer and shows the same window
    // again.
    close();
    return;
  }
  // Leaves the remaining keys to the base class, so that they are not swallowed here.
  QWidget::keyPressEvent(event);
}

}  // namespace kelvorn
