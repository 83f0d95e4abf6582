// SPDX-License-Identifier: GPL-3.0-or-later
// Searches the classic board (4 pegs, 6 colours, repeats) for a strategy
// with the least total number of rows over all 1,296 combinations, every
// game within a given number of rows, and writes it as a compact table.
//
//   build/tools/optimal_strategy [--rows 5] [--threads 6] [--first 1123 | --all-firsts] [--out FILE.cpp]
//
// The shipped table is src/core/solver/classic_strategy_table.cpp, made by
//   optimal_strategy --all-firsts --out src/core/solver/classic_strategy_table.cpp
// and checked by the test Solver.ClassicTableIsUpToDate.
//
// The search is an exact branch and bound over every guess (fitting or not):
//  - guesses that a colour and position permutation fixing the rows so far
//    maps onto a smaller one are skipped (they lead to mirrored subtrees);
//  - guesses that split the remaining combinations alike are tried once;
//  - a guess is weighed first by a lower bound from its split's sizes (a
//    node of k guesses finds at most one combination each, and a score has
//    13 answers besides the win), best first, and dropped once that bound
//    reaches the best total found;
//  - results are memoised by the set of remaining combinations and the rows
//    left, both exact totals and proven lower bounds.
// With --all-firsts every opening shape is searched against the best total
// so far, which proves the table's total is the least there is. With
// --openings it prints the least total after every opening instead, as
// tools/exhaustive_search.cpp does without any pruning, to compare.
//
// The table is the preorder of the strategy tree's guesses, four digits
// each: a node's guess, then its children by ascending score. Children of
// one or two combinations are left out: the player's rule for them (play
// the first remaining combination) is already optimal.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// Other boards only to check the search against an exhaustive one
// (tools/exhaustive_search.cpp) on boards small enough for that.
#ifndef KELVORN_SEARCH_PEGS
#define KELVORN_SEARCH_PEGS 4
#define KELVORN_SEARCH_COLORS 6
#endif
constexpr int Pegs = KELVORN_SEARCH_PEGS;
constexpr int Colors = KELVORN_SEARCH_COLORS;
constexpr int N = [] {
  int n = 1;
  for (int i = 0; i < Pegs; ++i) n *= Colors;
  return n;
}();
// (b, r) with b + r <= pegs, without (pegs - 1, 1): 14 on the classic board.
constexpr int Scores = (Pegs + 1) * (Pegs + 2) / 2 - 1;
constexpr int Inf = 1 << 28;
constexpr int Branch = Scores - 1;

std::array<std::array<std::uint8_t, N>, N> scoreTable;
int winScore = 0;

int Digit(int code, int p) {
  for (int i = 0; i < p; ++i) code /= Colors;
  return code % Colors;
}

void BuildScores() {
  int index[Pegs + 1][Pegs + 1];
  int k = 0;
  for (int b = 0; b <= Pegs; ++b)
    for (int r = 0; b + r <= Pegs; ++r) {
      if (b == Pegs - 1 && r == 1) continue;
      index[b][r] = k++;
    }
  winScore = index[Pegs][0];
  for (int g = 0; g < N; ++g)
    for (int s = 0; s < N; ++s) {
      int b = 0;
      int gc[Colors] = {}, sc[Colors] = {};
      for (int p = 0; p < Pegs; ++p) {
        const int a = Digit(g, p), c = Digit(s, p);
        if (a == c) ++b;
        ++gc[a];
        ++sc[c];
      }
      int m = 0;
      for (int c = 0; c < Colors; ++c) m += std::min(gc[c], sc[c]);
      scoreTable[g][s] = static_cast<std::uint8_t>(index[b][m - b]);
    }
}

// Position permutation and colour permutation acting on codes.
struct Symmetry {
  std::array<std::uint16_t, N> image;
};
std::vector<Symmetry> allSymmetries;

void BuildSymmetries() {
  std::array<int, Pegs> pos;
  std::iota(pos.begin(), pos.end(), 0);
  do {
    std::array<int, Colors> col;
    std::iota(col.begin(), col.end(), 0);
    do {
      Symmetry s;
      for (int c = 0; c < N; ++c) {
        int out = 0, mul = 1;
        std::array<int, Pegs> d{};
        for (int p = 0; p < Pegs; ++p) d[static_cast<std::size_t>(pos[static_cast<std::size_t>(p)])] = col[static_cast<std::size_t>(Digit(c, p))];
        for (int p = 0; p < Pegs; ++p) {
          out += d[static_cast<std::size_t>(p)] * mul;
          mul *= Colors;
        }
        s.image[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(out);
      }
      allSymmetries.push_back(s);
    } while (std::next_permutation(col.begin(), col.end()));
  } while (std::next_permutation(pos.begin(), pos.end()));
}

// The least total for k combinations within d rows, from the bound that
// guess number j of any strategy can be one of at most Branch^(j-1) nodes.
int LowerBound(int k, int d) {
  if (k == 0) return 0;
  long long total = 0, left = k, cap = 1;
  for (int j = 1; j <= d && left > 0; ++j) {
    const long long here = std::min(left, cap);
    total += here * j;
    left -= here;
    cap *= Branch;
  }
  return left > 0 ? Inf : static_cast<int>(total);
}

struct Key {
  std::uint64_t a, b;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  std::size_t operator()(const Key& k) const { return static_cast<std::size_t>(k.a ^ (k.b * 0x9E3779B97F4A7C15ULL)); }
};

Key KeyOf(const std::vector<std::uint16_t>& set, int d) {
  std::uint64_t a = 0x243F6A8885A308D3ULL ^ static_cast<std::uint64_t>(d), b = 0x13198A2E03707344ULL + set.size();
  for (std::uint16_t c : set) {
    a = (a ^ c) * 0x100000001B3ULL;
    a ^= a >> 29;
    b = (b + c + 1) * 0xBF58476D1CE4E5B9ULL;
    b ^= b >> 31;
  }
  return {a, b};
}

struct Memo {
  int lower = 0;   // proven: no strategy costs less
  int exact = -1;  // the least total, when known
  int guess = -1;  // a guess reaching it
};

class Searcher {
 public:
  // The least total for set within d rows, if it is at most budget;
  // otherwise a proven lower bound above budget. guess gets the first
  // guess of a best strategy when the total is returned.
  int Solve(const std::vector<std::uint16_t>& set, int d, int budget, const std::vector<const Symmetry*>& stab,
            int* guessOut) {
    const int n = static_cast<int>(set.size());
    if (n == 0) return 0;
    if (d <= 0) return Inf;
    if (n == 1) {
      if (guessOut) *guessOut = set[0];
      return 1;
    }
    if (d == 1) return Inf;
    if (n == 2) {
      if (guessOut) *guessOut = set[0];
      return 3;
    }
    const int floor = LowerBound(n, d);
    if (floor > budget) return floor;
    if (d == 2) return SolveTwo(set, guessOut);

    const Key key = KeyOf(set, d);
    auto it = memo_.find(key);
    if (it != memo_.end()) {
      const Memo& m = it->second;
      if (m.exact >= 0) {
        if (guessOut) *guessOut = m.guess;
        return m.exact;
      }
      if (m.lower > budget) return m.lower;
    }
    ++nodes_;

    // Candidates: one per symmetry orbit and per distinct split.
    struct Candidate {
      int guess;
      int bound;
      bool inSet;
      std::array<std::uint16_t, Scores> sizes;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(N);
    std::vector<std::uint64_t> seenSplits;
    std::vector<char> member(N, 0);
    for (std::uint16_t c : set) member[c] = 1;
    for (int g = 0; g < N; ++g) {
      bool smaller = false;
      for (const Symmetry* s : stab)
        if (s->image[static_cast<std::size_t>(g)] < g) {
          smaller = true;
          break;
        }
      if (smaller) continue;
      Candidate c{g, 0, member[static_cast<std::size_t>(g)] != 0, {}};
      std::uint64_t h = 0xCBF29CE484222325ULL;
      const auto& row = scoreTable[static_cast<std::size_t>(g)];
      for (std::uint16_t s : set) {
        const int sc = row[s];
        ++c.sizes[static_cast<std::size_t>(sc)];
        h = (h ^ static_cast<std::uint64_t>(sc + 1)) * 0x100000001B3ULL;
      }
      int classes = 0;
      for (int sc = 0; sc < Scores; ++sc) classes += c.sizes[static_cast<std::size_t>(sc)] ? 1 : 0;
      if (classes == 1 && !c.inSet) continue;  // tells nothing
      if (classes == 1 && n > 1) continue;
      // The split itself, not only its sizes, decides the subtrees; a
      // guess in the set differs from one outside by its win class.
      h ^= c.inSet ? 0x5555 : 0;
      if (std::find(seenSplits.begin(), seenSplits.end(), h) != seenSplits.end()) continue;
      seenSplits.push_back(h);
      int bound = n;
      for (int sc = 0; sc < Scores; ++sc)
        if (sc != winScore) bound += LowerBound(c.sizes[static_cast<std::size_t>(sc)], d - 1);
      if (bound >= Inf) continue;
      c.bound = bound;
      candidates.push_back(c);
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
      return x.bound != y.bound ? x.bound < y.bound : x.inSet > y.inSet;
    });

    int best = budget + 1;  // a total must be below this to count
    int bestGuess = -1;
    int provenLower = Inf;  // least proven bound among candidates that failed
    std::vector<std::uint16_t> parts[Scores];
    for (const Candidate& c : candidates) {
      if (c.bound >= best) {
        provenLower = std::min(provenLower, c.bound);
        break;  // sorted: the rest cannot do better
      }
      for (auto& p : parts) p.clear();
      const auto& row = scoreTable[static_cast<std::size_t>(c.guess)];
      for (std::uint16_t s : set) parts[row[s]].push_back(s);
      // Largest classes first: they decide the bound.
      std::array<int, Scores> order;
      std::iota(order.begin(), order.end(), 0);
      std::sort(order.begin(), order.end(), [&](int x, int y) { return parts[x].size() > parts[y].size(); });
      std::array<int, Scores> value{};
      int sum = n;
      for (int sc = 0; sc < Scores; ++sc)
        if (sc != winScore) {
          value[static_cast<std::size_t>(sc)] = LowerBound(static_cast<int>(parts[sc].size()), d - 1);
          sum += value[static_cast<std::size_t>(sc)];
        }
      bool failed = false;
      std::vector<const Symmetry*> childStab;
      for (int sc : order) {
        if (sc == winScore || parts[sc].size() <= 2) continue;
        const int allowed = best - 1 - (sum - value[static_cast<std::size_t>(sc)]);
        childStab.clear();
        for (const Symmetry* s : stab)
          if (s->image[static_cast<std::size_t>(c.guess)] == c.guess) childStab.push_back(s);
        const int v = Solve(parts[sc], d - 1, allowed, childStab, nullptr);
        sum += v - value[static_cast<std::size_t>(sc)];
        value[static_cast<std::size_t>(sc)] = v;
        if (v > allowed) {
          failed = true;
          break;
        }
      }
      if (failed) {
        provenLower = std::min(provenLower, sum);
        continue;
      }
      best = sum;
      bestGuess = c.guess;
      if (best <= floor) break;
    }
    Memo& m = memo_[key];
    if (bestGuess >= 0) {
      m.exact = best;
      m.guess = bestGuess;
      m.lower = best;
      if (guessOut) *guessOut = bestGuess;
      return best;
    }
    const int lower = std::max(provenLower, budget + 1);
    m.lower = std::max(m.lower, lower);
    return m.lower;
  }

  std::size_t Nodes() const { return nodes_; }

 private:
  // Two rows left: a guess must tell every combination apart.
  int SolveTwo(const std::vector<std::uint16_t>& set, int* guessOut) {
    const int n = static_cast<int>(set.size());
    if (n > Scores) return Inf;
    auto splits = [&](int g) {
      unsigned seen = 0;
      const auto& row = scoreTable[static_cast<std::size_t>(g)];
      for (std::uint16_t s : set) {
        const unsigned bit = 1u << row[s];
        if (seen & bit) return false;
        seen |= bit;
      }
      return true;
    };
    for (std::uint16_t g : set)
      if (splits(g)) {
        if (guessOut) *guessOut = g;
        return 2 * n - 1;
      }
    if (n > Branch) return Inf;
    for (int g = 0; g < N; ++g)
      if (splits(g)) {
        if (guessOut) *guessOut = g;
        return 2 * n;
      }
    return Inf;
  }

  std::unordered_map<Key, Memo, KeyHash> memo_;
  std::size_t nodes_ = 0;
};

std::string CodeText(int code) {
  std::string s;
  for (int p = 0; p < Pegs; ++p) s += static_cast<char>('1' + Digit(code, p));
  return s;
}

int ParseCode(const std::string& s) {
  int code = 0, mul = 1;
  for (int p = 0; p < Pegs; ++p) {
    code += (s[static_cast<std::size_t>(p)] - '1') * mul;
    mul *= Colors;
  }
  return code;
}

// Writes the preorder of the strategy: the searcher already holds every
// node's best guess in its memo, so this re-asks it node by node.
void Emit(Searcher& searcher, const std::vector<std::uint16_t>& set, int d, int guess, std::string& out,
          int& total, int& worst, int depth) {
  out += CodeText(guess);
  std::vector<std::uint16_t> parts[Scores];
  for (std::uint16_t s : set) parts[scoreTable[static_cast<std::size_t>(guess)][s]].push_back(s);
  for (int sc = 0; sc < Scores; ++sc) {
    if (sc == winScore) {
      if (!parts[sc].empty()) {
        total += depth;
        worst = std::max(worst, depth);
      }
      continue;
    }
    const auto& p = parts[sc];
    if (p.empty()) continue;
    if (p.size() <= 2) {
      // Play the first; the second then follows at once.
      total += depth + 1;
      worst = std::max(worst, depth + 1);
      if (p.size() == 2) {
        total += depth + 2;
        worst = std::max(worst, depth + 2);
      }
      continue;
    }
    int g = -1;
    searcher.Solve(p, d - 1, Inf - 1, {}, &g);
    Emit(searcher, p, d - 1, g, out, total, worst, depth + 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int rows = 5;
  int threads = 6;
  std::string first = "1123";
  bool allFirsts = false;
  std::string outPath;
  bool openings = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--rows") rows = std::atoi(next().c_str());
    else if (a == "--threads") threads = std::max(1, std::atoi(next().c_str()));
    else if (a == "--first") first = next();
    else if (a == "--all-firsts") allFirsts = true;
    else if (a == "--out") outPath = next();
    else if (a == "--openings") openings = true;
    else {
      std::cerr << "unknown argument " << a << "\n";
      return 2;
    }
  }
  const auto start = std::chrono::steady_clock::now();
  BuildScores();
  BuildSymmetries();
  std::vector<std::uint16_t> all(N);
  std::iota(all.begin(), all.end(), 0);

  if (openings) {
    // Each opening's least total ("none" when the rows cannot suffice),
    // searched once per mirror class.
    std::vector<long long> byOpening(N, -2);
    for (int g = 0; g < N; ++g) {
      int rep = g;
      for (const Symmetry& s : allSymmetries) rep = std::min<int>(rep, s.image[static_cast<std::size_t>(g)]);
      if (byOpening[static_cast<std::size_t>(rep)] == -2) {
        std::vector<const Symmetry*> stab;
        for (const Symmetry& s : allSymmetries)
          if (s.image[static_cast<std::size_t>(rep)] == rep) stab.push_back(&s);
        std::vector<std::vector<std::uint16_t>> parts(Scores);
        for (int s = 0; s < N; ++s) parts[scoreTable[static_cast<std::size_t>(rep)][static_cast<std::size_t>(s)]].push_back(static_cast<std::uint16_t>(s));
        Searcher searcher;
        long long total = N;
        for (int sc = 0; sc < Scores; ++sc)
          if (sc != winScore) total += searcher.Solve(parts[static_cast<std::size_t>(sc)], rows - 1, Inf - 1, stab, nullptr);
        byOpening[static_cast<std::size_t>(rep)] = total >= Inf ? -1 : total;
      }
      const long long t = byOpening[static_cast<std::size_t>(rep)];
      std::cout << g << " " << (t < 0 ? std::string("none") : std::to_string(t)) << "\n";
    }
    return 0;
  }

  // Opening shapes: 1111 1112 1122 1123 1234.
  std::vector<std::string> firsts = allFirsts ? std::vector<std::string>{first, "1111", "1112", "1122", "1123", "1234"}
                                              : std::vector<std::string>{first};
  int bestTotal = Inf;
  std::string bestFirst;
  std::vector<Searcher> searchers(static_cast<std::size_t>(threads));
  std::vector<std::vector<std::uint16_t>> bestParts;
  std::vector<int> bestOwner;
  for (std::size_t f = 0; f < firsts.size(); ++f) {
    if (f > 0 && firsts[f] == first) continue;
    const int g = ParseCode(firsts[f]);
    std::vector<std::vector<std::uint16_t>> parts(Scores);
    for (int s = 0; s < N; ++s) parts[scoreTable[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)]].push_back(static_cast<std::uint16_t>(s));
    std::vector<const Symmetry*> stab;
    for (const Symmetry& s : allSymmetries)
      if (s.image[static_cast<std::size_t>(g)] == g) stab.push_back(&s);
    // Classes are solved independently, largest first; with a best total
    // known, each gets the budget the others' lower bounds leave it.
    std::vector<int> order;
    for (int sc = 0; sc < Scores; ++sc)
      if (sc != winScore && !parts[static_cast<std::size_t>(sc)].empty()) order.push_back(sc);
    std::sort(order.begin(), order.end(), [&](int x, int y) { return parts[static_cast<std::size_t>(x)].size() > parts[static_cast<std::size_t>(y)].size(); });
    std::vector<int> value(Scores, 0);
    std::vector<int> owner(Scores, -1);
    std::atomic<int> lowerSum{N};
    for (int sc : order) {
      value[static_cast<std::size_t>(sc)] = LowerBound(static_cast<int>(parts[static_cast<std::size_t>(sc)].size()), rows - 1);
      lowerSum += value[static_cast<std::size_t>(sc)];
    }
    std::atomic<std::size_t> nextJob{0};
    std::atomic<bool> over{false};
    std::mutex lock;
    auto work = [&](int t) {
      while (!over) {
        const std::size_t j = nextJob++;
        if (j >= order.size()) return;
        const int sc = order[j];
        int budget = Inf - 1;
        if (bestTotal < Inf) {
          std::lock_guard<std::mutex> l(lock);
          budget = bestTotal - 1 - (lowerSum - value[static_cast<std::size_t>(sc)]);
        }
        const auto t0 = std::chrono::steady_clock::now();
        const int v = searchers[static_cast<std::size_t>(t)].Solve(parts[static_cast<std::size_t>(sc)], rows - 1, budget, stab, nullptr);
        std::lock_guard<std::mutex> l(lock);
        lowerSum += v - value[static_cast<std::size_t>(sc)];
        value[static_cast<std::size_t>(sc)] = v;
        owner[static_cast<std::size_t>(sc)] = t;
        std::cerr << firsts[f] << " class " << sc << " size " << parts[static_cast<std::size_t>(sc)].size() << ": "
                  << (v > budget ? ">= " : "") << v << " ("
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() << " s)\n";
        if (v > budget) over = true;
      }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work, t);
    for (auto& th : pool) th.join();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (over) {
      std::cerr << firsts[f] << ": no total below " << bestTotal << " (" << secs << " s)\n";
      continue;
    }
    const int total = lowerSum;
    std::cerr << firsts[f] << ": total " << total << " (" << secs << " s)\n";
    if (total < bestTotal) {
      bestTotal = total;
      bestFirst = firsts[f];
      bestParts = parts;
      bestOwner = owner;
    }
  }
  if (bestTotal >= Inf) {
    std::cerr << "no strategy within " << rows << " rows\n";
    return 1;
  }
  // The table of the best opening.
  std::string table;
  int total = 0, worst = 0;
  const int g = ParseCode(bestFirst);
  table += CodeText(g);
  for (int sc = 0; sc < Scores; ++sc) {
    const auto& p = bestParts[static_cast<std::size_t>(sc)];
    if (sc == winScore) {
      total += static_cast<int>(p.size());
      worst = std::max(worst, 1);
      continue;
    }
    if (p.empty()) continue;
    if (p.size() <= 2) {
      total += 2 + (p.size() == 2 ? 3 : 0);
      worst = std::max(worst, static_cast<int>(p.size()) + 1);
      continue;
    }
    Searcher& s = searchers[static_cast<std::size_t>(bestOwner[static_cast<std::size_t>(sc)])];
    int h = -1;
    s.Solve(p, rows - 1, Inf - 1, {}, &h);
    Emit(s, p, rows - 1, h, table, total, worst, 2);
  }
  std::cerr << "table: opening " << bestFirst << ", total " << total << ", worst " << worst << ", "
            << table.size() / 4 << " guesses\n";
  std::ostream* out = &std::cout;
  std::ofstream file;
  if (!outPath.empty()) {
    file.open(outPath, std::ios::binary);
    out = &file;
  }
  *out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
       << "// Generated by tools/optimal_strategy.cpp (--rows " << rows << "); do not edit.\n"
       << "// The least total over all 1,296 combinations with every game within " << rows << " rows:\n"
       << "// " << total << " rows, worst " << worst << ", opening " << bestFirst << ".\n\n"
       << "#include \"core/solver/classic_strategy.h\"\n\n"
       << "namespace kelvorn::solver {\n\n"
       << "const ClassicTable& TheClassicTable() {\n"
       << "  static const ClassicTable table{" << total << ", " << worst << ",\n";
  for (std::size_t i = 0; i < table.size(); i += 64)
    *out << "      \"" << table.substr(i, 64) << "\"" << (i + 64 >= table.size() ? "};\n" : "\n");
  *out << "  return table;\n}\n\n}  // namespace kelvorn::solver\n";
  return 0;
}
