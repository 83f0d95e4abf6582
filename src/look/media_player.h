#pragma once
// The background music player (to be built on SDL2_mixer).

namespace kelvorn {

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
};

}  // namespace kelvorn
