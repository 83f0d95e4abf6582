// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules.h"

#include <chrono>

namespace kelvorn {

namespace {
// splitmix64: small, fast and good enough for drawing pegs.
std::uint64_t Mix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
}  // namespace

ClockRandom::ClockRandom() { Reseed(); }

void ClockRandom::Reseed() {
  state_ = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

int ClockRandom::Next(int bound) {
  // A bound of 1 or less leaves one answer, 0, and keeps zero out of the remainders below; the
  // state does not advance.
  if (bound <= 1) return 0;
  // Rejection keeps the draw uniform for any bound.
  const std::uint64_t range = static_cast<std::uint64_t>(bound);
  // The limit is a multiple of range. For 12 the remainder is 3, so the top four values are
  // redrawn and 0 to 11 stay equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t v;
  do {
    v = Mix(state_);
  } while (v >= limit);
  return static_cast<int>(v % range);
}

bool IsValidGameSize(int pegCount, int colorCount) {
  return pegCount >= MinPegs && pegCount <= MaxPegs && colorCount >= 6 && colorCount <= MaxColors &&
         colorCount % 2 == 0;
}

void GenerateSecret(GameState& game, bool duplicates, RandomSource& random) {
  random.Reseed();
  auto draw = [&](int i) {
    const int d = random.Next(game.ColorCount);
    game.SecretIndexes[i] = d + 1;
    game.SecretColors[i] = PegPalette[d + 1];
  };
  for (int i = 1; i <= game.PegCount; ++i) {
    draw(i);
    // A clash redraws position i and restarts at 1, since the new colour may equal one already
    // passed. ColorCount must be at least PegCount, or no draw could end the loop.
    if (!duplicates && i > 1) {
      int j = 1;
      while (j != i) {
        if (game.SecretColors[i] == game.SecretColors[j]) {
          draw(i);
          j = 1;
        } else {
          ++j;
        }
      }
    }
  }
}

Score ScoreGuess(std::span<const Color> guess, std::span<const Color> secret) {
  const std::size_t n = guess.size() < secret.size() ? guess.size() : secret.size();
  std::array<Color, MaxPegs> SecretWork{};
  std::array<Color, MaxPegs> GuessWork{};
  Score score;
  for (std::size_t i = 0; i < n; ++i) {
    SecretWork[i] = secret[i];
    GuessWork[i] = guess[i];
  }
  // Exact matches go first, so that no red takes their pegs. Secret 1 2 3 4 with guess 1 1 2 5
  // gives one black, then one red for the 2; the second 1 finds its partner used. The two markers
  // differ, so used pegs never match each other.
  for (std::size_t i = 0; i < n; ++i) {
    if (GuessWork[i] == secret[i]) {
      ++score.Blacks;
      SecretWork[i] = SecretMarker;
      GuessWork[i] = GuessMarker;
    }
  }
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t i = 0; i < n; ++i) {
      if (SecretWork[j] == GuessWork[i]) {
        ++score.Reds;
        SecretWork[j] = SecretMarker;
        GuessWork[i] = GuessMarker;
      }
    }
  }
  return score;
}

DuplicatesItemState DuplicatesRule(int colorCount, int pegCount, bool checked) {
  // Six colours for eight pegs, for example, give a checked and locked item.
  if (colorCount < pegCount) return {true, false};
  return {checked, true};
}

}  // namespace kelvorn
