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
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/match/effects.h"
#include "core/resume/saved_game.h"
#include "core/rules.h"
#include "core/solver/solver.h"

namespace kelvorn::match {

// The network side of the match, by its design names.
struct NetworkState {
  // Set by the first confirmed set-up and never cleared.
  bool NetworkMode = false;
  bool IsHost = false;
  std::string PlayerNick;
  // The host's acknowledgements of the last win announced to it: one per
  // guest that was there, counted once.
  int RestoreCount = 0;
};

enum class SetUpRole { Server, Client };

// The host's name for a guest's connection, unique for the program's life.
using PeerId = std::uint64_t;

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
  // Boxes shown and not yet closed (at most one), and those waiting their
  // turn behind it.
  std::size_t OpenBoxes() const { return pending_.size(); }
  std::size_t QueuedBoxes() const { return queue_.size(); }
  // Boxes that wait behind the open one at most; a further announcement is
  // a line of the log.
  static constexpr std::size_t MaxQueuedBoxes = 4;
  // The guests a host counts (those connected now).
  std::size_t Guests() const { return guests_.size(); }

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
  // A new game of the board as it stands whose combination is given, not
  // drawn: colour indexes 1 to ColorCount in position order (the game of
  // the day, or one a second player set). Gives nothing in a network game
  // or for a combination the board cannot have (its length, a colour out
  // of range, a repeat without duplicates).
  Effects NewGameWith(std::span<const int> indexes);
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

  // ---- Keeping a game for the next start

  // The single player's open game as the file keeps it, with the current
  // row's fills (column 1 first) and its time; nullopt in a network game
  // and once the game is closed, when there is nothing to continue.
  std::optional<resume::SavedGame> Keep(const std::vector<Color>& currentRow, std::int64_t elapsedMs) const;
  // Start-up that continues a kept game instead of drawing one: its size,
  // duplicates setting, combination, scored rows, current row and revealed
  // pegs. The game must have read back whole (resume::Parse).
  Effects Resume(const Opening& opening, const resume::SavedGame& saved);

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
  // The same in two halves, for a query run off the window's thread: what
  // the solver needs (a copy; nullopt when no hint is allowed), then its
  // answer filled into the current row. A caller checks that the game and
  // its rows are still those it asked about (BoardGeneration, ScoredRows).
  struct SuggestRequest {
    solver::CodeSpace Space;
    std::vector<solver::ScoredRow> Rows;
    std::uint64_t Seed = 0;
    solver::SuggestOptions Options;
  };
  std::optional<SuggestRequest> PrepareSuggestion(Guesser guesser = Guesser::Player);
  Effects ApplySuggestion(const std::optional<solver::Code>& guess);
  // The board and the scored rows as the solver takes them.
  solver::CodeSpace SolverSpace() const;
  std::vector<solver::ScoredRow> SolverRows() const;
  // Reveals one peg of the combination, chosen at random among the pegs not
  // yet found: not revealed before, and never at its place in a scored row
  // (a peg no black key has been earned for). The game goes on.
  bool CanRevealPeg() const;
  Effects RevealOnePeg();
  // Reveals the combination and ends the game as a loss, where it stands:
  // GameOver is set, so the button stays on its row. The LoseText box.
  Effects GiveUp();

  // ---- Rows the player scores (the computer guessing the player's
  // combination), and games shown as they were played

  // EseguiClick's scoring with the keys the player gave instead of the
  // combination's: a win when every key is black, and the combination is
  // then that row's. Nothing while the game is closed, in a network game,
  // or for keys no row can have (more than the pegs, all but one black and
  // one red).
  Effects ScoreAs(std::span<const Color> guess, kelvorn::Score keys);
  // A scored row of the game in play (1 to the rows scored) gets these keys
  // instead; its key pegs are painted anew. A row scored as the win cannot
  // be rescored (the game has ended on it).
  Effects Rescore(int row, kelvorn::Score keys);
  // A finished game shown as it was played: these rows scored against this
  // combination (colour indexes), the combination revealed and the game
  // closed; no box, and no GameEnded (it was counted when it was played).
  Effects ShowPlayedGame(std::span<const int> combination, const std::vector<std::vector<int>>& guesses);
  // What the end-of-game boxes say in the games that follow; nullopt for
  // the settings file's own texts.
  void OverrideEndTexts(std::optional<std::pair<Said, Said>> winAndLose);

  // ---- The network roles

  // A confirmed set-up dialog. The sockets and the messages window are the
  // window's; the role, the nick and the menus are decided here.
  Effects SetUpConfirmed(SetUpRole role, std::string nick);
  // The host's notifications, each naming the guest's connection. The host
  // holds the roles: a guest's combination or farewell is neither taken nor
  // relayed; a win is taken only in a game in progress, once per game (later
  // ones are lines of the log); an acknowledgement counts once per guest per
  // win, and a guest that leaves is counted out.
  Effects HostAccepted(PeerId guest, std::string_view remoteAddress);
  Effects HostGuestLeft(PeerId guest, std::string_view remoteAddress);
  Effects HostRead(PeerId guest, std::string_view text);
  // A guest cut off for not reading what was sent to it; gone like one that
  // left.
  Effects HostGuestTooSlow(PeerId guest, std::string_view remoteAddress);
  // A guest refused at the door (the game is full).
  Effects HostRefused(std::string_view remoteAddress);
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
    std::optional<Said> Line;
  };

  // Shows the box now, or queues it behind the open one; an announcement of
  // a game already announced, or one that finds the queue full, becomes a
  // line of the log instead.
  void Wait(Effects& out, Pending pending, Said text);
  // A box (or the set-up) waiting its turn.
  struct Queued {
    Pending What;
    Said Text;
    bool SetUp = false;
  };
  void Show(Effects& out, Queued box);
  void ShowNextQueued(Effects& out);
  static bool IsAnnouncement(After what) { return what == After::WinAtHost || what == After::WinAtGuest; }
  // New Game comes back once every guest that saw the win and is still
  // there has acknowledged it.
  void MaybeEnableNewGame(Effects& out);
  void ForgetGuests();
  bool SameGame(const Pending& p) const { return p.Generation == generation_; }
  bool RowStillCurrent(const Pending& p) const { return SameGame(p) && game_.CurrentRow == p.Row; }

  // NewGame1Click's steps; received: the combination came from the host.
  void BeginGame(Effects& out, bool received);
  void FinishScoring(int row, Effects& out);
  Effects ScoreRow(std::span<const Color> guess, const kelvorn::Score& score);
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
  Said winText_{Says::YouWin, {}};
  Said loseText_{Says::YouLose, {}};
  Said openingWinText_{Says::YouWin, {}};
  Said openingLoseText_{Says::YouLose, {}};
  BoxId lastBox_ = 0;
  std::map<BoxId, Pending> pending_;
  std::deque<Queued> queue_;
  // The host's network game: a win is taken only while one is in progress.
  enum class Round { NotStarted, InProgress, Won };
  Round round_ = Round::NotStarted;
  std::set<PeerId> guests_;
  // The guests that were sent the game in progress: only they can win it.
  std::set<PeerId> players_;
  // Waiting for acknowledgements: the guests there at the win, and those of
  // them that have acknowledged.
  bool awaitingAcks_ = false;
  std::set<PeerId> expected_;
  std::set<PeerId> acked_;
  // Win sentences refused in this game, each logged once.
  std::set<std::string> refusedWins_;
  // The board a guest last had a win announced on.
  std::optional<std::uint64_t> announcedGeneration_;
  // The game in play, for the hints and the statistics.
  std::vector<ScoredGuess> scored_;
  bool assisted_ = false;
  std::array<bool, MaxPegs + 1> revealed_{};
  // The solver's seed for this game, drawn at its first suggestion.
  std::optional<std::uint64_t> hintSeed_;
};

}  // namespace kelvorn::match
