// SPDX-License-Identifier: GPL-3.0-or-later
// The least total number of rows over every combination of a small board,
// after each opening, found by trying every guess at every step with no
// pruning at all: what tools/optimal_strategy.cpp must agree with.
//
//   exhaustive_search <pegs> <colours> <rows>
//
// Prints one line per opening: its index (position 1 the least significant
// digit) and its total, or "none" when the rows cannot suffice.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr long long Inf = 1LL << 40;
int pegs = 0, colors = 0, count = 0, win = 0;
std::vector<std::vector<int>> scores;
std::map<std::pair<std::vector<int>, int>, long long> memo;

int Digit(int code, int p) {
  for (int i = 0; i < p; ++i) code /= colors;
  return code % colors;
}

long long Least(const std::vector<int>& set, int rows) {
  const auto n = static_cast<long long>(set.size());
  if (n == 0) return 0;
  if (rows == 0) return Inf;
  if (n == 1) return 1;
  const auto key = std::make_pair(set, rows);
  if (const auto it = memo.find(key); it != memo.end()) return it->second;
  long long best = Inf;
  for (int g = 0; g < count; ++g) {
    std::map<int, std::vector<int>> parts;
    for (int s : set) parts[scores[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)]].push_back(s);
    if (parts.size() == 1 && parts.begin()->first != win) continue;
    long long total = n;
    for (const auto& [score, part] : parts)
      if (score != win) total = std::min(Inf, total + Least(part, rows - 1));
    best = std::min(best, total);
  }
  memo[key] = best;
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: exhaustive_search <pegs> <colours> <rows>\n";
    return 2;
  }
  pegs = std::atoi(argv[1]);
  colors = std::atoi(argv[2]);
  const int rows = std::atoi(argv[3]);
  count = 1;
  for (int i = 0; i < pegs; ++i) count *= colors;
  win = pegs * 16;
  scores.assign(static_cast<std::size_t>(count), std::vector<int>(static_cast<std::size_t>(count)));
  for (int g = 0; g < count; ++g)
    for (int s = 0; s < count; ++s) {
      int blacks = 0;
      std::vector<int> a(static_cast<std::size_t>(colors)), b(static_cast<std::size_t>(colors));
      for (int p = 0; p < pegs; ++p) {
        blacks += Digit(g, p) == Digit(s, p) ? 1 : 0;
        ++a[static_cast<std::size_t>(Digit(g, p))];
        ++b[static_cast<std::size_t>(Digit(s, p))];
      }
      int matches = 0;
      for (int c = 0; c < colors; ++c) matches += std::min(a[static_cast<std::size_t>(c)], b[static_cast<std::size_t>(c)]);
      scores[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)] = blacks * 16 + matches - blacks;
    }
  std::vector<int> all(static_cast<std::size_t>(count));
  std::iota(all.begin(), all.end(), 0);
  for (int g = 0; g < count; ++g) {
    std::map<int, std::vector<int>> parts;
    for (int s : all) parts[scores[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)]].push_back(s);
    long long total = count;
    for (const auto& [score, part] : parts)
      if (score != win) total = std::min(Inf, total + Least(part, rows - 1));
    std::cout << g << " " << (total >= Inf ? std::string("none") : std::to_string(total)) << "\n";
  }
  return 0;
}
