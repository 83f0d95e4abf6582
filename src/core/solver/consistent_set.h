// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set of combinations that fit every scored row, held implicitly: a
// depth-first search over the positions, pruned by what each row still
// allows, with the number of completions of every search state memoised.
// The counts give the exact size of the set, and let the set be indexed:
// the combination of any rank, so uniform samples and full listings cost
// a walk down the search tree, never an enumeration of the space.
//
// A search state after a prefix of positions is the prefix's colour counts
// (capped where no row can tell more), the blacks each row has so far and,
// without repeats, how many colours that no row uses have been placed.
// Colours that no row uses are interchangeable and are searched as one.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/solver/code_space.h"

namespace kelvorn::solver {

class SeededRandom;

class ConsistentSet {
 public:
  // Distinct scored rows the search takes; a game has at most 12.
  static constexpr int MaxRows = 16;

  // An invalid space, or rows that contradict each other or the space, give
  // an empty set. Throws std::invalid_argument for more than MaxRows
  // distinct rows.
  ConsistentSet(const CodeSpace& space, std::span<const ScoredRow> rows);

  const CodeSpace& Space() const { return space_; }
  std::uint64_t Count() const { return count_; }

  // The combination of the given rank, 0 <= rank < Count(); ranks follow a
  // fixed order of the search, so equal sets index alike.
  Code At(std::uint64_t rank) const;

  // The combinations of the given ranks, each below Count(), in the order
  // of the sorted ranks. Shares the walk between neighbours.
  std::vector<Code> AtSorted(std::span<const std::uint64_t> sortedRanks) const;

  // Every combination of the set, when it has at most `limit`; otherwise
  // empty.
  std::vector<Code> All(std::uint64_t limit) const;

  // n distinct combinations drawn uniformly (all of them when the set has
  // at most n), in rank order.
  std::vector<Code> Sample(std::uint64_t n, SeededRandom& random) const;

  // Search states memoised to count the set: the work the count took.
  std::size_t StateCount() const { return used_; }

 private:
  struct State {
    std::uint64_t colorCounts = 0;  // nibble c - 1: occurrences of colour c, capped
    std::uint64_t blacks[2] = {0, 0};  // byte lane per row: blacks so far
    std::uint64_t matches[2] = {0, 0};  // byte lane per row: colour matches so far
    int freeUsed = 0;                   // colours no row uses, placed so far
  };
  struct Entry {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
    std::uint64_t count = 0;
  };
  // A child of a state: the colour placed (0: one of the free colours) and
  // how many colours it stands for.
  struct Child {
    int color;
    std::uint64_t multiplicity;
    State state;
  };

  void Prepare(std::span<const ScoredRow> rows);
  bool Reachable(int depth, const State& s) const;
  int Children(int depth, const State& s, Child* out) const;
  // The completions of a state at the last position, counted directly.
  std::uint64_t CountLast(int depth, const State& s) const;
  std::uint64_t CountFrom(int depth, const State& s);
  std::uint64_t CountOf(int depth, const State& s) const;
  void Walk(int depth, const State& s, std::uint64_t base, std::span<const std::uint64_t> ranks, Code& prefix,
            unsigned usedColors, std::vector<Code>& out) const;

  std::uint64_t KeyHigh(int depth, const State& s) const;
  static std::uint64_t KeyLow(const State& s);
  const Entry* Find(std::uint64_t k0, std::uint64_t k1) const;
  void Insert(std::uint64_t k0, std::uint64_t k1, std::uint64_t count);

  CodeSpace space_;
  bool empty_ = false;
  int words_ = 0;  // 8 rows per word of byte lanes
  std::uint64_t count_ = 0;

  std::vector<int> rowColors_;   // colours some row uses, ascending
  std::vector<int> freeColors_;  // colours no row uses, ascending
  int cap_[MaxColors + 1] = {};
  // Per position and colour: a 1 in the lane of each row whose guess has
  // that colour there.
  std::uint64_t blackStep_[MaxPegs][MaxColors + 1][2] = {};
  // Per colour and count so far: a 1 in the lane of each row whose guess
  // holds the colour more often than that.
  std::uint64_t matchStep_[MaxColors + 1][MaxPegs + 1][2] = {};
  // Per depth: per row, guess positions at or after it that hold a colour.
  std::uint64_t blackRoom_[MaxPegs + 1][2] = {};
  std::uint64_t targetBlacks_[2] = {0, 0};
  std::uint64_t targetMatches_[2] = {0, 0};

  std::vector<Entry> table_;
  std::size_t used_ = 0;
};

}  // namespace kelvorn::solver
