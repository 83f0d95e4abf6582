// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the player's language: chosen by the locale or the menu,
// applied at once, every text of the match worded, Qt's own buttons too;
// and nothing a peer or a file reads changes with it.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <utility>

#include "core/language_choice.h"
#include "core/match/said.h"
#include "kit/loopback.h"
#include "kit/net_players.h"
#include "kit/window_under_test.h"
#include "platform/translations.h"
#include "windows/english_help_form.h"
#include "windows/form1.h"
#include "windows/help_form.h"
#include "windows/net_form.h"
#include "windows/said_text.h"
#include "windows/stats_form.h"

namespace kelvorn {
namespace {

using language::Language;

// English is left out because the tests use it as the yardstick: with no translation loaded a text
// comes back as its English source, and each language here must give something else.
constexpr Language Translated[] = {Language::Italian, Language::German, Language::French, Language::Spanish};

std::string NameOf(Language l) { return std::string(language::Code(l)); }

// The game's own text of a message, as the language now loaded words it.
QString Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

// ---- What the match says, in every language

TEST(Languages, EveryKindTheMatchSaysIsWordedInEveryLanguage) {
  // English first: the texts of today, to tell a translation from them.
  std::vector<QString> english;
  // The position in this list is the numeric value of the kind, so the loop over the languages can
  // look up the English text by casting a kind back to its number. It has to be filled before any
  // Translations object exists, or the yardstick would be translated as well.
  for (int k = 0; k < match::SaysCount; ++k) english.push_back(SaidText::Of({static_cast<match::Says>(k), "Zed"}));
  // These two entries lie past SaysCount, so lookups by kind do not reach them. They word the
  // default end texts, which the loop above does not cover because it passes "Zed" as the text.
  english.push_back(SaidText::Of({match::Says::YouWin, "You Win!!"}));
  english.push_back(SaidText::Of({match::Says::YouLose, "You Lose!!"}));
  EXPECT_EQ(english.back(), QString("You Lose!!"));
  EXPECT_EQ(SaidText::Of({match::Says::NewGameStarted, {}}), QString("SYSTEM: -- NEW Game Started!! --"));

  for (Language l : Translated) {
    SCOPED_TRACE(NameOf(l));
    // Built anew in each pass, so its destructor takes the language away before the next one is
    // applied.
    Translations translations;
    ASSERT_TRUE(translations.Apply(l));
    for (int k = 0; k < match::SaysCount; ++k) {
      const auto kind = static_cast<match::Says>(k);
      const QString text = SaidText::Of({kind, "Zed"});
      SCOPED_TRACE(english[static_cast<std::size_t>(k)].toStdString());
      EXPECT_FALSE(text.trimmed().isEmpty());
      // For these three kinds the text passed in is the whole message, so "Zed" must come back
      // untouched. For the others it is at most a part of a sentence that the game words itself.
      switch (kind) {
        case match::Says::AsIs:
        case match::Says::YouWin:
        case match::Says::YouLose:
          // A peer's line and the player's own end texts stay as written.
          EXPECT_EQ(text, QString("Zed"));
          break;
        default:
          EXPECT_NE(text, english[static_cast<std::size_t>(k)]) << "left in English";
          // Some kinds take no name, such as NewGameStarted, which is worded from an empty text.
          // The name is therefore demanded in the translation just where the English shows it.
          if (english[static_cast<std::size_t>(k)].contains("Zed")) {
            EXPECT_TRUE(text.contains("Zed")) << text.toStdString();
          }
      }
    }
    // The default end texts are the game's, so they are translated.
    EXPECT_NE(SaidText::Of({match::Says::YouWin, "You Win!!"}), QString("You Win!!"));
    EXPECT_NE(SaidText::Of({match::Says::YouLose, "You Lose!!"}), QString("You Lose!!"));
    // The port must appear as plain digits: a number formatted with a thousands separator, such as
    // 1.024, would fail here.
    EXPECT_TRUE(SaidText::ListenFailureLine(1024, "busy").contains("1024"));
    EXPECT_TRUE(SaidText::ListenFailureBox(1024, "busy").contains("busy"));
  }
}

// The question boxes' Yes and No, and Qt's file dialogs, from Qt's own
// translations.
TEST(Languages, QtsOwnButtonsSpeakTheLanguage) {
  for (Language l : Translated) {
    SCOPED_TRACE(NameOf(l));
    Translations translations;
    ASSERT_TRUE(translations.Apply(l));
    // These contexts and source texts belong to Qt's own catalogue. translate() hands back the
    // source text when it finds no translation, so a difference shows that Qt's catalogue was
    // loaded beside the game's.
    EXPECT_NE(Tr("QPlatformTheme", "&Yes"), QString("&Yes"));
    EXPECT_NE(Tr("QFileDialog", "File &name:"), QString("File &name:"));
  }
  // The last Translations object went out of scope with the loop's final pass, so this reads the
  // text with none installed.
  EXPECT_EQ(Tr("QPlatformTheme", "&Yes"), QString("&Yes")) << "English again once they are gone";
}

// The network set-up's labels and boxes side by side, none over another,
// whatever the language's words.
TEST(Languages, TheSetUpDialogsLabelsStandBesideTheirBoxes) {
  for (Language l : Translated) {
    SCOPED_TRACE(NameOf(l));
    Translations translations;
    ASSERT_TRUE(translations.Apply(l));
    // Built after Apply, so the labels have the language's words, and their widths, from the
    // start.
    TNetForm f(nullptr);
    EXPECT_FALSE(f.Label1->text().startsWith("Local IP Address:")) << "left in English";
    for (auto [label, box] : {std::pair{f.Label3, f.NickName}, std::pair{f.Label2, f.ServertoConnect}}) {
      SCOPED_TRACE(label->text().toStdString());
      // QRect::right() is the last column inside the rectangle, left + width - 1. A label at 10
      // that is 50 wide ends at 59, so a box at 60 passes and one at 59 fails.
      EXPECT_LT(label->geometry().right(), box->x()) << "the label runs under its box";
      // In a panel 200 wide the box's last column may be 192 at most, which leaves columns 193 to
      // 199 free.
      EXPECT_LE(box->geometry().right(), f.Panel1->width() - 8) << "the box stays inside its panel";
      EXPECT_GE(box->width(), 100) << "room for a dotted address";
    }
  }
}

// ---- The window

class LanguageWindow : public ::testing::Test {
 protected:
  void SetUp() override { window.dir.MakeDir("Skins"); }
  TForm1& Start() { return window.Start(); }
  // Items are found by object name, which stays the same when the caption is translated. The form
  // is read from window at each call, so this also works after a second Start.
  QString Caption(const char* name) { return test::Item(*window.form, name)->text(); }
  // The Statistics window's title and column titles as it opens.
  QStringList StatisticsTexts() {
    QStringList texts;
    // The handler is called while the dialog is open, so it must be in place before the menu item
    // is triggered; texts is filled by the time trigger() returns. The cast to a reference throws
    // if some other dialog opens.
    window.ui.onModal = [&](QDialog& d) {
      auto& stats = dynamic_cast<TStatsForm&>(d);
      texts << stats.windowTitle();
      for (int c = 0; c < stats.StatsTable->columnCount(); ++c) texts << stats.StatsTable->horizontalHeaderItem(c)->text();
      return int(QDialog::Accepted);
    };
    test::Item(*window.form, "Statistics1")->trigger();
    return texts;
  }
  test::WindowUnderTest window;
};

TEST_F(LanguageWindow, TheMenuChoiceIsAppliedAtOnceAndKept) {
  TForm1& form = Start();
  EXPECT_EQ(form.Language(), Language::English);
  EXPECT_EQ(Caption("NewGame1"), QString("&New Game"));
  // The strip's words, after its time.
  const QString englishStatus = form.StatusShown().section(QString::fromUtf8(" \xC2\xB7 "), 1);
  // section() returns an empty string when the strip has no separator. Every string contains the
  // empty one, so without this stop the later check that the English words are gone would fail for
  // the wrong reason. The time is cut off because it can change between the two readings, which
  // would let that check pass with the words still in English.
  ASSERT_FALSE(englishStatus.isEmpty()) << form.StatusShown().toStdString();
  const QStringList englishStats = StatisticsTexts();
  ASSERT_FALSE(englishStats.isEmpty());
  EXPECT_EQ(englishStats.front(), QString("Statistics"));

  test::Item(form, "LanguageGerman1")->trigger();
  EXPECT_EQ(form.Language(), Language::German);
  EXPECT_TRUE(test::Item(form, "LanguageGerman1")->isChecked());
  EXPECT_NE(Caption("NewGame1"), QString("&New Game"));
  // The line above shows that the caption changed; this one shows that it changed to the loaded
  // catalogue's wording. The context is the class name with its namespace.
  EXPECT_EQ(Caption("NewGame1"), Tr("kelvorn::TForm1", "&New Game"));
  EXPECT_EQ(test::SubMenu(form, "ViewMenu")->title(), Tr("kelvorn::TForm1", "&View"));
  EXPECT_EQ(Caption("LanguageFrench1"), QString("Fran\u00e7ais")) << "a language keeps its own name";
  EXPECT_FALSE(form.StatusShown().isEmpty());
  EXPECT_FALSE(form.StatusShown().contains(englishStatus)) << "the status strip is worded again";
  // Ten characters are compared, not the whole caption, so that a different count of codes alone
  // cannot pass for a translation.
  EXPECT_NE(test::Item(form, "CodesLeft1")->text().left(10), QString("Codes stil"));
  // A box, in the language.
  test::Item(form, "GiveUp1")->trigger();
  ASSERT_FALSE(window.ui.informations.isEmpty());
  EXPECT_EQ(window.ui.informations.last(), Tr("SaidText", "You Lose!!"));
  EXPECT_NE(window.ui.informations.last(), QString("You Lose!!"));
  // The Statistics window, in the language.
  const QStringList stats = StatisticsTexts();
  ASSERT_EQ(stats.size(), englishStats.size());
  // Title and column titles are compared place by place, so a single column left in English fails
  // and is named.
  for (int i = 0; i < stats.size(); ++i) EXPECT_NE(stats[i], englishStats[i]) << englishStats[i].toStdString();
  // Kept as the language's code, and only that.
  EXPECT_NE(window.dir.Read(window.dir.SettingsPath()).find("[VIEW]\r\nLANGUAGE=de\r\n"), std::string::npos)
      << window.dir.Read(window.dir.SettingsPath());

  // The next start speaks it from its first box.
  window.Start();
  // From here on the window is reached through window.form, since the reference taken at the first
  // start belongs to the earlier window.
  EXPECT_EQ(window.form->Language(), Language::German);
  EXPECT_EQ(Caption("Quit1"), Tr("kelvorn::TForm1", "&Quit"));

  // English again: exactly today's texts.
  test::Item(*window.form, "LanguageEnglish1")->trigger();
  EXPECT_EQ(Caption("NewGame1"), QString("&New Game"));
  EXPECT_EQ(StatisticsTexts(), englishStats);
  test::Item(*window.form, "LanguageSystem1")->trigger();
  EXPECT_EQ(window.form->Language(), Language::English) << "this test's locale names no language";
  // The choice is stored as SYSTEM, not as the language it led to, so a later start under another
  // locale can follow that locale.
  EXPECT_NE(window.dir.Read(window.dir.SettingsPath()).find("LANGUAGE=SYSTEM\r\n"), std::string::npos);
}

// One start of the game: the locale variables, what the settings file holds beforehand and the
// language that must result. A null Stored means that no settings file is written.
struct LocaleCase {
  const char* Name;
  language::Environment Locale;
  const char* Stored;  // VIEW LANGUAGE, or none
  Language Expected;
};
// GoogleTest finds this by the type's namespace and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.Name; }

class LocaleAtStart : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleAtStart, ChoosesTheLanguage) {
  const LocaleCase& c = GetParam();
  test::WindowUnderTest window;
  window.dir.MakeDir("Skins");
  window.locale = c.Locale;
  // The file and the locale are both set before Start, because the language is chosen while the
  // window starts.
  if (c.Stored) window.dir.Write("Kelvorn.ini", std::string("[VIEW]\r\nLANGUAGE=") + c.Stored + "\r\n");
  TForm1& form = window.Start();
  EXPECT_EQ(form.Language(), c.Expected);
  // Help opens the rules: Italian unless the language has them otherwise.
  form.HelpClick(nullptr);
  // Children are listed in the order they were added, so the last one is the newest help window.
  const TForm3& help = *form.findChildren<TForm3*>().last();
  const QString first = help.Memo1->toPlainText().section(QLatin1Char('\n'), 0, 0);
  // English has no rules text of its own here and shows the Italian one.
  if (c.Expected == Language::English || c.Expected == Language::Italian) {
    EXPECT_EQ(first, QString::fromUtf8("Lo scopo del gioco Kelvorn \xC3\xA8 di determinare la sequenza di colori che il "
                                       "computer ha "));
  } else {
    EXPECT_FALSE(first.startsWith("Lo scopo")) << first.toStdString();
  }
  if (c.Expected == Language::English) {
    EXPECT_EQ(test::Item(form, "NewGame1")->text(), QString("&New Game"));
  }
}

// A stored language beats the locale, LC_ALL beats LANG, and a C locale gives English even with
// LANGUAGE set. In "pt:fr:de" the game has no Portuguese, so the list moves on to French, although
// LANG names German. SYSTEM or an unknown stored word falls back to the locale. The names become
// parts of test names, so they must be unique and hold letters, digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleAtStart,
    ::testing::Values(
        LocaleCase{"nothing_set", {}, nullptr, Language::English},
        LocaleCase{"lang_german", {.Lang = "de_DE.UTF-8"}, nullptr, Language::German},
        LocaleCase{"lc_all_wins_over_lang", {.LcAll = "es_ES.UTF-8", .Lang = "de_DE.UTF-8"}, nullptr, Language::Spanish},
        LocaleCase{"c_locale_is_english_whatever_language_says", {.Language = "de", .LcAll = "C"}, nullptr,
                   Language::English},
        LocaleCase{"posix_lang", {.Lang = "POSIX"}, nullptr, Language::English},
        LocaleCase{"language_list_first_known", {.Language = "pt:fr:de", .Lang = "de_DE.UTF-8"}, nullptr,
                   Language::French},
        LocaleCase{"english_locale", {.Lang = "en_GB.UTF-8"}, nullptr, Language::English},
        LocaleCase{"unknown_locale", {.Lang = "ja_JP.UTF-8"}, nullptr, Language::English},
        LocaleCase{"italian_locale", {.Lang = "it_IT.UTF-8"}, nullptr, Language::Italian},
        LocaleCase{"stored_choice_wins", {.Lang = "de_DE.UTF-8"}, "fr", Language::French},
        LocaleCase{"stored_english_in_a_german_locale", {.Lang = "de_DE.UTF-8"}, "en", Language::English},
        LocaleCase{"stored_system_follows_the_locale", {.Lang = "es_MX"}, "SYSTEM", Language::Spanish},
        LocaleCase{"stored_nonsense_follows_the_locale", {.Lang = "it_IT"}, "klingon", Language::Italian}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.Name); });

// The Help window's lines each stay one row of their memo, the menu's rows
// side by side, and the full help names every item as the menu captions
// it: in every language.
TEST_F(LanguageWindow, HelpWindowsFitAndNameEveryItemInEveryLanguage) {
  TForm1& form = Start();
  for (const char* item : {"LanguageItalian1", "LanguageGerman1", "LanguageFrench1", "LanguageSpanish1"}) {
    SCOPED_TRACE(item);
    test::Item(form, item)->trigger();
    form.HelpClick(nullptr);
    TForm3& help = *form.findChildren<TForm3*>().last();
    help.show();
    // Line counts and cursor positions mean something once the window is laid out at its real
    // size, so the checks wait for it to be on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    for (QPlainTextEdit* memo : {help.Memo1, help.Memo2, help.Memo3}) {
      SCOPED_TRACE(memo->objectName().toStdString());
      EXPECT_GE(memo->font().pixelSize(), TForm3::MinTextPixels);
      const QTextDocument& doc = *memo->document();
      // A block is one line of the text as written; a layout of two or more lines means that it
      // was wrapped to the memo's width.
      for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.layout()->lineCount(), 1) << "wrapped: " << block.text().toStdString();
      EXPECT_LE(memo->cursorRect(QTextCursor(doc.lastBlock())).bottom(), memo->viewport()->height())
          << "the last row is in view";
    }
    // Each row of Memo2 needs a row beside it in Memo3: 7 against 9 passes, 9 against 7 fails.
    EXPECT_LE(help.Memo2->document()->blockCount(), help.Memo3->document()->blockCount());
    help.close();

    form.EnglishHelp1Click(nullptr);
    auto* full = form.findChild<TEnglishHelpForm*>();
    ASSERT_NE(full, nullptr);
    // The window found may be one kept from the pass before, with its LanguageChange event still
    // queued. Delivering the event now makes the text read below that of the current language.
    QCoreApplication::sendPostedEvents(full, QEvent::LanguageChange);
    const QString told = full->Text->toPlainText();
    EXPECT_NE(told, QString()) << "the full help";
    for (QAction* a : test::PopupMenu(form)->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      // The "&" marks the shortcut letter in a caption and does not appear in the help, so "&New
      // Game" is looked for as "New Game". text() returns a copy, so the menu itself is unchanged.
      EXPECT_TRUE(told.contains(a->text().remove(QLatin1Char('&')))) << a->text().toStdString();
    }
    // Unlike the popup menu's loop, this one passes over separators alone, so a hidden View item
    // must be in the help too.
    for (QAction* a : test::SubMenu(form, "ViewMenu")->actions()) {
      if (!a->isSeparator()) {
        EXPECT_TRUE(told.contains(a->text().remove(QLatin1Char('&')))) << a->text().toStdString();
      }
    }
    full->close();
  }
}

// ---- What peers and files read

TEST(LanguagesOnTheWire, PeersAndTheSettingsFileReadTheSameTextsInEveryLanguage) {
  // Empty until the first pass fills it. "C" must therefore stay first in the list, so that the
  // English file is the one the others are held against.
  std::optional<std::string> englishIni;
  for (const char* locale : {"C", "it_IT.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
    SCOPED_TRACE(locale);
    test::Player host(test::FreePort());
    host.window.locale = {.Lang = locale};
    host.window.fixedDraws = true;
    host.window.Start();
    host.Host("Host");
    test::RawGuest raw(host.window.port);
    ASSERT_TRUE(raw.connected);
    // A game started before the host counts the guest would have nobody to send its combination
    // to.
    ASSERT_TRUE(test::WaitFor([&] { return host.Server().ActiveConnections() == 1; }));
    test::Item(*host.form, "NewGame1")->trigger();
    ASSERT_TRUE(test::WaitFor([&] { return raw.Seen().startsWith("COMB|"); })) << raw.seen.toStdString();
    // A win announced by the guest comes back to it byte for byte.
    raw.Send("WIN|Eve is the Winner!!");
    ASSERT_TRUE(test::WaitFor([&] { return raw.Seen().contains("WIN|Eve is the Winner!!"); }))
        << raw.seen.toStdString();
    // The host's own chat line keeps its form; the host's log is worded in
    // the language.
    host.Messages().Edit1->setText("ciao");
    QTest::keyClick(host.Messages().Edit1, Qt::Key_Return);
    // endsWith also shows that nothing, such as a translated notice, follows the chat line on the
    // wire.
    ASSERT_TRUE(test::WaitFor([&] { return raw.Seen().endsWith("Host: ciao"); })) << raw.seen.toStdString();
    // The expected line is worded by the same SaidText in the language now loaded. That alone
    // would also hold if nothing were translated, hence the check against the English line for the
    // other locales.
    EXPECT_TRUE(host.HasLine(SaidText::Of({match::Says::PlayerWon, "Eve"})));
    if (std::string(locale) != "C") {
      EXPECT_FALSE(host.HasLine("Eve is the Winner!!")) << "worded for the player";
    }
    host.window.ui.informations.clear();
    host.Leave();
    // Read after Leave, so whatever leaving writes to the file is compared as well.
    const std::string ini = host.window.dir.Read(host.window.dir.SettingsPath());
    if (!englishIni) englishIni = ini;
    EXPECT_EQ(ini, *englishIni) << "the settings file's keys and values whatever the language";
  }
}

}  // namespace
}  // namespace kelvorn
