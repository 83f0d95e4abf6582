// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/help_texts.h"

#include <QCoreApplication>
#include <array>

#include "core/maker.h"

namespace kelvorn::help_texts {

namespace {

// Trailing spaces are part of the lines: the memos keep them. Each text is
// one message to translate, its lines parted by "\n", so that a translation
// breaks its lines where its own words fall.
QStringList Lines(const char* text) {
  // The translation is looked up at each call, not once at start-up, so calling again after a
  // change of language gives the new texts. Splitting keeps empty parts: a text that ends in "\n"
  // yields a last, empty row.
  return QCoreApplication::translate("HelpTexts", text).split(QLatin1Char('\n'));
}

// A menu item of the Help window beside what it does; the rows of the two
// memos start together at every item.
struct MenuEntry {
  // Untranslated source text; it becomes rows only when Lines is given it.
  const char* Item;
  const char* Action;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is, which
// lets the table be constexpr. Its context must stay the same as the one Lines looks up, or the
// translations are not found. A "\n" at the end of an item is deliberate: it adds the empty row
// that stands beside the second row of the explanation.
constexpr std::array<MenuEntry, 9> MenuEntries = {{
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'New Game' "), QT_TRANSLATE_NOOP("HelpTexts", "Inizia una nuova partita.")},
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'Colors' e 'Pegs'  \n"),
     QT_TRANSLATE_NOOP("HelpTexts", "Modifica rispettivamente il numero di colori e il numero di \n"
                                    "cerchi (Ogni modifica comporta l'inizio di una nuova partita).")},
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'WITH Duplicates'      \n "),
     QT_TRANSLATE_NOOP("HelpTexts", "Decide se il computer nel determinare la combinazione può \n"
                                    "o non può ripetere i colori.")},
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'Skins'                       \n"),
     QT_TRANSLATE_NOOP("HelpTexts", "Modifica le impostazioni grafiche con lo skin desiderato \n"
                                    "(Default: Base)")},
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'Background...'        \n"),
     QT_TRANSLATE_NOOP("HelpTexts", "Modifica lo sfondo della finestra indipendentemente dallo \n"
                                    "skin selezionato.")},
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'Sound OFF/ON'        "),
     QT_TRANSLATE_NOOP("HelpTexts", "Disattiva/attiva la musica di sottofondo.")},
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'Sound Selection...'     \n"),
     QT_TRANSLATE_NOOP("HelpTexts", "Modifica la musica di fondo indipendentemente dallo skin \n"
                                    "attivo.")},
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'Help'     "), QT_TRANSLATE_NOOP("HelpTexts", "Visualizza questo Help.")},
    {QT_TRANSLATE_NOOP("HelpTexts", "- 'About'                    "),
     QT_TRANSLATE_NOOP("HelpTexts", "Informazioni su Kelvorn, i suoi ideatori e come reperire skins \n"
                                    "e versioni aggiornate.")},
}};

}  // namespace

// Each item's rows padded to its explanation's (the last item's need no
// padding below it).
MenuLines MenuColumns() {
  // As written here, the items come to 14 rows and the actions to 15, the extra one being the
  // second row of the last explanation.
  QStringList items, actions;
  for (std::size_t i = 0; i < MenuEntries.size(); ++i) {
    QStringList item = Lines(MenuEntries[i].Item);
    QStringList action = Lines(MenuEntries[i].Action);
    // The source texts before the last entry already match row for row, so the padding matters for
    // translations. If one breaks an explanation into three rows beside an item of two, the item
    // gets one empty row and the next entry still starts level in both memos.
    if (i + 1 < MenuEntries.size()) {
      while (item.size() < action.size()) item << QString();
      while (action.size() < item.size()) action << QString();
    }
    // Appends the rows one by one, so both lists stay flat and can be joined into the text of a
    // memo.
    items << item;
    actions << action;
  }
  return {items, actions};
}

// Gives 14 rows, three of them empty. The Help window picks a text size at which each stays on one
// row, so a longer row in a translation makes the whole memo's text smaller.
QStringList RulesLines() {
  // Neighbouring literals join into one string, so only "\n" ends a row, not the end of a source
  // line: "il computer vi " and "segnala \n" belong to the same row. Changing any character here
  // changes the key by which the translation is found.
  return Lines(QT_TRANSLATE_NOOP("HelpTexts",
                                 "Lo scopo del gioco Kelvorn è di determinare la sequenza di colori che il computer ha \n"
                                 "casualmente generato.\n"
                                 "\n"
                                 "Per far questo, potete effettuare 12 tentativi, per ognuno dei quali il computer vi "
                                 "segnala \n"
                                 "quanto vi siete avvicinati alla soluzione.\n"
                                 "\n"
                                 "Il computer valuta il vostro tentativo e restituisce i seguenti valori:\n"
                                 " - Un pallino nero per ogni colore indovinato nella sua posizione esatta.\n"
                                 " - Un pallino rosso per ogni colore indovinato ma in posizione errata.\n"
                                 "Attenzione: la posizione dei pallini che restituisce il computer NON indica la "
                                 "posizione \n"
                                 "del colore indicato.\n"
                                 "\n"
                                 "Cliccando sul tasto in alto a destra o con il tasto destro sulla finestra avrete a \n"
                                 "disposizione le seguenti voci di menu:"));
}

// Not passed through translate, so it reads the same in every language.
QString AboutTitle() { return QStringLiteral("Kelvorn - Network!! ver. 1.5"); }

QStringList FirstCreditLines() {
  // The local variable shares its name with the namespace, yet maker::Name and maker::WebAddress
  // still resolve, because a name before "::" is looked up only among namespaces, types and
  // templates.
  const QString maker = QString::fromUtf8(maker::Name);
  // Here each entry is a message of its own, unlike the Help texts. The %1 is filled in after
  // translation, so a translator can place it anywhere in the sentence. Empty strings stand for
  // blank lines.
  return {
      QCoreApplication::translate("AboutTexts", "Kelvorn, the code-breaking game of coloured pegs."),
      //: %1 is the maker's name.
      QCoreApplication::translate("AboutTexts", "Idea, design and programming: %1.").arg(maker),
      QString(),
      QCoreApplication::translate("AboutTexts",
                                  "Find the hidden colours in twelve tries, alone or racing your friends over the "
                                  "local network."),
      QString(),
      //: %1 is the maker's web address.
      QCoreApplication::translate("AboutTexts", "New skins and updated versions: %1").arg(QString::fromUtf8(maker::WebAddress)),
  };
}

QStringList SecondCreditLines() {
  // Looked up under "AboutTexts", the same context as the first list, and again at every call.
  return {
      QCoreApplication::translate("AboutTexts",
                                  "Thanks to everyone who played the first versions, tested the network game and "
                                  "sent ideas and skins."),
      QString(),
      QCoreApplication::translate("AboutTexts", "Pictures and music of the Base skin were made for Kelvorn."),
      QCoreApplication::translate("AboutTexts", "The windows are drawn with Qt; the music plays through SDL_mixer."),
  };
}

}  // namespace kelvorn::help_texts
