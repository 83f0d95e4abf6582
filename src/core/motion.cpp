// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/motion.h"

#include <algorithm>

namespace kelvorn::board {

// Turns elapsed time into what to draw, keeping no state; times outside a motion give its start or
// end.
int KeyPegsShownAt(int elapsedMs, int pegCount) {
  if (pegCount <= 0) return 0;
  return std::clamp(elapsedMs / KeyPegStepMs, 0, pegCount);
}

int KeyPegsDoneMs(int pegCount) { return std::max(0, pegCount) * KeyPegStepMs; }

double RevealOpacityAt(int elapsedMs) {
  if (elapsedMs <= 0) return 0.0;
  if (elapsedMs >= RevealFadeMs) return 1.0;
  // At 150 of 300 ms, t is 0.5 and the opacity already 0.75.
  const double t = static_cast<double>(elapsedMs) / RevealFadeMs;
  // Eased out: quick at first, settling gently.
  return 1.0 - (1.0 - t) * (1.0 - t);
}

}  // namespace kelvorn::board
