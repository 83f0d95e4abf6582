// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_clock.h"

#include <algorithm>

namespace kelvorn {

// Keeps time as a settled total plus the stretch running since since_. Stop, SetMinimised and the
// box calls settle first, while Running() still answers for the old state; changing the flag first
// would lose played time or count paused time.
void GameClock::Settle(Ms now) {
  if (Running()) total_ += std::max<Ms>(0, now - since_);
  since_ = now;
}

// Open boxes and minimising carry over, so a game started under a box waits for it to close.
void GameClock::Start(Ms now, Ms already) {
  started_ = true;
  stopped_ = false;
  total_ = std::max<Ms>(0, already);
  since_ = now;
}

void GameClock::Stop(Ms now) {
  Settle(now);
  stopped_ = true;
}

void GameClock::SetMinimised(bool minimised, Ms now) {
  Settle(now);
  minimised_ = minimised;
}

void GameClock::BoxOpened(Ms now) {
  Settle(now);
  ++boxes_;
}

void GameClock::BoxClosed(Ms now) {
  Settle(now);
  boxes_ = std::max(0, boxes_ - 1);
}

GameClock::Ms GameClock::Elapsed(Ms now) const {
  return total_ + (Running() ? std::max<Ms>(0, now - since_) : 0);
}

std::string FormatElapsed(GameClock::Ms elapsed) {
  const auto seconds = std::max<GameClock::Ms>(0, elapsed) / 1000;
  const auto two = [](GameClock::Ms v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  // 3725000 ms is 3725 seconds, shown as 1:02:05.
  const auto h = seconds / 3600;
  const auto m = seconds / 60 % 60;
  const auto s = seconds % 60;
  if (h > 0) return std::to_string(h) + ":" + two(m) + ":" + two(s);
  return std::to_string(m) + ":" + two(s);
}

}  // namespace kelvorn
