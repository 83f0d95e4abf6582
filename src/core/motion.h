// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's small motions, as plain arithmetic over the time since they
// began: a scored row's key pegs come one by one, the combination fades in.
// Nothing waits on them; the board view draws what these say.

namespace kelvorn::board {

// A key peg comes every this many milliseconds: a row of 8 takes 360.
inline constexpr int KeyPegStepMs = 45;
// The combination's fade.
inline constexpr int RevealFadeMs = 300;

// How many of a row's pegCount key pegs show elapsedMs after the scoring.
int KeyPegsShownAt(int elapsedMs, int pegCount);
// Milliseconds until the whole row shows.
int KeyPegsDoneMs(int pegCount);
// The combination's opacity, 0 to 1, elapsedMs after the reveal.
double RevealOpacityAt(int elapsedMs);

}  // namespace kelvorn::board
