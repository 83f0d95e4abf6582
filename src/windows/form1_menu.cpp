// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menu: built from one table, its items' checks and captions.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <array>
#include <optional>
#include <utility>

#include "core/keyboard.h"
#include "platform/application.h"
#include "platform/board_view.h"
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
enum class MenuGroup { Top, Pegs, Colors, Skins, Mode, Hints, View, Count };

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
    {"NewGame1", "&New Game", MenuKind::Item, MenuGroup::Top, 0, &TForm1::NewGame1Click},
    {"Undo1", "&Undo", MenuKind::Item, MenuGroup::Top, 0, &TForm1::UndoClick},
    {"NetworkGame1", "Network &Game", MenuKind::Item, MenuGroup::Top, 0, &TForm1::NetworkGame1Click},
    {"N1", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    {"PegsMenu", "&Pegs", MenuKind::SubMenu, MenuGroup::Pegs, 0, nullptr},
    {"N4Pegs1", "&4 Pegs", MenuKind::Radio, MenuGroup::Pegs, 4, &TForm1::PegsItemClick},
    {"N5Pegs1", "&5 Pegs", MenuKind::Radio, MenuGroup::Pegs, 5, &TForm1::PegsItemClick},
    {"N6Pegs1", "&6 Pegs", MenuKind::Radio, MenuGroup::Pegs, 6, &TForm1::PegsItemClick},
    {"N7Pegs1", "&7 Pegs", MenuKind::Radio, MenuGroup::Pegs, 7, &TForm1::PegsItemClick},
    {"N8Pegs1", "&8 Pegs", MenuKind::Radio, MenuGroup::Pegs, 8, &TForm1::PegsItemClick},
    {"ColorMenu", "&Colors", MenuKind::SubMenu, MenuGroup::Colors, 0, nullptr},
    {"N6Color1", "&6 Colors", MenuKind::Radio, MenuGroup::Colors, 6, &TForm1::ColorsItemClick},
    {"N8Color1", "&8 Colors", MenuKind::Radio, MenuGroup::Colors, 8, &TForm1::ColorsItemClick},
    {"N10Color1", "&10 Colors", MenuKind::Radio, MenuGroup::Colors, 10, &TForm1::ColorsItemClick},
    {"N12Color1", "1&2 Colors", MenuKind::Radio, MenuGroup::Colors, 12, &TForm1::ColorsItemClick},
    {"Duplicates", "WITH &Duplicates", MenuKind::Check, MenuGroup::Top, 0, &TForm1::DuplicatesClick},
    {"N3", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    // Its items, one per skin folder, are added at start-up.
    {"Skins", "S&kins", MenuKind::SubMenu, MenuGroup::Skins, 0, nullptr},
    {"Background", "&Background...", MenuKind::Item, MenuGroup::Top, 0, &TForm1::BackgroundClick},
    {"Sound", "Sound &OFF", MenuKind::Item, MenuGroup::Top, 0, &TForm1::SoundClick},
    {"SoundSel", "&Sound Selection...", MenuKind::Item, MenuGroup::Top, 0, &TForm1::SoundSelClick},
    {"N2", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    {"Help", "&Help", MenuKind::Item, MenuGroup::Top, 0, &TForm1::HelpClick},
    {"About1", "&About...", MenuKind::Item, MenuGroup::Top, 0, &TForm1::About1Click},
    {"N4", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    // The ways to play, by their modes::PlayMode; the game of the day's
    // result to share.
    {"ModeMenu", "&Mode", MenuKind::SubMenu, MenuGroup::Mode, 0, nullptr},
    {"ClassicMode1", "&Classic", MenuKind::Radio, MenuGroup::Mode, 0, &TForm1::ModeItemClick},
    {"DailyMode1", "Game of the &day", MenuKind::Radio, MenuGroup::Mode, 1, &TForm1::ModeItemClick},
    {"HideMode1", "&You hide, the computer guesses", MenuKind::Radio, MenuGroup::Mode, 2, &TForm1::ModeItemClick},
    {"TwoMode1", "&Two players", MenuKind::Radio, MenuGroup::Mode, 3, &TForm1::ModeItemClick},
    {"N7", "-", MenuKind::Separator, MenuGroup::Mode, 0, nullptr},
    {"CopyResult1", "Copy &result", MenuKind::Item, MenuGroup::Mode, 0, &TForm1::CopyResultClick},
    {"CopyPlain1", "Copy result as &plain text", MenuKind::Item, MenuGroup::Mode, 1, &TForm1::CopyResultClick},
    // The computer guessing: how the next combination is hidden, and a
    // row waiting for the player's score scored by the program.
    {"N9", "-", MenuKind::Separator, MenuGroup::Mode, 0, nullptr},
    {"HideShown1", "Show &my combination on the reveal row", MenuKind::Check, MenuGroup::Mode, 0,
     &TForm1::HideChoiceClick},
    {"HideInMind1", "&Keep my combination in mind", MenuKind::Check, MenuGroup::Mode, 1, &TForm1::HideChoiceClick},
    {"HideAuto1", "Let the program score &every row", MenuKind::Check, MenuGroup::Mode, 2,
     &TForm1::HideChoiceClick},
    {"ProgramScore1", "Let the program &score this row\tP", MenuKind::Item, MenuGroup::Mode, 0,
     &TForm1::ProgramScoreClick},
    // The assists of a single player's game, then the statistics.
    {"HintsMenu", "Hin&ts", MenuKind::SubMenu, MenuGroup::Hints, 0, nullptr},
    {"Suggest1", "&Suggest a guess", MenuKind::Item, MenuGroup::Hints, 0, &TForm1::Suggest1Click},
    // Its number is counted as the sub-menu opens.
    {"CodesLeft1", "Codes still possible", MenuKind::Info, MenuGroup::Hints, 0, nullptr},
    {"Reveal1", "&Reveal one peg", MenuKind::Item, MenuGroup::Hints, 0, &TForm1::Reveal1Click},
    {"Finish1", "Let the computer &finish", MenuKind::Item, MenuGroup::Hints, 0, &TForm1::Finish1Click},
    {"GiveUp1", "&Give up", MenuKind::Item, MenuGroup::Hints, 0, &TForm1::GiveUp1Click},
    {"N5", "-", MenuKind::Separator, MenuGroup::Hints, 0, nullptr},
    {"Statistics1", "S&tatistics...", MenuKind::Item, MenuGroup::Hints, 0, &TForm1::Statistics1Click},
    // The View options, by their place in view::OptionKeys.
    {"ViewMenu", "&View", MenuKind::SubMenu, MenuGroup::View, 0, nullptr},
    {"PegSymbols1", "Peg &symbols", MenuKind::Check, MenuGroup::View, 0, &TForm1::ViewItemClick},
    {"HighContrast1", "&High contrast", MenuKind::Check, MenuGroup::View, 1, &TForm1::ViewItemClick},
    {"AskScore1", "&Ask before scoring an incomplete row", MenuKind::Check, MenuGroup::View, 2,
     &TForm1::ViewItemClick},
    {"AskLeave1", "Ask before &leaving a game in progress", MenuKind::Check, MenuGroup::View, 3,
     &TForm1::ViewItemClick},
    {"Animations1", "A&nimations", MenuKind::Check, MenuGroup::View, 4, &TForm1::ViewItemClick},
    // On unless the settings say "0"; not one of the options above.
    {"SoundEffects1", "Sound &effects", MenuKind::Check, MenuGroup::View, -1, &TForm1::EffectsClick},
    {"N6", "-", MenuKind::Separator, MenuGroup::View, 0, nullptr},
    {"ResetSize", "Reset &window size", MenuKind::Item, MenuGroup::View, 0, &TForm1::ResetSizeClick},
    {"EnglishHelp1", "&English help", MenuKind::Item, MenuGroup::View, 0, &TForm1::EnglishHelp1Click},
    {"N8", "-", MenuKind::Separator, MenuGroup::Top, 0, nullptr},
    {"Quit1", "&Quit", MenuKind::Item, MenuGroup::Top, 0, &TForm1::QuitClick},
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

// An item's caption as the table designs it.
QString DesignedCaptionOf(const QAction* item) {
  for (const MenuRow& row : MenuTable)
    if (item->objectName() == QLatin1String(row.Name)) return QString::fromUtf8(row.Caption);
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

const QString MusicIsOn = QStringLiteral("Sound &OFF");
const QString MusicIsOff = QStringLiteral("Sound &ON");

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
    const QString caption = QString::fromUtf8(row.Caption);
    const auto group = static_cast<std::size_t>(row.Group);
    if (row.Kind == MenuKind::SubMenu) {
      QMenu* sub = PopupMenu1->addMenu(caption);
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
  Sound->setText(state == MusicState::Off ? MusicIsOff : MusicIsOn);
  Sound->setEnabled(state != MusicState::NoMusic);
  // Why there is no music, when no tune can play here at all.
  const std::optional<QString>& deviceFailure = music_->DeviceFailure();
  Sound->setToolTip(state == MusicState::NoMusic && deviceFailure ? *deviceFailure : QString());
}

}  // namespace kelvorn
