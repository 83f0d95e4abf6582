// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the game: the palette, the hidden combination, the scoring of a
// row and the win test. Plain data and functions; no window code.

#include <array>
#include <cstdint>
#include <span>

namespace kelvorn {

// 0x00BBGGRR: red in the lowest byte.
using Color = std::uint32_t;

inline constexpr int MinPegs = 4;
inline constexpr int MaxPegs = 8;
inline constexpr int MaxColors = 12;
inline constexpr int RowCount = 12;
// CurrentRow holds this once the twelfth row is scored or the game was closed.
inline constexpr int ClosedRow = RowCount + 1;

// Indexed 1 to 16; entry 0 is unused so that indexes read as in the rules.
inline constexpr std::array<Color, 17> PegPalette = {
    0x00000000,
    0x00FFFF00,  // 1 aqua
    0x000000FF,  // 2 red
    0x0000FF00,  // 3 lime
    0x0000FFFF,  // 4 yellow
    0x00FF0000,  // 5 blue
    0x00FF00FF,  // 6 fuchsia
    0x00008000,  // 7 green
    0x00800000,  // 8 navy
    0x00808000,  // 9 teal
    0x00800080,  // 10 purple
    0x00000080,  // 11 maroon
    0x00000000,  // 12 black
    0x00808080,  // 13 gray
    0x00008080,  // 14 olive
    0x00C0C0C0,  // 15 silver
    0x00FFFFFF,  // 16 white
};

inline constexpr Color EmptyHoleColor = 0x00FFFFFF;
inline constexpr Color SecretMarker = 0x00C0C0C0;
inline constexpr Color GuessMarker = 0x00808080;
inline constexpr Color KeyBlack = 0x00000000;
inline constexpr Color KeyRed = 0x000000FF;
// The "no colour" value of a shape: drawn as an outline only.
inline constexpr Color NoColor = 0x1FFFFFFF;

// Positions 1 to 8 are used; 0 is unused.
using PegRow = std::array<Color, MaxPegs + 1>;
using IndexRow = std::array<int, MaxPegs + 1>;

struct GameState {
  int PegCount = 8;
  int ColorCount = 12;
  PegRow SecretColors{};
  IndexRow SecretIndexes{};
  int CurrentRow = 1;
  bool GameOver = false;
  Color PickedColor = PegPalette[1];
};

// The draw's source of uniform whole numbers; tests give a fixed sequence.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Called at the start of every draw.
  virtual void Reseed() = 0;
  // A uniform whole number from 0 to bound - 1 (bound >= 1).
  virtual int Next(int bound) = 0;
};

// Reseeds from the system clock before every draw.
class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  void Reseed() override;
  int Next(int bound) override;

 private:
  std::uint64_t state_;
};

bool IsValidGameSize(int pegCount, int colorCount);

// Draws positions 1 to PegCount of SecretIndexes and SecretColors; positions
// above PegCount keep their values. Without duplicates the colours are
// pairwise distinct, which needs ColorCount >= PegCount.
void GenerateSecret(GameState& game, bool duplicates, RandomSource& random);

struct Score {
  int Blacks = 0;
  int Reds = 0;
  friend bool operator==(const Score&, const Score&) = default;
};

// guess holds PegCount colours in position order (guess[0] is position 1).
Score ScoreGuess(std::span<const Color> guess, std::span<const Color> secret);
inline Score ScoreGuess(std::span<const Color> guess, const GameState& game) {
  return ScoreGuess(guess, std::span<const Color>(game.SecretColors).subspan(1, game.PegCount));
}

inline bool IsWin(const Score& score, int pegCount) { return score.Blacks == pegCount; }

// The Duplicates menu item: with fewer colours than pegs a draw needs
// repeats, so the item is forced on and locked; otherwise it is unlocked and
// keeps its check.
struct DuplicatesItemState {
  bool Checked = true;
  bool Enabled = true;
};
DuplicatesItemState DuplicatesRule(int colorCount, int pegCount, bool checked);

}  // namespace kelvorn
