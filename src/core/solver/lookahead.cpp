// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/lookahead.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace kelvorn::solver {

namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();

// Scores a row of the given pegs can show: every (blacks, reds) with
// blacks + reds <= pegs, less (pegs - 1, 1).
int ScoreCount(int pegs) { return (pegs + 1) * (pegs + 2) / 2 - 1; }

using Counts = std::array<std::uint32_t, ScoreBuckets>;

class Lookahead {
 public:
  explicit Lookahead(const LookaheadInput& in)
      : in_(in), mask_(PlaceMask(in.pegs)), win_(WinBucket(in.pegs)), scores_(ScoreCount(in.pegs)) {
    cost_.resize(in.fitting.size() + 1);
    for (std::size_t n = 0; n < cost_.size(); ++n) cost_[n] = EstimatedCost(n, in.pegs);
  }

  LookaheadChoice Choose() {
    const std::span<const PackedCode> s = in_.fitting;
    // Every candidate, weighed by its split alone.
    struct Ranked {
      double value;
      bool fits;
      std::size_t index;  // into fitting, then into probes
    };
    std::vector<Ranked> ranked;
    const std::size_t total = s.size() + in_.probes.size();
    ranked.reserve(total);
    Counts counts;
    for (std::size_t i = 0; i < total; ++i) {
      const PackedCode& g = Candidate(i);
      CountSplit(g, s, counts);
      if (i >= s.size() && counts[static_cast<std::size_t>(win_)] > 0) continue;  // listed among the fitting
      double v = 0;
      for (int b = 0; b < ScoreBuckets; ++b)
        if (b != win_ && counts[static_cast<std::size_t>(b)] > 0) v += cost_[counts[static_cast<std::size_t>(b)]];
      ranked.push_back({v, i < s.size(), i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
      return a.value != b.value ? a.value < b.value : a.fits > b.fits;
    });

    // The tightest bound on the rows first: the first candidates by rank
    // are the best splitters, so when none of a few dozen keeps within a
    // bound, the next bound is tried.
    const int width = std::max(1, in_.lookaheadWidth);
    const int tries = 3 * width;
    for (int rows = 1; rows <= std::max(1, in_.rowsLeft); ++rows) {
      if (!CanSolveWithin(s.size(), rows)) continue;
      double best = Infinite;
      const Ranked* choice = nullptr;
      int weighed = 0;
      const bool last = rows >= in_.rowsLeft;
      for (std::size_t k = 0; k < ranked.size() && (last || static_cast<int>(k) < tries); ++k) {
        const Ranked& r = ranked[k];
        const double v = TwoGuesses(Candidate(r.index), rows, best);
        if (aborted_) break;
        if (v == Infinite) continue;
        ++weighed;
        if (v < best || (v == best && r.fits && !choice->fits)) {
          best = v;
          choice = &r;
        }
        if (weighed >= width) break;
      }
      if (choice) return {Candidate(choice->index), choice->fits, rows};
      if (aborted_) break;
    }
    const Ranked& first = ranked.front();
    return {Candidate(first.index), first.fits, 0};
  }

 private:
  const PackedCode& Candidate(std::size_t i) const {
    return i < in_.fitting.size() ? in_.fitting[i] : in_.probes[i - in_.fitting.size()];
  }

  // Once the evaluations are spent, every weighing under way gives up and
  // the best one finished stands.
  bool Spent() {
    if (spent_ >= in_.evaluations) aborted_ = true;
    return aborted_;
  }

  void CountSplit(const PackedCode& g, std::span<const PackedCode> set, Counts& counts) {
    counts.fill(0);
    for (const PackedCode& c : set) ++counts[static_cast<std::size_t>(ScoreBucket(g, c, mask_))];
    spent_ += set.size();
  }

  // The set split by g into parts, laid out bucket by bucket in out; starts
  // holds where each bucket begins (ScoreBuckets + 1 entries).
  void Split(const PackedCode& g, std::span<const PackedCode> set, std::vector<PackedCode>& out,
             std::array<std::uint32_t, ScoreBuckets + 1>& starts) {
    Counts counts;
    CountSplit(g, set, counts);
    std::uint32_t at = 0;
    for (int b = 0; b < ScoreBuckets; ++b) {
      starts[static_cast<std::size_t>(b)] = at;
      at += counts[static_cast<std::size_t>(b)];
    }
    starts[ScoreBuckets] = at;
    out.resize(set.size());
    std::array<std::uint32_t, ScoreBuckets> fill{};
    for (int b = 0; b < ScoreBuckets; ++b) fill[static_cast<std::size_t>(b)] = starts[static_cast<std::size_t>(b)];
    for (const PackedCode& c : set) out[fill[static_cast<std::size_t>(ScoreBucket(g, c, mask_))]++] = c;
  }

  // Whether a set of n can be solved within the rows at all, counting
  // scores only: one row finds one combination, and each further row
  // multiplies by the scores a row can show.
  bool CanSolveWithin(std::size_t n, int rows) const {
    double reach = 0;
    double layer = 1;
    for (int r = 0; r < rows; ++r) {
      reach += layer;
      layer *= scores_ - 1;
      if (reach >= static_cast<double>(n)) return true;
    }
    return reach >= static_cast<double>(n);
  }

  // The summed cost of the parts g leaves, each weighed by its best next
  // guess; Infinite when g cannot keep within the rows. Stops early, with
  // a sum of at least bound, once the sum reaches it.
  double TwoGuesses(const PackedCode& g, int rows, double bound) {
    std::vector<PackedCode> parts;
    std::array<std::uint32_t, ScoreBuckets + 1> starts;
    Split(g, in_.fitting, parts, starts);
    double total = 0;
    for (int b = 0; b < ScoreBuckets && total < bound; ++b) {
      if (b == win_) continue;
      const std::span<const PackedCode> part(parts.data() + starts[static_cast<std::size_t>(b)],
                                             starts[static_cast<std::size_t>(b) + 1] - starts[static_cast<std::size_t>(b)]);
      if (part.empty()) continue;
      total += PartCost(part, rows - 1);
    }
    return total;
  }

  double PartCost(std::span<const PackedCode> part, int rows) {
    const std::size_t n = part.size();
    if (rows <= 0) return Infinite;
    if (n == 1) return 1;
    if (rows == 1) return Infinite;
    if (n == 2) return 3;
    if (!CanSolveWithin(n, rows)) return Infinite;
    return static_cast<double>(n) + BestNext(part, rows);
  }

  // The least summed estimate over the parts a next guess leaves, among the
  // part itself and the probes; each of those parts must still be
  // solvable in the rows after it (checked exactly when that is two rows).
  double BestNext(std::span<const PackedCode> part, int rows) {
    double best = Infinite;
    Counts counts;
    const std::size_t total = part.size() + in_.probes.size();
    // No split is better than all apart: |part| - 1 left after a fitting
    // guess, |part| after a probe.
    const double apart = static_cast<double>(part.size());
    for (std::size_t i = 0; i < total; ++i) {
      if (Spent()) return Infinite;
      const bool probe = i >= part.size();
      if (best <= apart - (probe ? 0 : 1)) break;
      const PackedCode& g = probe ? in_.probes[i - part.size()] : part[i];
      CountSplit(g, part, counts);
      double v = 0;
      bool big = false;
      bool fits = true;
      for (int b = 0; b < ScoreBuckets && fits; ++b) {
        const std::uint32_t c = counts[static_cast<std::size_t>(b)];
        if (b == win_ || c == 0) continue;
        if (rows - 1 <= 1 && c > 1) fits = false;
        if (c >= 3) big = true;
        v += cost_[c];
      }
      if (!fits || v >= best) continue;
      if (rows - 1 == 2 && big && !EveryPartSplitsPerfectly(g, part)) continue;
      best = v;
    }
    return best;
  }

  // Whether every part that g leaves of the set has a guess that tells all
  // its combinations apart (so that it is solved in the next two rows).
  bool EveryPartSplitsPerfectly(const PackedCode& g, std::span<const PackedCode> set) {
    std::vector<PackedCode> parts;
    std::array<std::uint32_t, ScoreBuckets + 1> starts;
    Split(g, set, parts, starts);
    for (int b = 0; b < ScoreBuckets; ++b) {
      const std::size_t from = starts[static_cast<std::size_t>(b)];
      const std::size_t n = starts[static_cast<std::size_t>(b) + 1] - from;
      if (b == win_ || n < 3) continue;
      if (!HasPerfectSplitter(std::span<const PackedCode>(parts.data() + from, n))) return false;
    }
    return true;
  }

  bool HasPerfectSplitter(std::span<const PackedCode> set) {
    if (static_cast<int>(set.size()) > scores_) return false;
    const std::size_t total = set.size() + in_.probes.size();
    for (std::size_t i = 0; i < total; ++i) {
      if (Spent()) return false;
      const PackedCode& g = i < set.size() ? set[i] : in_.probes[i - set.size()];
      std::uint64_t seen[2] = {0, 0};
      bool apart = true;
      for (const PackedCode& c : set) {
        const int b = ScoreBucket(g, c, mask_);
        const std::uint64_t bit = std::uint64_t{1} << (b & 63);
        if (seen[b >> 6] & bit) {
          apart = false;
          break;
        }
        seen[b >> 6] |= bit;
      }
      spent_ += set.size();
      if (apart) return true;
    }
    return false;
  }

  const LookaheadInput& in_;
  std::uint32_t mask_;
  int win_;
  int scores_;
  std::vector<double> cost_;
  std::uint64_t spent_ = 0;
  bool aborted_ = false;
};

}  // namespace

double EstimatedCost(std::size_t n, int pegs) {
  if (n <= 1) return static_cast<double>(n);
  if (n == 2) return 3;
  // Each combination takes one row plus the rows that split the rest, a
  // row dividing them by about half the scores it can show.
  const double split = std::log(ScoreCount(pegs) / 2.0);
  const double d = static_cast<double>(n);
  return d * (1 + std::log(d) / split);
}

LookaheadChoice ChooseByLookahead(const LookaheadInput& input) { return Lookahead(input).Choose(); }

}  // namespace kelvorn::solver
