// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language_choice.h"

#include <gtest/gtest.h>

namespace kelvorn::language {
namespace {

struct Case {
  const char* What;
  // The four strings are LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order; an empty one
  // counts as unset.
  Environment Env;
  Language Expected;
};

TEST(LanguageChoice, TheEnvironmentIsReadAsTheDesktopReadsIt) {
  // The locale is the first non-empty value of LC_ALL, LC_MESSAGES and LANG. If it is empty, C or
  // POSIX, with or without a codeset, the answer is English and LANGUAGE is not read. Otherwise
  // LANGUAGE's list is tried from the left and the locale comes last. Just the part before the
  // territory counts: pt_BR:nl:de_AT skips two unknown languages and gives German.
  const Case cases[] = {
      {"nothing set", {}, Language::English},
      {"LANG alone", {"", "", "", "de_DE.UTF-8"}, Language::German},
      {"LC_MESSAGES over LANG", {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, Language::French},
      {"LC_ALL over both", {"", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, Language::Spanish},
      {"LANGUAGE's list over the locale", {"it:de", "", "", "fr_FR.UTF-8"}, Language::Italian},
      {"LANGUAGE's first known entry", {"pt_BR:nl:de_AT", "", "", "fr_FR.UTF-8"}, Language::German},
      {"no known entry: the locale's", {"pt_BR:nl", "", "", "fr_FR.UTF-8"}, Language::French},
      {"English asked for first", {"en_GB:it", "", "", "it_IT.UTF-8"}, Language::English},
      {"the C locale ignores LANGUAGE", {"de", "C", "", "it_IT.UTF-8"}, Language::English},
      {"POSIX from LANG ignores LANGUAGE", {"de", "", "", "POSIX"}, Language::English},
      {"C.UTF-8 is the C locale too", {"fr", "", "", "C.UTF-8"}, Language::English},
      {"no locale at all ignores LANGUAGE", {"es", "", "", ""}, Language::English},
      {"a modifier and a codeset", {"", "", "", "de_DE.ISO-8859-15@euro"}, Language::German},
      {"a bare language", {"", "", "", "es"}, Language::Spanish},
      {"a language the program lacks", {"", "", "", "ja_JP.UTF-8"}, Language::English},
      {"upper-case language part", {"", "", "", "IT_it"}, Language::Italian},
  };
  for (const Case& c : cases) EXPECT_EQ(FromEnvironment(c.Env), c.Expected) << c.What;
}

TEST(LanguageChoice, AStoredChoiceWinsAndSystemFollowsTheLocale) {
  const Environment german{"", "", "", "de_DE.UTF-8"};
  EXPECT_EQ(Choose("it", german), Language::Italian);
  // The stored code is read without regard to case.
  EXPECT_EQ(Choose("EN", german), Language::English) << "even English over a German desktop";
  // SYSTEM, an empty value and an unknown one all end in the same place, the environment.
  EXPECT_EQ(Choose("SYSTEM", german), Language::German);
  EXPECT_EQ(Choose("", german), Language::German) << "a missing key";
  EXPECT_EQ(Choose("klingon", german), Language::German) << "an unknown value";
}

TEST(LanguageChoice, EveryLanguageIsStoredAsTheCodeItIsReadBackFrom) {
  // The list is written by hand, so a new language is not covered until it is added here.
  for (Language l : {Language::English, Language::Italian, Language::German, Language::French, Language::Spanish}) {
    EXPECT_EQ(FromSetting(Code(l)), l) << Code(l);
  }
}

}  // namespace
}  // namespace kelvorn::language
