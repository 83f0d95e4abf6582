// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/contradiction.h"

#include "core/solver/solver.h"

namespace kelvorn::modes {

namespace {

bool Consistent(const solver::CodeSpace& space, const std::vector<solver::ScoredRow>& rows) {
  return solver::CountConsistent(space, rows) > 0;
}

}  // namespace

std::optional<Contradiction> FindContradiction(const solver::CodeSpace& space, std::span<const solver::ScoredRow> rows) {
  std::vector<solver::ScoredRow> prefix;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    prefix.push_back(rows[r]);
    if (Consistent(space, prefix)) continue;
    // Drop every earlier row the contradiction does without: what stays is
    // a smallest set, in the sense that none of it can go.
    std::vector<int> keep;
    for (std::size_t i = 0; i < r; ++i) keep.push_back(static_cast<int>(i));
    for (std::size_t k = 0; k < keep.size();) {
      std::vector<solver::ScoredRow> trial;
      for (std::size_t j = 0; j < keep.size(); ++j)
        if (j != k) trial.push_back(rows[static_cast<std::size_t>(keep[j])]);
      trial.push_back(rows[r]);
      if (!Consistent(space, trial))
        keep.erase(keep.begin() + static_cast<std::ptrdiff_t>(k));
      else
        ++k;
    }
    return Contradiction{static_cast<int>(r), keep};
  }
  return std::nullopt;
}

}  // namespace kelvorn::modes
