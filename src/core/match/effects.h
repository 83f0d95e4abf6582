// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the match asks the window to do, in order. Each effect is plain data;
// the window carries it out with its own controls and sockets. What the
// player reads comes as a kind and its value (said.h), worded by the window;
// what peers read is the wire's own text. Texts are UTF-8, as everywhere
// inside the program (the socket layer encodes them for the wire).

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/match/said.h"
#include "core/rules.h"

namespace kelvorn::match {

// Names an effect that waits: the window shows the box (or the set-up
// dialog) modally and hands the id back to Match::BoxClosed once it closes.
using BoxId = std::uint64_t;

// Paints the row's key holes from the first one: the blacks, then the reds.
struct PaintKeys {
  int Row = 0;
  int Blacks = 0;
  int Reds = 0;
  friend bool operator==(const PaintKeys&, const PaintKeys&) = default;
};

// Shows the combination in the reveal row: Colors[0] is position 1.
struct RevealSecret {
  std::vector<Color> Colors;
  friend bool operator==(const RevealSecret&, const RevealSecret&) = default;
};

// An information box with one OK button, window-modal, with no event loop of
// its own. Waits: nothing after it is part of this list; Match::BoxClosed(Id,
// ok) gives the steps that follow. One box is open at a time.
struct ShowBox {
  BoxId Id = 0;
  Said What;
  friend bool operator==(const ShowBox&, const ShowBox&) = default;
};

// The network set-up dialog (NetworkGame1Click, the whole of it). Waits like
// a box; ok tells whether it was confirmed.
struct ShowSetUp {
  BoxId Id = 0;
  friend bool operator==(const ShowSetUp&, const ShowSetUp&) = default;
};

// The scored row's holes stop taking colours and become colour sources.
struct MakeRowSource {
  int Row = 0;
  friend bool operator==(const MakeRowSource&, const MakeRowSource&) = default;
};

// ExecButton one row step up (round(client height / 17.5) at this moment).
struct MoveExecButtonUp {
  friend bool operator==(const MoveExecButtonUp&, const MoveExecButtonUp&) = default;
};

// Every board shape destroyed and made anew for these counts, all holes
// empty, the buttons level with row 1 (BuildBoard).
struct RebuildBoard {
  int PegCount = 0;
  int ColorCount = 0;
  friend bool operator==(const RebuildBoard&, const RebuildBoard&) = default;
};

// A layout pass over the whole board (FormResize).
struct LayOutBoard {
  friend bool operator==(const LayOutBoard&, const LayOutBoard&) = default;
};

// Checks the item of the Pegs or Colors group for this count.
struct CheckPegs {
  int PegCount = 0;
  friend bool operator==(const CheckPegs&, const CheckPegs&) = default;
};
struct CheckColors {
  int ColorCount = 0;
  friend bool operator==(const CheckColors&, const CheckColors&) = default;
};

struct SetDuplicatesItem {
  bool Checked = true;
  bool Enabled = true;
  friend bool operator==(const SetDuplicatesItem&, const SetDuplicatesItem&) = default;
};

struct SetNewGameEnabled {
  bool Enabled = true;
  friend bool operator==(const SetNewGameEnabled&, const SetNewGameEnabled&) = default;
};

// NewGame1, PegsMenu, ColorMenu, Duplicates (enabled and visible) and N3
// (visible) follow GameItems; the captions are set again.
struct UpdateNetworkMenus {
  bool GameItems = true;
  friend bool operator==(const UpdateNetworkMenus&, const UpdateNetworkMenus&) = default;
};

// SendToPeers: every guest connection on a host, the one connection on a
// guest. A relay is a send like any other.
struct SendToPeers {
  std::string Text;
  friend bool operator==(const SendToPeers&, const SendToPeers&) = default;
};

// How a line of the log is drawn: the program's own notices apart from
// what peers wrote (chat, their sentences), so that no peer's text can pass
// for a notice.
enum class LineStyle { Notice, Peer };

// One line at the end of the messages window's log (when it exists).
struct AddLine {
  Said What;
  LineStyle Style = LineStyle::Notice;
  friend bool operator==(const AddLine&, const AddLine&) = default;
};

// Stops the listener (every guest connection closes), then the client.
struct StopSockets {
  friend bool operator==(const StopSockets&, const StopSockets&) = default;
};

// Fills the holes of a row, column by column: Colors[0] is column 1. A
// suggestion put into the current row; the player still scores it.
struct FillRow {
  int Row = 0;
  std::vector<Color> Colors;
  friend bool operator==(const FillRow&, const FillRow&) = default;
};

// Shows one peg of the combination at its place in the reveal row.
struct RevealPeg {
  int Position = 0;  // 1 to PegCount
  Color Colour = 0;
  friend bool operator==(const RevealPeg&, const RevealPeg&) = default;
};

// A single-player game has ended (won, lost on its twelfth row, or given
// up): the statistics record it. Rows is the rows scored, for a win the row
// it came on; Assisted, whether a hint was used in it.
struct GameEnded {
  bool Won = false;
  int Rows = 0;
  bool Assisted = false;
  friend bool operator==(const GameEnded&, const GameEnded&) = default;
};

using Effect = std::variant<PaintKeys, RevealSecret, ShowBox, ShowSetUp, MakeRowSource, MoveExecButtonUp,
                            RebuildBoard, LayOutBoard, CheckPegs, CheckColors, SetDuplicatesItem,
                            SetNewGameEnabled, UpdateNetworkMenus, SendToPeers, AddLine, StopSockets, FillRow,
                            RevealPeg, GameEnded>;
using Effects = std::vector<Effect>;

}  // namespace kelvorn::match
