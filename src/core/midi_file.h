// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard MIDI Files, read far enough to trust one: its header, every track's
// events and the playing length from its tempo map. The synthesiser behind the
// mixer accepts truncated or garbage MIDI data without a word and may then spin
// for ever, so a file is checked here before it is handed over.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace kelvorn::midi {

// Why a file is not a usable Standard MIDI File.
class MidiFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MidiFileInfo {
  int Format = 0;      // 0 (one track) or 1 (parallel tracks)
  int TrackCount = 0;
  std::int64_t LengthMs = 0;  // from the start to the last track's end, at most a day
};

// Whether the bytes begin as a Standard MIDI File does ("MThd").
bool HasMidiSignature(std::span<const std::uint8_t> bytes);

// Checks the whole file and computes its length. Throws MidiFileError with
// the reason when the file is empty, truncated or not MIDI data, has no
// tracks, is of format 2, or holds an event that MIDI files cannot hold.
MidiFileInfo ReadMidiFile(std::span<const std::uint8_t> bytes);

}  // namespace kelvorn::midi
