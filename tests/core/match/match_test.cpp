// SPDX-License-Identifier: GPL-3.0-or-later
// The match as tables: each case is a run of events, each event with the
// effects it must give, in order, and the state it must leave.

#include "core/match/match.h"
#include "core/solver/code_space.h"

#include <gtest/gtest.h>

#include "kit/fixed_random.h"

#include <deque>
#include <sstream>
#include <variant>

namespace kelvorn::match {

namespace {

// What the player is told, as text, for failure messages.
std::string SaidAsText(const match::Said& said) {
  // The kind is printed as its number, to be looked up in the order of the Says enumerators.
  return "{kind " + std::to_string(static_cast<int>(said.Kind)) + ", \"" + said.Value + "\"}";
}

// Effects as text, for failure messages.
std::string Describe(const Effects& effects) {
  // std::visit needs an overload for each alternative of Effect, and there is no catch-all here. A
  // new effect therefore has to be given its own line before this test compiles.
  struct Printer {
    std::ostream& o;
    void operator()(const PaintKeys& e) { o << "PaintKeys{" << e.Row << ", " << e.Blacks << ", " << e.Reds << "}"; }
    void operator()(const RevealSecret& e) {
      // std::hex stays set on the stream, so the printers that use it put std::dec back. Without
      // that, the row and count numbers of later effects would come out in hex too.
      o << "RevealSecret{" << std::hex;
      for (Color c : e.Colors) o << " 0x" << c;
      o << std::dec << " }";
    }
    void operator()(const ShowBox& e) { o << "ShowBox{" << e.Id << ", " << SaidAsText(e.What) << "}"; }
    void operator()(const ShowSetUp& e) { o << "ShowSetUp{" << e.Id << "}"; }
    void operator()(const MakeRowSource& e) { o << "MakeRowSource{" << e.Row << "}"; }
    void operator()(const MoveExecButtonUp&) { o << "MoveExecButtonUp"; }
    void operator()(const RebuildBoard& e) { o << "RebuildBoard{" << e.PegCount << ", " << e.ColorCount << "}"; }
    void operator()(const LayOutBoard&) { o << "LayOutBoard"; }
    void operator()(const CheckPegs& e) { o << "CheckPegs{" << e.PegCount << "}"; }
    void operator()(const CheckColors& e) { o << "CheckColors{" << e.ColorCount << "}"; }
    void operator()(const SetDuplicatesItem& e) { o << "SetDuplicatesItem{" << e.Checked << ", " << e.Enabled << "}"; }
    void operator()(const SetNewGameEnabled& e) { o << "SetNewGameEnabled{" << e.Enabled << "}"; }
    void operator()(const UpdateNetworkMenus& e) { o << "UpdateNetworkMenus{" << e.GameItems << "}"; }
    void operator()(const SendToPeers& e) { o << "SendToPeers{\"" << e.Text << "\"}"; }
    void operator()(const AddLine& e) {
      // Only the Peer style is spelled out; a line printed without it has some other style.
      o << "AddLine{" << SaidAsText(e.What) << (e.Style == LineStyle::Peer ? ", Peer" : "") << "}";
    }
    void operator()(const StopSockets&) { o << "StopSockets"; }
    void operator()(const FillRow& e) {
      o << "FillRow{" << e.Row << "," << std::hex;
      for (Color c : e.Colors) o << " 0x" << c;
      o << std::dec << " }";
    }
    void operator()(const RevealPeg& e) { o << "RevealPeg{" << e.Position << ", 0x" << std::hex << e.Colour << std::dec << "}"; }
    void operator()(const GameEnded& e) { o << "GameEnded{" << e.Won << ", " << e.Rows << ", " << e.Assisted << "}"; }
  };
  std::ostringstream o;
  o << "[";
  for (const Effect& e : effects) {
    o << " ";
    // A fresh Printer is made for each effect, but they all write to the same stream.
    std::visit(Printer{o}, e);
  }
  o << " ]";
  return o.str();
}


// The names follow the palette indexes used in the event rows: 1 is Aqua, 2 Red, 3 Lime, 4 Yellow
// and 6 Fuchsia. Index 5 has no name here and is written as PegPalette[5].
constexpr Color Aqua = PegPalette[1], Red = PegPalette[2], Lime = PegPalette[3], Yellow = PegPalette[4],
                Fuchsia = PegPalette[6];

using test::FixedRandom;

// ---- Events, as table rows write them

namespace ev {
// Palette indexes in column order; 0 is an empty hole.
struct Score {
  std::vector<int> Indexes;
};
struct NewGame {};
struct SetPegs {
  int Count;
};
struct SetColors {
  int Count;
};
struct ToggleDuplicates {};
struct LayoutPass {};
struct SetUp {
  SetUpRole Role;
  std::string Nick;
};
struct HostRead {
  std::string Text;
  // Rows that name no guest speak for guest 1, which matters where acknowledgements are counted
  // per guest.
  PeerId Guest = 1;
};
// A guest's connection accepted, closed, or cut off for not reading; guest
// n comes from 10.0.0.n.
struct Accept {
  PeerId Guest;
};
struct Leave {
  PeerId Guest;
};
struct TooSlow {
  PeerId Guest;
};
// There is no guest id here, unlike HostRead: a guest hears from its host alone.
struct GuestRead {
  std::string Text;
};
// With an empty Notice the set-up opens at once. Otherwise the notice is shown in a box first, and
// the set-up follows when that box is closed.
struct GuestError {
  std::string Address;
  std::string Notice;
};
struct Chat {
  std::string Typed;
};
struct ShutDown {};
struct Suggest {};
struct RevealPeg {};
struct GiveUp {};
// Id must be the number given by the ShowBox or ShowSetUp that opened the box. Ok is false when
// the box was closed in some other way than by its OK button.
struct Closed {
  BoxId Id;
  bool Ok = true;
};
}  // namespace ev

using Event = std::variant<ev::Score, ev::NewGame, ev::SetPegs, ev::SetColors, ev::ToggleDuplicates, ev::LayoutPass,
                           ev::SetUp, ev::HostRead, ev::Accept, ev::Leave, ev::TooSlow, ev::GuestRead, ev::GuestError, ev::Chat, ev::ShutDown, ev::Suggest, ev::RevealPeg, ev::GiveUp,
                           ev::Closed>;

// Each event becomes one call on the match, and the effects of that call are handed back
// untouched. Runner has one overload per event type, so a new event needs both a place in the
// Event variant and an overload here.
Effects Apply(Match& m, const Event& event) {
  struct Runner {
    Match& m;
    Effects operator()(const ev::Score& e) {
      std::vector<Color> guess;
      // Indexes go into PegPalette unchecked, so a table row must stay within the palette. The
      // number of pegs may be wrong on purpose, as in the case with a guess of three.
      for (int i : e.Indexes) guess.push_back(i == 0 ? EmptyHoleColor : PegPalette[i]);
      return m.Score(guess);
    }
    Effects operator()(const ev::NewGame&) { return m.NewGame(); }
    Effects operator()(const ev::SetPegs& e) { return m.SetPegs(e.Count); }
    Effects operator()(const ev::SetColors& e) { return m.SetColors(e.Count); }
    Effects operator()(const ev::ToggleDuplicates&) { return m.ToggleDuplicates(); }
    // A layout pass yields no effects to compare, so its steps write an empty list and check the
    // state it leaves instead.
    Effects operator()(const ev::LayoutPass&) {
      m.LayoutPass();
      return {};
    }
    Effects operator()(const ev::SetUp& e) { return m.SetUpConfirmed(e.Role, e.Nick); }
    Effects operator()(const ev::HostRead& e) { return m.HostRead(e.Guest, e.Text); }
    // The address is built from the guest number, and the expected lines repeat it: guest 3 leaves
    // as 10.0.0.3. Changing the prefix here breaks those lines.
    Effects operator()(const ev::Accept& e) { return m.HostAccepted(e.Guest, "10.0.0." + std::to_string(e.Guest)); }
    Effects operator()(const ev::Leave& e) { return m.HostGuestLeft(e.Guest, "10.0.0." + std::to_string(e.Guest)); }
    Effects operator()(const ev::TooSlow& e) {
      return m.HostGuestTooSlow(e.Guest, "10.0.0." + std::to_string(e.Guest));
    }
    Effects operator()(const ev::GuestRead& e) { return m.GuestRead(e.Text); }
    Effects operator()(const ev::GuestError& e) { return m.GuestError(e.Address, e.Notice); }
    Effects operator()(const ev::Chat& e) { return m.ChatTyped(e.Typed); }
    Effects operator()(const ev::ShutDown&) { return m.ShutDown(); }
    Effects operator()(const ev::Suggest&) { return m.Suggest(); }
    Effects operator()(const ev::RevealPeg&) { return m.RevealOnePeg(); }
    Effects operator()(const ev::GiveUp&) { return m.GiveUp(); }
    Effects operator()(const ev::Closed& e) { return m.BoxClosed(e.Id, e.Ok); }
  };
  return std::visit(Runner{m}, event);
}

// What a step must leave; unset fields are not checked.
struct State {
  // The tables set these fields by designated initializers, which C++20 accepts only in the order
  // of declaration. A new field has to be placed with that in mind.
  std::optional<int> Row = {};
  std::optional<bool> Over = {};
  std::optional<int> Pegs = {};
  std::optional<int> Restores = {};
  std::optional<bool> Host = {};
  // Counts the reseeds of the random source, not the single values taken. StartUp makes it 1 and
  // the first drawn new game makes it 2, so an unchanged count shows that nothing was drawn.
  std::optional<int> Draws = {};
  // A box that waits behind an open one is not counted. After an announcement under the lose box
  // the number is still 1.
  std::optional<std::size_t> OpenBoxes = {};
};

struct Step {
  Event Do;
  // The whole list is compared, order included, so an effect too many fails the step just as a
  // missing one does.
  Effects Gives;
  State Leaves{};
};

// The steps of a case run on one match, each from the state the step before it left. A step cannot
// be moved or removed without looking at those after it.
struct Case {
  const char* Name;
  // Run first; their effects are not checked.
  std::vector<Event> Before;
  std::vector<Step> Steps;
};
// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

// Every case starts with 4 pegs and 6 colours on the combination aqua, red,
// lime, yellow; later draws give these indexes (less one) in turn.
const std::deque<int> Draws = {0, 1, 2, 3, 5, 4, 3, 2};
// The draws 0, 1, 2, 3 of the start give the indexes 1, 2, 3, 4. This holds only until a new
// combination is drawn or received.
const RevealSecret Shown{{Aqua, Red, Lime, Yellow}};
const Said NewGameLine{Says::NewGameStarted, {}};
// The text has to match what the fixture passes to StartUp, since the box shows the text from
// there.
const Said YouWin{Says::YouWin, "You Win!!"};
const Said YouLose{Says::YouLose, "You Lose!!"};
// Only the nick is carried, not the sentence: "WIN|G1 is the Winner!!" on the wire becomes
// PlayerWon with the value "G1".
Said Won(std::string nick) { return {Says::PlayerWon, std::move(nick)}; }
Said Lost(std::string nick) { return {Says::PlayerLost, std::move(nick)}; }

// Scores n rows that share no colour with the combination.
std::vector<Event> Miss(int n) { return std::vector<Event>(static_cast<std::size_t>(n), ev::Score{{5, 5, 6, 6}}); }
// Lets a table write its opening as AsHost + Miss(11). The left side is taken by value and
// extended, so the shared lists stay unchanged, and the events of a run before those of b.
std::vector<Event> operator+(std::vector<Event> a, const std::vector<Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Objects like this are initialized in the order in which they stand in the file. They must stay
// above the tables that add to them, or those would be built from lists not yet filled.
const std::vector<Event> AsHost = {ev::SetUp{SetUpRole::Server, "Host"}};
const std::vector<Event> AsGuest = {ev::SetUp{SetUpRole::Client, "G1"}};

// One fixture serves all the tables below; each is instantiated under a prefix of its own, so the
// test body is written once.
class MatchTable : public ::testing::TestWithParam<Case> {};

TEST_P(MatchTable, GivesTheEffectsInOrder) {
  const Case& c = GetParam();
  // Each case gets its own source and match, so draws and box numbers start afresh: the first box
  // of a case is box 1, unless the Before events have opened one.
  FixedRandom random(Draws);
  Match m(random);
  m.StartUp({4, 6, "You Win!!", "You Lose!!"});
  // Draws and boxes used up here still count. After HostInGame, for instance, the first new game's
  // four draws are already gone.
  for (const Event& e : c.Before) Apply(m, e);
  int n = 0;
  for (const Step& s : c.Steps) {
    ++n;
    const Effects got = Apply(m, s.Do);
    // The lists are compared inside EXPECT_TRUE so that a failure prints them through Describe,
    // one under the other, with the step counted from 1.
    EXPECT_TRUE(got == s.Gives) << "step " << n << "\n  got:  " << Describe(got) << "\n  want: " << Describe(s.Gives);
    const State& want = s.Leaves;
    // A generic lambda, because the fields are optionals of different types. A field left unset is
    // skipped without a word, so a table must name what it wants checked.
    const auto check = [n](const auto& wanted, const auto& actual, const char* what) {
      if (wanted) {
        EXPECT_EQ(actual, *wanted) << what << " after step " << n;
      }
    };
    check(want.Row, m.Game().CurrentRow, "CurrentRow");
    check(want.Over, m.Game().GameOver, "GameOver");
    check(want.Pegs, m.Game().PegCount, "PegCount");
    check(want.Restores, m.Network().RestoreCount, "RestoreCount");
    check(want.Host, m.Network().IsHost, "IsHost");
    // The count is read from the random source itself, as the match does not report its draws.
    check(want.Draws, random.reseeds, "draws");
    check(want.OpenBoxes, m.OpenBoxes(), "open boxes");
  }
}

// GoogleTest takes only letters, digits and underscores in such a name and wants it unique within
// its instantiation. Case names therefore carry no spaces or punctuation.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.Name; }

// ---- Scoring and the end of a game, one player

const Case TurnCases[] = {
    {"MissMovesOnARow",
     {},
     {{ev::Score{{2, 1, 1, 1}}, {PaintKeys{1, 0, 2}, MakeRowSource{1}, MoveExecButtonUp{}}, {.Row = 2, .Over = false}}}},
    {"EmptyRowScoresNoKeyAndMovesOn",
     {},
     {{ev::Score{{0, 0, 0, 0}}, {PaintKeys{1, 0, 0}, MakeRowSource{1}, MoveExecButtonUp{}}, {.Row = 2}}}},
    {"WinOnRowFiveWaitsForItsBox",
     Miss(4),
     {{ev::Score{{1, 2, 3, 4}}, {PaintKeys{5, 4, 0}, Shown, GameEnded{true, 5, false}, ShowBox{1, YouWin}},
       {.Row = 5, .Over = true}},
      {ev::Closed{1}, {MakeRowSource{5}, MoveExecButtonUp{}}, {.Row = 6, .Over = true, .OpenBoxes = 0}},
      {ev::Score{{1, 2, 3, 4}}, {}, {.Row = 6}}}},
    {"WinOnRowTwelveIsOnlyAWin",
     Miss(11),
     {{ev::Score{{1, 2, 3, 4}}, {PaintKeys{12, 4, 0}, Shown, GameEnded{true, 12, false}, ShowBox{1, YouWin}}},
      {ev::Closed{1}, {MakeRowSource{12}}, {.Row = 13, .Over = true}}}},
    {"LossOnRowTwelveThenTheLayoutClosesTheGame",
     Miss(11),
     {{ev::Score{{4, 3, 2, 1}},
       {PaintKeys{12, 0, 4}, MakeRowSource{12}, Shown, GameEnded{false, 12, false}, ShowBox{1, YouLose}}},
      {ev::Closed{1}, {}, {.Row = 13, .Over = false}},
      {ev::LayoutPass{}, {}, {.Row = 12, .Over = true}},
      {ev::Score{{1, 2, 3, 4}}, {}, {.Row = 12}}}},
    {"AGuessOfTheWrongLengthScoresNothing", {}, {{ev::Score{{1, 2, 3}}, {}, {.Row = 1}}}},
};
// Keys go by place first: 2 1 1 1 against 1 2 3 4 has no peg in place, but one red and one aqua
// elsewhere, so 0 blacks and 2 reds. A win stays on its row until its box is closed. A loss on row
// twelve moves to row 13 at once with GameOver still false, and the next layout pass sets the row
// back to 12 and closes the game.
INSTANTIATE_TEST_SUITE_P(Turn, MatchTable, ::testing::ValuesIn(TurnCases), CaseName);

// ---- New games and their sizes

const Effects FreshBoard46 = {SetDuplicatesItem{true, true}, RebuildBoard{4, 6}, LayOutBoard{}};

// The second combination comes from the draws 5, 4, 3, 2 and so has the indexes 6, 5, 4, 3. The
// host sends it as "COMB|4,6,6,5,4,3,", that is pegs, colours, then one index per peg. Against it
// the guess 6 5 4 1 scores 3 blacks and nothing for the aqua.
const Case NewGameCases[] = {
    {"SinglePlayerDrawsAndSendsNothing",
     Miss(3),
     {{ev::NewGame{}, FreshBoard46, {.Row = 1, .Over = false, .Draws = 2}},
      // Draws 5, 4, 3, 2: the new combination is fuchsia, blue, yellow, lime.
      {ev::Score{{6, 5, 4, 1}}, {PaintKeys{1, 3, 0}, MakeRowSource{1}, MoveExecButtonUp{}}}}},
    {"HostDrawsSendsTheCombinationAndAddsTheLine",
     AsHost,
     {{ev::NewGame{},
       {SetDuplicatesItem{true, true}, RebuildBoard{4, 6}, SendToPeers{"COMB|4,6,6,5,4,3,"}, AddLine{NewGameLine},
        LayOutBoard{}},
       {.Draws = 2}}}},
    {"FewerColoursThanPegsForceDuplicates",
     {ev::SetPegs{8}, ev::SetColors{12}},
     {{ev::SetColors{6},
       {SetDuplicatesItem{true, false}, RebuildBoard{8, 6}, LayOutBoard{}, CheckColors{6}},
       {.Row = 1, .Pegs = 8}},
      {ev::SetPegs{6}, {SetDuplicatesItem{true, true}, RebuildBoard{6, 6}, LayOutBoard{}, CheckPegs{6}}},
      {ev::ToggleDuplicates{}, {SetDuplicatesItem{false, true}, RebuildBoard{6, 6}, LayOutBoard{}}},
      // Locked again by 8 pegs, a toggle cannot clear it.
      {ev::SetPegs{8}, {SetDuplicatesItem{true, false}, RebuildBoard{8, 6}, LayOutBoard{}, CheckPegs{8}}},
      {ev::ToggleDuplicates{}, {SetDuplicatesItem{true, false}, RebuildBoard{8, 6}, LayOutBoard{}}}}},
    {"SizesOutsideTheGameDoNothing",
     {},
     {{ev::SetPegs{9}, {}, {.Pegs = 4, .Draws = 1}}, {ev::SetColors{7}, {}, {.Draws = 1}}}},
    {"GuestPlaysTheReceivedCombination",
     AsGuest,
     {{ev::GuestRead{"COMB|4,6,3,1,6,2,"},
       {CheckPegs{4}, CheckColors{6}, SetDuplicatesItem{true, true}, RebuildBoard{4, 6}, LayOutBoard{},
        SetNewGameEnabled{false}, AddLine{NewGameLine}},
       {.Row = 1, .Draws = 1}},
      {ev::NewGame{}, FreshBoard46, {.Draws = 1}},
      // Its own win goes to the host; its box comes with the host's relay.
      {ev::Score{{3, 1, 6, 2}},
       {PaintKeys{1, 4, 0}, RevealSecret{{Lime, Aqua, Fuchsia, Red}}, SendToPeers{"WIN|G1 is the Winner!!"},
        MakeRowSource{1}, MoveExecButtonUp{}},
       {.Row = 2, .Over = true, .OpenBoxes = 0}}}},
    {"MalformedCombinationIsIgnoredWithALine",
     AsGuest + Miss(2),
     {{ev::GuestRead{"COMB|4,9,1,2,3,4,"}, {AddLine{{Says::MalformedCombination, "COMB|4,9,1,2,3,4,"}}},
       {.Row = 3, .Pegs = 4}},
      // The quote stops at 80 characters, never inside one.
      {ev::GuestRead{"COMB|" + std::string(200, 'x') + "\xC3\xA9\xC3\xA9"},
       {AddLine{{Says::MalformedCombination, "COMB|" + std::string(75, 'x')}}}},
      {ev::GuestRead{"COMB|" + std::string(74, 'x') + "\xC3\xA9\xC3\xA9"},
       {AddLine{{Says::MalformedCombination, "COMB|" + std::string(74, 'x') + "\xC3\xA9"}}}}}},
};
// A guest's own new game rebuilds its board but keeps the combination it received: the draw count
// stays at 1 and 3 1 6 2 still wins. The quote of a malformed message is cut by characters, not
// bytes. "COMB|" and 74 letters make 79, so one two-byte character still fits as the eightieth and
// the second is dropped.
INSTANTIATE_TEST_SUITE_P(NewGame, MatchTable, ::testing::ValuesIn(NewGameCases), CaseName);

// ---- The network roles

constexpr LineStyle Peer = LineStyle::Peer;
// The combination after the first new game: draws 5, 4, 3, 2.
const RevealSecret Shown2{{Fuchsia, PegPalette[5], Yellow, Lime}};
// A host with two guests (1 and 2) in a game in progress.
const std::vector<Event> HostInGame = AsHost + std::vector<Event>{ev::Accept{1}, ev::Accept{2}, ev::NewGame{}};
// The order matters to the peers: the win is relayed before the host shows anything. New games are
// then blocked until the guests have acknowledged. Shown2 makes this list fit only the first new
// game after the start.
const Effects HostAnnounces = {SendToPeers{"WIN|G1 is the Winner!!"}, Shown2, SetNewGameEnabled{false},
                               ShowBox{1, Won("G1")}};

// After a win, the host gets its new game back once each guest that was connected at the win has
// acknowledged it or gone. Each such guest counts once: with guests 1 and 2, a second RESTORE from
// guest 1 leaves the count at 1. With no guest to wait for, closing the box is enough.
const Case RoleCases[] = {
    {"HostsOwnWinWithNoGuestGivesNewGameBack",
     AsHost + std::vector<Event>{ev::HostRead{"RESTORE"}, ev::HostRead{"RESTORE"}},
     {{ev::Score{{1, 2, 3, 4}},
       {PaintKeys{1, 4, 0}, Shown, SendToPeers{"WIN|Host is the Winner!!"}, SetNewGameEnabled{false},
        ShowBox{1, Won("Host")}},
       {.Restores = 0}},
      {ev::Closed{1},
       {AddLine{Won("Host"), Peer}, MakeRowSource{1}, MoveExecButtonUp{}, SetNewGameEnabled{true}},
       {.Row = 2, .Over = true}}}},
    {"HostsOwnWinWaitsForEachGuestOnce",
     HostInGame,
     {{ev::Score{{6, 5, 4, 3}},
       {PaintKeys{1, 4, 0}, Shown2, SendToPeers{"WIN|Host is the Winner!!"}, SetNewGameEnabled{false},
        ShowBox{1, Won("Host")}}},
      {ev::Closed{1}, {AddLine{Won("Host"), Peer}, MakeRowSource{1}, MoveExecButtonUp{}}},
      {ev::HostRead{"RESTORE", 1}, {}, {.Restores = 1}},
      // A second one from the same guest counts for nothing.
      {ev::HostRead{"RESTORE", 1}, {}, {.Restores = 1}},
      {ev::HostRead{"RESTORE", 2}, {SetNewGameEnabled{true}}, {.Restores = 2}},
      {ev::HostRead{"RESTORE", 2}, {}, {.Restores = 2}}}},
    {"HostsLossIsSentAndShownAsALine",
     AsHost + Miss(11),
     {{ev::Score{{5, 5, 5, 5}},
       {PaintKeys{12, 0, 0}, MakeRowSource{12}, Shown, SendToPeers{"LOSE|Host has Lost!!"},
        AddLine{Lost("Host"), Peer}, ShowBox{1, YouLose}}},
      {ev::Closed{1}, {}, {.Row = 13}}}},
    {"GuestsLossIsSentAndItsBoxStillShown",
     AsGuest + Miss(11),
     {{ev::Score{{5, 5, 5, 5}},
       {PaintKeys{12, 0, 0}, MakeRowSource{12}, Shown, SendToPeers{"LOSE|G1 has Lost!!"}, ShowBox{1, YouLose}}}}},
    {"GuestsWinAnnouncedIsAcknowledgedOnOk",
     AsGuest + Miss(2),
     {{ev::GuestRead{"WIN|G2 is the Winner!!"}, {Shown, ShowBox{1, Won("G2")}}, {.Row = 3}},
      {ev::Closed{1, true}, {SendToPeers{"RESTORE"}, AddLine{Won("G2"), Peer}}, {.Row = 13, .Over = false}},
      {ev::Score{{1, 2, 3, 4}}, {}},
      // The same game announced again: a line, no box, no acknowledgement.
      {ev::GuestRead{"WIN|G3 is the Winner!!"}, {AddLine{Won("G3"), Peer}}, {.OpenBoxes = 0}}}},
    {"GuestsWinBoxClosedOtherwiseSendsNoAcknowledgement",
     AsGuest,
     {{ev::GuestRead{"WIN|G2 is the Winner!!"}, {Shown, ShowBox{1, Won("G2")}}},
      {ev::Closed{1, false}, {AddLine{Won("G2"), Peer}}, {.Row = 13}}}},
    {"GuestShowsLossesAndChatAndIgnoresRelayedAcknowledgements",
     AsGuest,
     {{ev::GuestRead{"LOSE|G2 has Lost!!"}, {AddLine{Lost("G2"), Peer}}},
      {ev::GuestRead{"RESTORE"}, {}},
      {ev::GuestRead{"Host: hi"}, {AddLine{AsIs("Host: hi"), Peer}}},
      // No text of a peer can break a line in two.
      {ev::GuestRead{"Eve: a\r\nClient Disconnected: 10.0.0.7\t"},
       {AddLine{AsIs("Eve: a  Client Disconnected: 10.0.0.7 "), Peer}}}}},
    {"HostRelaysFirstThenShows",
     HostInGame,
     {{ev::HostRead{"LOSE|G1 has Lost!!"}, {SendToPeers{"LOSE|G1 has Lost!!"}, AddLine{Lost("G1"), Peer}}},
      {ev::HostRead{"G1: hi"}, {SendToPeers{"G1: hi"}, AddLine{AsIs("G1: hi"), Peer}}},
      {ev::HostRead{"WIN|G1 is the Winner!!"}, HostAnnounces},
      {ev::Closed{1}, {AddLine{Won("G1"), Peer}}, {.Row = 13}}}},
    {"AGuestsWinBeforeAnyGameIsALineOnlyAndNewGameStays",
     AsHost + std::vector<Event>{ev::Accept{1}},
     {{ev::HostRead{"WIN|G1 is the Winner!!"}, {AddLine{Won("G1"), Peer}}, {.OpenBoxes = 0}},
      // Folded: said once.
      {ev::HostRead{"WIN|G1 is the Winner!!"}, {}, {.OpenBoxes = 0}},
      {ev::HostRead{"RESTORE"}, {}, {.Restores = 0}},
      {ev::NewGame{},
       {SetDuplicatesItem{true, true}, RebuildBoard{4, 6}, SendToPeers{"COMB|4,6,6,5,4,3,"}, AddLine{NewGameLine},
        LayOutBoard{}}},
      {ev::HostRead{"WIN|G1 is the Winner!!"}, HostAnnounces}}},
    {"OneWinPerGameTheLaterOnesAreLines",
     HostInGame,
     {{ev::HostRead{"WIN|G1 is the Winner!!"}, HostAnnounces},
      {ev::HostRead{"WIN|G2 is the Winner!!", 2}, {AddLine{Won("G2"), Peer}}, {.OpenBoxes = 1}},
      {ev::Closed{1}, {AddLine{Won("G1"), Peer}}, {.Row = 13}},
      {ev::HostRead{"WIN|G1 is the Winner!!"}, {AddLine{Won("G1"), Peer}}, {.OpenBoxes = 0}}}},
    {"AGuestThatCameAfterTheGameBeganCannotWinIt",
     HostInGame + std::vector<Event>{ev::Accept{3}},
     {{ev::HostRead{"WIN|G3 is the Winner!!", 3}, {AddLine{Won("G3"), Peer}}, {.OpenBoxes = 0}},
      {ev::HostRead{"WIN|G1 is the Winner!!", 1}, HostAnnounces}}},
    {"AGuestsCombinationAndFarewellAreNeitherTakenNorRelayed",
     HostInGame,
     {{ev::HostRead{"COMB|4,6,1,1,1,1,"}, {}, {.Draws = 2}},
      {ev::HostRead{"WARNING: Server Disconnected!"}, {AddLine{AsIs("WARNING: Server Disconnected!"), Peer}}, {.Host = true}}}},
    {"ChatIsCleanedAndRelayedAsChatForEveryGuest",
     HostInGame,
     {{ev::HostRead{"WIN|x: hello"}, {SendToPeers{"WIN\xC2\xA6x: hello"}, AddLine{AsIs("WIN\xC2\xA6x: hello"), Peer}}},
      {ev::HostRead{"COMB|x: hi"}, {}},
      {ev::HostRead{"Eve: a\rSYSTEM: -- NEW Game Started!! --"},
       {SendToPeers{"Eve: a SYSTEM: -- NEW Game Started!! --"}, AddLine{AsIs("Eve: a SYSTEM: -- NEW Game Started!! --"), Peer}}},
      {ev::HostRead{"WIN|E\nve is the Winner!!"}, {SendToPeers{"WIN|E ve is the Winner!!"}, Shown2,
                                                  SetNewGameEnabled{false}, ShowBox{1, Won("E ve")}}}}},
    {"AGuestThatLeavesIsCountedOut",
     HostInGame + std::vector<Event>{ev::Accept{3}, ev::HostRead{"WIN|G1 is the Winner!!"}, ev::Closed{1}},
     {{ev::HostRead{"RESTORE", 1}, {}, {.Restores = 1}},
      {ev::HostRead{"RESTORE", 2}, {}, {.Restores = 2}},
      {ev::Leave{3}, {AddLine{{Says::ClientDisconnected, "10.0.0.3"}}, SetNewGameEnabled{true}}}}},
    {"AGuestCutOffForNotReadingIsCountedOutWithItsNotice",
     HostInGame + std::vector<Event>{ev::HostRead{"WIN|G1 is the Winner!!"}, ev::Closed{1}, ev::HostRead{"RESTORE", 1}},
     {{ev::TooSlow{2}, {AddLine{{Says::GuestTooSlow, "10.0.0.2"}}, SetNewGameEnabled{true}}}}},
    {"AGuestThatCameAfterTheWinIsNotWaitedFor",
     HostInGame + std::vector<Event>{ev::HostRead{"WIN|G1 is the Winner!!"}, ev::Closed{1}, ev::Accept{3}},
     {{ev::HostRead{"RESTORE", 3}, {}, {.Restores = 0}},
      {ev::HostRead{"RESTORE", 1}, {}},
      {ev::HostRead{"RESTORE", 2}, {SetNewGameEnabled{true}}, {.Restores = 2}}}},
    {"ChatIsShownLocallyOnlyByTheHost",
     {},
     {{ev::SetUp{SetUpRole::Server, "Host"}, {UpdateNetworkMenus{true}}},
      {ev::Chat{"hi"}, {SendToPeers{"Host: hi"}, AddLine{AsIs("Host: hi"), Peer}}},
      {ev::Chat{"a\tb"}, {SendToPeers{"Host: a b"}, AddLine{AsIs("Host: a b"), Peer}}},
      {ev::SetUp{SetUpRole::Client, "G"}, {UpdateNetworkMenus{false}}},
      {ev::Chat{"hi"}, {SendToPeers{"G: hi"}}},
      {ev::Chat{""}, {}}}},
    {"FarewellMakesTheGuestAHostWithoutGuests",
     AsGuest,
     {{ev::GuestRead{"WARNING: Server Disconnected!"},
       {UpdateNetworkMenus{true}, AddLine{{Says::ServerDisconnected, {}}}},
       {.Host = true}},
      {ev::NewGame{},
       {SetDuplicatesItem{true, true}, RebuildBoard{4, 6}, SendToPeers{"COMB|4,6,6,5,4,3,"}, AddLine{NewGameLine},
        LayOutBoard{}},
       {.Draws = 2}}}},
    {"ShutDownSaysFarewellOnlyAsHost",
     AsHost,
     {{ev::ShutDown{}, {SendToPeers{"WARNING: Server Disconnected!"}, StopSockets{}}},
      {ev::SetUp{SetUpRole::Client, "G"}, {UpdateNetworkMenus{false}}},
      {ev::ShutDown{}, {StopSockets{}}}}},
    {"SocketErrorReopensTheSetUpAndLeavesNoHost",
     AsGuest,
     {{ev::GuestError{"10.0.0.9", ""},
       {AddLine{{Says::ErrorConnecting, "10.0.0.9"}}, UpdateNetworkMenus{true}, ShowSetUp{1}},
       {.Host = true}},
      // Confirmed as a server inside: still no host until a guest comes.
      {ev::SetUp{SetUpRole::Server, "H"}, {UpdateNetworkMenus{true}}, {.Host = true}},
      {ev::Closed{1, true}, {}, {.Host = false, .OpenBoxes = 0}}}},
    {"SocketErrorWithANoticeShowsItBeforeTheSetUp",
     AsGuest,
     {{ev::GuestError{"localhost", "not dotted"},
       {AddLine{{Says::ErrorConnecting, "localhost"}}, ShowBox{1, AsIs("not dotted")}},
       {.Host = false}},
      {ev::Closed{1}, {UpdateNetworkMenus{true}, ShowSetUp{2}}, {.Host = true}},
      {ev::Closed{2, false}, {}, {.Host = false}}}},
};
// An announced win moves the row to 13 when its box is closed, past the last row, so nothing more
// can be scored although GameOver stays false. After a socket error the match counts as a host
// while the set-up is open. Closing the set-up ends that, even when a server was confirmed inside
// it. Set-up boxes and message boxes share one numbering: notice 1 is followed by set-up 2.
INSTANTIATE_TEST_SUITE_P(Roles, MatchTable, ::testing::ValuesIn(RoleCases), CaseName);

// ---- Events that arrive while a box is open: one box at a time

const Case NestedCases[] = {
    {"NewGameUnderTheWinBoxIsLeftAlone",
     Miss(2),
     {{ev::Score{{1, 2, 3, 4}}, {PaintKeys{3, 4, 0}, Shown, GameEnded{true, 3, false}, ShowBox{1, YouWin}}},
      {ev::NewGame{}, FreshBoard46, {.Row = 1, .Over = false}},
      {ev::Closed{1}, {}, {.Row = 1, .Over = false}},
      {ev::Score{{0, 0, 0, 0}}, {PaintKeys{1, 0, 0}, MakeRowSource{1}, MoveExecButtonUp{}}}}},
    {"CombinationUnderTheLoseBoxIsNotMovedOn",
     AsGuest + Miss(11),
     {{ev::Score{{5, 5, 5, 5}},
       {PaintKeys{12, 0, 0}, MakeRowSource{12}, Shown, SendToPeers{"LOSE|G1 has Lost!!"}, ShowBox{1, YouLose}}},
      {ev::GuestRead{"COMB|5,8,1,2,3,4,5,"},
       {CheckPegs{5}, CheckColors{8}, SetDuplicatesItem{true, true}, RebuildBoard{5, 8}, LayOutBoard{},
        SetNewGameEnabled{false}, AddLine{NewGameLine}},
       {.Row = 1, .Pegs = 5}},
      {ev::Closed{1}, {}, {.Row = 1, .Over = false}}}},
    {"CombinationUnderAnAnnouncedWinKeepsTheNewGameOpen",
     AsGuest,
     {{ev::GuestRead{"WIN|G2 is the Winner!!"}, {Shown, ShowBox{1, Won("G2")}}},
      {ev::GuestRead{"COMB|4,6,1,1,1,1,"},
       {CheckPegs{4}, CheckColors{6}, SetDuplicatesItem{true, true}, RebuildBoard{4, 6}, LayOutBoard{},
        SetNewGameEnabled{false}, AddLine{NewGameLine}}},
      // The host still waits for the acknowledgement of the win it announced.
      {ev::Closed{1, true}, {SendToPeers{"RESTORE"}, AddLine{Won("G2"), Peer}}, {.Row = 1, .Over = false}}}},
    {"AGuestsWinUnderTheHostsWinBoxIsALine",
     AsHost + Miss(2),
     {{ev::Score{{1, 2, 3, 4}},
       {PaintKeys{3, 4, 0}, Shown, SendToPeers{"WIN|Host is the Winner!!"}, SetNewGameEnabled{false},
        ShowBox{1, Won("Host")}}},
      {ev::HostRead{"WIN|G1 is the Winner!!"}, {AddLine{Won("G1"), Peer}}, {.OpenBoxes = 1}},
      {ev::Closed{1},
       {AddLine{Won("Host"), Peer}, MakeRowSource{3}, MoveExecButtonUp{}, SetNewGameEnabled{true}},
       {.Row = 4, .Over = true}}}},
    {"AnnouncementUnderTheLoseBoxWaitsItsTurn",
     AsGuest + Miss(11),
     {{ev::Score{{5, 5, 5, 5}},
       {PaintKeys{12, 0, 0}, MakeRowSource{12}, Shown, SendToPeers{"LOSE|G1 has Lost!!"}, ShowBox{1, YouLose}}},
      {ev::GuestRead{"WIN|G2 is the Winner!!"}, {Shown}, {.OpenBoxes = 1}},
      {ev::Closed{1}, {ShowBox{2, Won("G2")}}, {.Row = 13, .OpenBoxes = 1}},
      {ev::Closed{2}, {SendToPeers{"RESTORE"}, AddLine{Won("G2"), Peer}}, {.Row = 13, .OpenBoxes = 0}}}},
    {"ABurstOfWinsGivesOneBoxTheRestAreLines",
     AsGuest,
     {{ev::GuestRead{"WIN|G2 is the Winner!!"}, {Shown, ShowBox{1, Won("G2")}}},
      {ev::GuestRead{"WIN|G3 is the Winner!!"}, {AddLine{Won("G3"), Peer}}, {.OpenBoxes = 1}},
      {ev::GuestRead{"WIN|G2 is the Winner!!"}, {AddLine{Won("G2"), Peer}}, {.OpenBoxes = 1}},
      // A new game's win waits behind the open box.
      {ev::GuestRead{"COMB|4,6,1,1,1,1,"},
       {CheckPegs{4}, CheckColors{6}, SetDuplicatesItem{true, true}, RebuildBoard{4, 6}, LayOutBoard{},
        SetNewGameEnabled{false}, AddLine{NewGameLine}}},
      {ev::GuestRead{"WIN|G4 is the Winner!!"}, {RevealSecret{{Aqua, Aqua, Aqua, Aqua}}}, {.OpenBoxes = 1}},
      {ev::Closed{1}, {SendToPeers{"RESTORE"}, AddLine{Won("G2"), Peer}, ShowBox{2, Won("G4")}}},
      {ev::Closed{2}, {SendToPeers{"RESTORE"}, AddLine{Won("G4"), Peer}}, {.Row = 13, .OpenBoxes = 0}}}},
    {"AcknowledgementsUnderTheHostsBoxAreCounted",
     HostInGame,
     {{ev::HostRead{"WIN|G1 is the Winner!!"}, HostAnnounces},
      {ev::HostRead{"RESTORE", 1}, {}},
      {ev::HostRead{"RESTORE", 2}, {SetNewGameEnabled{true}}, {.Restores = 2}},
      {ev::Closed{1}, {AddLine{Won("G1"), Peer}}, {.Row = 13, .Restores = 2}}}},
    {"FarewellUnderTheWinBoxLeavesNoOneToAcknowledge",
     AsGuest,
     {{ev::GuestRead{"WIN|G2 is the Winner!!"}, {Shown, ShowBox{1, Won("G2")}}},
      {ev::GuestRead{"WARNING: Server Disconnected!"},
       {UpdateNetworkMenus{true}, AddLine{{Says::ServerDisconnected, {}}}}},
      {ev::Closed{1, true}, {AddLine{Won("G2"), Peer}}, {.Row = 13, .Host = true}}}},
    {"BoxesCloseOnceOnly",
     {},
     {{ev::Score{{1, 2, 3, 4}}, {PaintKeys{1, 4, 0}, Shown, GameEnded{true, 1, false}, ShowBox{1, YouWin}}},
      {ev::Closed{1}, {MakeRowSource{1}, MoveExecButtonUp{}}, {.Row = 2}},
      {ev::Closed{1}, {}, {.Row = 2}},
      {ev::Closed{7}, {}}}},
};
// Closing a box acts on the game it was opened for. If a new game has begun meanwhile, its row
// stays at 1, yet the guest still sends its RESTORE, since the host is waiting for it. A second
// win that deserves a box reveals the combination at once, but its box is shown only when the
// first is closed. A number that is already closed, or was never given out, does nothing.
INSTANTIATE_TEST_SUITE_P(Nested, MatchTable, ::testing::ValuesIn(NestedCases), CaseName);

// ---- Hints

const Case HintCases[] = {
    {"GiveUpRevealsAndEndsTheGameAsALossWhereItStands",
     Miss(2),
     {{ev::GiveUp{}, {Shown, GameEnded{false, 2, false}, ShowBox{1, YouLose}}, {.Row = 3, .Over = true}},
      {ev::Closed{1}, {}, {.Row = 3, .Over = true, .OpenBoxes = 0}},
      // Closed: no more scoring, no second end.
      {ev::Score{{1, 2, 3, 4}}, {}},
      {ev::GiveUp{}, {}},
      {ev::LayoutPass{}, {}, {.Row = 3, .Over = true}}}},
    {"GiveUpAfterAWinGivesNothing",
     std::vector<Event>{ev::Score{{1, 2, 3, 4}}, ev::Closed{1}},
     {{ev::GiveUp{}, {}, {.Row = 2}}}},
    // Draws left after the combination: 5, 4, 3, 2.
    {"RevealedPegsAreNeverOnesAlreadyFoundAndMakeTheGameAssisted",
     {ev::Score{{1, 5, 5, 5}}},
     {// Position 1 scored black already: of 2, 3, 4 the draw 5 % 3 picks 4.
      {ev::RevealPeg{}, {RevealPeg{4, Yellow}}, {.Row = 2}},
      {ev::RevealPeg{}, {RevealPeg{2, Red}}},
      {ev::RevealPeg{}, {RevealPeg{3, Lime}}},
      {ev::RevealPeg{}, {}},
      {ev::Score{{1, 2, 3, 4}}, {PaintKeys{2, 4, 0}, Shown, GameEnded{true, 2, true}, ShowBox{1, YouWin}}},
      // A new game is a game of the player's own again.
      {ev::Closed{1}, {MakeRowSource{2}, MoveExecButtonUp{}}},
      {ev::NewGame{}, FreshBoard46},
      // The reveals took three draws: the new combination is 2 + 1, then the
      // fixed source counts up from 0.
      {ev::GiveUp{}, {RevealSecret{{Lime, Aqua, Red, Lime}}, GameEnded{false, 0, false}, ShowBox{2, YouLose}}}}},
    {"HintsGiveNothingInANetworkGame",
     AsHost,
     {{ev::Suggest{}, {}}, {ev::RevealPeg{}, {}}, {ev::GiveUp{}, {}, {.Row = 1, .Over = false}}}},
    {"NetworkGamesRecordNoEnd",
     AsGuest + Miss(11),
     {{ev::Score{{5, 5, 5, 5}},
       {PaintKeys{12, 0, 0}, MakeRowSource{12}, Shown, SendToPeers{"LOSE|G1 has Lost!!"}, ShowBox{1, YouLose}}}}},
};
// After the reveal of position 4, the places left are 2 and 3, and the draw 4 % 2 = 0 picks the
// first, 2. Then only 3 is left, and 3 % 1 = 0 picks it. With none left, a reveal gives nothing
// and takes no draw, so the value 2 is still there for the new game. GameEnded after giving up
// counts the rows scored, 2, not the current row 3.
INSTANTIATE_TEST_SUITE_P(Hints, MatchTable, ::testing::ValuesIn(HintCases), CaseName);

// Puts the scored guesses into the solver's form, using the colour count of the current game. The
// tests can then ask the solver directly whether a code agrees with those rows, without relying on
// the match for the answer.
std::vector<solver::ScoredRow> SolverRows(const Match& m) {
  std::vector<solver::ScoredRow> rows;
  for (const Match::ScoredGuess& s : m.ScoredRows())
    rows.push_back(solver::RowFromColors(s.Guess, m.Game().ColorCount, s.Keys));
  return rows;
}

TEST(MatchHints, SuggestionFillsTheCurrentRowWithACodeThatFitsAndRepeatsUnderTheSameDraws) {
  // 6 pegs, 8 colours, no duplicates: the combination 3, 1, 7, 8, 2, 5.
  const std::deque<int> draws = {2, 0, 6, 7, 1, 4};
  FixedRandom random(draws);
  Match m(random);
  m.StartUp({6, 8, "W", "L"});
  m.ToggleDuplicates();
  // The values are queued again after the toggle so that NewGame draws this very combination,
  // whatever the start and the toggle have taken before.
  for (int i : draws) random.values.push_back(i);
  m.NewGame();
  // The solver space below is built without duplicates. Were the setting still on, the match and
  // the check would speak of different sets of codes.
  ASSERT_FALSE(m.DuplicatesChecked());
  // The twin has a source of its own with the same values. Sharing one source would let each match
  // take draws meant for the other.
  FixedRandom again(draws);
  Match twin(again);
  twin.StartUp({6, 8, "W", "L"});
  twin.ToggleDuplicates();
  for (int i : draws) again.values.push_back(i);
  twin.NewGame();

  const solver::CodeSpace space{6, 8, false};
  for (int row = 1; row <= 3; ++row) {
    const Effects got = m.Suggest();
    // A suggestion only fills the current row; it does not score it. The size is asserted first
    // because the next line reads element 0.
    ASSERT_EQ(got.size(), 1u) << Describe(got);
    // get_if gives a null pointer for any other effect, and the assertion after it stops the test
    // before fill is used.
    const auto* fill = std::get_if<FillRow>(&got[0]);
    ASSERT_NE(fill, nullptr) << Describe(got);
    EXPECT_EQ(fill->Row, row);
    ASSERT_EQ(fill->Colors.size(), 6u);
    const std::vector<solver::ScoredRow> rows = SolverRows(m);
    // The suggestion must be a code that could still be the combination, given the keys of the
    // rows scored so far. On row 1 there are none, so there only the space itself limits it.
    EXPECT_TRUE(solver::Fits(space, rows, solver::CodeFromColors(fill->Colors, 8))) << "row " << row;
    // The twin is asked exactly once per row, and only here. One more call on either side could
    // take a draw and put the two out of step.
    EXPECT_TRUE(got == twin.Suggest()) << "the same draws give the same suggestion";
    EXPECT_TRUE(m.Assisted());
    // The player scores a guess of their own, not the suggestion.
    const std::vector<Color> own = {PegPalette[row], PegPalette[row + 1], PegPalette[row + 2],
                                    PegPalette[row + 3], PegPalette[row + 4], PegPalette[row + 5]};
    // Both matches score the same row, so they hold the same rows when the next suggestion is
    // asked for. The guesses are 1 to 6, 2 to 7 and 3 to 8: no repeats, none beyond the 8 colours,
    // and none of them the combination.
    m.Score(own);
    twin.Score(own);
  }
  EXPECT_EQ(m.ScoredRows().size(), 3u);
  // The assistance mark and the scored rows belong to a single game, so a new one must clear both.
  m.NewGame();
  EXPECT_FALSE(m.Assisted());
  EXPECT_TRUE(m.ScoredRows().empty());
}

// The computer finishing a game may play a combination that cannot be the
// answer: on the classic board that is what holds every game to five rows,
// which fitting guesses alone cannot (some secrets then take six).
TEST(MatchHints, TheComputerSolvesTheClassicBoardWithinFiveRows) {
  int longest = 0;
  // There are 6 * 6 * 6 * 6 = 1296 combinations. A step of 37 tries 36 of them, from 0 to 1295,
  // and so includes both ends: all pegs of the first colour and all of the last.
  for (int secret = 0; secret < 1296; secret += 37) {
    // The number is split into its four base-6 digits, one draw per peg. For 37 they are 0, 1, 0,
    // 1, which gives the combination 1 2 1 2.
    FixedRandom random({secret / 216, secret / 36 % 6, secret / 6 % 6, secret % 6});
    Match m(random);
    m.StartUp({4, 6, "W", "L"});
    int rows = 0;
    // The bound on rows ends the loop even if the suggestions never reach the combination, so a
    // fault shows as a failed check rather than a test that hangs.
    while (m.RowToScore() && !m.Game().GameOver && rows < RowCount) {
      // The guesser has to be named: the plain Suggest() of the test above promises a code that
      // fits, while the computer may also play one that cannot be the answer.
      const Effects got = m.Suggest(Match::Guesser::Computer);
      ASSERT_EQ(got.size(), 1u) << Describe(got);
      const auto* fill = std::get_if<FillRow>(&got[0]);
      ASSERT_NE(fill, nullptr) << Describe(got);
      m.Score(fill->Colors);
      ++rows;
    }
    // This means won, not merely ended. A loss on row twelve leaves GameOver false until a layout
    // pass, and none is made here.
    EXPECT_TRUE(m.Game().GameOver) << "secret " << secret;
    // Only the longest game is kept, as the promise is about the worst case and not the average.
    longest = std::max(longest, rows);
  }
  EXPECT_LE(longest, 5);
}

TEST(MatchHints, CodesStillPossibleCountsWhatFitsTheScoredRowsForTheDuplicatesSetting) {
  FixedRandom random({0, 1, 2, 3});
  Match m(random);
  m.StartUp({4, 6, "W", "L"});
  // With duplicates and nothing scored, each of the 4 pegs can have any of 6 colours: 6 * 6 * 6 *
  // 6.
  EXPECT_EQ(m.CodesStillPossible(), 1296u);
  // Scored against aqua, red, lime, yellow: 1 black, 1 red.
  m.Score(std::vector<Color>{PegPalette[1], PegPalette[3], PegPalette[5], PegPalette[5]});
  const solver::CodeSpace space{4, 6, true};
  const std::vector<solver::ScoredRow> rows = SolverRows(m);
  // Counted by trying each code in turn, as a second way to the number that CodesStillPossible
  // must give.
  std::uint64_t brute = 0;
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      for (int c = 1; c <= 6; ++c)
        for (int d = 1; d <= 6; ++d) brute += solver::Fits(space, rows, solver::Code{a, b, c, d}) ? 1 : 0;
  EXPECT_EQ(m.CodesStillPossible(), brute);
  // Guards against an empty agreement: if the scored row ruled nothing out, both counts could be
  // equal and still wrong.
  EXPECT_LT(brute, 1296u);

  // The toggle starts a new game, and four different values give it a combination without repeats
  // straight away.
  random.values = {0, 1, 2, 3};
  m.ToggleDuplicates();
  EXPECT_EQ(m.CodesStillPossible(), 360u) << "6 * 5 * 4 * 3 without repeats, nothing scored";
}


// ---- Given combinations, rows the player scores, games shown again

TEST(MatchModes, ANewGameWithAGivenCombination) {
  // Zeros would draw the combination 1 1 1 1, which cannot be mistaken for the given 6 5 4 4.
  FixedRandom random({0, 0, 0, 0});
  Match m(random);
  m.StartUp({4, 6, "W", "L"});
  // The repeated 4 is on purpose: it is allowed while duplicates are on and must be refused
  // further down, once they are off.
  const std::vector<int> given = {6, 5, 4, 4};
  const Effects got = m.NewGameWith(given);
  ASSERT_FALSE(got.empty());
  // The board is rebuilt as the second effect, after the one for the duplicates item. The
  // assertion above excludes only an empty list, so this line also needs a second entry to be
  // there.
  EXPECT_TRUE(std::holds_alternative<RebuildBoard>(got[1])) << Describe(got);
  // The match keeps the combination from index 1 on, while given starts at 0, hence i - 1. Indexes
  // and colours are stored side by side and must agree for each peg.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m.Game().SecretIndexes[static_cast<std::size_t>(i)], given[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(m.Game().SecretColors[static_cast<std::size_t>(i)], PegPalette[static_cast<std::size_t>(given[static_cast<std::size_t>(i - 1)])]);
  }
  // Taken after the first given game, to show below that the boards built since then have raised
  // it.
  const auto generation = m.BoardGeneration();
  // Combinations the board cannot have give nothing and leave the game.
  for (const std::vector<int>& bad : std::vector<std::vector<int>>{{1, 2, 3}, {1, 2, 3, 7}, {0, 1, 2, 3}, {1, 2, 3, 4, 5}})
    EXPECT_TRUE(m.NewGameWith(bad).empty());
  m.ToggleDuplicates();
  EXPECT_TRUE(m.NewGameWith(given).empty()) << "a repeat without duplicates";
  // The same sizes without the repeat are accepted, so the refusal before it was about the repeat
  // alone.
  EXPECT_FALSE(m.NewGameWith(std::vector<int>{6, 5, 4, 3}).empty());
  EXPECT_GT(m.BoardGeneration(), generation);
  // Scoring plays against it.
  const Effects scored = m.Score(std::vector<Color>{PegPalette[6], PegPalette[5], PegPalette[3], PegPalette[4]});
  // The combination is now 6 5 4 3 and the guess 6 5 3 4: the first two are in place and the last
  // two swapped, so 2 blacks and 2 reds.
  EXPECT_TRUE((scored.front() == Effect{PaintKeys{1, 2, 2}})) << Describe(scored);
}

TEST(MatchModes, RowsScoredAsThePlayerSays) {
  FixedRandom random({0, 1, 2, 3});
  Match m(random);
  m.StartUp({4, 6, "W", "L"});
  // The first text is for a win and the second for a loss. Only the first is reached in this test.
  m.OverrideEndTexts(std::pair<match::Said, match::Said>{{Says::ComputerFound, {}}, {Says::ComputerMissed, {}}});
  const std::vector<Color> row1 = {Aqua, Aqua, Red, Red};
  // With three of four pegs in place, the fourth has only its own place left, so it cannot be
  // right but misplaced. The row stays unscored.
  EXPECT_TRUE(m.ScoreAs(row1, {3, 1}).empty()) << "no row can be scored so";
  // Five keys for four pegs are refused as well.
  EXPECT_TRUE(m.ScoreAs(row1, {0, 5}).empty());
  // The keys are taken as given, not worked out. Against the drawn 1 2 3 4 this row would score 1
  // black and 1 red, yet 1 and 2 are accepted.
  EXPECT_TRUE(m.ScoreAs(row1, {1, 2}) == (Effects{PaintKeys{1, 1, 2}, MakeRowSource{1}, MoveExecButtonUp{}}));
  // A score given again repaints the row's keys.
  EXPECT_TRUE(m.Rescore(1, {0, 1}) == (Effects{PaintKeys{1, 0, 1}}));
  // The stored keys change along with the painted ones. The solver works from the stored rows, so
  // a difference between the two would mislead later suggestions.
  EXPECT_EQ(m.ScoredRows()[0].Keys, (kelvorn::Score{0, 1}));
  EXPECT_TRUE(m.Rescore(2, {0, 1}).empty()) << "not scored yet";
  EXPECT_TRUE(m.Rescore(1, {4, 0}).empty()) << "a win is scored as its own row";
  // Four blacks: the row is the combination, whatever was drawn.
  const std::vector<Color> row2 = {Fuchsia, Lime, Lime, Yellow};
  const Effects won = m.ScoreAs(row2, {4, 0});
  // The elements 1 and 2 are read below, so the list must have at least three.
  ASSERT_GE(won.size(), 3u);
  // The row itself is revealed, although the source had drawn aqua, red, lime, yellow.
  EXPECT_TRUE((won[1] == Effect{RevealSecret{row2}})) << Describe(won);
  EXPECT_TRUE(std::holds_alternative<GameEnded>(won[2]));
  EXPECT_TRUE((std::get<ShowBox>(won.back()).What == match::Said{Says::ComputerFound, {}}));
  // The stored combination is replaced too, not just what is shown: position 1 now holds 6, the
  // index of fuchsia.
  EXPECT_EQ(m.Game().SecretIndexes[1], 6);
  EXPECT_TRUE(m.Game().GameOver);
  // One box at a time: the player closes this one first.
  m.BoxClosed(std::get<ShowBox>(won.back()).Id, true);
  // Clearing the override brings back the texts given to StartUp, here "W" for a win.
  m.OverrideEndTexts(std::nullopt);
  m.NewGame();
  const Effects again = m.ScoreAs(row2, {4, 0});
  EXPECT_TRUE((std::get<ShowBox>(again.back()).What == match::Said{Says::YouWin, "W"})) << "the settings file's text again";
}

// The game of the day played earlier that day comes back as it ended,
// closed, with no box and not counted again.
TEST(MatchModes, APlayedGameIsShownAgainClosed) {
  FixedRandom random({0, 0, 0, 0});
  Match m(random);
  m.StartUp({4, 6, "W", "L"});
  const std::vector<int> secret = {2, 2, 1, 4};
  // The rows are palette indexes like the combination, and no keys are passed in: the match works
  // them out again from the two.
  const Effects got = m.ShowPlayedGame(secret, {{1, 1, 2, 2}, {2, 2, 1, 4}});
  // Boxes and ends are counted over the whole list, because either of them anywhere in it would
  // announce or record the game a second time.
  int boxes = 0, ends = 0;
  std::vector<PaintKeys> keys;
  for (const Effect& e : got) {
    boxes += std::holds_alternative<ShowBox>(e) ? 1 : 0;
    ends += std::holds_alternative<GameEnded>(e) ? 1 : 0;
    if (const auto* k = std::get_if<PaintKeys>(&e)) keys.push_back(*k);
  }
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(ends, 0);
  ASSERT_EQ(keys.size(), 2u);
  // Row 1 1 2 2 against 2 2 1 4: no peg is in place, both reds and one of the two aquas are found
  // elsewhere, so 0 blacks and 3 reds.
  EXPECT_EQ(keys[0].Blacks, 0);
  EXPECT_EQ(keys[0].Reds, 3);
  EXPECT_EQ(keys[1].Blacks, 4);
  EXPECT_TRUE(m.Game().GameOver);
  // No row is open, so a guess made on the shown board cannot add to a finished game.
  EXPECT_FALSE(m.RowToScore());
  // Unlike a win that was just played, where closing the box moves the row on, the current row
  // stays at the winning one.
  EXPECT_EQ(m.Game().CurrentRow, 2) << "the button stays level with the win";
  EXPECT_EQ(m.ScoredRows().size(), 2u);
  // A lost day: twelve rows, the game closed after them.
  std::vector<std::vector<int>> misses(12, std::vector<int>{5, 5, 6, 6});
  // The rows 5 5 6 6 share no colour with 2 2 1 4, so none of them wins. The call also replaces
  // the game shown before, which leaves 12 rows and not 14.
  m.ShowPlayedGame(secret, misses);
  EXPECT_EQ(m.ScoredRows().size(), 12u);
  EXPECT_FALSE(m.RowToScore());
}

// ---- Start-up

TEST(MatchStartUp, BuildsTheFirstBoardAndDrawsTheCombination) {
  // Five values for five pegs, each one less than the palette index it leads to.
  FixedRandom random({3, 2, 1, 0, 5});
  Match m(random);
  // The start checks the menu items and builds the board, but unlike a new game it gives neither a
  // duplicates item nor a layout.
  EXPECT_TRUE(m.StartUp({5, 8, "W", "L"}) == (Effects{CheckPegs{5}, CheckColors{8}, RebuildBoard{5, 8}}));
  // One reseed covers the whole combination, not one per peg.
  EXPECT_EQ(random.reseeds, 1);
  // The draw 3 becomes index 4 in position 1, and the draw 5 becomes index 6 in position 5;
  // position 0 is not used for a peg.
  EXPECT_EQ(m.Game().SecretIndexes[1], 4);
  EXPECT_EQ(m.Game().SecretIndexes[5], 6);
  EXPECT_EQ(m.Game().CurrentRow, 1);
  EXPECT_EQ(m.RowToScore(), 1);
  EXPECT_TRUE(m.DuplicatesChecked());
  EXPECT_FALSE(m.Network().NetworkMode);
}

// Neither 3 pegs nor 7 colours is a size of the game, so both are replaced rather than refused: at
// start-up there is no earlier board to stay with, as there is when a size is changed later.
TEST(MatchStartUp, AnInvalidSizeFallsBackToEightPegsTwelveColours) {
  FixedRandom random;
  Match m(random);
  EXPECT_TRUE(m.StartUp({3, 7}) == (Effects{CheckPegs{8}, CheckColors{12}, RebuildBoard{8, 12}}));
}

}  // namespace
}  // namespace kelvorn::match
