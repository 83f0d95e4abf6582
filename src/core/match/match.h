// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match: the turn flow and the network roles as a state machine. Each
// event returns the effects the window must carry out, in order. A box is an
// effect that waits: the list ends with it, and when the box closes the
// window calls BoxClosed and gets the steps that follow, decided on the
// state as it is then. Events keep arriving while boxes are open (socket
// notifications run inside a modal box), and the steps after a box respect
// what they did: a new game begun meanwhile is left alone, a game closed
// meanwhile is not moved on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/match/effects.h"
#include "core/rules.h"

namespace kelvorn::match {

// The network side of the match, by its design names.
struct NetworkState {
  // Set by the first confirmed set-up and never cleared.
  bool NetworkMode = false;
  bool IsHost = false;
  std::string PlayerNick;
  // The host's acknowledgements since the last win announced to it.
  int RestoreCount = 0;
};

enum class SetUpRole { Server, Client };

// What start-up reads from the settings file.
struct Opening {
  int PegCount = GameState{}.PegCount;
  int ColorCount = GameState{}.ColorCount;
  // The single player's end-of-game boxes (settings keys WIN and LOSE).
  std::string WinText = {};
  std::string LoseText = {};
};

class Match {
 public:
  // The draw's source; it must outlive the match.
  explicit Match(RandomSource& random);

  // ---- State, read-only. PickedColor in Game() is the play controller's:
  // the match never reads or writes it.
  const GameState& Game() const { return game_; }
  const NetworkState& Network() const { return net_; }
  bool DuplicatesChecked() const { return duplicates_; }
  // Counts the boards built; a new one means a new game.
  std::uint64_t BoardGeneration() const { return generation_; }
  // Boxes shown and not yet closed.
  std::size_t OpenBoxes() const { return pending_.size(); }

  // ---- The game

  // The sizes from the settings file (invalid ones give 8 pegs, 12 colours),
  // the first board and the first combination.
  Effects StartUp(const Opening& opening);
  // The row a click on ExecButton scores; none while the game is closed.
  std::optional<int> RowToScore() const;
  // EseguiClick: guess holds the fill colours of RowToScore()'s holes,
  // PegCount of them in column order. Does nothing while the game is closed.
  Effects Score(std::span<const Color> guess);
  // NewGame1Click.
  Effects NewGame();
  // The Pegs and Colors items: the count, a new game, the item checked.
  // Counts outside the game's sizes do nothing.
  Effects SetPegs(int pegCount);
  Effects SetColors(int colorCount);
  // DuplicatesClick: the check inverted, then a new game.
  Effects ToggleDuplicates();
  // Run by every layout pass over a whole board: a game closed on row 13 is
  // settled on row 12 with GameOver set, so the button stays level with the
  // last row. Returns the row the button stands level with.
  int LayoutPass();

  // ---- Hints, for a single player's game in play; in a network game, or
  // once the game is closed, they give nothing (the race stays fair).

  // A scored row of the game in play: its guess and its key pegs.
  struct ScoredGuess {
    std::vector<Color> Guess;
    kelvorn::Score Keys;
  };
  const std::vector<ScoredGuess>& ScoredRows() const { return scored_; }
  // Whether a hint was used in the game in play.
  bool Assisted() const { return assisted_; }
  bool HintsAllowed() const { return !net_.NetworkMode && RowToScore().has_value(); }
  // How many combinations of the board size and duplicates setting fit
  // every scored row of the game.
  std::uint64_t CodesStillPossible() const;
  // The solver's next guess filled into the current row. The player's hint
  // always fits every scored row; the computer finishing a game may also
  // play a combination that cannot be the answer where that splits the rest
  // better (on boards small enough to weigh every combination).
  enum class Guesser { Player, Computer };
  Effects Suggest(Guesser guesser = Guesser::Player);
  // Reveals one peg of the combination, chosen at random among the pegs not
  // yet found: not revealed before, and never at its place in a scored row
  // (a peg no black key has been earned for). The game goes on.
  bool CanRevealPeg() const;
  Effects RevealOnePeg();
  // Reveals the combination and ends the game as a loss, where it stands:
  // GameOver is set, so the button stays on its row. The LoseText box.
  Effects GiveUp();

  // ---- The network roles

  // A confirmed set-up dialog. The sockets and the messages window are the
  // window's; the role, the nick and the menus are decided here.
  Effects SetUpConfirmed(SetUpRole role, std::string nick);
  // The host's notifications. openConnections is the listener's number of
  // active connections when the text was received.
  Effects HostAccepted(std::string_view remoteAddress);
  Effects HostGuestLeft(std::string_view remoteAddress);
  Effects HostRead(std::string_view text, int openConnections);
  // The guest's notifications. notice, when not empty, explains the error in
  // a box before the set-up opens again.
  Effects GuestConnected(std::string_view remoteHost);
  Effects GuestRead(std::string_view text);
  Effects GuestDisconnected();
  Effects GuestError(std::string_view serverAddress, std::string_view notice = {});
  // A line typed in the messages window.
  Effects ChatTyped(std::string_view typed);
  // The network steps of shut-down: the farewell, then the sockets.
  Effects ShutDown();

  // ---- Boxes

  // The box (or set-up dialog) of a waiting effect has closed; ok is true
  // for its OK button. Unknown or already closed ids give nothing.
  Effects BoxClosed(BoxId id, bool ok);

 private:
  // What a box's closing resumes.
  enum class After {
    ScoredWin,         // the win box of a scoring: its remaining steps
    ScoredLoss,        // the lose box of the twelfth row: the row count
    WinAtHost,         // a win announced to the host: its line, the closing
    WinAtGuest,        // a win announced to a guest: the acknowledgement too
    ErrorNotice,       // a guest's socket error explained: the set-up next
    ErrorSetUp,        // the set-up re-opened by an error
    GaveUp,            // the lose box of a given-up game: nothing follows
  };
  struct Pending {
    After What = After::ScoredWin;
    // The board and row the box belongs to.
    std::uint64_t Generation = 0;
    int Row = 0;
    // The line added once the box closes, when there is one.
    std::string Line;
  };

  BoxId Wait(Effects& out, Pending pending, std::string text);
  bool SameGame(const Pending& p) const { return p.Generation == generation_; }
  bool RowStillCurrent(const Pending& p) const { return SameGame(p) && game_.CurrentRow == p.Row; }

  // NewGame1Click's steps; received: the combination came from the host.
  void BeginGame(Effects& out, bool received);
  void FinishScoring(int row, Effects& out);
  void Reveal(Effects& out) const;
  void ApplyReceivedCombination(std::string_view text, Effects& out);
  void WinAnnouncedAtHost(std::string sentence, Effects& out);
  void OpenSetUpAfterError(Effects& out);
  // A new board: no rows scored, no hint used, no peg revealed.
  void ForgetHints();
  std::vector<int> UnfoundPegs() const;
  std::uint64_t HintSeed();

  RandomSource& random_;
  GameState game_;
  NetworkState net_;
  bool duplicates_ = true;
  std::uint64_t generation_ = 0;
  std::string winText_;
  std::string loseText_;
  BoxId lastBox_ = 0;
  std::map<BoxId, Pending> pending_;
  // The game in play, for the hints and the statistics.
  std::vector<ScoredGuess> scored_;
  bool assisted_ = false;
  std::array<bool, MaxPegs + 1> revealed_{};
  // The solver's seed for this game, drawn at its first suggestion.
  std::optional<std::uint64_t> hintSeed_;
};

}  // namespace kelvorn::match
