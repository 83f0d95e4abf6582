// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scores a player gave by hand that no combination could have earned: the
// first row whose score contradicts the rows before it, and the fewest of
// those rows it contradicts, so the player knows which to look at again.

#include <optional>
#include <span>
#include <vector>

#include "core/solver/code_space.h"

namespace kelvorn::modes {

struct Contradiction {
  int row = 0;                 // 0-based: the row that cannot be right
  std::vector<int> conflicts;  // earlier rows (0-based, ascending) it cannot agree with; empty: none can
  friend bool operator==(const Contradiction&, const Contradiction&) = default;
};

// nullopt when some combination of the space scores every row as given.
std::optional<Contradiction> FindContradiction(const solver::CodeSpace& space, std::span<const solver::ScoredRow> rows);

}  // namespace kelvorn::modes
