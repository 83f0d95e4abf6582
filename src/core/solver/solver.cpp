// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/solver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/solver/classic_strategy.h"
#include "core/solver/consistent_set.h"
#include "core/solver/lookahead.h"
#include "core/solver/packed_code.h"
#include "core/solver/seeded_random.h"

namespace kelvorn::solver {

namespace {

// A candidate's split, smaller is better, compared first on primary.
struct Judgement {
  double primary = 0;
  double secondary = 0;
  bool operator<(const Judgement& o) const {
    return primary != o.primary ? primary < o.primary : secondary < o.secondary;
  }
};

class Weigher {
 public:
  Weigher(int pegs, std::size_t tests) : pegs_(pegs), mask_(PlaceMask(pegs)) {
    xlogx_.resize(tests + 1);
    for (std::size_t n = 1; n <= tests; ++n) xlogx_[n] = static_cast<double>(n) * std::log(static_cast<double>(n));
  }

  Judgement Judge(const PackedCode& guess, std::span<const PackedCode> tests, SplitMeasure measure) {
    parts_.fill(0);
    for (const PackedCode& t : tests) ++parts_[static_cast<std::size_t>(ScoreBucket(guess, t, mask_))];
    double squares = 0;
    double entropyCost = 0;
    int partsUsed = 0;
    const int win = WinBucket(pegs_);
    for (int b = 0; b < ScoreBuckets; ++b) {
      const std::uint32_t c = parts_[static_cast<std::size_t>(b)];
      if (c == 0) continue;
      ++partsUsed;
      entropyCost += xlogx_[c];
      if (b != win) squares += static_cast<double>(c) * static_cast<double>(c);
    }
    switch (measure) {
      case SplitMeasure::ExpectedSize:
        return {squares, -static_cast<double>(partsUsed)};
      case SplitMeasure::Entropy:
        return {entropyCost, squares};
      case SplitMeasure::MostParts:
        return {-static_cast<double>(partsUsed), squares};
    }
    return {};
  }

 private:
  int pegs_;
  std::uint32_t mask_;
  std::vector<double> xlogx_;
  std::array<std::uint32_t, ScoreBuckets> parts_{};
};

std::vector<PackedCode> PackAll(std::span<const Code> codes, int pegs) {
  std::vector<PackedCode> packed;
  packed.reserve(codes.size());
  for (const Code& c : codes) packed.push_back(Pack(c, pegs));
  return packed;
}

// The candidate that splits the tests best; the earliest wins a tie.
std::size_t BestSplitter(int pegs, std::span<const PackedCode> candidates, std::span<const PackedCode> tests,
                         SplitMeasure measure) {
  Weigher weigher(pegs, tests.size());
  std::size_t best = 0;
  Judgement bestJudgement;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Judgement j = weigher.Judge(candidates[i], tests, measure);
    if (i == 0 || j < bestJudgement) {
      best = i;
      bestJudgement = j;
    }
  }
  return best;
}

}  // namespace

std::uint64_t CountConsistent(const CodeSpace& space, std::span<const ScoredRow> rows) {
  return ConsistentSet(space, rows).Count();
}

Code OpeningGuess(const CodeSpace& space) {
  Code best{};
  if (!IsValid(space)) return best;
  // Every opening is one of a few shapes: how many pegs each colour takes.
  // Each shape is weighed exactly, by the expected number of combinations
  // its score leaves; counting one scored row is cheap.
  std::vector<int> shape;
  double bestSquares = 0;
  const auto weigh = [&] {
    Code code{};
    int at = 0;
    for (std::size_t c = 0; c < shape.size(); ++c)
      for (int k = 0; k < shape[c]; ++k) code[static_cast<std::size_t>(at++)] = static_cast<int>(c) + 1;
    double squares = 0;
    for (int b = 0; b <= space.pegs; ++b) {
      for (int r = 0; b + r <= space.pegs; ++r) {
        const ScoredRow row{code, b, r};
        const double n = static_cast<double>(CountConsistent(space, std::span<const ScoredRow>(&row, 1)));
        squares += n * n;
      }
    }
    if (bestSquares == 0 || squares < bestSquares) {
      bestSquares = squares;
      best = code;
    }
  };
  // Shapes as non-increasing parts of the pegs, at most one peg per colour
  // without repeats, and no more colours than there are.
  const auto shapes = [&](auto& self, int left, int largest) -> void {
    if (left == 0) {
      if (static_cast<int>(shape.size()) <= space.colors) weigh();
      return;
    }
    for (int p = std::min(left, largest); p >= 1; --p) {
      shape.push_back(p);
      self(self, left - p, p);
      shape.pop_back();
    }
  };
  shapes(shapes, space.pegs, space.repeats ? space.pegs : 1);
  return best;
}

std::optional<Code> SuggestGuess(const CodeSpace& space, std::span<const ScoredRow> rows, std::uint64_t seed,
                                 const SuggestOptions& options) {
  if (!IsValid(space)) return std::nullopt;
  // The computer's own play on the classic board follows the optimal table
  // while the rows are its own.
  if (options.probes)
    if (const std::optional<Code> table = ClassicStrategyGuess(space, rows)) return table;
  const ConsistentSet set(space, rows);
  const std::uint64_t n = set.Count();
  if (n == 0) return std::nullopt;
  if (n <= 2) return set.At(0);
  if (rows.empty()) return OpeningGuess(space);

  SeededRandom random(seed);
  const std::uint64_t listLimit = std::max<std::uint64_t>(1, options.listLimit);
  if (n <= listLimit && n * n <= options.evaluations) {
    // Few enough to list them all and look one guess further.
    const std::vector<PackedCode> fitting = PackAll(set.All(n), space.pegs);
    std::vector<PackedCode> probes;
    if (options.probes && SpaceSize(space) * n <= options.evaluations / 4)
      probes = PackAll(ConsistentSet(space, {}).All(SpaceSize(space)), space.pegs);
    LookaheadInput in;
    in.pegs = space.pegs;
    in.fitting = fitting;
    in.probes = probes;
    in.rowsLeft = std::max(1, RowCount - static_cast<int>(rows.size()));
    in.evaluations = options.evaluations;
    in.lookaheadWidth = options.lookaheadWidth;
    return Unpack(ChooseByLookahead(in).guess, space.pegs);
  }
  // Too many to list: a uniform sample of the fitting combinations stands
  // in for all of them, and its first members are the candidates. (More
  // candidates than samples measured no better on the benchmark.)
  const std::uint64_t candidates = std::clamp<std::uint64_t>(options.evaluations / listLimit, 1, listLimit);
  const std::vector<Code> sample = set.Sample(listLimit, random);
  const std::vector<PackedCode> packed = PackAll(sample, space.pegs);
  const std::span<const PackedCode> all(packed);
  const std::size_t pick = BestSplitter(space.pegs, all.first(std::min<std::size_t>(candidates, all.size())),
                                        all.first(std::min<std::size_t>(listLimit, all.size())), options.largeMeasure);
  return sample[pick];
}

PlayedGame PlayGame(const CodeSpace& space, const Code& secret, std::uint64_t seed, int maxRows,
                    const SuggestOptions& options) {
  PlayedGame game;
  for (int r = 1; r <= maxRows; ++r) {
    const std::optional<Code> guess = SuggestGuess(space, game.rows, MixSeed(seed, static_cast<std::uint64_t>(r)), options);
    if (!guess) break;
    const Score s = ScoreCodes(space.pegs, *guess, secret);
    game.rows.push_back({*guess, s.Blacks, s.Reds});
    if (s.Blacks == space.pegs) {
      game.won = true;
      break;
    }
  }
  return game;
}

}  // namespace kelvorn::solver
