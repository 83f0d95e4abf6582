// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small tunes made on the spot: wave files of a known length and Standard
// MIDI Files built event by event, so a test states its tempo map.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvorn::test {

// A 16-bit mono wave file holding a sine tone (or silence at amplitude 0).
std::string MakeWav(int lengthMs, int sampleRate = 8000, int amplitude = 8000);

// One track's events, each after a delta time in ticks.
class MidiTrack {
 public:
  MidiTrack& Tempo(std::uint32_t delta, std::uint32_t microsecondsPerQuarter);
  // A note on channel 0 held for `duration` ticks.
  MidiTrack& Note(std::uint32_t delta, std::uint8_t key, std::uint32_t duration);
  // Any bytes after a delta time, to test odd events.
  MidiTrack& Raw(std::uint32_t delta, const std::vector<std::uint8_t>& bytes);
  MidiTrack& End(std::uint32_t delta = 0);
  std::string Chunk() const;

 private:
  void Delta(std::uint32_t ticks);
  std::string events_;
};

std::string MakeMidi(int format, int division, const std::vector<MidiTrack>& tracks);

// A piano tune of `quarters` quarter notes at 120 beats a minute (500 ms
// each), format 0, 480 ticks a quarter.
std::string MakeSimpleMidi(int quarters);

}  // namespace kelvorn::test
