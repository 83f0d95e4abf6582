// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' language: the game's own texts from the translation built
// into the program, Qt's own (its buttons and dialogs) from Qt's files.
// Installing or removing them sends every window Qt's language-change
// event.

#include <QString>
#include <QTranslator>

#include "core/language_choice.h"

namespace kelvorn {

class Translations {
 public:
  Translations() = default;
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // English takes the program's own texts: nothing is loaded. A language
  // whose file cannot be read falls back to them too; false then.
  bool Apply(language::Language language);
  language::Language Current() const { return current_; }

  // The locale variables of the program's environment, read as the desktop
  // sets them (on Windows, where none is usually set, the user's language).
  static language::Environment SystemEnvironment();
  // Where the game's own translation of a language is built in.
  static QString GameFile(language::Language language);

 private:
  void Remove();

  language::Language current_ = language::Language::English;
  QTranslator game_;
  QTranslator qt_;
  bool gameInstalled_ = false;
  bool qtInstalled_ = false;
};

}  // namespace kelvorn
