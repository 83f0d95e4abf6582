// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solver/consistent_set.h"

#include <algorithm>

#include "core/solver/seeded_random.h"

namespace kelvorn::solver {

namespace {

// Counts and indexes the combinations that fit a set of scored rows. Prepare turns the rows into
// per-row byte lanes, so one 64-bit addition or comparison serves eight rows. CountFrom then
// searches position by position, with Children producing the reachable next states and the hash
// table keeping each state's count. Walk later goes down the same tree in the same child order,
// using those counts to skip whole subtrees, so the table must be filled before ranks are looked
// up.
constexpr std::uint64_t LaneOnes = 0x0101010101010101ULL;
constexpr std::uint64_t LaneHigh = 0x8080808080808080ULL;
constexpr int LanesPerWord = 8;

// Row 9 is lane 1 of word 1, so its bit is 1 << 8; the caller picks the word.
std::uint64_t LaneBit(int row) { return std::uint64_t{1} << (8 * (row % LanesPerWord)); }

// Eight byte lanes, each below 16, to eight nibbles.
std::uint64_t ToNibbles(std::uint64_t x) {
  // Each step closes the gaps between neighbouring groups: bytes 03 04 become 34 in the first one.
  x = (x | (x >> 4)) & 0x00FF00FF00FF00FFULL;
  x = (x | (x >> 8)) & 0x0000FFFF0000FFFFULL;
  x = (x | (x >> 16)) & 0x00000000FFFFFFFFULL;
  return x;
}

int Nibble(std::uint64_t x, int lane) { return static_cast<int>((x >> (4 * lane)) & 0xF); }

}  // namespace

ConsistentSet::ConsistentSet(const CodeSpace& space, std::span<const ScoredRow> rows) : space_(space) {
  Prepare(rows);
  // table_ stays unallocated here; AtSorted checks empty_ before anything can probe it.
  if (empty_) return;
  table_.assign(std::size_t{1} << 12, Entry{});
  const State root;
  // The root itself may be out of reach: a row asking for more blacks than
  // its guess has pegs.
  const bool ok = Reachable(0, root);
  count_ = ok ? CountFrom(0, root) : 0;
  if (count_ == 0) empty_ = true;
}

void ConsistentSet::Prepare(std::span<const ScoredRow> rows) {
  if (!IsValid(space_)) {
    empty_ = true;
    return;
  }
  const int pegs = space_.pegs;
  std::vector<ScoredRow> distinct;
  for (const ScoredRow& raw : rows) {
    ScoredRow row = raw;
    for (int i = 0; i < MaxPegs; ++i) {
      int& c = row.guess[static_cast<std::size_t>(i)];
      // Clearing unused positions and foreign colours lets guesses that differ only there compare
      // as equal.
      if (i >= pegs || c < 1 || c > space_.colors) c = 0;
    }
    if (row.blacks < 0 || row.reds < 0 || row.blacks + row.reds > pegs) {
      empty_ = true;
      return;
    }
    bool seen = false;
    for (const ScoredRow& d : distinct) {
      if (d.guess != row.guess) continue;
      if (d.blacks != row.blacks || d.reds != row.reds) {
        empty_ = true;  // the same guess scored two ways
        return;
      }
      seen = true;
    }
    // A repeated row adds no constraint, and dropping it saves a lane towards MaxRows.
    if (!seen) distinct.push_back(row);
  }
  if (static_cast<int>(distinct.size()) > MaxRows)
    throw std::invalid_argument("more distinct scored rows than the solver takes");

  const int rowCount = static_cast<int>(distinct.size());
  words_ = (rowCount + LanesPerWord - 1) / LanesPerWord;
  for (int j = 0; j < rowCount; ++j) {
    const ScoredRow& row = distinct[static_cast<std::size_t>(j)];
    const int w = j / LanesPerWord;
    const std::uint64_t bit = LaneBit(j);
    int inGuess[MaxColors + 1] = {};
    for (int i = 0; i < pegs; ++i) {
      const int c = row.guess[static_cast<std::size_t>(i)];
      if (c == 0) continue;
      ++inGuess[c];
      blackStep_[i][c][w] += bit;
      // Position i can still give a black at every depth up to i, so it adds to the room of all of
      // them.
      for (int k = 0; k <= i; ++k) blackRoom_[k][w] += bit;
    }
    for (int c = 1; c <= space_.colors; ++c) {
      // Beyond the highest count in any guess, another peg of the colour changes no row's matches.
      cap_[c] = std::max(cap_[c], inGuess[c]);
      // The copy placed when s are already there matches only rows holding more than s. A guess
      // with two of colour c sets its bit for s = 0 and s = 1, so the matches add up to min(guess
      // count, secret count).
      for (int s = 0; s < inGuess[c]; ++s) matchStep_[c][s][w] += bit;
    }
    targetBlacks_[w] += bit * static_cast<std::uint64_t>(row.blacks);
    // Blacks plus reds is the total colour overlap, which can be tracked without knowing which
    // matches are blacks.
    targetMatches_[w] += bit * static_cast<std::uint64_t>(row.blacks + row.reds);
  }
  for (int c = 1; c <= space_.colors; ++c) {
    // One peg is the most a colour can have here, whatever the guesses repeat.
    if (!space_.repeats) cap_[c] = std::min(cap_[c], 1);
    (cap_[c] > 0 ? rowColors_ : freeColors_).push_back(c);
  }
}

bool ConsistentSet::Reachable(int depth, const State& s) const {
  // Per row, in parallel over the byte lanes: blacks and matches so far
  // within the row's counts, and enough positions left to reach them.
  const std::uint64_t rem = static_cast<std::uint64_t>(space_.pegs - depth) * LaneOnes;
  // Bit 7 of each lane acts as a guard. Adding 0x80 before subtracting keeps it set exactly when
  // the difference is not negative, and stops borrows from crossing lanes: target 2 with 1 so far
  // gives 0x81, with 3 so far 0x7F. At full depth no room is left, so the four tests together
  // demand the exact score.
  std::uint64_t t = LaneHigh;
  for (int w = 0; w < words_; ++w) {
    t &= ((targetBlacks_[w] + LaneHigh) - s.blacks[w]) &
         ((s.blacks[w] + blackRoom_[depth][w] + LaneHigh) - targetBlacks_[w]) &
         ((targetMatches_[w] + LaneHigh) - s.matches[w]) &
         ((s.matches[w] + rem + LaneHigh) - targetMatches_[w]);
  }
  return t == LaneHigh;
}

// Fills out with the children that can still succeed and returns how many. A rejected child is
// overwritten by the next, so out needs space for one entry per colour. The order, row colours
// ascending and then the free group, fixes the ranks.
int ConsistentSet::Children(int depth, const State& s, Child* out) const {
  const int next = depth + 1;
  const auto fits = [&](const State& c) { return Reachable(next, c); };
  int n = 0;
  for (const int c : rowColors_) {
    const int level = Nibble(s.colorCounts, c - 1);
    if (!space_.repeats && level >= 1) continue;
    Child& child = out[n];
    child.color = c;
    child.multiplicity = 1;
    child.state = s;
    // Stopping at the cap merges states that no row can tell apart; at the cap matchStep_ adds
    // nothing, so the lookup below stays correct.
    if (level < cap_[c]) child.state.colorCounts += std::uint64_t{1} << (4 * (c - 1));
    for (int w = 0; w < words_; ++w) {
      child.state.blacks[w] += blackStep_[depth][c][w];
      child.state.matches[w] += matchStep_[c][level][w];
    }
    if (fits(child.state)) ++n;
  }
  const int freeCount = static_cast<int>(freeColors_.size());
  const int freeLeft = space_.repeats ? freeCount : freeCount - s.freeUsed;
  if (freeLeft > 0) {
    Child& child = out[n];
    child.color = 0;
    child.multiplicity = static_cast<std::uint64_t>(freeLeft);
    child.state = s;
    // With repeats a free colour leaves no trace at all; without, only
    // how many have gone matters.
    if (!space_.repeats) ++child.state.freeUsed;
    if (fits(child.state)) ++n;
  }
  return n;
}

// Twelve colour nibbles fill bits 0 to 47, with depth and freeUsed above them. Bit 63 keeps the
// key nonzero, since k0 == 0 marks a free slot. Matches are left out because the capped colour
// counts determine them.
std::uint64_t ConsistentSet::KeyHigh(int depth, const State& s) const {
  return s.colorCounts | (static_cast<std::uint64_t>(depth) << 48) | (static_cast<std::uint64_t>(s.freeUsed) << 52) |
         (std::uint64_t{1} << 63);
}

// Blacks never exceed 8, so a nibble per row is enough, and 16 rows fill the 64 bits exactly.
std::uint64_t ConsistentSet::KeyLow(const State& s) { return ToNibbles(s.blacks[0]) | (ToNibbles(s.blacks[1]) << 32); }

namespace {
std::size_t Slot(std::uint64_t k0, std::uint64_t k1, std::size_t mask) {
  std::uint64_t h = k0 * 0x9E3779B97F4A7C15ULL ^ (k1 + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 29;
  // Masking works as a modulus because the table size is a power of two.
  return static_cast<std::size_t>(h) & mask;
}
}  // namespace

const ConsistentSet::Entry* ConsistentSet::Find(std::uint64_t k0, std::uint64_t k1) const {
  const std::size_t mask = table_.size() - 1;
  // Linear probing ends at a free slot, which exists because Insert keeps the table at most half
  // full.
  for (std::size_t i = Slot(k0, k1, mask);; i = (i + 1) & mask) {
    const Entry& e = table_[i];
    if (e.k0 == 0) return nullptr;
    if (e.k0 == k0 && e.k1 == k1) return &e;
  }
}

// The key must not be present yet, since no duplicate check is made. Growing moves entries, so a
// pointer from Find does not outlive a call.
void ConsistentSet::Insert(std::uint64_t k0, std::uint64_t k1, std::uint64_t count) {
  if ((used_ + 1) * 2 > table_.size()) {
    std::vector<Entry> old(table_.size() * 2, Entry{});
    old.swap(table_);
    const std::size_t mask = table_.size() - 1;
    for (const Entry& e : old) {
      if (e.k0 == 0) continue;
      // The wider mask changes home slots, so each entry is placed anew.
      std::size_t i = Slot(e.k0, e.k1, mask);
      while (table_[i].k0 != 0) i = (i + 1) & mask;
      table_[i] = e;
    }
  }
  const std::size_t mask = table_.size() - 1;
  std::size_t i = Slot(k0, k1, mask);
  while (table_[i].k0 != 0) i = (i + 1) & mask;
  table_[i] = Entry{k0, k1, count};
  ++used_;
}

std::uint64_t ConsistentSet::CountLast(int depth, const State& s) const {
  // The last position: every child that fits is one combination.
  Child children[MaxColors + 1];
  const int n = Children(depth, s, children);
  std::uint64_t total = 0;
  for (int i = 0; i < n; ++i) total += children[i].multiplicity;
  return total;
}

// States at the last position are counted afresh instead of stored, which keeps the widest level
// out of the table. Totals of zero are stored too, so a dead end is explored once.
std::uint64_t ConsistentSet::CountFrom(int depth, const State& s) {
  if (depth == space_.pegs - 1) return CountLast(depth, s);
  Child children[MaxColors + 1];
  const std::uint64_t k0 = KeyHigh(depth, s);
  const std::uint64_t k1 = KeyLow(s);
  if (const Entry* e = Find(k0, k1)) return e->count;
  const int n = Children(depth, s, children);
  std::uint64_t total = 0;
  for (int i = 0; i < n; ++i) total += children[i].multiplicity * CountFrom(depth + 1, children[i].state);
  Insert(k0, k1, total);
  return total;
}

std::uint64_t ConsistentSet::CountOf(int depth, const State& s) const {
  // Only states that passed Reachable get here, and at full depth that means every row's score is
  // met.
  if (depth == space_.pegs) return 1;
  if (depth == space_.pegs - 1) return CountLast(depth, s);
  const Entry* e = Find(KeyHigh(depth, s), KeyLow(s));
  return e ? e->count : 0;
}

// Emits the combinations for ranks, which must be ascending and distinct; base is the rank of the
// first completion under s. Each child owns a consecutive block of ranks: with blocks of 5 and 7
// from base 0, ranks 2, 5 and 9 split into 2 for the first child and 5 and 9 for the second.
void ConsistentSet::Walk(int depth, const State& s, std::uint64_t base, std::span<const std::uint64_t> ranks,
                         Code& prefix, unsigned usedColors, std::vector<Code>& out) const {
  if (ranks.empty()) return;
  if (depth == space_.pegs) {
    out.push_back(prefix);
    return;
  }
  Child children[MaxColors + 1];
  const int n = Children(depth, s, children);
  std::uint64_t offset = base;
  const std::uint64_t* cursor = ranks.data();
  const std::uint64_t* const end = ranks.data() + ranks.size();
  for (int i = 0; i < n && cursor != end; ++i) {
    const Child& child = children[i];
    const std::uint64_t each = CountOf(depth + 1, child.state);
    const std::uint64_t block = each * child.multiplicity;
    const std::uint64_t* stop = std::lower_bound(cursor, end, offset + block);
    if (cursor == stop) {
      offset += block;
      continue;
    }
    if (child.color != 0) {
      prefix[static_cast<std::size_t>(depth)] = child.color;
      Walk(depth + 1, child.state, offset, std::span<const std::uint64_t>(cursor, stop), prefix,
           usedColors | (1u << child.color), out);
    } else {
      // The free colours share one count; the rank picks which of them,
      // in ascending order among those still allowed.
      std::vector<int> allowed;
      // The state knows only how many free colours are gone; usedColors tells which, so the
      // allowed list has as many entries as the child's multiplicity.
      for (const int c : freeColors_)
        if (space_.repeats || !(usedColors & (1u << c))) allowed.push_back(c);
      const std::uint64_t* from = cursor;
      for (std::size_t k = 0; k < allowed.size() && from != stop; ++k) {
        // With each = 10 and offset = 30, rank 47 falls to k = 1, whose block runs from 40 to 49.
        const std::uint64_t lo = offset + k * each;
        const std::uint64_t* to = std::lower_bound(from, stop, lo + each);
        if (from != to) {
          prefix[static_cast<std::size_t>(depth)] = allowed[k];
          Walk(depth + 1, child.state, lo, std::span<const std::uint64_t>(from, to), prefix,
               usedColors | (1u << allowed[k]), out);
        }
        from = to;
      }
    }
    prefix[static_cast<std::size_t>(depth)] = 0;
    cursor = stop;
    offset += block;
  }
}

std::vector<Code> ConsistentSet::AtSorted(std::span<const std::uint64_t> sortedRanks) const {
  std::vector<Code> out;
  if (empty_) return out;
  out.reserve(sortedRanks.size());
  Code prefix{};
  Walk(0, State{}, 0, sortedRanks, prefix, 0, out);
  return out;
}

Code ConsistentSet::At(std::uint64_t rank) const {
  const std::uint64_t one[1] = {rank};
  std::vector<Code> codes = AtSorted(one);
  // A rank outside the set yields no code, and the result is then all zeros.
  return codes.empty() ? Code{} : codes.front();
}

std::vector<Code> ConsistentSet::All(std::uint64_t limit) const {
  if (count_ > limit) return {};
  std::vector<std::uint64_t> ranks(count_);
  for (std::uint64_t i = 0; i < count_; ++i) ranks[i] = i;
  return AtSorted(ranks);
}

// The result comes back shuffled, not in rank order.
std::vector<Code> ConsistentSet::Sample(std::uint64_t n, SeededRandom& random) const {
  std::vector<Code> codes;
  // For a set this small, listing and shuffling it avoids many repeated draws. Above 2 * n, each
  // new rank is unused with a chance of more than one half.
  if (count_ <= 2 * n) {
    codes = All(count_);
    for (std::size_t i = codes.size(); i > 1; --i) std::swap(codes[i - 1], codes[random.Below(i)]);
    if (codes.size() > n) codes.resize(n);
    return codes;
  } else {
    std::vector<std::uint64_t> ranks;
    ranks.reserve(n);
    while (ranks.size() < n) {
      while (ranks.size() < n) ranks.push_back(random.Below(count_));
      std::sort(ranks.begin(), ranks.end());
      // Dropping duplicates may leave fewer than n ranks, and the outer loop then draws the
      // shortfall. The sorting also meets AtSorted's precondition.
      ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    }
    codes = AtSorted(ranks);
  }
  // Drawn order: callers may take any prefix as a smaller sample.
  for (std::size_t i = codes.size(); i > 1; --i) std::swap(codes[i - 1], codes[random.Below(i)]);
  return codes;
}

}  // namespace kelvorn::solver
