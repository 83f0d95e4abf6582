// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which language the windows speak: the player's choice in section "VIEW"
// when there is one, else the locale the desktop gives the program, read as
// gettext reads it. Wire texts and the settings file are never translated;
// this only picks the translation the windows load.

#include <optional>
#include <string>
#include <string_view>

namespace kelvorn::language {

enum class Language { English, Italian, German, French, Spanish };

inline constexpr std::string_view Key = "LANGUAGE";
// The stored value that follows the locale (also what a missing key means).
inline constexpr std::string_view SystemValue = "SYSTEM";

// The variables of the environment that name the locale, as read.
struct Environment {
  std::string Language = {};    // LANGUAGE: a priority list, "de:fr"
  std::string LcAll = {};       // LC_ALL
  std::string LcMessages = {};  // LC_MESSAGES
  std::string Lang = {};        // LANG
};

// The language of one locale name ("de_DE.UTF-8@euro", "fr", "es_MX"), or
// none when it names no language the program has.
std::optional<Language> FromLocaleName(std::string_view name);

// The language of the environment: LC_ALL, else LC_MESSAGES, else LANG names
// the locale; in the "C" or "POSIX" locale (or none) it is English whatever
// LANGUAGE says; otherwise the first language of LANGUAGE the program has,
// else the locale's own, else English.
Language FromEnvironment(const Environment& environment);

// A stored choice: "SYSTEM", an empty or unknown value, none; otherwise the
// code of a language ("en", "it", "de", "fr", "es"), without regard to case.
std::optional<Language> FromSetting(std::string_view value);

// The code a choice is stored as and a translation file is named by.
std::string_view Code(Language language);

// The stored choice if any, else the environment's.
Language Choose(std::string_view setting, const Environment& environment);

}  // namespace kelvorn::language
