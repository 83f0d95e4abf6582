// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's shell: its design and popup menu, start-up and
// shut-down, and the handlers that carry events to the controllers.

#include "windows/form1.h"

#include "core/net_options.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "core/client_size.h"
#include "core/file_lookup.h"
#include "core/keyboard.h"
#include "core/layout.h"
#include "core/maker.h"
#include "core/peg_marks.h"
#include "core/status_strip.h"
#include "platform/layout_rect.h"
#include "core/settings.h"
#include "platform/application.h"
#include "platform/client_socket.h"
#include "platform/folder_probe.h"
#include "platform/frame_control.h"
#include "platform/image_control.h"
#include "platform/key_chord.h"
#include "platform/platform_fonts.h"
#include "platform/server_socket.h"
#include "platform/spoken_text.h"
#include "platform/board_view.h"
#include "platform/ui_services.h"
#include "windows/about_form.h"
#include "windows/colour_names.h"
#include "windows/effects_controller.h"
#include "windows/english_help_form.h"
#include "windows/game_keeper.h"
#include "windows/help_form.h"
#include "windows/hint_worker.h"
#include "windows/hints_controller.h"
#include "windows/look_controller.h"
#include "windows/mode_controller.h"
#include "windows/music_controller.h"
#include "windows/net_form.h"
#include "windows/net_session.h"
#include "windows/qt_text.h"
#include "windows/stats_form.h"
#include "windows/view_controller.h"

namespace kelvorn {

namespace {

// A handler as Qt calls it: inside the guarded runner, so that nothing it
// throws crosses a Qt frame; the error box shows it and the program goes on.
template <typename Handler>
auto Guarded(Handler handler) {
  return [handler](auto&&... args) { RunGuarded([&] { handler(args...); }); };
}

// Beside the program when its folder takes new files (a portable copy, the
// build folder), else in the user's configuration folder.
SettingsLocation Locate(const AppEnvironment& env, const std::filesystem::path& appDir, const UserFolders& user) {
  const bool writable = env.AppDirWritable ? *env.AppDirWritable : FolderAcceptsNewFiles(appDir);
  return ChooseSettingsLocation(appDir, writable, user);
}

}  // namespace

TForm1::TForm1(AppEnvironment env, QWidget* parent)
    : QWidget(parent),
      env_(std::move(env)),
      appDir_(env_.AppDir.empty() ? ProgramDir() : env_.AppDir),
      user_(env_.User ? *env_.User : UserFoldersFromEnvironment()),
      settingsLocation_(Locate(env_, appDir_, user_)),
      settingsFile_(settingsLocation_.File) {
  if (env_.Ui) {
    ui_ = env_.Ui;
  } else {
    ownUi_ = std::make_unique<UiServices>();
    ui_ = ownUi_.get();
  }
  if (env_.Random) {
    random_ = env_.Random;
  } else {
    ownRandom_ = std::make_unique<ClockRandom>();
    random_ = ownRandom_.get();
  }

  setWindowTitle(QString::fromUtf8(DesignedCaption));
  // Matched when first drawn: the window shows no text at its start.
  QFont designFont = DeferredFamilyFont(SansSerifFamilies());
  designFont.setPointSize(8);
  setFont(designFont);
  // Right presses and releases reach the window itself: the popup menu opens
  // on the release, over the board's objects too.
  setContextMenuPolicy(Qt::PreventContextMenu);
  // Below it the board's objects stop being usable; asked-for sizes (the
  // stored one, a skin's picture) below it open at it.
  setMinimumSize(layout::MinClientWidth, layout::MinClientHeight);
  // The window paints every pixel itself (the tiles, else its colour): Qt
  // need not fill it first, which at 4K costs as much as the tiles.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The play keys come to the window itself.
  setFocusPolicy(Qt::StrongFocus);
  resize(DesignedWidth, DesignedHeight);

  CreateMenu();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded([this] { Timer1Timer(); }); });
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(1000);
  connect(Timer2, &QTimer::timeout, this, [this] { RunGuarded([this] { Timer2Timer(); }); });
  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  connect(Timer3, &QTimer::timeout, this, [this] { RunGuarded([this] { Timer3Timer(); }); });
  HideTimer = new QTimer(this);
  HideTimer->setObjectName(QStringLiteral("HideTimer"));
  connect(HideTimer, &QTimer::timeout, this, [this] { RunGuarded([this] { HideTimerTimer(); }); });

  MessagesHost& messagesHost = *this;
  net_ = std::make_unique<NetSession>(*this, messagesHost, *random_, env_.ListenAddress, env_.NetworkPort);
  WireSockets();
  look_ = std::make_unique<LookController>(settingsFile_);
  music_ = std::make_unique<MusicController>(*Timer1, settingsFile_);
  // The Sound item shows the music's state, whatever changed it.
  music_->SetOnStateChange([this](MusicState state) { ShowMusicState(state); });
  BoardHandlers board;
  board.StartDrag = Guarded([this](const board::Part& source) { ColoreStartDrag(source); });
  board.DragOver = Guarded([this](const board::Part& target) { IndovinaDragOver(target); });
  board.ToolTip = [](const board::Part& part) {
    return part.Kind == board::PartKind::Palette ? ViewController::DiscToolTip(part.Column) : QString();
  };
  board.Name = [this](const board::Part& part) { return PartName(part); };
  board.Activate = Guarded([this](const board::Part& part) { ActivatePart(part); });
  board.EmptyClick = [this](const board::Part& hole) {
    bool taken = false;
    RunGuarded([&] { taken = EmptyHoleClick(hole); });
    return taken;
  };
  play_ = std::make_unique<PlayController>(*this, *random_, std::move(board));
  hints_ = std::make_unique<HintsController>(*this, *Timer3, settingsFile_);
  hintWorker_ = new HintWorker(this);
  modes_ = std::make_unique<ModeController>(settingsFile_, *HideTimer);
  // Its frames stand beneath the board from the start.
  view_ = std::make_unique<ViewController>(*this);
  effects_ = std::make_unique<EffectsController>();
  keeper_ = std::make_unique<GameKeeper>(resume::SavePathBeside(settingsLocation_.File));
  StatusTimer = new QTimer(this);
  StatusTimer->setObjectName(QStringLiteral("StatusTimer"));
  StatusTimer->setInterval(1000);
  connect(StatusTimer, &QTimer::timeout, this, [this] { ShowGameStatus(); });
  StatusTimer->start();

  FormCreate();
  CenterOnScreen();
  // Run once the program's event loop runs: by then the window has been
  // shown, or is not to be.
  QTimer::singleShot(0, this, [this] { OpenMusicAfterFirstFrame(); });
}

void TForm1::OpenMusicAfterFirstFrame() {
  constexpr int NoFrameMs = 500;
  if (isVisible() && !painted_) {
    musicAwaitsFrame_ = true;
    QTimer::singleShot(NoFrameMs, this, [this] {
      if (std::exchange(musicAwaitsFrame_, false)) music_->BeginStartupOpen();
    });
    return;
  }
  music_->BeginStartupOpen();
}

TForm1::~TForm1() = default;

void TForm1::WireButtons() {
  NameButtons();
  ImageControl* exec = play_->ExecButton();
  exec->setToolTip(tr("Score this row"));
  exec->SetOnClick(Guarded([this](ImageControl& sender) { EseguiClick(&sender); }));
  exec->SetOnMouseDown(Guarded(
      [this](ImageControl&, Qt::MouseButton button, Qt::MouseButtons held, QPoint) { SBMouseDown(button, held); }));
  exec->SetOnMouseUp(Guarded([this](ImageControl&, Qt::MouseButton, Qt::MouseButtons, QPoint) { SBMouseUp(); }));
  ImageControl* menu = play_->MenuButton();
  menu->SetOnClick(Guarded([this](ImageControl&) { Esegui2Click(); }));
  menu->SetOnMouseDown(Guarded(
      [this](ImageControl&, Qt::MouseButton button, Qt::MouseButtons held, QPoint) { SB2MouseDown(button, held); }));
  menu->SetOnMouseUp(Guarded([this](ImageControl&, Qt::MouseButton, Qt::MouseButtons, QPoint) { SB2MouseUp(); }));
}

void TForm1::WireSockets() {
  net_->WireServer([this](ServerSocket& server) {
    server.OnAccept = Guarded([this](SocketConnection& s) { ServerSocket1Accept(s); });
    server.OnClientConnect = Guarded([this](SocketConnection& s) { ServerSocket1ClientConnect(s); });
    server.OnClientDisconnect = Guarded([this](SocketConnection& s) { ServerSocket1ClientDisconnect(s); });
    server.OnClientRead = Guarded([this](SocketConnection& s) { ServerSocket1ClientRead(s); });
    server.OnClientTooSlow = Guarded([this](SocketConnection& s) {
      Carry(play_->Match().HostGuestTooSlow(s.Id(), S(s.RemoteAddress())));
    });
    server.OnRefused = Guarded([this](const QString& address) { Carry(play_->Match().HostRefused(S(address))); });
  });
  net_->WireClient([this](ClientSocket& client) {
    client.OnConnect = Guarded([this](SocketConnection& s) { ClientSocket1Connect(s); });
    client.OnDisconnect = Guarded([this](SocketConnection& s) { ClientSocket1Disconnect(s); });
    client.OnRead = Guarded([this](SocketConnection& s) { ClientSocket1Read(s); });
    client.OnError = Guarded([this](const ClientError& e) { ClientSocket1Error(e); });
  });
}

// ---- Start-up

void TForm1::FormCreate() {
  // Every text from here on, the first boxes included, in the player's
  // language.
  ApplyLanguage();
  QStringList failures;
  QSize defaults(settings::DefaultWidth, settings::DefaultHeight);
  match::Opening opening;

  // First stage: a failing step skips the rest of the stage, and is shown
  // once the second stage has run.
  try {
    const std::filesystem::path userSkins = UserSkinsFolder(user_);
    if (DirectoryExists(appDir_ / "Skins")) {
      Skins->menuAction()->setEnabled(true);
    } else {
      //: Italian is this notice's own language; %1 is the maker's web address.
      ui_->ShowInformation(this, tr("Se vuoi gli Skins collegati al sito:\r %1").arg(QString::fromUtf8(maker::WebAddress)));
    }
    // The user's own skins are offered even without the installed ones.
    if (!userSkins.empty() && DirectoryExists(userSkins)) Skins->menuAction()->setEnabled(true);
    // The user's settings file, made from the one beside the program on
    // first use.
    tipPending_ = !FileExists(settingsLocation_.File);
    PrepareSettingsFile(settingsLocation_);
    const settings::Look stored = settings::ReadLook(settingsFile_, appDir_);
    look_->SetStoredLook(stored);
    opening.WinText = stored.WinText;
    opening.LoseText = stored.LoseText;
    music_->SetStoredMusic(stored.MusicPath);
    look_->CreateButtonPictures();
    if (Skins->menuAction()->isEnabled())
      look_->BuildSkinMenu(*Skins, appDir_, userSkins, [this](QAction* item) { BindSkinItem(item); });
    look_->LoadButtonPicturesFromFiles();
    if (const auto size = look_->LoadBackgroundAtStartup()) defaults = *size;
  } catch (const std::exception& e) {
    failures << ErrorMessage(e);
  }

  // Second stage: always runs in full.
  if (!look_->HasButtonPictures()) look_->CreateButtonPictures();
  try {
    const settings::GameSize size = settings::ReadGameSize(settingsFile_);
    opening.PegCount = size.PegCount;
    opening.ColorCount = size.ColorCount;
  } catch (const ProfileWriteError& e) {
    // The reset could not be stored; play with the reset values anyway.
    opening.PegCount = settings::DefaultPegCount;
    opening.ColorCount = settings::DefaultColorCount;
    failures << ErrorMessage(e);
  }
  view_->Load(settingsFile_);
  effects_->SetOn(view::ReadEffects(settingsFile_));
  ShowViewOptions();
  play_->CreateShape3AndButtons(look_->ExecBitmap(), look_->MenuBitmap());
  // The board keeps the whole window's picture: what lies beneath it comes
  // from here.
  play_->View()->SetBackdrop([this](QPainter& painter) { PaintBeneathBoard(painter); });
  play_->View()->SetWidgetsBeneath({view_->GuessFrame(), view_->KeyFrame()});
  view_->MarkBoard(play_->View());
  play_->View()->SetShadedPegs(look_->Pegs() == PegStyle::Shaded);
  WireButtons();
  // The size items checked, the first board and the first combination, or,
  // in the classic game, the game kept from the last time.
  const bool classic = modes_->Mode() == modes::PlayMode::Classic;
  StartOrContinue(opening, classic);
  // A mode's first game once the window is up: its dialogs open over it.
  ShowModeState();
  if (!classic) QTimer::singleShot(0, this, [this] { RunGuarded([this] { StartModeGame(false); }); });
  SetOuterWidth(settings::ReadDimension(settingsFile_, settings::WidthKey, defaults.width()));
  SetOuterHeight(settings::ReadDimension(settingsFile_, settings::HeightKey, defaults.height()));
  play_->PlaceShape3AndButtons();
  if (board::OnBoard(play_->Picture(), board::Disc(1))) ColoreStartDrag(board::Disc(1));
  // The music opens while the window comes up; the start-up's boxes follow
  // its open all the same, in their order.
  music_->AtStartup([failures](std::exception_ptr musicFailure) mutable {
    if (musicFailure) {
      try {
        std::rethrow_exception(musicFailure);
      } catch (const std::exception& e) {
        failures << ErrorMessage(e);
      } catch (...) {
        failures << tr("Unknown error");
      }
    }
    for (const QString& failure : failures) KelvornApplication::ShowErrorBox(failure);
  });
}

// ---- Shut-down

void TForm1::FormClose() {
  hints_->StopFinishing();
  // The size is read while the window still has its frame; then the window
  // leaves the screen at once, before the settings, the music and the
  // farewell are seen to.
  const int outerWidth = OuterWidth();
  const int outerHeight = OuterHeight();
  hide();
  RunGuarded([this] { KeepGame(); });
  try {
    settings::WriteShutdown(settingsFile_, play_->Game().PegCount, play_->Game().ColorCount, outerWidth,
                            outerHeight);
  } catch (const std::exception& e) {
    // Shown once; the window still closes.
    KelvornApplication::ShowErrorBox(ErrorMessage(e));
  }
  RunGuarded([this] { music_->AtShutdown(); });
  RunGuarded([this] { look_->ReleaseButtonPictures(); });
  RunGuarded([this] { Carry(play_->Match().ShutDown()); });
}

// ---- The board

void TForm1::FormResize(QObject*) {
  play_->LayOut();
  // The panels follow the layout: a new game of another size moves them
  // without any size change to repaint the window.
  if (look_->Panels()) update();
  ShowCurrentRow();
}

unsigned long long TForm1::RowId() const {
  return play_->Match().BoardGeneration() * (RowCount + 2) + static_cast<unsigned>(play_->Game().CurrentRow);
}

void TForm1::ShowCurrentRow() {
  if (!view_) return;
  view_->FollowRow(RowId());
  const GameState& game = play_->Game();
  // Not before the first board is laid out.
  if (!play_->LaidOut()) return;
  const std::optional<int> row = play_->Match().RowToScore();
  view_->PlaceFrames(play_->Layout(), row.value_or(0), game.PegCount, row.has_value());
  ShowGameStatus();
  // The focus mark: a ring around a palette disc or a button; on the row,
  // the cursor ring the frames carry.
  using Z = board::FocusZone;
  if (!row && view_->Zone() == Z::Row) view_->FocusZoneOn(Z::ExecButton);
  BoardView* board = play_->View();
  switch (view_->Zone()) {
    case Z::Palette: {
      const int disc = std::clamp(view_->PaletteFocus(), 1, std::max(1, game.ColorCount));
      view_->SetPaletteFocus(disc);
      board->SetFocusMark(board::Disc(disc));
      break;
    }
    case Z::Row:
      board->SetFocusMark(board::Hole(*row, std::clamp(view_->CursorColumn(), 1, std::max(1, game.PegCount))));
      break;
    case Z::ExecButton:
      board->SetFocusMark(std::nullopt, play_->ExecButton()->geometry());
      break;
    case Z::MenuButton:
      board->SetFocusMark(std::nullopt, play_->MenuButton()->geometry());
      break;
  }
}

void TForm1::ShowStatus(const QString& text) {
  statusShown_ = text;
  // Screen readers read it as the window's description.
  SetSpokenDescription(*this, text);
  if (!play_->LaidOut()) return;
  const std::optional<layout::Rect> box = board::StatusStripBox(play_->Layout());
  play_->View()->SetStatus(text, box ? std::optional<QRect>(ToQRect(*box)) : std::nullopt);
}

QString TForm1::StatusText() const {
  const GameState& game = play_->Game();
  const board::GameStatus status = board::StatusOf(play_->Picture(), play_->Match().RowToScore());
  switch (status.What) {
    case board::GameStatus::Kind::Won:
      return status.Row == 1 ? tr("Won in 1 row") : tr("Won in %1 rows").arg(status.Row);
    case board::GameStatus::Kind::Lost:
      return tr("Lost");
    case board::GameStatus::Kind::Playing:
      break;
  }
  if (const QString hiding = HideStatusText(); !hiding.isEmpty()) return hiding;
  if (tipPending_ && status.Row == 1) return tr("Tip: the right mouse button opens the menu");
  return tr("Row %1 of %2 \u00b7 %3 pegs, %4 colours")
      .arg(status.Row)
      .arg(RowCount)
      .arg(game.PegCount)
      .arg(game.ColorCount);
}

QString TForm1::PartName(const board::Part& part) const {
  const board::Picture& picture = play_->Picture();
  const auto colourName = [&](Color fill) {
    const int index = marks::PegIndexOf(fill);
    if (index == 0) return tr("empty");
    return ColourNames::Capitalised(index);
  };
  const Color fill = board::FillOf(picture, part);
  switch (part.Kind) {
    case board::PartKind::Palette: {
      QString name = tr("Palette: %1, key %2")
                         .arg(colourName(fill), QString::fromLatin1(keyboard::ColorKeyLabel(part.Column).data(),
                                                                    static_cast<qsizetype>(
                                                                        keyboard::ColorKeyLabel(part.Column).size())));
      if (fill == picture.Picked) name += tr(", picked");
      return name;
    }
    case board::PartKind::Guess:
      return tr("Row %1, hole %2: %3").arg(part.Row).arg(part.Column).arg(colourName(fill));
    case board::PartKind::Key: {
      if (part.Column == 0) {
        if (!picture.Scored[static_cast<std::size_t>(part.Row)]) return tr("Row %1 score: not scored").arg(part.Row);
        int blacks = 0, reds = 0;
        for (int c = 1; c <= picture.PegCount; ++c) {
          const Color key = board::FillOf(picture, board::KeyHole(part.Row, c));
          blacks += key == KeyBlack;
          reds += key == KeyRed;
        }
        return tr("Row %1 score: %2 black, %3 red").arg(part.Row).arg(blacks).arg(reds);
      }
      const QString peg = fill == KeyBlack ? tr("black") : fill == KeyRed ? tr("red") : tr("empty");
      if (board::InputOf(picture, part) == board::Input::Target)
        return tr("Row %1, key peg %2: %3; press to set it black, red or empty")
            .arg(part.Row)
            .arg(part.Column)
            .arg(peg);
      return tr("Row %1, key peg %2: %3").arg(part.Row).arg(part.Column).arg(peg);
    }
    case board::PartKind::Secret:
      if (picture.SecretTargets)
        return tr("Your combination, peg %1: %2; press to set it to the picked colour")
            .arg(part.Column)
            .arg(colourName(fill));
      return tr("Combination, peg %1: %2")
          .arg(part.Column)
          .arg(fill == EmptyHoleColor ? tr("hidden") : colourName(fill));
    case board::PartKind::Shape3:
      return tr("Picked colour: %1").arg(colourName(fill));
    case board::PartKind::None:
      break;
  }
  return {};
}

void TForm1::ActivatePart(const board::Part& part) {
  if (BoxOpen()) return;
  StopFinishing();
  switch (board::InputOf(play_->Picture(), part)) {
    case board::Input::Source: ColoreStartDrag(part); break;
    case board::Input::Target: IndovinaDragOver(part); break;
    case board::Input::None: break;
  }
}

bool TForm1::focusNextPrevChild(bool next) {
  RunGuarded([&] {
    view_->MoveFocus(!next, play_->Match().RowToScore().has_value());
    ShowCurrentRow();
  });
  return true;
}

bool TForm1::ZoneKey(const QKeyEvent& event) {
  using Z = board::FocusZone;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
  const int key = event.key();
  const bool act = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  switch (view_->Zone()) {
    case Z::Row:
      return false;
    case Z::Palette: {
      const int colors = play_->Game().ColorCount;
      const int disc = view_->PaletteFocus();
      if (key == Qt::Key_Left || key == Qt::Key_Up) view_->SetPaletteFocus(board::MovePaletteFocus(disc, colors, -1));
      else if (key == Qt::Key_Right || key == Qt::Key_Down)
        view_->SetPaletteFocus(board::MovePaletteFocus(disc, colors, +1));
      else if (key == Qt::Key_Home) view_->SetPaletteFocus(board::MovePaletteFocus(disc, colors, 0, false));
      else if (key == Qt::Key_End) view_->SetPaletteFocus(board::MovePaletteFocus(disc, colors, 0, true));
      else if (act) ColoreStartDrag(board::Disc(std::clamp(disc, 1, colors)));
      else return false;
      ShowCurrentRow();
      return true;
    }
    case Z::ExecButton:
      if (!act) return false;
      play_->ExecButton()->Click();
      ShowCurrentRow();
      return true;
    case Z::MenuButton:
      if (!act) return false;
      play_->MenuButton()->Click();
      return true;
  }
  return false;
}

bool TForm1::GameInProgress() const {
  if (!play_->Match().RowToScore()) return false;
  if (play_->Game().CurrentRow > 1) return true;
  // Row 1 unscored: begun once any hole holds a peg (later rows too).
  for (int r = 1; r <= RowCount; ++r)
    for (Color fill : play_->RowColors(r))
      if (fill != EmptyHoleColor) return true;
  return false;
}

bool TForm1::Ask(const QString& text) {
  ++questionsOpen_;
  keeper_->BoxOpened();
  const auto closed = qScopeGuard([this] {
    --questionsOpen_;
    keeper_->BoxClosed();
  });
  return ui_->Question(this, text);
}

bool TForm1::MayLeaveGame() {
  if (!view_->Options().AskLeave || !GameInProgress()) return true;
  return Ask(ViewController::LeaveQuestion());
}

void TForm1::FormPaint(QObject*) {
  QPainter painter(this);
  PaintBackdrop(painter);
}

void TForm1::PaintBackdrop(QPainter& painter) const {
  if (!look_->PaintBackground(painter, QSize(OuterWidth(), OuterHeight())))
    painter.fillRect(rect(), palette().brush(QPalette::Window));
  // The play controller's one layout of this size.
  if (play_->LaidOut())
    look_->PaintPanels(painter, play_->Layout(), play_->Picture().PegCount, play_->Picture().ColorCount);
}

void TForm1::PaintBeneathBoard(QPainter& painter) const {
  PaintBackdrop(painter);
  // The frames shown, in their stacking order, as each paints itself.
  for (QObject* child : children()) {
    auto* frame = qobject_cast<FrameControl*>(child);
    if (!frame || frame->isHidden()) continue;
    painter.save();
    painter.translate(frame->pos());
    painter.setClipRect(frame->rect(), Qt::IntersectClip);
    frame->Draw(painter);
    painter.restore();
  }
}

void TForm1::ColoreStartDrag(const board::Part& source) { play_->PickColor(source); }

void TForm1::EseguiClick(QObject*) {
  const std::optional<int> row = play_->Match().RowToScore();
  if (!row) return;
  // The computer guessing: OK sets the combination, or gives a score.
  if (HideOk()) return;
  if (view_->Options().AskScore) {
    const std::vector<Color> guess = play_->RowColors(*row);
    if (std::find(guess.begin(), guess.end(), EmptyHoleColor) != guess.end()) {
      const std::uint64_t board = play_->Match().BoardGeneration();
      if (!Ask(ViewController::ScoreQuestion())) return;
      // The box kept the message loop running: a game begun or closed under
      // it is not scored.
      if (play_->Match().BoardGeneration() != board || play_->Match().RowToScore() != row) return;
    }
  }
  // The note about the kept game has been read by now.
  keeper_->ForgetNote();
  Carry(play_->Match().Score(play_->RowColors(*row)));
  KeepGame();
  AfterModeRound();
}

void TForm1::Esegui2Click() { PopupMenu1->exec(MenuPopupPoint()); }

QPoint TForm1::MenuPopupPoint() const {
  // The window's outer position: frameGeometry() includes the frame.
  return play_->MenuPopupPoint(frameGeometry().topLeft());
}

void TForm1::SBMouseDown(Qt::MouseButton, Qt::MouseButtons) {
  play_->ExecButton()->SetPicture(look_->ExecPressedBitmap());
}

void TForm1::SBMouseUp() { play_->ExecButton()->SetPicture(look_->ExecBitmap()); }

void TForm1::SB2MouseDown(Qt::MouseButton, Qt::MouseButtons held) {
  if (held.testFlag(Qt::LeftButton)) play_->MenuButton()->SetPicture(look_->MenuPressedBitmap());
}

void TForm1::SB2MouseUp() { play_->MenuButton()->SetPicture(look_->MenuBitmap()); }

// ---- Game commands

void TForm1::NewGame1Click(QObject*) {
  if (!MayLeaveGame()) return;
  Carry(play_->Match().NewGame());
  StartModeGame(true);
  KeepGame();
}

void TForm1::PegsItemClick(QObject* sender) {
  const int pegs = qobject_cast<QAction*>(sender)->data().toInt();
  if (MayLeaveGame()) {
    Carry(play_->Match().SetPegs(pegs));
    StartModeGame(true);
    KeepGame();
  } else {
    // The group cleared the item checked before; it comes back.
    CheckItemOf(PegsMenu, play_->Game().PegCount);
  }
}

void TForm1::ColorsItemClick(QObject* sender) {
  const int colors = qobject_cast<QAction*>(sender)->data().toInt();
  if (MayLeaveGame()) {
    Carry(play_->Match().SetColors(colors));
    StartModeGame(true);
    KeepGame();
  } else {
    CheckItemOf(ColorMenu, play_->Game().ColorCount);
  }
}

void TForm1::DuplicatesClick(QObject*) {
  if (!MayLeaveGame()) return;
  Carry(play_->Match().ToggleDuplicates());
  StartModeGame(true);
  KeepGame();
}

// ---- Keys

bool TForm1::FormKeyDown(QKeyEvent& event) {
  if (!BoxOpen() && ZoneKey(event)) return true;
  // The key pegs of a row the player scores (B, R, Backspace; P: the program).
  if (!BoxOpen() && HideKey(event)) return true;
  const keyboard::Command command = keyboard::CommandFor(ChordOf(event));
  if (command.Does == keyboard::Action::None) return false;
  // While a box is open the window takes no input, from the keys either.
  if (BoxOpen()) return true;
  view_->FollowRow(RowId());
  const GameState& game = play_->Game();
  const std::optional<int> row = play_->Match().RowToScore();
  keyboard::PlayView view;
  view.PegCount = game.PegCount;
  view.ColorCount = game.ColorCount;
  view.Playable = row.has_value();
  if (row) view.Row = play_->RowColors(*row);
  // The combination being set: the colour keys place into the reveal row.
  if (modes_->Step() == ModeController::HideStep::Setting) {
    view.Row.clear();
    for (int p = 1; p <= game.PegCount; ++p) view.Row.push_back(board::FillOf(play_->Picture(), board::SecretShape(p)));
  }
  view.Picked = play_->PickedColor();
  using K = keyboard::Effect::Kind;
  for (const keyboard::Effect& e : view_->Key(command, view)) {
    switch (e.What) {
      case K::Pick: play_->Pick(e.Fill); break;
      case K::Paint: PaintKeyed(e.Column, e.Fill); break;
      case K::EmptyHole: PaintKeyed(e.Column, EmptyHoleColor); break;
      case K::MoveCursor: break;
      case K::Score: EseguiClick(play_->ExecButton()); break;
      case K::NewGame:
        // As the item: not while it is disabled (a host waiting for its
        // guests) or hidden (a guest).
        if (NewGame1->isEnabled() && NewGame1->isVisible()) NewGame1Click(nullptr);
        break;
      case K::Help: HelpClick(nullptr); break;
      case K::OpenMenu: Esegui2Click(); break;
      case K::Undo: UndoClick(nullptr); break;
      case K::Quit: QuitClick(nullptr); break;
    }
  }
  ShowCurrentRow();
  return true;
}

// ---- Look and music

void TForm1::SkinItemClick(QAction* sender) {
  // A radio item: checking it clears the other skins' check marks.
  for (QAction* item : Skins->actions()) item->setChecked(item == sender);
  const std::filesystem::path skin = LookController::SkinFolder(*sender);
  look_->LoadSkinButtons(skin);
  if (const auto size = look_->LoadSkinBackground(skin)) {
    SetOuterWidth(size->width());
    SetOuterHeight(size->height());
    look_->StoreSkinBackground(LookController::SkinName(*sender));
  }
  play_->ExecButton()->SetPicture(look_->ExecBitmap());
  play_->MenuButton()->SetPicture(look_->MenuBitmap());
  play_->View()->SetShadedPegs(look_->Pegs() == PegStyle::Shaded);
  play_->View()->BackdropChanged();
  repaint();
  music_->SkinStep(skin);
}

void TForm1::BackgroundClick(QObject*) {
  keeper_->BoxOpened();
  const auto reopened = qScopeGuard([this] { keeper_->BoxClosed(); });
  if (const std::optional<QString> chosen = ui_->GetOpenFileName(this, look_->BackgroundDialog()))
    look_->ChooseBackground(*chosen);
  play_->View()->SetShadedPegs(look_->Pegs() == PegStyle::Shaded);
  play_->View()->BackdropChanged();
  repaint();
}

void TForm1::ResetSizeClick(QObject*) {
  const QSize own = look_->OwnSize().value_or(QSize(settings::DefaultWidth, settings::DefaultHeight));
  SetOuterWidth(own.width());
  SetOuterHeight(own.height());
}

void TForm1::SoundClick(QObject*) { music_->Switch(); }

void TForm1::SoundSelClick(QObject*) {
  if (music_->HasMusicFile()) SoundClick(nullptr);
  keeper_->BoxOpened();
  const auto reopened = qScopeGuard([this] { keeper_->BoxClosed(); });
  if (const std::optional<QString> chosen = ui_->GetOpenFileName(this, music_->SelectionDialog()))
    music_->Select(*chosen);
}

void TForm1::Timer1Timer() { music_->Tick(); }

// ---- Network

void TForm1::NetworkGame1Click(QObject*) { RunNetworkSetUp(); }

bool TForm1::RunNetworkSetUp() {
  const net::Options options = net::ReadOptions(settingsFile_);
  TNetForm dialog(this);
  dialog.ListenForGames(Q(options.AnnounceAddress), static_cast<quint16>(options.AnnouncePort));
  keeper_->BoxOpened();
  int answer = QDialog::Rejected;
  {
    const auto reopened = qScopeGuard([this] { keeper_->BoxClosed(); });
    answer = ui_->ExecModal(dialog);
  }
  if (answer != QDialog::Accepted) return false;
  const bool asHost = dialog.ItemIndex() == TNetForm::ServerIndex;
  const QString nick = dialog.NickName->text();
  const std::optional<QString> failure =
      net_->SetUp(asHost, dialog.ServertoConnect->text(), QPoint(x() + OuterWidth(), y()), options, nick);
  Carry(play_->Match().SetUpConfirmed(asHost ? match::SetUpRole::Server : match::SetUpRole::Client, S(nick)));
  // A network game is never kept: the file goes.
  KeepGame();
  if (failure) ui_->ShowInformation(this, *failure);
  setWindowTitle(net_->Caption(nick));
  return true;
}

void TForm1::Timer2Timer() { net_->DockAndPromote(QPoint(x() + OuterWidth(), y())); }

void TForm1::ServerSocket1Accept(SocketConnection& socket) {
  Carry(play_->Match().HostAccepted(socket.Id(), S(socket.RemoteAddress())));
}

void TForm1::ServerSocket1ClientConnect(SocketConnection&) {}

void TForm1::ServerSocket1ClientDisconnect(SocketConnection& socket) {
  Carry(play_->Match().HostGuestLeft(socket.Id(), S(socket.RemoteAddress())));
}

void TForm1::ServerSocket1ClientRead(SocketConnection& socket) {
  // A connection closed by what a text did (a guest cut off) reads no more.
  const quint64 id = socket.Id();
  for (const QString& text : socket.ReceiveMessages()) Carry(play_->Match().HostRead(id, S(text)));
}

void TForm1::ClientSocket1Connect(SocketConnection& socket) {
  Carry(play_->Match().GuestConnected(S(socket.RemoteHost())));
}

void TForm1::ClientSocket1Disconnect(SocketConnection&) { Carry(play_->Match().GuestDisconnected()); }

void TForm1::ClientSocket1Read(SocketConnection& socket) {
  for (const QString& text : socket.ReceiveMessages()) Carry(play_->Match().GuestRead(S(text)));
}

void TForm1::ClientSocket1Error(const ClientError& error) {
  // Only an address that is not dotted IPv4 is explained in a box.
  const std::string notice = error.Reason == ClientError::Kind::NotDottedAddress ? S(error.Message) : std::string();
  Carry(play_->Match().GuestError(S(net_->ServerAddress()), notice));
}

// ---- MessagesHost: what the messages window asks of the main window

void TForm1::ChatTyped(const QString& typed) { Carry(play_->Match().ChatTyped(S(typed))); }

void TForm1::MessagesOpened() { Timer2->start(); }

void TForm1::MessagesClosed() { Timer2->stop(); }

// ---- Help and About

void TForm1::HelpClick(QObject*) {
  // One more window each time; the earlier ones stay, hidden or not, until
  // the main window goes. The new one takes the keys, so that Escape
  // closes it at once.
  auto* help = new TForm3(this);
  help->show();
  help->raise();
  help->activateWindow();
}

void TForm1::About1Click(QObject*) {
  // Created for this display and destroyed once it ends.
  const auto about = std::make_unique<TForm2>(this, *ui_);
  keeper_->BoxOpened();
  const auto reopened = qScopeGuard([this] { keeper_->BoxClosed(); });
  ui_->ExecModal(*about);
}

// ---- Hints

void TForm1::HintsMenuShow() { ShowHintsState(); }

bool TForm1::BoxOpen() const { return questionsOpen_ > 0 || play_->Match().OpenBoxes() > 0; }

// Measured: up to 10,000 combinations the count takes well under a
// millisecond; above, it can take 80 ms and more.
bool TForm1::SlowQueries() const { return solver::SpaceSize(play_->Match().SolverSpace()) > 10'000; }

void TForm1::SuggestInBackground(bool computer, std::function<void()> after) {
  match::Match& m = play_->Match();
  const std::optional<match::Match::SuggestRequest> request =
      m.PrepareSuggestion(computer ? match::Match::Guesser::Computer : match::Match::Guesser::Player);
  if (!request) return;
  const std::uint64_t generation = m.BoardGeneration();
  const std::size_t rows = m.ScoredRows().size();
  hintWorker_->Run([this, request = *request, generation, rows, computer, after = std::move(after)]() -> HintWorker::Delivery {
    const std::optional<solver::Code> guess =
        solver::SuggestGuess(request.Space, request.Rows, request.Seed, request.Options);
    return [this, guess, generation, rows, computer, after] {
      RunGuarded([&] {
        match::Match& now = play_->Match();
        if (now.BoardGeneration() != generation || now.ScoredRows().size() != rows) return;
        // The player took over while the computer's row was worked out.
        if (computer && !hints_->Finishing()) return;
        // The player's suggestion is one step that Ctrl+Z takes back.
        if (computer)
          Carry(now.ApplySuggestion(guess));
        else
          TrackRow([&] { Carry(now.ApplySuggestion(guess)); });
        if (after) after();
      });
    };
  });
}

void TForm1::Reveal1Click(QObject*) {
  Carry(play_->Match().RevealOnePeg());
  KeepGame();
}

void TForm1::Finish1Click(QObject*) {
  if (play_->Match().HintsAllowed()) hints_->StartFinishing();
}

void TForm1::GiveUp1Click(QObject*) {
  if (!play_->Match().HintsAllowed()) return;
  if (view_->Options().AskLeave && !Ask(GiveUpQuestion())) return;
  Carry(play_->Match().GiveUp());
  KeepGame();
  AfterModeRound();
}

QString TForm1::GiveUpQuestion() {
  return tr("Give up this game?\nThe combination is shown and the game counts as lost.");
}

void TForm1::Statistics1Click(QObject*) {
  // Created for this display and destroyed once it ends.
  const auto stats = std::make_unique<TStatsForm>(this, hints_->Settings(), *ui_);
  keeper_->BoxOpened();
  const auto reopened = qScopeGuard([this] { keeper_->BoxClosed(); });
  ui_->ExecModal(*stats);
}

void TForm1::Timer3Timer() {
  match::Match& m = play_->Match();
  // Not under a box, and only while the game is open.
  if (!hints_->Finishing() || m.OpenBoxes() > 0 || !m.HintsAllowed()) {
    hints_->StopFinishing();
    return;
  }
  hints_->HoldFinishing();
  // After the row is scored: its box, if it had one, has closed; a game
  // that went on gets its next row, unless the player stopped the computer
  // meanwhile.
  const auto next = [this] {
    if (play_->Match().HintsAllowed())
      hints_->ResumeFinishing();
    else
      hints_->StopFinishing();
  };
  // Worked out on the worker: even on small boards the computer's row can
  // take longer than a frame. Stopping the computer meanwhile cancels it.
  SuggestInBackground(true, [this, next] {
    if (!hints_->Finishing()) return;
    try {
      EseguiClick(play_->ExecButton());
    } catch (...) {
      hints_->StopFinishing();
      throw;
    }
    next();
  });
}

void TForm1::StopFinishing() {
  if (hints_) hints_->StopFinishing();
  // Any command makes an answer still being worked out stale.
  if (hintWorker_) hintWorker_->Cancel();
}

void TForm1::RecordGame(const match::GameEnded& ended) {
  if (!ModeRecordsGame(ended)) return;
  const match::Match& m = play_->Match();
  const auto seconds = static_cast<std::uint32_t>(std::max<std::int64_t>(0, keeper_->ElapsedMs() / 1000));
  hints_->Record({m.Game().PegCount, m.Game().ColorCount, m.DuplicatesChecked()},
                 {ended.Won, ended.Rows, ended.Assisted, seconds});
}

// ---- View

void TForm1::ViewItemClick(QObject* sender) {
  auto* item = qobject_cast<QAction*>(sender);
  const auto index = static_cast<std::size_t>(item->data().toInt());
  if (index >= view::OptionKeys.size()) return;
  const std::string_view key = view::OptionKeys[index].Key;
  const bool on = !view_->Get(key);
  item->setChecked(on);
  view_->Set(key, on, &settingsFile_);
}

void TForm1::EffectsClick(QObject* sender) {
  effects_->SetOn(!effects_->On());
  if (auto* item = qobject_cast<QAction*>(sender)) item->setChecked(effects_->On());
  view::WriteOption(settingsFile_, view::EffectsKey, effects_->On());
}

void TForm1::EnglishHelp1Click(QObject*) {
  // One window, shown again and brought to the front.
  if (!englishHelp_) englishHelp_ = new TEnglishHelpForm(this);
  englishHelp_->show();
  englishHelp_->raise();
  englishHelp_->activateWindow();
}

// ---- Window events

void TForm1::closeEvent(QCloseEvent* event) {
  bool stay = false;
  // The classic single player's game is kept for the next start, so closing
  // leaves nothing behind; a network game and the other modes' are asked
  // about.
  const bool kept = !play_->Match().Network().NetworkMode && modes_->Mode() == modes::PlayMode::Classic;
  if (!closed_ && !kept) RunGuarded([&] { stay = !MayLeaveGame(); });
  if (stay) {
    event->ignore();
    return;
  }
  if (!closed_) {
    closed_ = true;
    FormClose();
  }
  event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RunGuarded([this] { FormResize(this); });
}

void TForm1::paintEvent(QPaintEvent*) {
  RunGuarded([this] { FormPaint(this); });
  if (!std::exchange(painted_, true) && std::exchange(musicAwaitsFrame_, false)) {
    // After this frame has reached the screen.
    QTimer::singleShot(0, this, [this] { music_->BeginStartupOpen(); });
  }
}

bool TForm1::event(QEvent* event) {
  // Windows hands Shift+F10 and the menu key over as a request for the
  // context menu, never as keys: they do here what they do as keys.
  if (event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    if (BoardView* board = play_->View()) board->FinishAnimations();
    RunGuarded([this] {
      if (!BoxOpen()) Esegui2Click();
    });
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // A new command: whatever moves on the board is finished at once.
  if (BoardView* board = play_->View()) board->FinishAnimations();
  bool taken = false;
  RunGuarded([&] { taken = FormKeyDown(*event); });
  if (taken)
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    RunGuarded([&] { PopupMenu1->exec(event->globalPosition().toPoint()); });
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window's colour shows beneath the board where no picture covers it.
  if (event->type() == QEvent::PaletteChange && play_ && play_->View()) play_->View()->BackdropChanged();
  // The game's time stands still while the window is minimised.
  if (event->type() == QEvent::WindowStateChange && keeper_) keeper_->SetMinimised(isMinimized());
}

void TForm1::setVisible(bool visible) {
  // Mapped first, then the board's parts: none wakes the accessibility
  // bridge before the window is on the screen.
  if (visible && !isVisible()) {
    // The strip's text waits for the fonts the worker reads: it comes a
    // frame after the board.
    play_->View()->LeaveStatusToNextFrame();
    ShowWindowBeforeParts(*this, [this] {
      QWidget::setVisible(true);
      // The installed fonts are read on a worker from here on, while the
      // window waits for its first frame: begun earlier, the reading holds
      // back the making and the mapping of the window itself.
      PrepareFontInBackground(font());
    });
    return;
  }
  QWidget::setVisible(visible);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (windowHandle()) windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The frame is known only once the window system has decorated the window;
  // the outer size asked for is then applied again, so that the size read
  // back at close equals the size applied.
  if (watched == windowHandle() && (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
                                    event->type() == QEvent::Resize))
    ApplyPendingOuterSize();
  return QWidget::eventFilter(watched, event);
}

// ---- Outer size

namespace {
QMargins FrameOf(const QWidget* w) {
  if (!w->isVisible() || !w->windowHandle()) return {};
  return w->windowHandle()->frameMargins();
}
}  // namespace

int TForm1::OuterWidth() const {
  const QMargins m = FrameOf(this);
  return width() + m.left() + m.right();
}

int TForm1::OuterHeight() const {
  const QMargins m = FrameOf(this);
  return height() + m.top() + m.bottom();
}

void TForm1::SetOuterWidth(int width) {
  const QMargins m = FrameOf(this);
  appliedFrame_ = m;
  resize(std::max(1, width - m.left() - m.right()), height());
}

void TForm1::SetOuterHeight(int height) {
  const QMargins m = FrameOf(this);
  appliedFrame_ = m;
  resize(width(), std::max(1, height - m.top() - m.bottom()));
}

void TForm1::ApplyPendingOuterSize() {
  const QMargins m = FrameOf(this);
  if (m == appliedFrame_) return;
  // The outer size meant so far is the client plus the frame assumed then.
  const int outerW = width() + appliedFrame_.left() + appliedFrame_.right();
  const int outerH = height() + appliedFrame_.top() + appliedFrame_.bottom();
  appliedFrame_ = m;
  resize(std::max(1, outerW - m.left() - m.right()), std::max(1, outerH - m.top() - m.bottom()));
  if (!centred_) CenterOnScreen();
}

void TForm1::CenterOnScreen() {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  const int w = OuterWidth();
  const int h = OuterHeight();
  move(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2);
  centred_ = isVisible() && FrameOf(this) != QMargins();
}

}  // namespace kelvorn
