// SPDX-License-Identifier: GPL-3.0-or-later
// The solver playing whole games, and the cost of its two menu queries.
//
//   build/bench/solver_bench [--benchmark_filter=...]
//   KELVORN_SOLVER_GAMES=N   games per large board (default 1000)
//
// Figures are printed as counters: rows_avg / rows_worst over the games
// (rows_total their sum: 5,626 over the classic board's 1,296 combinations),
// lost (games not solved within 12 rows), and for the largest boards the
// median and slowest single suggestion in milliseconds, one core.
// Anchors at 4 pegs and 6 colours: classic minimax averages 4.476 rows
// (worst 5); the least there is, 4.3403 (worst 6), or 4.3410 with worst 5,
// which the computer finishing a game (probes:1) plays from its table.
// That worst case needs a guess now and then that cannot be the answer:
// with fitting guesses only, the 20 combinations left by three blacks and
// no red after any opening cannot all be found within four more rows, so
// the hint (probes:0) has a worst case of 6 and the computer finishing a
// game (probes:1) may probe.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/solver/seeded_random.h"
#include "core/solver/solver.h"

namespace {

using kelvorn::solver::Code;
using kelvorn::solver::CodeSpace;
using kelvorn::solver::RandomCode;
using kelvorn::solver::ScoredRow;
using kelvorn::solver::SeededRandom;

int GamesPerBoard() {
  if (const char* v = std::getenv("KELVORN_SOLVER_GAMES")) {
    const int n = std::atoi(v);
    if (n > 0) return n;
  }
  return 1000;
}

std::vector<Code> EverySecret(const CodeSpace& space) {
  std::vector<Code> out;
  Code code{};
  code.fill(0);
  for (int i = 0; i < space.pegs; ++i) code[static_cast<std::size_t>(i)] = 1;
  while (true) {
    if (kelvorn::solver::Fits(space, {}, code)) out.push_back(code);
    int i = space.pegs - 1;
    while (i >= 0 && code[static_cast<std::size_t>(i)] == space.colors) code[static_cast<std::size_t>(i--)] = 1;
    if (i < 0) break;
    ++code[static_cast<std::size_t>(i)];
  }
  return out;
}

// Plays every secret through the suggestion path a window uses, timing
// each suggestion.
void PlayAll(benchmark::State& state, const CodeSpace& space, const std::vector<Code>& secrets,
             const kelvorn::solver::SuggestOptions& options) {
  for (auto _ : state) {
    long long rowSum = 0;
    int worst = 0;
    int lost = 0;
    int probes = 0;
    std::vector<double> times;
    for (std::size_t g = 0; g < secrets.size(); ++g) {
      std::vector<ScoredRow> rows;
      bool won = false;
      while (!won && static_cast<int>(rows.size()) < kelvorn::RowCount) {
        const auto start = std::chrono::steady_clock::now();
        const auto guess = kelvorn::solver::SuggestGuess(space, rows, g * 1000 + rows.size(), options);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!guess) break;
        if (!kelvorn::solver::Fits(space, rows, *guess)) ++probes;
        const kelvorn::Score s = kelvorn::solver::ScoreCodes(space.pegs, *guess, secrets[g]);
        rows.push_back({*guess, s.Blacks, s.Reds});
        won = s.Blacks == space.pegs;
      }
      if (!won) ++lost;
      rowSum += static_cast<long long>(rows.size());
      worst = std::max(worst, static_cast<int>(rows.size()));
    }
    std::sort(times.begin(), times.end());
    state.counters["games"] = static_cast<double>(secrets.size());
    state.counters["rows_avg"] = static_cast<double>(rowSum) / static_cast<double>(secrets.size());
    state.counters["rows_total"] = static_cast<double>(rowSum);
    state.counters["rows_worst"] = worst;
    state.counters["lost"] = lost;
    state.counters["unfitting_guesses"] = probes;
    state.counters["suggest_median_ms"] = times[times.size() / 2];
    state.counters["suggest_max_ms"] = times.back();
  }
}

// probes:0 is the player's hint (every guess fits the rows so far); probes:1
// lets a guess be any combination, as the computer finishing a game may.
kelvorn::solver::SuggestOptions WithProbes(bool probes) {
  kelvorn::solver::SuggestOptions o;
  o.probes = probes;
  return o;
}

void BM_AllSecrets4x6(benchmark::State& state) {
  const CodeSpace space{4, 6, true};
  PlayAll(state, space, EverySecret(space), WithProbes(state.range(0) != 0));
}
BENCHMARK(BM_AllSecrets4x6)->ArgName("probes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RandomSecrets(benchmark::State& state) {
  const CodeSpace space{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0};
  SeededRandom random(0x5EC12E7 + static_cast<std::uint64_t>(state.range(0) * 100 + state.range(1) * 2 + state.range(2)));
  std::vector<Code> secrets;
  for (int i = 0; i < GamesPerBoard(); ++i) secrets.push_back(RandomCode(space, random));
  PlayAll(state, space, secrets, WithProbes(state.range(3) != 0));
}
BENCHMARK(BM_RandomSecrets)
    ->ArgNames({"pegs", "colors", "repeats", "probes"})
    ->Args({5, 8, 1, 0})
    ->Args({5, 8, 1, 1})
    ->Args({5, 8, 0, 0})
    ->Args({6, 10, 1, 0})
    ->Args({6, 10, 0, 0})
    ->Args({8, 12, 1, 0})
    ->Args({8, 12, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "Codes still possible" after the first scored row of a largest board,
// over many first scores; counters give the slowest one.
void BM_CountAfterFirstRow(benchmark::State& state) {
  const CodeSpace space{8, 12, state.range(0) != 0};
  SeededRandom random(81);
  const Code opening = kelvorn::solver::OpeningGuess(space);
  std::vector<ScoredRow> firstRows;
  for (int i = 0; i < 200; ++i) {
    const kelvorn::Score s = kelvorn::solver::ScoreCodes(space.pegs, opening, RandomCode(space, random));
    firstRows.push_back({opening, s.Blacks, s.Reds});
  }
  std::size_t i = 0;
  double slowest = 0;
  for (auto _ : state) {
    const ScoredRow* row = &firstRows[i++ % firstRows.size()];
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(kelvorn::solver::CountConsistent(space, std::span<const ScoredRow>(row, 1)));
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_CountAfterFirstRow)->ArgName("repeats")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same query in the middle of a game: after rows 2 to 6 of the
// solver's own games.
void BM_CountMidGame(benchmark::State& state) {
  const CodeSpace space{8, 12, state.range(0) != 0};
  const int depth = static_cast<int>(state.range(1));
  SeededRandom random(82);
  std::vector<std::vector<ScoredRow>> positions;
  for (int g = 0; g < 20; ++g) {
    const auto game = kelvorn::solver::PlayGame(space, RandomCode(space, random), random.Next());
    if (static_cast<int>(game.rows.size()) > depth)
      positions.emplace_back(game.rows.begin(), game.rows.begin() + depth);
  }
  std::size_t i = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto& rows = positions[i++ % positions.size()];
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(kelvorn::solver::CountConsistent(space, rows));
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_CountMidGame)
    ->ArgNames({"repeats", "rows"})
    ->ArgsProduct({{1, 0}, {2, 3, 4, 6}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
