// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/help_texts.h"

#include "core/maker.h"

namespace kelvorn::help_texts {

// Trailing spaces are part of the lines: the memos keep them.

QStringList RulesLines() {
  return {
      QStringLiteral("Lo scopo del gioco Kelvorn è di determinare la sequenza di colori che il computer ha "),
      QStringLiteral("casualmente generato."),
      QString(),
      QStringLiteral("Per far questo, potete effettuare 12 tentativi, per ognuno dei quali il computer vi segnala "),
      QStringLiteral("quanto vi siete avvicinati alla soluzione."),
      QString(),
      QStringLiteral("Il computer valuta il vostro tentativo e restituisce i seguenti valori:"),
      QStringLiteral(" - Un pallino nero per ogni colore indovinato nella sua posizione esatta."),
      QStringLiteral(" - Un pallino rosso per ogni colore indovinato ma in posizione errata."),
      QStringLiteral("Attenzione: la posizione dei pallini che restituisce il computer NON indica la posizione "),
      QStringLiteral("del colore indicato."),
      QString(),
      QStringLiteral("Cliccando sul tasto in alto a destra o con il tasto destro sulla finestra avrete a "),
      QStringLiteral("disposizione le seguenti voci di menu:"),
  };
}

QStringList MenuItemLines() {
  return {
      QStringLiteral("- 'New Game' "),
      QStringLiteral("- 'Colors' e 'Pegs'  "),
      QString(),
      QStringLiteral("- 'WITH Duplicates'      "),
      QStringLiteral(" "),
      QStringLiteral("- 'Skins'                       "),
      QString(),
      QStringLiteral("- 'Background...'        "),
      QString(),
      QStringLiteral("- 'Sound OFF/ON'        "),
      QStringLiteral("- 'Sound Selection...'     "),
      QString(),
      QStringLiteral("- 'Help'     "),
      QStringLiteral("- 'About'                    "),
  };
}

QStringList MenuActionLines() {
  return {
      QStringLiteral("Inizia una nuova partita."),
      QStringLiteral("Modifica rispettivamente il numero di colori e il numero di "),
      QStringLiteral("cerchi (Ogni modifica comporta l'inizio di una nuova partita)."),
      QStringLiteral("Decide se il computer nel determinare la combinazione può "),
      QStringLiteral("o non può ripetere i colori."),
      QStringLiteral("Modifica le impostazioni grafiche con lo skin desiderato "),
      QStringLiteral("(Default: Base)"),
      QStringLiteral("Modifica lo sfondo della finestra indipendentemente dallo "),
      QStringLiteral("skin selezionato."),
      QStringLiteral("Disattiva/attiva la musica di sottofondo."),
      QStringLiteral("Modifica la musica di fondo indipendentemente dallo skin "),
      QStringLiteral("attivo."),
      QStringLiteral("Visualizza questo Help."),
      QStringLiteral("Informazioni su Kelvorn, i suoi ideatori e come reperire skins "),
      QStringLiteral("e versioni aggiornate."),
  };
}

QString AboutTitle() { return QStringLiteral("Kelvorn - Network!! ver. 1.5"); }

QStringList FirstCreditLines() {
  const QString maker = QString::fromUtf8(maker::Name);
  return {
      QStringLiteral("Kelvorn, the code-breaking game of coloured pegs."),
      QStringLiteral("Idea, design and programming: ") + maker + QStringLiteral("."),
      QString(),
      QStringLiteral("Find the hidden colours in twelve tries, alone or racing your friends over the "
                     "local network."),
      QString(),
      QStringLiteral("New skins and updated versions: ") + QString::fromUtf8(maker::WebAddress),
  };
}

QStringList SecondCreditLines() {
  return {
      QStringLiteral("Thanks to everyone who played the first versions, tested the network game and "
                     "sent ideas and skins."),
      QString(),
      QStringLiteral("Pictures and music of the Base skin were made for Kelvorn."),
      QStringLiteral("The windows are drawn with Qt; the music plays through SDL_mixer."),
  };
}

}  // namespace kelvorn::help_texts
