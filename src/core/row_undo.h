// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking back pegs in the row being played: every change of its holes (a
// peg placed, a hole emptied, a suggestion filled in) is one step, and each
// undo puts back what the step changed, again and again back to the row's
// start. A scored row is never touched: a new row starts a new history.

#include <optional>
#include <vector>

#include "core/rules.h"

namespace kelvorn {

class RowUndo {
 public:
  // What one undo puts back: these columns (1 to PegCount) take these fills.
  struct Hole {
    int Column = 0;
    Color Fill = 0;
    friend bool operator==(const Hole&, const Hole&) = default;
  };
  using Step = std::vector<Hole>;

  // rowId names the row being played on its board (a new board or a scored
  // row changes it); a change forgets the history.
  void Follow(unsigned long long rowId);
  // The row before and after one action of the player; no step when
  // nothing changed.
  void Changed(const std::vector<Color>& before, const std::vector<Color>& after);
  bool CanUndo() const { return !steps_.empty(); }
  // The last step's holes as they were before it, and the step forgotten.
  std::optional<Step> Undo();

 private:
  // More steps than any sensible row takes; the oldest go first.
  static constexpr std::size_t MaxSteps = 256;

  unsigned long long rowId_ = 0;
  std::vector<Step> steps_;
};

}  // namespace kelvorn
