// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/row_undo.h"

namespace kelvorn {

void RowUndo::Follow(unsigned long long rowId) {
  if (rowId == rowId_) return;
  rowId_ = rowId;
  steps_.clear();
}

void RowUndo::Changed(const std::vector<Color>& before, const std::vector<Color>& after) {
  // A row not on the board whole has nothing to take back.
  if (before.size() != after.size()) return;
  Step step;
  for (std::size_t c = 0; c < before.size(); ++c)
    if (before[c] != after[c]) step.push_back({static_cast<int>(c) + 1, before[c]});
  if (step.empty()) return;
  if (steps_.size() == MaxSteps) steps_.erase(steps_.begin());
  steps_.push_back(std::move(step));
}

std::optional<RowUndo::Step> RowUndo::Undo() {
  if (steps_.empty()) return std::nullopt;
  Step step = std::move(steps_.back());
  steps_.pop_back();
  return step;
}

}  // namespace kelvorn
