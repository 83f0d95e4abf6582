// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language_choice.h"

#include <array>
#include <cctype>
#include <utility>

namespace kelvorn::language {
namespace {

// Maps language codes to the Language values and back, and picks one from a stored setting or from
// locale variables. Choose tries FromSetting first and falls back on FromEnvironment, which reads
// the variables through FromLocaleName. The lookups in both directions walk this one table, so a
// language missing from it can be neither chosen nor named.
constexpr std::array<std::pair<std::string_view, Language>, 5> Codes = {{
    {"en", Language::English},
    {"it", Language::Italian},
    {"de", Language::German},
    {"fr", Language::French},
    {"es", Language::Spanish},
}};

std::string Lowered(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for a negative char other than EOF, which a non-ASCII
  // byte can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The name's language part: what stands before "_", "-", "." or "@".
std::string_view LanguagePart(std::string_view name) {
  return name.substr(0, name.find_first_of("_-.@"));
}

bool IsPlainLocale(std::string_view name) {
  // Only the encoding and modifier are cut, so "C.UTF-8" is plain too, while "_" stays part of the
  // name.
  const std::string_view base = name.substr(0, name.find_first_of(".@"));
  return base.empty() || base == "C" || base == "POSIX";
}

}  // namespace

std::optional<Language> FromLocaleName(std::string_view name) {
  const std::string part = Lowered(LanguagePart(name));
  for (const auto& [code, language] : Codes) {
    if (part == code) return language;
  }
  return std::nullopt;
}

Language FromEnvironment(const Environment& environment) {
  const std::string& locale = !environment.LcAll.empty()        ? environment.LcAll
                              : !environment.LcMessages.empty() ? environment.LcMessages
                                                                : environment.Lang;
  if (IsPlainLocale(locale)) return Language::English;
  std::string_view list = environment.Language;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    // With "pt:de:fr" the first entry matches no code and the second gives German. Empty entries
    // match nothing and are passed over.
    if (const auto language = FromLocaleName(list.substr(0, colon))) return *language;
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  return FromLocaleName(locale).value_or(Language::English);
}

std::optional<Language> FromSetting(std::string_view value) {
  // The whole value must be a code, so "de_DE" is no choice here although FromLocaleName accepts
  // it.
  const std::string lowered = Lowered(value);
  for (const auto& [code, language] : Codes) {
    if (lowered == code) return language;
  }
  return std::nullopt;
}

std::string_view Code(Language language) {
  for (const auto& [code, each] : Codes) {
    if (each == language) return code;
  }
  return "en";
}

Language Choose(std::string_view setting, const Environment& environment) {
  return FromSetting(setting).value_or(FromEnvironment(environment));
}

}  // namespace kelvorn::language
