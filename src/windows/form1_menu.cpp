// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menu: built from one table, its items' checks and captions.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QScopeGuard>
#include <array>
#include <optional>
#include <utility>

#include "core/keyboard.h"
#include "core/view_options.h"
#include "platform/application.h"
#include "platform/board_view.h"
#include "platform/image_control.h"
#include "platform/spoken_text.h"
#include "windows/form1.h"
#include "windows/effects_controller.h"
#include "windows/hint_worker.h"
#include "windows/mode_controller.h"
#include "windows/music_controller.h"
#include "windows/qt_text.h"
#include "windows/view_controller.h"

namespace kelvorn {

namespace {

// ---- The popup menu, in menu order: one row per item.

// Info: a line that informs and is never clickable.
enum class MenuKind { Item, Check, Radio, SubMenu, Separator, Info };
// The sub-menu an item stands in; radio items of one group exclude each other.
enum class MenuGroup { Top, Pegs, Colors, Skins, Mode, Hints, View, Language, Count };

// The menu a sub-menu stands in: the Language choice inside View, every
// other one in the popup menu itself.
constexpr MenuGroup ParentOf(MenuGroup group) { return group == MenuGroup::Language ? MenuGroup::View : MenuGroup::Top; }

struct MenuRow {
  const char* Name;
  const char* Caption;
  MenuKind Kind;
  // Where the row stands; for a sub-menu, the group it opens.
  MenuGroup Group;
  // What the item's command sets (the game size, or which View option),
  // handed to its handler as the item's data.
  int Value;
  void (TForm1::*Handler)(QObject* sender);
};

constexpr MenuRow MenuTable[] = {
    {"NewGame1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&New Game"), MenuKind::Item, MenuGroup::Top, 0, &TForm1::NewGame1Click},
    {"Undo1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Undo"), MenuKind::Item, MenuGroup::Top, 0, &TForm1::UndoClick},
    {"NetworkGame1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Network &Game"), MenuKind::Item, MenuGroup::Top, 0, &TForm1::NetworkGame1Click},
    {"N1", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    {"PegsMenu", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Pegs"), MenuKind::SubMenu, MenuGroup::Pegs, 0, nullptr},
    {"N4Pegs1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&4 Pegs"), MenuKind::Radio, MenuGroup::Pegs, 4, &TForm1::PegsItemClick},
    {"N5Pegs1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&5 Pegs"), MenuKind::Radio, MenuGroup::Pegs, 5, &TForm1::PegsItemClick},
    {"N6Pegs1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&6 Pegs"), MenuKind::Radio, MenuGroup::Pegs, 6, &TForm1::PegsItemClick},
    {"N7Pegs1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&7 Pegs"), MenuKind::Radio, MenuGroup::Pegs, 7, &TForm1::PegsItemClick},
    {"N8Pegs1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&8 Pegs"), MenuKind::Radio, MenuGroup::Pegs, 8, &TForm1::PegsItemClick},
    {"ColorMenu", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Colors"), MenuKind::SubMenu, MenuGroup::Colors, 0, nullptr},
    {"N6Color1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&6 Colors"), MenuKind::Radio, MenuGroup::Colors, 6, &TForm1::ColorsItemClick},
    {"N8Color1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&8 Colors"), MenuKind::Radio, MenuGroup::Colors, 8, &TForm1::ColorsItemClick},
    {"N10Color1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&10 Colors"), MenuKind::Radio, MenuGroup::Colors, 10, &TForm1::ColorsItemClick},
    {"N12Color1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "1&2 Colors"), MenuKind::Radio, MenuGroup::Colors, 12, &TForm1::ColorsItemClick},
    {"Duplicates", QT_TRANSLATE_NOOP("kelvorn::TForm1", "WITH &Duplicates"), MenuKind::Check, MenuGroup::Top, 0, &TForm1::DuplicatesClick},
    {"N3", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    // Its items, one per skin folder, are added at start-up.
    {"Skins", QT_TRANSLATE_NOOP("kelvorn::TForm1", "S&kins"), MenuKind::SubMenu, MenuGroup::Skins, 0, nullptr},
    {"Background", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Background..."), MenuKind::Item, MenuGroup::Top, 0, &TForm1::BackgroundClick},
    {"Sound", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Sound &OFF"), MenuKind::Item, MenuGroup::Top, 0, &TForm1::SoundClick},
    {"SoundSel", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Sound Selection..."), MenuKind::Item, MenuGroup::Top, 0, &TForm1::SoundSelClick},
    {"N2", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    {"Help", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Help"), MenuKind::Item, MenuGroup::Top, 0, &TForm1::HelpClick},
    {"About1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&About..."), MenuKind::Item, MenuGroup::Top, 0, &TForm1::About1Click},
    {"N4", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    // The ways to play, by their modes::PlayMode; the game of the day's
    // result to share.
    {"ModeMenu", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Mode"), MenuKind::SubMenu, MenuGroup::Mode, 0, nullptr},
    {"ClassicMode1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Classic"), MenuKind::Radio, MenuGroup::Mode, 0, &TForm1::ModeItemClick},
    {"DailyMode1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Game of the &day"), MenuKind::Radio, MenuGroup::Mode, 1, &TForm1::ModeItemClick},
    {"HideMode1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&You hide, the computer guesses"), MenuKind::Radio, MenuGroup::Mode, 2, &TForm1::ModeItemClick},
    {"TwoMode1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Two players"), MenuKind::Radio, MenuGroup::Mode, 3, &TForm1::ModeItemClick},
    {"N7", "-", MenuKind::Separator, MenuGroup::Mode, 0, nullptr},
    {"CopyResult1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Copy &result"), MenuKind::Item, MenuGroup::Mode, 0, &TForm1::CopyResultClick},
    {"CopyPlain1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Copy result as &plain text"), MenuKind::Item, MenuGroup::Mode, 1, &TForm1::CopyResultClick},
    // The computer guessing: how the next combination is hidden, and a
    // row waiting for the player's score scored by the program.
    {"N9", "-", MenuKind::Separator, MenuGroup::Mode, 0, nullptr},
    {"HideShown1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Show &my combination on the reveal row"), MenuKind::Check, MenuGroup::Mode, 0,
     &TForm1::HideChoiceClick},
    {"HideInMind1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Keep my combination in mind"), MenuKind::Check, MenuGroup::Mode, 1, &TForm1::HideChoiceClick},
    {"HideAuto1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Let the program score &every row"), MenuKind::Check, MenuGroup::Mode, 2,
     &TForm1::HideChoiceClick},
    {"ProgramScore1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Let the program &score this row\tP"), MenuKind::Item, MenuGroup::Mode, 0,
     &TForm1::ProgramScoreClick},
    // The assists of a single player's game, then the statistics.
    {"HintsMenu", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Hin&ts"), MenuKind::SubMenu, MenuGroup::Hints, 0, nullptr},
    {"Suggest1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Suggest a guess"), MenuKind::Item, MenuGroup::Hints, 0, &TForm1::Suggest1Click},
    // Its number is counted as the sub-menu opens.
    {"CodesLeft1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Codes still possible"), MenuKind::Info, MenuGroup::Hints, 0, nullptr},
    {"Reveal1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Reveal one peg"), MenuKind::Item, MenuGroup::Hints, 0, &TForm1::Reveal1Click},
    {"Finish1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Let the computer &finish"), MenuKind::Item, MenuGroup::Hints, 0, &TForm1::Finish1Click},
    {"GiveUp1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Give up"), MenuKind::Item, MenuGroup::Hints, 0, &TForm1::GiveUp1Click},
    {"N5", "-", MenuKind::Separator, MenuGroup::Hints, 0, nullptr},
    {"Statistics1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "S&tatistics..."), MenuKind::Item, MenuGroup::Hints, 0, &TForm1::Statistics1Click},
    // The View options, by their place in view::OptionKeys.
    {"ViewMenu", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&View"), MenuKind::SubMenu, MenuGroup::View, 0, nullptr},
    {"PegSymbols1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Peg &symbols"), MenuKind::Check, MenuGroup::View, 0, &TForm1::ViewItemClick},
    {"HighContrast1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&High contrast"), MenuKind::Check, MenuGroup::View, 1, &TForm1::ViewItemClick},
    {"AskScore1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Ask before scoring an incomplete row"), MenuKind::Check, MenuGroup::View, 2,
     &TForm1::ViewItemClick},
    {"AskLeave1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Ask before &leaving a game in progress"), MenuKind::Check, MenuGroup::View, 3,
     &TForm1::ViewItemClick},
    {"Animations1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "A&nimations"), MenuKind::Check, MenuGroup::View, 4, &TForm1::ViewItemClick},
    // On unless the settings say "0"; not one of the options above.
    {"SoundEffects1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Sound &effects"), MenuKind::Check, MenuGroup::View, -1, &TForm1::EffectsClick},
    {"N6", "-", MenuKind::Separator, MenuGroup::View, 0, nullptr},
    {"ResetSize", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Reset &window size"), MenuKind::Item, MenuGroup::View, 0, &TForm1::ResetSizeClick},
    {"EnglishHelp1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&English help"), MenuKind::Item, MenuGroup::View, 0, &TForm1::EnglishHelp1Click},
    // Each language by its own name, so that a player finds theirs from
    // any other; the value is 0 for the system's, else 1 + the language.
    {"N10", "-", MenuKind::Separator, MenuGroup::View, 0, nullptr},
    {"LanguageMenu", QT_TRANSLATE_NOOP("kelvorn::TForm1", "Lan&guage"), MenuKind::SubMenu, MenuGroup::Language, 0, nullptr},
    {"LanguageSystem1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&System"), MenuKind::Radio, MenuGroup::Language, 0,
     &TForm1::LanguageItemClick},
    {"LanguageEnglish1", "English", MenuKind::Radio, MenuGroup::Language, 1, &TForm1::LanguageItemClick},
    {"LanguageItalian1", "Italiano", MenuKind::Radio, MenuGroup::Language, 2, &TForm1::LanguageItemClick},
    {"LanguageGerman1", "Deutsch", MenuKind::Radio, MenuGroup::Language, 3, &TForm1::LanguageItemClick},
    {"LanguageFrench1", "Fran\u00e7ais", MenuKind::Radio, MenuGroup::Language, 4, &TForm1::LanguageItemClick},
    {"LanguageSpanish1", "Espa\u00f1ol", MenuKind::Radio, MenuGroup::Language, 5, &TForm1::LanguageItemClick},
    {"N8", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    {"Quit1", QT_TRANSLATE_NOOP("kelvorn::TForm1", "&Quit"), MenuKind::Item, MenuGroup::Top, 0, &TForm1::QuitClick},
};

// The items whose command a key also gives: the key is shown beside them,
// as the key table names it.
struct ShortcutRow {
  const char* Name;
  keyboard::Action Does;
};
constexpr ShortcutRow Shortcuts[] = {
    {"NewGame1", keyboard::Action::NewGame},
    {"Undo1", keyboard::Action::Undo},
    {"Help", keyboard::Action::Help},
    {"Quit1", keyboard::Action::Quit},
};

// Whether a row's caption is a text of the game's, which the player's
// language words; the languages' own names are not.
bool Translated(const MenuRow& row) { return row.Group != MenuGroup::Language || row.Value == 0; }

QString CaptionOf(const MenuRow& row) {
  return Translated(row) ? TForm1::tr(row.Caption) : QString::fromUtf8(row.Caption);
}

// An item's caption as the table designs it.
QString DesignedCaptionOf(const QAction* item) {
  for (const MenuRow& row : MenuTable)
    if (item->objectName() == QLatin1String(row.Name)) return CaptionOf(row);
  return item->text();
}

// Menu items do not check themselves when chosen: their handlers do, as the
// game's commands decide. This undoes Qt's own toggle before the handler.
template <typename Handler>
void OnClick(QAction* item, Handler handler) {
  QObject::connect(item, &QAction::triggered, item, [item, handler](bool checked) {
    // Not with signals blocked: the item's radio group must see it too.
    if (item->isCheckable()) item->setChecked(!checked);
    RunGuarded([&] { handler(item); });
  });
}

QString MusicIsOn() { return TForm1::tr("Sound &OFF"); }
QString MusicIsOff() { return TForm1::tr("Sound &ON"); }

// The count in the digit grouping of the user's locale.
QString CodesLeftText(std::uint64_t count) {
  return TForm1::tr("Codes still possible: %1").arg(QLocale().toString(qulonglong{count}));
}

}  // namespace

void TForm1::CreateMenu() {
  PopupMenu1 = new QMenu(this);
  // Only the Sound item has a tooltip: why there is no music.
  PopupMenu1->setToolTipsVisible(true);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // The first start's tip has done its work once the menu has been seen.
  connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
    // A command is coming: whatever moves on the board is finished at once.
    if (BoardView* board = play_->View()) board->FinishAnimations();
    if (!std::exchange(tipPending_, false)) return;
    RunGuarded([this] { ShowGameStatus(); });
  });
  constexpr auto groupCount = static_cast<std::size_t>(MenuGroup::Count);
  std::array<QMenu*, groupCount> menus{PopupMenu1};
  std::array<QActionGroup*, groupCount> groups{};
  for (const MenuRow& row : MenuTable) {
    const QString name = QString::fromLatin1(row.Name);
    const QString caption = CaptionOf(row);
    const auto group = static_cast<std::size_t>(row.Group);
    if (row.Kind == MenuKind::SubMenu) {
      QMenu* sub = menus[static_cast<std::size_t>(ParentOf(row.Group))]->addMenu(caption);
      sub->setObjectName(name);
      sub->menuAction()->setObjectName(name);
      menus[group] = sub;
      continue;
    }
    QAction* item = row.Kind == MenuKind::Separator ? menus[group]->addSeparator() : menus[group]->addAction(caption);
    item->setObjectName(name);
    item->setData(row.Value);
    if (row.Kind == MenuKind::Check || row.Kind == MenuKind::Radio) item->setCheckable(true);
    if (row.Kind == MenuKind::Info) item->setEnabled(false);
    if (row.Kind == MenuKind::Radio) {
      if (!groups[group]) {
        groups[group] = new QActionGroup(this);
        groups[group]->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      }
      groups[group]->addAction(item);
    }
    // Any command of the player ends the computer's play first.
    if (row.Handler)
      OnClick(item, [this, handler = row.Handler](QAction* sender) {
        StopFinishing();
        (this->*handler)(sender);
      });
  }

  for (const ShortcutRow& row : Shortcuts) {
    QAction* item = findChild<QAction*>(QLatin1String(row.Name));
    for (const keyboard::Binding& b : keyboard::Bindings()) {
      if (b.Does != row.Does) continue;
      item->setShortcut(QKeySequence(Q(b.Label)));
      // Shown beside the item; the window's own keys carry the command, so
      // the shortcut acts only while the menu itself has the keyboard.
      item->setShortcutContext(Qt::WidgetShortcut);
      break;
    }
  }

  NewGame1 = findChild<QAction*>(QLatin1String("NewGame1"));
  PegsMenu = menus[static_cast<std::size_t>(MenuGroup::Pegs)];
  ColorMenu = menus[static_cast<std::size_t>(MenuGroup::Colors)];
  Duplicates = findChild<QAction*>(QStringLiteral("Duplicates"));
  N3 = findChild<QAction*>(QStringLiteral("N3"));
  Skins = menus[static_cast<std::size_t>(MenuGroup::Skins)];
  Sound = findChild<QAction*>(QStringLiteral("Sound"));
  HintsMenu = menus[static_cast<std::size_t>(MenuGroup::Hints)];
  connect(HintsMenu, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { HintsMenuShow(); }); });
  ViewMenu = menus[static_cast<std::size_t>(MenuGroup::View)];
  ModeMenu = menus[static_cast<std::size_t>(MenuGroup::Mode)];

  // The designed states: "&4 Pegs", "&6 Colors" and Duplicates checked, the
  // skins disabled until start-up finds their folder.
  CheckItemOf(PegsMenu, 4);
  CheckItemOf(ColorMenu, 6);
  Duplicates->setChecked(true);
  Skins->menuAction()->setEnabled(false);
}

void TForm1::LanguageItemClick(QObject* sender) {
  const auto* item = qobject_cast<QAction*>(sender);
  if (!item) return;
  const int value = item->data().toInt();
  const std::string_view stored =
      value == 0 ? language::SystemValue : language::Code(static_cast<language::Language>(value - 1));
  // Applied even when the file cannot keep it; the write's failure is shown.
  const auto apply = qScopeGuard([this] { ApplyLanguage(); });
  settingsFile_.WriteString(view::Section, language::Key, stored);
}

void TForm1::ApplyLanguage() {
  const std::string stored = settingsFile_.ReadString(view::Section, language::Key, language::SystemValue);
  translations_.Apply(language::Choose(stored, env_.Locale.value_or(Translations::SystemEnvironment())));
  RetranslateMenu();
  // At start-up the board is made after this, in the language now loaded.
  if (play_ && play_->ExecButton()) RetranslateUi();
}

void TForm1::ShowLanguageChoice() {
  QMenu* languages = findChild<QMenu*>(QStringLiteral("LanguageMenu"));
  if (!languages) return;
  const std::optional<language::Language> chosen =
      language::FromSetting(settingsFile_.ReadString(view::Section, language::Key, language::SystemValue));
  CheckItemOf(languages, chosen ? static_cast<int>(*chosen) + 1 : 0);
}

void TForm1::RetranslateMenu() {
  for (const MenuRow& row : MenuTable) {
    if (row.Kind == MenuKind::Separator) continue;
    QAction* item = row.Kind == MenuKind::SubMenu
                        ? findChild<QMenu*>(QLatin1String(row.Name))->menuAction()
                        : findChild<QAction*>(QLatin1String(row.Name));
    if (item) item->setText(CaptionOf(row));
  }
  ShowLanguageChoice();
  if (music_) ShowMusicState(music_->State());
}

void TForm1::RetranslateUi() {
  RetranslateMenu();
  ShowHintsState();
  if (view_) view_->Retranslate();
  NameButtons();
  ShowExecState();
  ShowModeState();
  ShowGameStatus();
}

void TForm1::NameButtons() {
  ImageControl* exec = play_->ExecButton();
  SetSpokenName(*exec, tr("OK"));
  SetSpokenDescription(*exec, tr("Score this row"));
  ImageControl* menu = play_->MenuButton();
  menu->setToolTip(tr("Menu"));
  SetSpokenName(*menu, tr("Menu"));
}

void TForm1::CheckItemOf(QMenu* group, int value) {
  for (QAction* item : group->actions()) item->setChecked(item->data().toInt() == value);
}

void TForm1::ShowViewOptions() {
  for (QAction* item : ViewMenu->actions()) {
    if (item->objectName() == QLatin1String("SoundEffects1")) item->setChecked(effects_->On());
    if (!item->isCheckable()) continue;
    const auto index = static_cast<std::size_t>(item->data().toInt());
    if (index < view::OptionKeys.size()) item->setChecked(view_->Get(view::OptionKeys[index].Key));
  }
}

void TForm1::BindSkinItem(QAction* item) {
  OnClick(item, [this](QAction* sender) {
    StopFinishing();
    SkinItemClick(sender);
  });
}

void TForm1::UpdateNetworkMenus(bool gameItems) {
  for (QAction* item : {NewGame1, PegsMenu->menuAction(), ColorMenu->menuAction(), Duplicates}) {
    item->setText(DesignedCaptionOf(item));
    item->setEnabled(gameItems);
    item->setVisible(gameItems);
  }
  N3->setVisible(gameItems);
  ShowHintsState();
  ShowModeState();
}

void TForm1::ShowHintsState() {
  const match::Match& m = play_->Match();
  const bool open = m.HintsAllowed();
  const auto item = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
  item("Suggest1")->setEnabled(open);
  item("Reveal1")->setEnabled(m.CanRevealPeg());
  item("Finish1")->setEnabled(open);
  item("GiveUp1")->setEnabled(open);
  // The computer guessing has no hints to give; two players play fair.
  if (modes_ && modes_->Mode() != modes::PlayMode::Classic && modes_->Mode() != modes::PlayMode::Daily) {
    for (const char* name : {"Suggest1", "Reveal1", "Finish1"}) item(name)->setEnabled(false);
    item("GiveUp1")->setEnabled(open && modes_->Mode() == modes::PlayMode::TwoPlayers);
  }
  // In a network game the count would help one racer: not shown.
  QAction* codes = item("CodesLeft1");
  codes->setEnabled(false);
  if (m.Network().NetworkMode) {
    codes->setText(DesignedCaptionOf(codes));
  } else if (!SlowQueries()) {
    codes->setText(CodesLeftText(m.CodesStillPossible()));
  } else {
    // Counted on the worker; the open menu's line changes when it is done.
    codes->setText(tr("Codes still possible: %1").arg(QStringLiteral("\u2026")));
    const std::uint64_t generation = m.BoardGeneration();
    const std::size_t rows = m.ScoredRows().size();
    hintWorker_->Run([this, codes, generation, rows, space = m.SolverSpace(),
                      scored = m.SolverRows()]() -> HintWorker::Delivery {
      const std::uint64_t count = solver::CountConsistent(space, scored);
      return [this, codes, generation, rows, count] {
        const match::Match& now = play_->Match();
        if (now.BoardGeneration() != generation || now.ScoredRows().size() != rows) return;
        codes->setText(CodesLeftText(count));
      };
    });
  }
}

void TForm1::ShowMusicState(MusicState state) {
  Sound->setText(state == MusicState::Off ? MusicIsOff() : MusicIsOn());
  Sound->setEnabled(state != MusicState::NoMusic);
  // Why there is no music, when no tune can play here at all.
  const std::optional<QString>& deviceFailure = music_->DeviceFailure();
  Sound->setToolTip(state == MusicState::NoMusic && deviceFailure ? *deviceFailure : QString());
}

}  // namespace kelvorn
