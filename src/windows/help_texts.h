// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the Help and About windows, one entry per line of a memo,
// in the player's language. Untranslated, the Help texts are Italian, as the
// game has always shipped them, and the About window's English.

#include <QString>
#include <QStringList>

namespace kelvorn::help_texts {

// Help window: the rules (Memo1), the menu items (Memo2) and what each item
// does (Memo3), line n of Memo3 standing beside line n of Memo2.
QStringList RulesLines();
struct MenuLines {
  QStringList Items;    // Memo2
  QStringList Actions;  // Memo3
};
MenuLines MenuColumns();

// About window: the title line and the two credit texts.
QString AboutTitle();
QStringList FirstCreditLines();
QStringList SecondCreditLines();

}  // namespace kelvorn::help_texts
