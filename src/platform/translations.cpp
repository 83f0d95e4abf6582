// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdlib>

namespace kelvorn {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

QString CodeOf(language::Language language) {
  const std::string_view code = language::Code(language);
  return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// Qt's translations of its own texts: beside the program first (where a
// Windows folder carries them), then where this Qt keeps them.
bool LoadQtTexts(QTranslator& translator, const QString& code) {
  const QString file = QStringLiteral("qtbase_") + code;
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
  return translator.load(file, beside) || translator.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

Translations::~Translations() { Remove(); }

void Translations::Remove() {
  if (gameInstalled_) QCoreApplication::removeTranslator(&game_);
  if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
  gameInstalled_ = qtInstalled_ = false;
}

QString Translations::GameFile(language::Language language) {
  return QStringLiteral(":/translations/kelvorn_%1.qm").arg(CodeOf(language));
}

bool Translations::Apply(language::Language language) {
  // Removing a translation already tells the windows (Qt sends its
  // language-change event), so English needs nothing more.
  Remove();
  current_ = language::Language::English;
  if (language == language::Language::English) return true;
  if (!game_.load(GameFile(language))) return false;
  current_ = language;
  // Qt's own texts are a bonus: without them its buttons stay English.
  qtInstalled_ = LoadQtTexts(qt_, CodeOf(language)) && QCoreApplication::installTranslator(&qt_);
  gameInstalled_ = QCoreApplication::installTranslator(&game_);
  return gameInstalled_;
}

language::Environment Translations::SystemEnvironment() {
  language::Environment environment{Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                                    Variable("LANG")};
#ifdef _WIN32
  // Windows names the user's language in its own settings, not in these.
  if (environment.LcAll.empty() && environment.LcMessages.empty() && environment.Lang.empty())
    environment.Lang = QLocale::system().name().toStdString();
#endif
  return environment;
}

}  // namespace kelvorn
