#pragma once
// The game on the main window: the board's objects (the shapes, Shape3 and
// the two image buttons), the game state and the turn flow (picking and
// painting colours, scoring a row, new games, and what a network game's
// texts do to the game). What the turn flow needs of the window around it
// comes through PlayHost; the network session sends and keeps the log.

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/rules.h"

class QWidget;

namespace kelvorn {

class ImageControl;
class NetSession;
class ShapeControl;

// The board's shapes; index 0 is unused so that indexes read as rows,
// columns and palette positions (row 1 is the lowest).
struct Board {
  std::array<ShapeControl*, MaxColors + 1> PaletteShapes{};
  std::array<std::array<ShapeControl*, MaxPegs + 1>, RowCount + 1> GuessHoles{};
  std::array<std::array<ShapeControl*, MaxPegs + 1>, RowCount + 1> KeyHoles{};
  std::array<ShapeControl*, MaxPegs + 1> SecretShapes{};
};

// What the turn flow asks of the main window.
class PlayHost {
 public:
  virtual ~PlayHost() = default;
  // An information box; true when it was closed with OK. The event loop
  // runs while it is open.
  virtual bool ShowBox(const QString& text) = 0;
  virtual void SetNewGameEnabled(bool enabled) = 0;
  // The New Game command, as a guest runs it for a received combination.
  virtual void RunNewGame() = 0;
  // The Pegs and Colors items follow the game size.
  virtual void ShowGameSize(int pegCount, int colorCount) = 0;
  // The game items follow the network role.
  virtual void ShowNetworkRole() = 0;
};

// The board's handlers, which belong to the window (ColoreStartDrag and
// IndovinaDragOver): every shape the board creates is given them.
struct BoardHandlers {
  std::function<void(ShapeControl& source)> StartDrag;
  std::function<void(ShapeControl& target)> DragOver;
};

class PlayController {
 public:
  PlayController(QWidget& window, PlayHost& host, NetSession& net, RandomSource& random, BoardHandlers handlers);
  PlayController(const PlayController&) = delete;
  PlayController& operator=(const PlayController&) = delete;

  // ---- Start-up
  void SetGameSize(int pegCount, int colorCount);
  void SetEndTexts(std::string winText, std::string loseText);
  // Shape3, ExecButton and MenuButton, owned by the window but hidden until
  // PlaceShape3AndButtons puts them above the first board.
  void CreateShape3AndButtons(const QImage& execPicture, const QImage& menuPicture);
  void PlaceShape3AndButtons();
  void GenerateSecret(bool duplicates);

  // ---- The board
  // Destroys the board's shapes and creates them anew for the game size;
  // the image buttons go to row 1, and so does the game.
  void BuildBoard();
  // The proportional layout of every board object for the window's client
  // size (a game left on row 13 is closed on row 12). Does nothing until
  // every object it places exists.
  void LayOut();
  // Where MenuButton opens the popup menu, given the window's outer
  // top-left corner on the screen.
  QPoint MenuPopupPoint(QPoint windowTopLeft) const;

  // ---- The turn
  void PickColor(const ShapeControl& source);
  void PaintHole(ShapeControl& target) const;
  // Scores the current row with its boxes and announcements; moves
  // ExecButton up a row.
  void ScoreRow();
  // A new game of the current size: the board anew, a combination drawn
  // (and sent, when hosting) or the one received kept (as a guest), laid out.
  void NewGame(bool duplicates);
  void SetPegCount(int pegCount);
  void SetColorCount(int colorCount);

  // ---- A network game's texts, once relayed (host) or received (guest)
  void HostReceived(const QString& text);
  void GuestReceived(const QString& text);

  // ---- What the window and tests read
  const GameState& Game() const { return game_; }
  const Board& Shapes() const { return board_; }
  ShapeControl* Shape3() const { return shape3_; }
  ImageControl* ExecButton() const { return execButton_; }
  ImageControl* MenuButton() const { return menuButton_; }
  // The host's acknowledgements since the last win announced.
  int RestoreCount() const { return restoreCount_; }
  // Counts the boards built: a scoring whose box is open when a new game
  // begins learns from it that its row is gone.
  std::uint64_t BoardGeneration() const { return boardGeneration_; }

 private:
  bool BoardComplete() const;
  void RevealSecret();
  void HostWinAnnounced(const QString& sentence);

  QWidget& window_;
  PlayHost& host_;
  NetSession& net_;
  RandomSource& random_;
  BoardHandlers handlers_;

  GameState game_;
  Board board_;
  ShapeControl* shape3_ = nullptr;
  ImageControl* execButton_ = nullptr;
  ImageControl* menuButton_ = nullptr;
  std::string winText_;
  std::string loseText_;
  int restoreCount_ = 0;
  std::uint64_t boardGeneration_ = 0;
};

}  // namespace kelvorn
