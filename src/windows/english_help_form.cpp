// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/english_help_form.h"

#include <QKeyEvent>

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
#include "platform/peg_painter.h"

namespace kelvorn {

namespace {

constexpr int LegendSide = 22;

QString Escaped(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped(); }

QString Capitalised(std::string_view name) {
  QString s = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (!s.isEmpty()) s[0] = s[0].toUpper();
  return s;
}

QString PegUrl(int pegIndex) { return QStringLiteral("peg:%1").arg(pegIndex); }

// A peg of the legend as the board draws it with symbols on.
QImage LegendPeg(int pegIndex, qreal scale) {
  const int side = static_cast<int>(LegendSide * scale);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const Color fill = PegPalette[static_cast<std::size_t>(pegIndex)];
  const QRectF square(0.5, 0.5, LegendSide - 1, LegendSide - 1);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(ToQColor(fill));
  p.drawEllipse(square);
  DrawPegSymbol(p, marks::SymbolFor(pegIndex), SymbolBox(square.center(), square.width()),
                ToQColor(marks::InkOn(fill)));
  return image;
}

// What a key does, as the help says it.
QString Describe(keyboard::Action action) {
  using A = keyboard::Action;
  switch (action) {
    case A::CursorLeft: return QStringLiteral("moves the cursor one hole to the left");
    case A::CursorRight: return QStringLiteral("moves the cursor one hole to the right");
    case A::CursorHome: return QStringLiteral("moves the cursor to the first hole of the row");
    case A::CursorEnd: return QStringLiteral("moves the cursor to the last hole of the row");
    case A::Place: return QStringLiteral("puts the picked colour in the cursor hole and moves on");
    case A::EmptyBack:
      return QStringLiteral("empties the cursor hole; on an empty hole, the hole before it");
    case A::Empty: return QStringLiteral("empties the cursor hole");
    case A::Score: return QStringLiteral("scores the row, as the OK button does");
    case A::NewGame: return QStringLiteral("starts a new game");
    case A::Help: return QStringLiteral("opens the Italian Help window");
    case A::OpenMenu: return QStringLiteral("opens the menu below the menu button");
    case A::Undo: return QStringLiteral("takes back the last peg placed or emptied in the row, again and again");
    case A::Quit: return QStringLiteral("closes the game");
    case A::PickAndPlace:
    case A::None: break;
  }
  return {};
}

QString KeyRows() {
  QString rows;
  QStringList colourKeys;
  for (const keyboard::Binding& b : keyboard::Bindings())
    if (b.Does == keyboard::Action::PickAndPlace) colourKeys << Escaped(b.Label);
  rows += QStringLiteral("<tr><td><b>%1</b></td><td>pick colours 1 to 12 (only those in play), put the colour in "
                         "the cursor hole and move the cursor on</td></tr>")
              .arg(colourKeys.join(QStringLiteral(" ")));
  for (const keyboard::Binding& b : keyboard::Bindings()) {
    if (b.Does == keyboard::Action::PickAndPlace) continue;
    rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(Escaped(b.Label), Describe(b.Does));
  }
  return rows;
}

QString LegendRows() {
  QString rows;
  for (int p = 1; p <= MaxColors; ++p) {
    rows += QStringLiteral("<tr><td><img src=\"%1\" width=\"%2\" height=\"%2\"></td><td>%3</td><td>key <b>%4</b></td>"
                           "<td>%5</td></tr>")
                .arg(PegUrl(p))
                .arg(LegendSide)
                .arg(Capitalised(marks::PegColorName(p)), Escaped(keyboard::ColorKeyLabel(p)),
                     p <= 6 ? QStringLiteral("always in play") : QStringLiteral("with %1 colours or more").arg(p + (p % 2)));
  }
  return rows;
}

}  // namespace

QString TEnglishHelpForm::Html() {
  QString html;
  html += QStringLiteral(
      "<h2>Kelvorn</h2>"
      "<p>The computer hides a row of coloured pegs. Find it in 12 rows: after each row you try, the key pegs "
      "tell you how close you came.</p>"

      "<h3>Placing pegs with the mouse</h3>"
      "<ul>"
      "<li>Press on a colour disc of the palette (bottom left) to pick its colour; the small box at the bottom "
      "right shows the colour picked. Hover over a disc to see its name and its key.</li>"
      "<li>Press on a hole to put the picked colour in it, or drag across several holes to fill them all.</li>"
      "<li>Pressing on a hole of a row already scored picks its colour, so earlier rows work as a second "
      "palette.</li>"
      "<li>Rows above the current one can be filled in advance; they are scored as they stand when their turn "
      "comes.</li>"
      "<li>To empty a hole of the current row, click it with the middle button, or double-click it.</li>"
      "</ul>"

      "<h3>Placing pegs with the keys</h3>"
      "<p>The keys work on the current row, which carries a frame. Once a key has been used, a ring marks the "
      "cursor hole, where the next colour goes.</p>"
      "<table cellspacing=\"4\">");
  html += KeyRows();
  html += QStringLiteral(
      "</table>"
      "<p>The keys do nothing while a box is open. When the game is over only the keys for a new game, "
      "the help and the menu work.</p>"

      "<h3>The colours</h3>"
      "<table cellspacing=\"4\">");
  html += LegendRows();
  html += QStringLiteral(
      "</table>"

      "<h3>Scoring a row</h3>"
      "<ul>"
      "<li>Click the OK button beside the current row (or press Return). The row may be incomplete: empty "
      "holes score nothing.</li>"
      "<li>A <b>black</b> key peg means a peg of the right colour in the right place.</li>"
      "<li>A <b>red</b> key peg means a peg of the right colour in the wrong place.</li>"
      "<li>The key pegs tell how many, never which: their order says nothing about the positions.</li>"
      "<li>A row with no key peg at all is marked scored by a short dash in each of its key holes.</li>"
      "<li>All black key pegs win the game. If the twelfth row does not win, the game is lost. Either way "
      "the hidden row is shown at the top.</li>"
      "</ul>"

      "<h3>The menu</h3>"
      "<p>Click the menu button at the top right, or right-click anywhere on the board.</p>"
      "<table cellspacing=\"4\">"
      "<tr><td><b>New Game</b></td><td>starts a new game.</td></tr>"
      "<tr><td><b>Undo</b></td><td>takes back the last peg placed or emptied in the current row, again and "
      "again back to the row's start; a scored row stays as it is.</td></tr>"
      "<tr><td><b>Network Game</b></td><td>hosts a game on the local network, or joins one: every player "
      "plays the same hidden row, and the first to find it wins.</td></tr>"
      "<tr><td><b>Pegs</b>, <b>Colors</b></td><td>the pegs in a row (4 to 8) and the colours in play "
      "(6 to 12); a change starts a new game.</td></tr>"
      "<tr><td><b>WITH Duplicates</b></td><td>whether the hidden row may repeat a colour; a change starts a "
      "new game.</td></tr>"
      "<tr><td><b>Skins</b></td><td>the look: background, buttons, window size and music.</td></tr>"
      "<tr><td><b>Background...</b></td><td>a picture of your own behind the board.</td></tr>"
      "<tr><td><b>Reset window size</b></td><td>the window back to the size of its background picture.</td></tr>"
      "<tr><td><b>Sound OFF</b> / <b>Sound ON</b></td><td>stops or starts the music.</td></tr>"
      "<tr><td><b>Sound Selection...</b></td><td>music of your own (a wave or MIDI file).</td></tr>"
      "<tr><td><b>Help</b></td><td>the rules and the menu in Italian.</td></tr>"
      "<tr><td><b>About...</b></td><td>who made Kelvorn.</td></tr>"
      "<tr><td><b>Mode</b></td><td>the way to play, kept in section VIEW of Kelvorn.ini (key MODE): "
      "<b>Classic</b> (the computer hides, you guess); <b>Game of the day</b> (one combination per board "
      "size and day, UTC, the same for everyone; once played, its result stays on the board until the "
      "next day, and <b>Copy result</b> puts the date, the size, the rows and the key pegs, never the "
      "colours, on the clipboard as emoji squares, or as plain text B, R and -); <b>You hide, the "
      "computer guesses</b> (set your combination on the reveal row with the picked colour or the colour "
      "keys and press OK; the computer plays a row about every 700 ms, and you press that row's key holes "
      "(black, red, empty; or the keys B, R and Backspace) and OK, or let the program score it: "
      "<b>Let the program score this row</b>, key P; scores that contradict each other are said with the "
      "rows named, and those rows' key holes take key pegs again until they agree; the check items "
      "<b>Show my combination on the reveal row</b>, <b>Keep my combination in mind</b> and <b>Let the "
      "program score every row</b> choose how the next combination is hidden); <b>Two "
      "players</b> (one sets the combination while the other looks away, then the other guesses; the "
      "roles swap after each round, and each player's rows are added up, 13 for a combination not "
      "found). Statistics... shows the streak of days with a game of the day won.</td></tr>"
      "<tr><td><b>Hints</b></td><td>help in a game of your own: Suggest a guess, Codes still possible, "
      "Reveal one peg, Let the computer finish (any key or click stops it), Give up, and Statistics... "
      "In a network game only the statistics.</td></tr>"
      "<tr><td><b>View</b></td><td>the options below, and this window.</td></tr>"
      "<tr><td><b>Quit</b></td><td>closes Kelvorn. A game of your own is kept and goes on at the next "
      "start, with its rows and its time.</td></tr>"
      "</table>"

      "<h3>The View menu</h3>"
      "<p>Each option is remembered in section VIEW of the settings file Kelvorn.ini; all but Sound effects "
      "and Animations are off at first.</p>"
      "<table cellspacing=\"4\">"
      "<tr><td><b>Peg symbols</b></td><td>a symbol on every peg colour, on the palette, the holes and the "
      "hidden row once shown, so colours are told apart without their hue; a light dot on black key pegs "
      "and a dark ring on red ones.</td></tr>"
      "<tr><td><b>High contrast</b></td><td>a light ring around dark pegs and around the key pegs, so they "
      "stand out from the board.</td></tr>"
      "<tr><td><b>Ask before scoring an incomplete row</b></td><td>a question first when the row to score "
      "has an empty hole.</td></tr>"
      "<tr><td><b>Ask before leaving a game in progress</b></td><td>a question first when a command would "
      "drop a game that has begun (New Game, Pegs, Colors, WITH Duplicates, Give up).</td></tr>"
      "<tr><td><b>Sound effects</b></td><td>the game's own sounds: a peg placed, a row scored, a win and a "
      "loss. On at first.</td></tr>"
      "<tr><td><b>Animations</b></td><td>key pegs that appear one by one and a combination revealed with a "
      "short fade; any command finishes them at once. On at first.</td></tr>"
      "<tr><td><b>English help</b></td><td>this window.</td></tr>"
      "</table>"

      "<h3>Always on</h3>"
      "<ul>"
      "<li>A frame around the current row's holes and key holes.</li>"
      "<li>The dash in the empty key holes of a scored row.</li>"
      "<li>Tooltips on the OK button, the menu button and the palette discs.</li>"
      "</ul>");
  return html;
}

TEnglishHelpForm::TEnglishHelpForm(QWidget* owner) : QWidget(owner, Qt::Tool) {
  setObjectName(QStringLiteral("EnglishHelpForm"));
  setWindowTitle(QStringLiteral("English Help - Kelvorn"));
  setFont(PixelFont(SansSerifFamilies(), 13));

  Text = new QTextBrowser(this);
  Text->setObjectName(QStringLiteral("Text"));
  Text->setOpenLinks(false);
  const qreal scale = devicePixelRatioF();
  for (int p = 1; p <= MaxColors; ++p)
    Text->document()->addResource(QTextDocument::ImageResource, QUrl(PegUrl(p)), LegendPeg(p, scale));
  Text->setHtml(Html());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
  resize(560, 620);
  CentreOnScreen(*this);
}

void TEnglishHelpForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kelvorn
