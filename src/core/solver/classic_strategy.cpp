// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/classic_strategy.h"

#include <array>
#include <cstring>
#include <vector>

namespace kelvorn::solver {

namespace {

// Decodes the strategy table once into a tree of guesses, then follows a game's rows down that
// tree to the next guess. Combinations travel as indexes 0 to 1295, and a score becomes a child
// slot through ScoreOrder. ClassicStrategyGuess tracks the current node together with the
// combinations still left, because below the written tree the guess comes from that set alone.
constexpr int Pegs = 4;
constexpr int Colors = 6;
constexpr int Combinations = 1296;

// Position 0 is the least significant base-6 digit: index 7 gives 7 % 6 + 1 = 2, then 1 % 6 + 1 =
// 2, then 1 and 1.
Code CodeOfIndex(int index) {
  Code code{};
  for (int p = 0; p < Pegs; ++p) {
    code[static_cast<std::size_t>(p)] = index % Colors + 1;
    index /= Colors;
  }
  return code;
}

// Inverse of CodeOfIndex; -1 when one of the four positions is empty or out of range.
int IndexOfCode(const Code& code) {
  int index = 0;
  for (int p = Pegs - 1; p >= 0; --p) {
    const int c = code[static_cast<std::size_t>(p)];
    if (c < 1 || c > Colors) return -1;
    index = index * Colors + (c - 1);
  }
  return index;
}

// Scores in the table's order of children; (3, 1) cannot happen.
int ScoreOrder(const Score& s) {
  int k = 0;
  for (int b = 0; b <= Pegs; ++b)
    for (int r = 0; b + r <= Pegs; ++r) {
      // Skipped without counting, so (3, 0) is slot 12 and (4, 0) the last slot, 13.
      if (b == 3 && r == 1) continue;
      if (b == s.Blacks && r == s.Reds) return k;
      ++k;
    }
  return -1;
}
constexpr int ScoreKinds = 14;

struct Node {
  int guess = 0;
  std::array<int, ScoreKinds> child{};  // node index, or -1 when implicit
};

class Tree {
 public:
  Tree() {
    std::vector<int> all(Combinations);
    for (int i = 0; i < Combinations; ++i) all[static_cast<std::size_t>(i)] = i;
    const char* text = TheClassicTable().preorder;
    std::size_t at = 0;
    // The root must land at node 0 and the text must be used up exactly; leftover characters fail
    // as well.
    ok_ = Decode(all, text, std::strlen(text), at) == 0 && at == std::strlen(text);
  }
  bool Ok() const { return ok_; }
  const Node& At(int i) const { return nodes_[static_cast<std::size_t>(i)]; }

 private:
  int Decode(const std::vector<int>& set, const char* text, std::size_t length, std::size_t& at) {
    if (at + Pegs > length) return -1;
    Code guess{};
    for (int p = 0; p < Pegs; ++p) guess[static_cast<std::size_t>(p)] = text[at + static_cast<std::size_t>(p)] - '0';
    at += Pegs;
    const int g = IndexOfCode(guess);
    if (g < 0) return -1;
    // Kept as an index because the recursive calls append to nodes_ and may move its storage.
    const int self = static_cast<int>(nodes_.size());
    nodes_.push_back({g, {}});
    nodes_.back().child.fill(-1);
    std::array<std::vector<int>, ScoreKinds> parts;
    for (int s : set) parts[static_cast<std::size_t>(ScoreOrder(ScoreCodes(Pegs, guess, CodeOfIndex(s))))].push_back(s);
    const int win = ScoreOrder({Pegs, 0});
    for (int k = 0; k < ScoreKinds; ++k) {
      // These children have no text, so reading for them would shift every guess that follows.
      if (k == win || parts[static_cast<std::size_t>(k)].size() <= 2) continue;
      const int c = Decode(parts[static_cast<std::size_t>(k)], text, length, at);
      if (c < 0) return -1;
      nodes_[static_cast<std::size_t>(self)].child[static_cast<std::size_t>(k)] = c;
    }
    return self;
  }

  std::vector<Node> nodes_;
  bool ok_ = false;
};

const Tree& TheTree() {
  static const Tree tree;
  return tree;
}

}  // namespace

std::optional<Code> ClassicStrategyGuess(const CodeSpace& space, std::span<const ScoredRow> rows) {
  if (!(space == ClassicSpace)) return std::nullopt;
  const Tree& tree = TheTree();
  if (!tree.Ok()) return std::nullopt;
  std::vector<int> set(Combinations);
  for (int i = 0; i < Combinations; ++i) set[static_cast<std::size_t>(i)] = i;
  int node = 0;  // -1 below the table: the first combination left
  for (const ScoredRow& row : rows) {
    const int expected = node >= 0 ? tree.At(node).guess : set.front();
    // A guess with an empty hole has index -1 and so never equals the expected one.
    if (IndexOfCode(row.guess) != expected) return std::nullopt;
    const Score score{row.blacks, row.reds};
    const int k = ScoreOrder(score);
    if (k < 0 || row.blacks == Pegs) return std::nullopt;
    const Code guess = CodeOfIndex(expected);
    std::vector<int> left;
    for (int s : set)
      if (ScoreCodes(Pegs, guess, CodeOfIndex(s)) == score) left.push_back(s);
    if (left.empty()) return std::nullopt;
    // A child of -1 here means one or two combinations remain; set stays in ascending order, so
    // its front is the table's implied guess.
    node = node >= 0 ? tree.At(node).child[static_cast<std::size_t>(k)] : -1;
    set = std::move(left);
  }
  return CodeOfIndex(node >= 0 ? tree.At(node).guess : set.front());
}

}  // namespace kelvorn::solver
