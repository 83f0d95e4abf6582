// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peg colours' names in the player's language.

#include <QCoreApplication>
#include <QString>

namespace kelvorn {

class ColourNames {
  Q_DECLARE_TR_FUNCTIONS(ColourNames)
 public:
  // "aqua" ... "black" for 1 to 12, as a sentence uses them; empty otherwise.
  static QString Of(int pegIndex);
  // The same with a capital, as a name stands alone.
  static QString Capitalised(int pegIndex);
};

}  // namespace kelvorn
