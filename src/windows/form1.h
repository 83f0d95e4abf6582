// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the design (popup menu, timers), start-up and shut-down,
// and the handlers, which keep their design names. A handler reads the
// controls, calls its controller and writes the controls back; the state
// lives in the controllers: play (the board and the match), look (skins,
// background, button pictures), music and the network session. What the
// match decides comes back as effects, which the window carries out.

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/match/effects.h"
#include "core/profile_file.h"
#include "core/settings_location.h"
#include "platform/app_environment.h"
#include "platform/translations.h"
#include "windows/messages_host.h"
#include "windows/play_controller.h"

class QAction;
class QKeyEvent;
class QMenu;
class QTimer;

class QPainter;

namespace kelvorn {

class EffectsController;
class GameKeeper;
class HintsController;
class HintWorker;
class ModeController;
struct BoardSize;
class LookController;
class TEnglishHelpForm;
class ViewController;
class MusicController;
enum class MusicState;
class NetSession;
class SocketConnection;
struct ClientError;
class UiServices;

class TForm1 : public QWidget, private MessagesHost {
  Q_OBJECT
 public:
  static constexpr const char* DesignedCaption = "Kelvorn - Network!! - ver. 1.5";
  static constexpr int DesignedWidth = 478;
  static constexpr int DesignedHeight = 512;

  // Runs FormCreate; the window is not shown yet.
  explicit TForm1(AppEnvironment env, QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- The controllers
  PlayController& Play() const { return *play_; }
  LookController& Look() const { return *look_; }
  MusicController& Music() const { return *music_; }
  NetSession& Net() const { return *net_; }
  HintsController& Hints() const { return *hints_; }
  ViewController& View() const { return *view_; }
  // The game's file for the next start, its time, the row's undo history.
  GameKeeper& Keeper() const { return *keeper_; }
  EffectsController& Effects() const { return *effects_; }

  // The strip's text as it was last shown.
  const QString& StatusShown() const { return statusShown_; }
  ModeController& Modes() const { return *modes_; }

  // The window's outer size, frame included, as the settings store it.
  int OuterWidth() const;
  int OuterHeight() const;
  void SetOuterWidth(int width);
  void SetOuterHeight(int height);
  // Where the settings file is (beside the program, or the user's own).
  const SettingsLocation& SettingsPlace() const { return settingsLocation_; }
  // Where Esegui2Click opens the popup menu, on the screen.
  QPoint MenuPopupPoint() const;

  // ---- The status strip
  // The one way text reaches the status strip (drawn in free space above
  // the reveal row, hidden where there is no room). Every change of the
  // game shows StatusText() through it; a caller with more to say (a
  // clock) shows its own line, built on StatusText().
  void ShowStatus(const QString& text);
  // What the board says now: the row being played of 12 and the board's
  // size, or "Won in N rows" or "Lost"; on the very first start, until the
  // menu is first opened or a row scored, a tip that the right button opens
  // the menu.
  QString StatusText() const;

  // ---- Handlers. Qt calls each inside the guarded runner: what one throws
  // ends it and is shown in the error box. Called from code, they throw.
  void FormCreate();
  void FormClose();
  void FormResize(QObject* sender);
  void FormPaint(QObject* sender);

  void ColoreStartDrag(const board::Part& source);
  void IndovinaDragOver(const board::Part& target);
  // A middle click or a double click on a guess hole: a hole of the current
  // row is emptied (true); any other is left to act as a press (false).
  bool EmptyHoleClick(const board::Part& hole);
  // A key on the main window; false for a key the window does not answer.
  bool FormKeyDown(QKeyEvent& event);
  void EseguiClick(QObject* sender);
  void Esegui2Click();
  void SBMouseDown(Qt::MouseButton button, Qt::MouseButtons held);
  void SBMouseUp();
  void SB2MouseDown(Qt::MouseButton button, Qt::MouseButtons held);
  void SB2MouseUp();

  void NewGame1Click(QObject* sender);
  // N4Pegs1Click to N8Pegs1Click and N6Color1Click to N12Color1Click: one
  // handler per group, the count from the menu table (the sender's data).
  void PegsItemClick(QObject* sender);
  void ColorsItemClick(QObject* sender);
  void DuplicatesClick(QObject* sender);
  // Ctrl+Z: the last peg placed or emptied in the current row taken back.
  void UndoClick(QObject* sender);
  // Ctrl+Q: closes the window, as its close button does.
  void QuitClick(QObject* sender);

  void SkinItemClick(QAction* sender);
  void BackgroundClick(QObject* sender);
  // "Reset &window size": back to the look's own size, the background
  // picture's (as the skin command sets it), or 300 by 400 without one.
  void ResetSizeClick(QObject* sender);
  void SoundClick(QObject* sender);
  void SoundSelClick(QObject* sender);
  void Timer1Timer();

  void NetworkGame1Click(QObject* sender);
  void Timer2Timer();
  void ServerSocket1Accept(SocketConnection& socket);
  void ServerSocket1ClientConnect(SocketConnection& socket);
  void ServerSocket1ClientDisconnect(SocketConnection& socket);
  void ServerSocket1ClientRead(SocketConnection& socket);
  void ClientSocket1Connect(SocketConnection& socket);
  void ClientSocket1Disconnect(SocketConnection& socket);
  void ClientSocket1Read(SocketConnection& socket);
  void ClientSocket1Error(const ClientError& error);

  void HelpClick(QObject* sender);
  void About1Click(QObject* sender);

  // The Hints sub-menu. HintsMenuShow runs as it opens: the count of codes
  // still possible and which items apply now.
  void HintsMenuShow();
  void Suggest1Click(QObject* sender);
  void Reveal1Click(QObject* sender);
  void Finish1Click(QObject* sender);
  void GiveUp1Click(QObject* sender);
  static QString GiveUpQuestion();
  void Statistics1Click(QObject* sender);
  // One row of the computer's, through the player's path: the row filled,
  // then EseguiClick.
  void Timer3Timer();
  // The View sub-menu: a check item's option (the sender's data), and the
  // English help window.
  void ViewItemClick(QObject* sender);
  void EnglishHelp1Click(QObject* sender);
  // "Sound &effects": the game's own sounds on or off, kept in VIEW EFFECTS.
  void EffectsClick(QObject* sender);
  // The Language sub-menu: the sender's data is 0 for the system's language,
  // else 1 + a language::Language. Kept in VIEW LANGUAGE, applied at once.
  void LanguageItemClick(QObject* sender);
  // The language the windows speak now.
  language::Language Language() const { return translations_.Current(); }
  // The Mode sub-menu (form1_modes.cpp): a way to play (the sender's data,
  // a modes::PlayMode), which begins its game; the game of the day's result
  // copied (data 0: emoji squares, 1: plain text).
  void ModeItemClick(QObject* sender);
  void CopyResultClick(QObject* sender);
  // One row of the computer's when it guesses the player's combination.
  void HideTimerTimer();
  // The computer guessing: a choice for the next combination hidden (the
  // sender's data: 0 shown on the reveal row, 1 kept in mind, 2 every row
  // scored by the program), and the row waiting for its score scored by
  // the program.
  void HideChoiceClick(QObject* sender);
  void ProgramScoreClick(QObject* sender);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void setVisible(bool visible) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab and Shift+Tab move the focus over the board's zones.
  bool focusNextPrevChild(bool next) override;

 private:
  // MessagesHost
  void ChatTyped(const QString& typed) override;
  void MessagesOpened() override;
  void MessagesClosed() override;

  // Carries the match's effects out, in order. A box (or the set-up dialog)
  // is shown modally, and what the match decides once it has closed is
  // carried out next.
  void Carry(const match::Effects& effects);
  // The set-up dialog and, when it is confirmed, the new role; true then.
  bool RunNetworkSetUp();
  void CreateMenu();
  // The View items' checks follow the options.
  void ShowViewOptions();
  // The stored choice, else the locale's; loaded, and every text of the
  // window taken again in it.
  // The window itself loads every translation, so it takes its texts again
  // there and then, not on Qt's language-change event.
  void ApplyLanguage();
  void RetranslateMenu();
  void RetranslateUi();
  // What the two buttons say to a screen reader (and the menu button's
  // tooltip; OK's follows whether there is a row to score).
  void NameButtons();
  void ShowLanguageChoice();
  void BindSkinItem(QAction* item);
  // The frames (and the keyboard's cursor) follow the current row.
  void ShowCurrentRow();
  // What a screen reader says of a part of the board.
  QString PartName(const board::Part& part) const;
  // An assistive tool's press on a disc or a hole: as a mouse press.
  void ActivatePart(const board::Part& part);
  // A key on a focused zone other than the row; true when it was taken.
  bool ZoneKey(const QKeyEvent& event);
  // Names the current row of the current board.
  unsigned long long RowId() const;
  // A game that has begun and is not over.
  bool GameInProgress() const;
  // A question box; the window takes no keys while it is open.
  bool Ask(const QString& text);
  // Whether a command may drop the game in progress: true unless the
  // option asks and the answer is No.
  bool MayLeaveGame();
  // The Sound item: its caption and whether it is enabled.
  void ShowMusicState(MusicState state);
  void WireSockets();
  void WireButtons();
  // Checks the item of a radio group that holds this value, clearing the rest.
  void CheckItemOf(QMenu* group, int value);
  // NewGame1, the Pegs and Colors sub-menus, Duplicates and N3 shown (and
  // enabled) or hidden, with their designed captions.
  void UpdateNetworkMenus(bool gameItems);
  // The Hints items: enabled while a single player's game is open (and for
  // Reveal, while a peg is left to reveal); in a network game every item
  // but Statistics is disabled. The count item is never clickable.
  void ShowHintsState();
  // What ends the computer's play: any command of the player.
  void StopFinishing();
  // A game that has ended goes into the statistics.
  void RecordGame(const match::GameEnded& ended);
  // Start-up's first game: the one kept from the last time, when it reads
  // back whole, else a new one.
  // mayContinue: false in a mode that begins a game of its own.
  void StartOrContinue(const match::Opening& opening, bool mayContinue);
  // Writes the single player's open game for the next start, or removes
  // the file when there is none to continue.
  void KeepGame();
  // The game's status, as text, to ShowStatus; ExecButton shows whether
  // there is a row to score.
  void ShowGameStatus();
  void ShowExecState();
  // The current row's fills; empty while the game is closed.
  std::vector<Color> CurrentRowColors() const;
  // Runs one action of the player and keeps what it changed in the current
  // row for Ctrl+Z.
  void TrackRow(const std::function<void()>& action);
  // A play key's peg (or empty hole) in the current row.
  void PaintKeyed(int column, Color fill);
  void ApplyPendingOuterSize();
  // ---- The modes (form1_modes.cpp)
  BoardSize CurrentBoardSize() const;
  // Run once the match has begun a game: the mode makes it its own (the
  // day's combination, the player's, the other player's). asked: the
  // player's command, not start-up.
  void StartModeGame(bool asked);
  // The Mode items' checks, and Copy result enabled once the day's game is
  // played.
  void ShowModeState();
  void StartDailyGame(bool asked);
  void StartTwoPlayerRound();
  void StartHideGame();
  // The computer guessing, on the board (form1_hide.cpp): the computer's
  // play begun once the combination is set (or kept in mind); OK for the
  // combination set, a row scored or rows corrected (true when taken);
  // B, R, Backspace and P while a row is scored (true when taken); a score
  // given, the computer's thought about it asked of the hint worker (it
  // can take longer than a frame), then the board following the match.
  void BeginComputerPlay(std::optional<std::vector<int>> combination);
  bool HideOk();
  bool HideKey(const QKeyEvent& event);
  void HideThink();
  void AskHideThought();
  void HideScored();
  QString HideStatusText() const;
  // Whether the rows on the board are the computer's (the player paints none).
  bool ComputersRows() const;
  // Two players: once a round's end box has closed, the scores, the swap
  // and the next round.
  void AfterModeRound();
  // What the mode keeps of a game that ended; true when the statistics
  // count it too.
  bool ModeRecordsGame(const match::GameEnded& ended);
  void CenterOnScreen();

  AppEnvironment env_;
  std::filesystem::path appDir_;
  UserFolders user_;
  SettingsLocation settingsLocation_;
  ProfileFile settingsFile_;
  std::unique_ptr<UiServices> ownUi_;
  std::unique_ptr<RandomSource> ownRandom_;
  UiServices* ui_ = nullptr;
  RandomSource* random_ = nullptr;

  // Design components; each carries its design name as object name.
  QMenu* PopupMenu1 = nullptr;
  QAction* NewGame1 = nullptr;
  QMenu* PegsMenu = nullptr;
  QMenu* ColorMenu = nullptr;
  QAction* Duplicates = nullptr;
  QAction* N3 = nullptr;
  QMenu* Skins = nullptr;
  QAction* Sound = nullptr;
  QMenu* HintsMenu = nullptr;
  QMenu* ViewMenu = nullptr;
  QMenu* ModeMenu = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer3 = nullptr;
  QTimer* HideTimer = nullptr;

  std::unique_ptr<NetSession> net_;
  std::unique_ptr<LookController> look_;
  std::unique_ptr<MusicController> music_;
  std::unique_ptr<PlayController> play_;
  std::unique_ptr<HintsController> hints_;
  // The solver's slower queries; a child, so it goes with the window.
  HintWorker* hintWorker_ = nullptr;
  // Whether the board's count of codes still possible can take longer
  // than a frame: it runs on the hint worker then. Suggestions (the
  // player's and the computer's) always do, since one can take longer than
  // a frame on every board.
  bool SlowQueries() const;
  // A box or question is open: the window takes no input meanwhile.
  bool BoxOpen() const;
  // A suggestion asked of the worker; once it is filled into the row (if
  // the game and its rows are still the same), after() runs.
  void SuggestInBackground(bool computer, std::function<void()> after);
  Translations translations_;
  std::unique_ptr<ViewController> view_;
  std::unique_ptr<GameKeeper> keeper_;
  // Refreshes the time shown, once a second.
  QTimer* StatusTimer = nullptr;
  QString statusShown_;
  std::unique_ptr<EffectsController> effects_;
  std::unique_ptr<ModeController> modes_;
  QPointer<TEnglishHelpForm> englishHelp_;
  // Question boxes open now.
  int questionsOpen_ = 0;
  // The very first start (no settings file yet): the menu's tip shows.
  bool tipPending_ = false;

  // The start-up's music opens after the first frame (or half a second
  // after the window was made, if no frame comes).
  void OpenMusicAfterFirstFrame();
  // The window's background and panels; and those with the frames, which is
  // what lies beneath the board.
  void PaintBackdrop(QPainter& painter) const;
  void PaintBeneathBoard(QPainter& painter) const;
  bool painted_ = false;
  bool musicAwaitsFrame_ = false;
  bool closed_ = false;
  bool centred_ = false;
  // The frame assumed when the outer size was last applied; once the real
  // frame is known the outer size is applied again.
  QMargins appliedFrame_;
};

}  // namespace kelvorn
