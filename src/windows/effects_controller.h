// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own sounds, made by the asset generator and compiled into the
// program: a peg placed, a row scored, a win, a loss. They play beside the
// music when "Sound effects" is on (VIEW EFFECTS, on by default), and stay
// silent, saying nothing, where there is no audio device.

#include <array>

#include "platform/media_player.h"

namespace kelvorn {

class EffectsController {
 public:
  enum class Sound { Peg, Score, Win, Loss, Count };

  EffectsController();

  bool On() const { return on_; }
  void SetOn(bool on) { on_ = on; }
  // Plays the sound when the effects are on.
  void Play(Sound sound);
  // How often each sound was played while on (what the player heard, as far
  // as a device let them).
  int Played(Sound sound) const { return played_[static_cast<std::size_t>(sound)]; }
  const EffectChannels& Channels() const { return channels_; }

 private:
  EffectChannels channels_;
  std::array<int, static_cast<std::size_t>(Sound::Count)> ids_{};
  std::array<int, static_cast<std::size_t>(Sound::Count)> played_{};
  bool on_ = true;
};

}  // namespace kelvorn
