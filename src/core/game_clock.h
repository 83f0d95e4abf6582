// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The elapsed time of a game: it runs while the game is played, and stands
// still while the window is minimised, while a box is open (boxes may open
// over each other) and once the game has ended. The caller gives the time;
// any steady clock in milliseconds will do.

#include <cstdint>
#include <string>

namespace kelvorn {

class GameClock {
 public:
  using Ms = std::int64_t;

  // A game begins, with `already` played before (a continued game).
  void Start(Ms now, Ms already = 0);
  // The game has ended: the time stays as it is until the next Start.
  void Stop(Ms now);
  void SetMinimised(bool minimised, Ms now);
  void BoxOpened(Ms now);
  void BoxClosed(Ms now);

  Ms Elapsed(Ms now) const;
  bool Running() const { return started_ && !stopped_ && boxes_ == 0 && !minimised_; }
  bool Stopped() const { return stopped_; }

 private:
  // Adds the running stretch up to now, before the state changes.
  void Settle(Ms now);

  bool started_ = false;
  bool stopped_ = false;
  bool minimised_ = false;
  int boxes_ = 0;
  Ms total_ = 0;
  Ms since_ = 0;  // start of the running stretch, while Running()
};

// "M:SS", or "H:MM:SS" from an hour on; whole seconds, cut down.
std::string FormatElapsed(GameClock::Ms elapsed);

}  // namespace kelvorn
